// The sky's and the ground's gradients drawn once into framebuffers and copied after.

#include "render/rasteriser/predrawn_gradients.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "render/rasteriser/canvas_framebuffer.h"
#include "render/rasteriser/software_rasteriser.h"
#include "rlgl.h"
#include "world/canvas_size.h"

static constexpr int canvasWidth = static_cast<int>(canvasWidthPixels);
static constexpr int canvasHeight = static_cast<int>(canvasHeightPixels);

// One gradient as it was asked for, and the framebuffer it is drawn in.
struct PredrawnGradient {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    Color top = {};
    Color bottom = {};
    CanvasFramebuffer pixels;
    uint64_t lastUse = 0;   // 0: the slot holds no gradient yet
};

// Room for the three gradients of the busiest location and one to spare, so
// that one frame never pushes out a gradient it still uses.
inline constexpr int predrawnGradientCapacity = 4;

// The gradients drawn so far. They live as long as the GL context they belong
// to, since the drawing tables that ask for gradients hold no resources.
struct PredrawnGradients {
    bool checked = false;
    bool possible = false;
    PredrawnGradient slots[predrawnGradientCapacity] = {};
    uint64_t uses = 0;
};

static PredrawnGradients predrawnGradients;

// Whether copies can be made at all, looked up once.
static bool copiesPossible(PredrawnGradients& gradients)
{
    if (!gradients.checked) {
        gradients.checked = true;
        gradients.possible = runsOnSoftwareRasteriser();
    }
    return gradients.possible;
}

// Whether the slot holds this very gradient.
static bool holds(const PredrawnGradient& slot, int x, int y, int width, int height, Color top, Color bottom)
{
    return slot.lastUse != 0 && slot.x == x && slot.y == y && slot.width == width && slot.height == height &&
           std::memcmp(&slot.top, &top, sizeof top) == 0 && std::memcmp(&slot.bottom, &bottom, sizeof bottom) == 0;
}

// The slot used longest ago, an empty one first.
static PredrawnGradient& leastRecentlyUsed(PredrawnGradients& gradients)
{
    PredrawnGradient* oldest = &gradients.slots[0];
    for (PredrawnGradient& slot : gradients.slots)
        if (slot.lastUse < oldest->lastUse) oldest = &slot;
    return *oldest;
}

// Draws the gradient into the slot's framebuffer, with the canvas's viewport
// and projection, then goes back to the canvas.
static void drawIntoSlot(PredrawnGradient& slot, unsigned int canvas)
{
    rlEnableFramebuffer(slot.pixels.framebuffer);
    DrawRectangleGradientV(slot.x, slot.y, slot.width, slot.height, slot.top, slot.bottom);
    rlDrawRenderBatchActive();
    rlEnableFramebuffer(canvas);
}

// Copies the gradient's pixels, clipped to the canvas, from the slot onto the canvas.
static void copyOntoCanvas(const PredrawnGradient& slot, unsigned int canvas)
{
    const int left = std::max(slot.x, 0);
    const int right = std::min(slot.x + slot.width, canvasWidth);
    const int top = std::max(slot.y, 0);
    const int bottom = std::min(slot.y + slot.height, canvasHeight);
    if (left >= right || top >= bottom) return;
    copyCanvasPixels(slot.pixels.framebuffer, canvas, {left, top, right, bottom});
}

bool copyPredrawnGradient(int x, int y, int width, int height, Color top, Color bottom)
{
    PredrawnGradients& gradients = predrawnGradients;
    if (!copiesPossible(gradients)) return false;
    const unsigned int canvas = rlGetActiveFramebuffer();
    if (canvas == 0 || rlGetFramebufferWidth() != canvasWidth || rlGetFramebufferHeight() != canvasHeight)
        return false;
    rlDrawRenderBatchActive();   // what came before lands on the canvas first
    PredrawnGradient* found = nullptr;
    for (PredrawnGradient& slot : gradients.slots)
        if (holds(slot, x, y, width, height, top, bottom)) found = &slot;
    if (found == nullptr) {
        PredrawnGradient& slot = leastRecentlyUsed(gradients);
        const bool made = makeCanvasFramebuffer(slot.pixels);
        rlEnableFramebuffer(canvas);
        if (!made) {
            gradients.possible = false;   // the driver would refuse the next ones too
            return false;
        }
        slot.x = x;
        slot.y = y;
        slot.width = width;
        slot.height = height;
        slot.top = top;
        slot.bottom = bottom;
        drawIntoSlot(slot, canvas);
        found = &slot;
    }
    found->lastUse = ++gradients.uses;
    copyOntoCanvas(*found, canvas);
    return true;
}

void releasePredrawnGradients()
{
    for (PredrawnGradient& slot : predrawnGradients.slots) {
        releaseCanvasFramebuffer(slot.pixels);
        slot = PredrawnGradient{};
    }
    predrawnGradients.uses = 0;
}
