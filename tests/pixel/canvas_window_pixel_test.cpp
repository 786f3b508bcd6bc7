// The canvas shown in the window at scale 1: the window must show exactly the
// pixels that drawing the canvas as a flipped texture shows, the right way up.

#include <gtest/gtest.h>

#include "canvas_capture.h"
#include "picture_checks.h"
#include "rlgl.h"
#include "shell/canvas_drawing.h"

namespace {

// A picture with a different colour in each corner and translucent shapes over
// a gradient, so that a flip, a shift or a blend shows.
void drawCornerPicture(const RenderTexture2D& canvas)
{
    beginCanvasDrawing(canvas);
    ClearBackground({234, 245, 235, 255});
    DrawRectangleGradientV(0, 0, 1280, 720, {20, 40, 200, 255}, {200, 180, 20, 255});
    DrawRectangle(0, 0, 40, 30, {255, 0, 0, 255});
    DrawRectangle(1240, 690, 40, 30, {0, 0, 255, 255});
    DrawCircle(640, 360, 100.0f, {255, 255, 255, 120});
    endCanvasDrawing();
}

// The window's pixels after a present, read back before the buffers swap.
Image presentAndRead(const RenderTexture2D& canvas, bool asTexture)
{
    BeginDrawing();
    ClearBackground({22, 22, 28, 255});
    if (asTexture) {
        const Rectangle source = {0.0f, 0.0f, 1280.0f, -720.0f};
        DrawTexturePro(canvas.texture, source, {0.0f, 0.0f, 1280.0f, 720.0f}, {0.0f, 0.0f}, 0.0f, WHITE);
    } else {
        drawCanvasInWindow(canvas, {1.0f, 0.0f, 0.0f});
    }
    rlDrawRenderBatchActive();   // draws what is batched
    Image window = LoadImageFromScreen();
    EndDrawing();
    ImageFormat(&window, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    return window;
}

}   // namespace

TEST(CanvasInWindow, AtScaleOneTheWindowShowsTheCanvasPixelForPixel)
{
    const RenderTexture2D canvas = LoadRenderTexture(1280, 720);
    SetTextureFilter(canvas.texture, TEXTURE_FILTER_BILINEAR);
    drawCornerPicture(canvas);
    Image drawn = presentAndRead(canvas, true);
    Image copied = presentAndRead(canvas, false);
    ASSERT_EQ(drawn.width, copied.width);
    ASSERT_EQ(drawn.height, copied.height);

    const Color topLeft = pixelAt(copied, 5, 5);
    EXPECT_EQ(topLeft.r, 255);
    EXPECT_EQ(topLeft.b, 0);
    const Color bottomRight = pixelAt(copied, 1275, 715);
    EXPECT_EQ(bottomRight.b, 255);
    EXPECT_EQ(bottomRight.r, 0);
    const Rectangle whole = {0.0f, 0.0f, static_cast<float>(copied.width), static_cast<float>(copied.height)};
    EXPECT_EQ(differingPixels(copied, drawn, whole), 0);
    UnloadImage(drawn);
    UnloadImage(copied);
    UnloadRenderTexture(canvas);
}
