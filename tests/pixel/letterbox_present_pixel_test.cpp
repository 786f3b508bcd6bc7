// The canvas presented in windows of many sizes: whether it is copied pixel for
// pixel or drawn as a scaled texture, the window must show what drawing it as a
// texture at its letterbox place shows, bars included.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "canvas_capture.h"
#include "picture_checks.h"
#include "rlgl.h"
#include "shell/canvas_drawing.h"
#include "shell/letterbox.h"

namespace {

constexpr Color barColour = {22, 22, 28, 255};

// Resizes the hidden window and lets its frames run until its framebuffer has the new size.
bool resizeWindow(int width, int height)
{
    SetWindowSize(width, height);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (GetRenderWidth() != width || GetRenderHeight() != height) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        BeginDrawing();
        EndDrawing();
    }
    return true;
}

// The window's pixels after a present, read back before the buffers swap.
Image presentAndRead(const RenderTexture2D& canvas, const Letterbox& letterbox, bool asTexture)
{
    BeginDrawing();
    ClearBackground(barColour);
    if (asTexture) {
        const Rectangle source = {0.0f, 0.0f, 1280.0f, -720.0f};
        const Rectangle target = {letterbox.offsetX, letterbox.offsetY, 1280.0f * letterbox.scale,
                                  720.0f * letterbox.scale};
        DrawTexturePro(canvas.texture, source, target, {0.0f, 0.0f}, 0.0f, WHITE);
    } else {
        drawCanvasInWindow(canvas, letterbox);
    }
    rlDrawRenderBatchActive();
    Image window = LoadImageFromScreen();
    EndDrawing();
    ImageFormat(&window, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    return window;
}

struct WindowCase {
    int width, height;
};

// Offsets in x and in y at scale 1, scales above and below 1 and just around
// it, a half-pixel offset, and the canvas's own size.
const WindowCase windowCases[] = {
    {1600, 720}, {1280, 900}, {1280, 721}, {1282, 720}, {1281, 720}, {1920, 1080}, {1000, 600},
    {853, 480},  {1290, 730}, {1270, 714}, {1280, 720},
};

}   // namespace

TEST(CanvasInWindow, EveryWindowSizeShowsTheCanvasAsTheScaledTextureDoes)
{
    const RenderTexture2D canvas = LoadRenderTexture(1280, 720);
    SetTextureFilter(canvas.texture, TEXTURE_FILTER_BILINEAR);
    drawMarkedCanvas(canvas);
    for (const WindowCase& c : windowCases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        ASSERT_TRUE(resizeWindow(c.width, c.height)) << "the window kept " << GetRenderWidth() << "x" << GetRenderHeight();
        const Letterbox letterbox = computeLetterbox(static_cast<float>(c.width), static_cast<float>(c.height));
        Image drawn = presentAndRead(canvas, letterbox, true);
        Image shown = presentAndRead(canvas, letterbox, false);
        ASSERT_EQ(shown.width, c.width);
        ASSERT_EQ(shown.height, c.height);
        const Rectangle whole = {0.0f, 0.0f, static_cast<float>(drawn.width), static_cast<float>(drawn.height)};
        EXPECT_EQ(differingPixels(drawn, shown, whole), 0);
        const bool wholePixels = letterbox.scale == 1.0f && letterbox.offsetX == std::floor(letterbox.offsetX) &&
                                 letterbox.offsetY == std::floor(letterbox.offsetY);
        if (wholePixels) {
            // The four corner marks at the letterbox place, and the bar colour just outside them.
            const int left = static_cast<int>(letterbox.offsetX);
            const int top = static_cast<int>(letterbox.offsetY);
            EXPECT_TRUE(near(pixelAt(shown, left + 2, top + 2), {255, 0, 0, 255}, 0));
            EXPECT_TRUE(near(pixelAt(shown, left + 1277, top + 2), {0, 255, 0, 255}, 0));
            EXPECT_TRUE(near(pixelAt(shown, left + 2, top + 717), {255, 255, 255, 255}, 0));
            EXPECT_TRUE(near(pixelAt(shown, left + 1277, top + 717), {0, 0, 255, 255}, 0));
            if (left >= 1) {
                EXPECT_TRUE(near(pixelAt(shown, left - 1, top + 2), barColour, 0));
            }
            if (left + 1280 < c.width) {
                EXPECT_TRUE(near(pixelAt(shown, left + 1280, top + 717), barColour, 0));
            }
            if (top >= 1) {
                EXPECT_TRUE(near(pixelAt(shown, left + 2, top - 1), barColour, 0));
            }
            if (top + 720 < c.height) {
                EXPECT_TRUE(near(pixelAt(shown, left + 1277, top + 720), barColour, 0));
            }
        }
        if (HasFailure()) saveArtefact(shown, "letterbox-present.png");
        UnloadImage(drawn);
        UnloadImage(shown);
    }
    UnloadRenderTexture(canvas);
    ASSERT_TRUE(resizeWindow(1280, 720));
}
