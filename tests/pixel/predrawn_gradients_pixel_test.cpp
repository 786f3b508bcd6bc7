// An opaque gradient copied from the one drawn before lands exactly the pixels
// that drawing it on the canvas lands, the first time and every time after,
// whatever else was copied in between, and leaves the rest of the canvas alone.

#include <gtest/gtest.h>

#include <functional>

#include "canvas_capture.h"
#include "render/rasteriser/predrawn_gradients.h"
#include "rlgl.h"

namespace {

struct GradientCase {
    const char* name;
    int x, y, width, height;
    Color top, bottom;
};

const Color daySkyTop = {137, 196, 244, 255};
const Color daySkyBottom = {214, 237, 255, 255};
const Color lawnTop = {83, 130, 87, 255};
const Color lawnBottom = {59, 97, 62, 255};

// In order: each row after the first is a hit, a miss beside what is kept, or
// one that pushes an older gradient out, so that the order itself is the test.
const GradientCase gradientCases[] = {
    {"the day sky, first drawn", 0, 0, 1280, 467, daySkyTop, daySkyBottom},
    {"the day sky again, copied", 0, 0, 1280, 467, daySkyTop, daySkyBottom},
    {"the lawn below it", 0, 446, 1280, 273, lawnTop, lawnBottom},
    {"the same place in other colours", 0, 446, 1280, 273, {194, 179, 159, 255}, {143, 131, 115, 255}},
    {"one row", 0, 300, 1280, 1, {255, 0, 0, 255}, {0, 0, 255, 255}},
    {"a narrow column off the left", -20, 100, 45, 400, {10, 20, 30, 255}, {200, 210, 220, 255}},
    {"running past the bottom right", 1200, 650, 200, 200, {255, 255, 0, 255}, {0, 255, 255, 255}},
    {"the day sky once the others came and went", 0, 0, 1280, 467, daySkyTop, daySkyBottom},
    {"the lawn, pushed out before", 0, 446, 1280, 273, lawnTop, lawnBottom},
    {"the lawn moved right, not the one kept", 40, 446, 1280, 273, lawnTop, lawnBottom},
    {"the lawn a row lower, not the one kept", 0, 447, 1280, 273, lawnTop, lawnBottom},
};

// Every byte differs from its neighbours, so that a copy one row or column
// off, or a pixel written outside the gradient, shows.
Texture2D patternUnderneath()
{
    Image image = GenImageColor(1280, 720, BLANK);
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x)
            ImageDrawPixel(&image, x, y,
                           {static_cast<unsigned char>(x % 251), static_cast<unsigned char>(y % 241),
                            static_cast<unsigned char>((x + 3 * y) % 256), 255});
    const Texture2D texture = LoadTextureFromImage(image);
    UnloadImage(image);
    return texture;
}

// The pattern, then blending off for the gradient as the game draws it; the
// drawing is handed whether the copy was made.
Image drawnOverThePattern(const Texture2D& pattern, const std::function<void()>& drawGradient)
{
    return captureCanvas([&] {
        DrawTexture(pattern, 0, 0, WHITE);
        rlDrawRenderBatchActive();
        rlDisableColorBlend();
        drawGradient();
        rlDrawRenderBatchActive();
        rlEnableColorBlend();
    });
}

int differingPixels(const Image& expected, const Image& actual, const char* name)
{
    int differing = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) {
            const Color e = pixelAt(expected, x, y);
            const Color a = pixelAt(actual, x, y);
            if (e.r == a.r && e.g == a.g && e.b == a.b && e.a == a.a) continue;
            if (differing++ < 3)
                ADD_FAILURE() << name << " at (" << x << ", " << y << "): " << int(a.r) << "," << int(a.g) << ","
                              << int(a.b) << " instead of " << int(e.r) << "," << int(e.g) << "," << int(e.b);
        }
    return differing;
}

TEST(PredrawnGradients, ACopyLandsTheSamePixelsAsDrawingIt)
{
    const Texture2D pattern = patternUnderneath();
    for (const GradientCase& c : gradientCases) {
        Image drawn = drawnOverThePattern(
            pattern, [&] { DrawRectangleGradientV(c.x, c.y, c.width, c.height, c.top, c.bottom); });
        bool copied = false;
        Image copy = drawnOverThePattern(
            pattern, [&] { copied = copyPredrawnGradient(c.x, c.y, c.width, c.height, c.top, c.bottom); });
        EXPECT_TRUE(copied) << c.name << ": the software rasteriser copies its gradients";
        EXPECT_EQ(differingPixels(drawn, copy, c.name), 0) << c.name;
        UnloadImage(drawn);
        UnloadImage(copy);
    }
    UnloadTexture(pattern);
    releasePredrawnGradients();
}

// A target that is not the canvas gets no copy: the caller draws it there itself.
TEST(PredrawnGradients, OnlyTheCanvasGetsCopies)
{
    const RenderTexture2D small = LoadRenderTexture(640, 360);
    BeginTextureMode(small);
    EXPECT_FALSE(copyPredrawnGradient(0, 0, 640, 200, daySkyTop, daySkyBottom));
    EndTextureMode();
    UnloadRenderTexture(small);
}

}   // namespace
