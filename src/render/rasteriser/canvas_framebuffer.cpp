// Canvas-sized framebuffers made, copied from and freed.

#include "render/rasteriser/canvas_framebuffer.h"

#include "raylib.h"
#include "render/rasteriser/drawn_area.h"
#include "rlgl.h"
#include "world/canvas_size.h"

// The canvas size as ints, the type the rlgl texture and blit calls take.
static constexpr int canvasWidth = static_cast<int>(canvasWidthPixels);
static constexpr int canvasHeight = static_cast<int>(canvasHeightPixels);

bool makeCanvasFramebuffer(CanvasFramebuffer& target)
{
    // Returns at once when a framebuffer is already made, so repeated calls neither rebuild nor
    // leak one.
    if (target.framebuffer != 0) return true;
    target.texture = rlLoadTexture(nullptr, canvasWidth, canvasHeight, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, 1);
    target.framebuffer = rlLoadFramebuffer();
    if (target.texture != 0 && target.framebuffer != 0) {
        rlFramebufferAttach(target.framebuffer, target.texture, RL_ATTACHMENT_COLOR_CHANNEL0,
                            RL_ATTACHMENT_TEXTURE2D, 0);
        if (rlFramebufferComplete(target.framebuffer)) return true;
    }
    // On any failure both handles are freed and reset to 0, so a later call starts over from
    // nothing.
    releaseCanvasFramebuffer(target);
    return false;
}

void copyCanvasPixels(unsigned int from, unsigned int to, const PixelBox& box)
{
    // Marks the box as drawn, since a blit bypasses the vertex wrappers that note raylib's draws.
    noteDrawnBox(box);
    // GL counts rows from the bottom, the canvas from the top.
    rlBindFramebuffer(RL_READ_FRAMEBUFFER, from);
    rlBindFramebuffer(RL_DRAW_FRAMEBUFFER, to);
    // Flips rows: on a canvas 360 high, box rows 10 to 50 become GL rows 310 to 350.
    const int lowest = canvasHeight - box.bottom;
    const int highest = canvasHeight - box.top;
    rlBlitFramebuffer(box.left, lowest, box.right, highest, box.left, lowest, box.right, highest,
                      0x00004000);   // the colour buffer
    // Binds `to` for reading and drawing alike, so the next batches land on it.
    rlEnableFramebuffer(to);
}

void releaseCanvasFramebuffer(CanvasFramebuffer& target)
{
    if (target.framebuffer != 0) rlUnloadFramebuffer(target.framebuffer);
    if (target.texture != 0) rlUnloadTexture(target.texture);
    // Zeroing lets a second release do nothing and a later make start afresh.
    target = CanvasFramebuffer{};
}
