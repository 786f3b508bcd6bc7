#include "shell/window_present.h"

#include <GLFW/glfw3.h>

#include <algorithm>

#include "render/rasteriser/software_rasteriser.h"
#include "rlgl.h"
#include "shell/canvas_drawing.h"

namespace {

// The GL names the reads take.
constexpr unsigned int glPackRowLength = 0x0D02;
constexpr unsigned int glPackInvertMesa = 0x8758;
constexpr unsigned int glBgra = 0x80E1;
constexpr unsigned int glUnsignedByte = 0x1401;

// The corner that holds the frame-rate text, drawn at (window width - 80, 8) in
// 14 pixel type, with room for the glyphs' padding on every side.
constexpr int frameRateCornerWidth = 96;
constexpr int frameRateCornerHeight = 40;

// The bars' colour as the image keeps it: blue, green, red, unused, lowest byte first.
constexpr unsigned int barPixel = 0xff16161c;

}   // namespace

// Whether the GL context is the software rasteriser and reads rows top-down; asked once.
static bool rendererSuits(WindowPresent& present)
{
    if (!present.rendererChecked) {
        present.rendererChecked = true;
        present.rendererSuits = runsOnSoftwareRasteriser() && glfwExtensionSupported("GL_MESA_pack_invert") == GLFW_TRUE;
    }
    return present.rendererSuits;
}

// Whether this frame may go through the window image: the canvas one to one on
// whole pixels inside a window whose pixels are its screen size.
static bool fitsSharedMemory(WindowPresent& present, const RenderTexture2D& canvas, const Letterbox& letterbox)
{
    if (!present.sharedMemoryAllowed || present.imageRefused || !landsOnWholePixels(letterbox)) return false;
    const int width = GetRenderWidth();
    const int height = GetRenderHeight();
    if (width != GetScreenWidth() || height != GetScreenHeight()) return false;
    const int x = static_cast<int>(letterbox.offsetX);
    const int y = static_cast<int>(letterbox.offsetY);
    if (x < 0 || y < 0 || x + canvas.texture.width > width || y + canvas.texture.height > height) return false;
    return rendererSuits(present);
}

// An image of the window's size, made anew when the size changed; false when none can be had.
static bool imageOfWindowSize(WindowPresent& present)
{
    const int width = GetRenderWidth();
    const int height = GetRenderHeight();
    if (present.image.image != nullptr && present.image.width == width && present.image.height == height) return true;
    closeWindowImage(present.image);
    // raylib's GLFW window is the one whose context it made current.
    if (openWindowImage(present.image, glfwGetCurrentContext(), width, height)) return true;
    present.imageRefused = true;
    return false;
}

// Reads a rectangle of the bound read framebuffer, given bottom-up as GL counts
// rows, into the image at (x, y) from the top, rows top-down.
static void readIntoImage(WindowImage& image, int glX, int glY, int width, int height, int x, int y)
{
    using PixelStoreFunction = void (*)(unsigned int, int);
    using ReadPixelsFunction = void (*)(int, int, int, int, unsigned int, unsigned int, void*);
    const auto pixelStore = reinterpret_cast<PixelStoreFunction>(glfwGetProcAddress("glPixelStorei"));
    const auto readPixels = reinterpret_cast<ReadPixelsFunction>(glfwGetProcAddress("glReadPixels"));
    pixelStore(glPackRowLength, image.rowPixels);
    pixelStore(glPackInvertMesa, 1);
    unsigned char* first = image.pixels + 4 * (static_cast<long>(y) * image.rowPixels + x);
    readPixels(glX, glY, width, height, glBgra, glUnsignedByte, first);
    // raylib's own reads expect the defaults.
    pixelStore(glPackInvertMesa, 0);
    pixelStore(glPackRowLength, 0);
}

// The canvas's pixels at their place in the image.
static void readCanvas(WindowImage& image, const RenderTexture2D& canvas, int x, int y)
{
    rlBindFramebuffer(RL_READ_FRAMEBUFFER, canvas.id);
    readIntoImage(image, 0, 0, canvas.texture.width, canvas.texture.height, x, y);
    rlBindFramebuffer(RL_READ_FRAMEBUFFER, 0);
}

// One row's run of bar pixels.
static void fillBar(WindowImage& image, int x, int y, int width)
{
    unsigned int* row = reinterpret_cast<unsigned int*>(image.pixels) + static_cast<long>(y) * image.rowPixels;
    std::fill(row + x, row + x + width, barPixel);
}

// The letterbox bars around the canvas at (x, y).
static void fillBars(WindowImage& image, const RenderTexture2D& canvas, int x, int y)
{
    const int right = x + canvas.texture.width;
    const int bottom = y + canvas.texture.height;
    for (int row = 0; row < image.height; ++row) {
        if (row < y || row >= bottom) {
            fillBar(image, 0, row, image.width);
            continue;
        }
        if (x > 0) fillBar(image, 0, row, x);
        if (right < image.width) fillBar(image, right, row, image.width - right);
    }
}

// The frame-rate corner within the image.
static WindowRegion frameRateCorner(const WindowImage& image)
{
    WindowRegion region;
    region.x = std::max(0, image.width - frameRateCornerWidth);
    region.width = image.width - region.x;
    region.height = std::min(image.height, frameRateCornerHeight);
    return region;
}

// The frame through the window image: the canvas read back once, the bars
// filled, the corner drawn by GL and read over its place, then one put; the
// swap is left out, the rest of raylib's frame end (pacing, events) kept.
static bool presentThroughSharedMemory(WindowPresent& present, const RenderTexture2D& canvas,
                                       const Letterbox& letterbox, float windowWidth, int framesPerSecond)
{
    if (!imageOfWindowSize(present)) return false;
    WindowImage& image = present.image;
    const int x = static_cast<int>(letterbox.offsetX);
    const int y = static_cast<int>(letterbox.offsetY);
    waitForWindowImage(image);
    readCanvas(image, canvas, x, y);
    fillBars(image, canvas, x, y);

    const WindowRegion corner = frameRateCorner(image);
    BeginDrawing();
    drawWindowPicture(canvas, letterbox, windowWidth, framesPerSecond, corner);
    readIntoImage(image, corner.x, image.height - corner.y - corner.height, corner.width, corner.height, corner.x,
                  corner.y);
    putWindowImage(image);
    skipNextBufferSwap();
    EndDrawing();
    return true;
}

PresentRoute presentCanvas(WindowPresent& present, const RenderTexture2D& canvas, const Letterbox& letterbox,
                           float windowWidth, int framesPerSecond)
{
    present.lastRoute = PresentRoute::sharedMemory;
    if (fitsSharedMemory(present, canvas, letterbox) &&
        presentThroughSharedMemory(present, canvas, letterbox, windowWidth, framesPerSecond))
        return PresentRoute::sharedMemory;
    present.lastRoute = PresentRoute::glCopy;
    BeginDrawing();
    drawWindowPicture(canvas, letterbox, windowWidth, framesPerSecond);
    EndDrawing();
    return PresentRoute::glCopy;
}

void releaseWindowPresent(WindowPresent& present)
{
    closeWindowImage(present.image);
    present = WindowPresent{};
}
