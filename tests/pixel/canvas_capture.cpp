/*
 * Gives the pixel tests one hidden 1280 x 720 window on a private Xvfb and one render texture that
 * every capture reuses. A gtest global environment starts the display and opens the window before
 * the first test, and closes both after the last, so these helpers work only inside tests.
 * captureCanvas clears the shared canvas, runs the caller's drawing and reads the texture back
 * upright in RGBA8, which pixelAt indexes at four bytes a pixel.
 */
#include "canvas_capture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "picture_checks.h"
#include "process_harness.h"
#include "shell/canvas_drawing.h"

namespace {

// One Xvfb and one hidden window for the whole test program.
class WindowEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        display = startVirtualDisplay();
        ASSERT_FALSE(display.name.empty()) << "Xvfb did not start";
        // InitWindow below connects to the X display named by DISPLAY, so this must come first.
        setenv("DISPLAY", display.name.c_str(), 1);
        SetTraceLogLevel(LOG_WARNING);
        SetConfigFlags(FLAG_WINDOW_HIDDEN);
        InitWindow(1280, 720, "pixel tests");
        ASSERT_TRUE(IsWindowReady());
        canvas = LoadRenderTexture(1280, 720);
    }

    void TearDown() override
    {
        UnloadRenderTexture(canvas);
        CloseWindow();
        stopVirtualDisplay(display);
    }

    VirtualDisplay display;
    RenderTexture2D canvas = {};
};

// Registering at namespace scope makes gtest run SetUp before any test; gtest owns and deletes the
// environment.
WindowEnvironment* environment = static_cast<WindowEnvironment*>(
    testing::AddGlobalTestEnvironment(new WindowEnvironment));

}   // namespace

Image captureCanvas(const std::function<void()>& draw)
{
    beginCanvasDrawing(environment->canvas);
    // BLANK clears every channel, alpha included, so nothing of the previous capture stays behind.
    ClearBackground(BLANK);
    draw();
    endCanvasDrawing();
    Image image = LoadImageFromTexture(environment->canvas.texture);
    ImageFlipVertical(&image);   // render textures are stored bottom row first
    ImageFormat(&image, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    return image;
}

void drawMarkedCanvas(const RenderTexture2D& canvas, Color topLeft)
{
    beginCanvasDrawing(canvas);
    ClearBackground({234, 245, 235, 255});
    DrawRectangleGradientH(0, 0, 1280, 720, {20, 40, 200, 255}, {200, 180, 20, 255});
    DrawRectangle(0, 0, 40, 30, topLeft);
    DrawRectangle(1240, 0, 40, 30, {0, 255, 0, 255});
    DrawRectangle(0, 690, 40, 30, {255, 255, 255, 255});
    DrawRectangle(1240, 690, 40, 30, {0, 0, 255, 255});
    for (int x = 600; x < 680; x += 2) DrawRectangle(x, 300, 1, 120, BLACK);
    DrawCircle(640, 360, 100.0f, {255, 255, 255, 120});
    endCanvasDrawing();
}

Color pixelAt(const Image& image, int x, int y)
{
    const unsigned char* bytes = static_cast<const unsigned char*>(image.data) + 4 * (y * image.width + x);
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

int countPixelsDifferentFrom(const Image& image, Rectangle area, Color colour, int tolerance)
{
    int count = 0;
    forEachPixel(image, area, [&](int x, int y) {
        const Color p = pixelAt(image, x, y);
        // A pixel counts at most once; alpha is compared here as well as near's test of the
        // colour.
        count += !near(p, colour, tolerance) || std::abs(p.a - colour.a) > tolerance;
    });
    return count;
}

void saveArtefact(const Image& image, const char* fileName)
{
    const std::filesystem::path directory = std::filesystem::path(TAMSEL_ARTEFACT_DIR) / "pictures";
    std::filesystem::create_directories(directory);
    ExportImage(image, (directory / fileName).string().c_str());
}
