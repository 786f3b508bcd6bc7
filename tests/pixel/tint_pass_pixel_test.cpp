// The full-canvas tints laid in one pass leave every byte the separate blends
// leave, over pixels that meet the 8-bit rounding edges, opaque or not.

#include <gtest/gtest.h>

#include <string>

#include "canvas_capture.h"
#include "render/rasteriser/canvas_tint_pass.h"
#include "render/table_primitives.h"
#include "rlgl.h"

namespace {

// Every byte value in every channel, against many alphas: red runs along x,
// green along y, blue mixes both; the top half is opaque as the game's canvas
// is, the bottom half has every coverage.
Image pixelsUnderTheTints()
{
    Image image = GenImageColor(1280, 720, BLANK);
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) {
            const unsigned char alpha = y < 360 ? 255 : static_cast<unsigned char>((3 * x + y) % 256);
            ImageDrawPixel(&image, x, y,
                           {static_cast<unsigned char>(x % 256), static_cast<unsigned char>(y % 256),
                            static_cast<unsigned char>((7 * x + 13 * y) % 256), alpha});
        }
    return image;
}

// The pixels laid as they are, bytes unchanged.
void drawUnblended(const Texture2D& pixels)
{
    rlDrawRenderBatchActive();
    rlDisableColorBlend();
    DrawTexture(pixels, 0, 0, WHITE);
    rlDrawRenderBatchActive();
    rlEnableColorBlend();
}

// Tints that all hold still from frame to frame.
CanvasTints tintsOf(std::initializer_list<Color> colours)
{
    CanvasTints tints;
    for (Color colour : colours) tints.colours[tints.count++] = colour;
    tints.steadyCount = tints.count;
    return tints;
}

// The same followed by a lightning flash.
CanvasTints withFlash(CanvasTints tints, unsigned char alpha)
{
    tints.colours[tints.count++] = {245, 250, 255, alpha};
    return tints;
}

std::string text(Color c)
{
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

struct TintCase {
    const char* name;
    CanvasTints tints;
};

const Color night = {12, 16, 42, 105};
const Color dusk = {235, 110, 60, 45};
const Color dawn = {255, 180, 120, 30};
const Color rain = {25, 45, 65, 35};
const Color snow = {215, 230, 245, 30};
const Color winter = {190, 215, 240, 15};

const TintCase tintCases[] = {
    {"night, rain, winter", tintsOf({night, rain, winter})},
    {"night, snow", tintsOf({night, snow})},
    {"dawn, winter", tintsOf({dawn, winter})},
    {"dusk, rain, winter, a full flash", withFlash(tintsOf({dusk, rain, winter}), 140)},
    {"night, rain, winter, a faint flash", withFlash(tintsOf({night, rain, winter}), 3)},
    {"rain, winter, a flash", withFlash(tintsOf({rain, winter}), 77)},
    {"night, then a flash", withFlash(tintsOf({night}), 119)},
    {"the faintest and the strongest", tintsOf({{255, 255, 255, 1}, {0, 0, 0, 254}})},
    {"opaque, then clear", tintsOf({{200, 100, 50, 255}, {1, 2, 3, 0}})},
    {"four halves", tintsOf({{128, 127, 255, 128}, {127, 128, 0, 127}, {255, 0, 128, 128}, {0, 255, 127, 129}})},
    {"tints whose own share meets the rounding edge",
     tintsOf({{229, 10, 250, 152}, {212, 20, 240, 169}, {188, 30, 230, 196}})},
    {"the same colours, other alphas", tintsOf({{128, 127, 255, 64}, {127, 128, 0, 191}, {255, 0, 128, 2}})},
    {"one tint alone", tintsOf({winter})},
};

TEST(CanvasTints, TheSoftwareRasteriserLaysThemInOnePass)
{
    EXPECT_TRUE(canvasTintsInOnePass());
}

TEST(CanvasTints, OnePassLeavesTheBytesOfTheSeparateBlends)
{
    Image source = pixelsUnderTheTints();
    const Texture2D pixels = LoadTextureFromImage(source);
    UnloadImage(source);
    for (const TintCase& tintCase : tintCases) {
        Image separate = captureCanvas([&] {
            drawUnblended(pixels);
            for (int i = 0; i < tintCase.tints.count; ++i)
                tableRect(0.0f, 0.0f, 1280.0f, 720.0f, tintCase.tints.colours[i]);
        });
        Image together = captureCanvas([&] {
            drawUnblended(pixels);
            drawCanvasTints(tintCase.tints, nullptr);
        });
        int differing = 0;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x) {
                const Color expected = pixelAt(separate, x, y);
                const Color actual = pixelAt(together, x, y);
                if (expected.r == actual.r && expected.g == actual.g && expected.b == actual.b &&
                    expected.a == actual.a)
                    continue;
                if (differing++ < 5)
                    ADD_FAILURE() << tintCase.name << " at (" << x << ", " << y << "): " << text(actual)
                                  << " instead of " << text(expected);
            }
        EXPECT_EQ(differing, 0) << tintCase.name;
        UnloadImage(separate);
        UnloadImage(together);
    }
    UnloadTexture(pixels);
}

// What is drawn after the tints blends again, with the caller's shader.
TEST(CanvasTints, LaterShapesBlendAsBefore)
{
    Image image = captureCanvas([] {
        ClearBackground(BLACK);
        drawCanvasTints(tintsOf({night, rain}), nullptr);
        DrawRectangle(100, 100, 10, 10, {255, 255, 255, 128});
    });
    const Color under = pixelAt(image, 50, 50);
    const Color over = pixelAt(image, 105, 105);
    EXPECT_NEAR(over.r, under.r + (255 - under.r) / 2, 1) << text(over) << " over " << text(under);
    EXPECT_EQ(over.a, 255);
    UnloadImage(image);
}

}   // namespace
