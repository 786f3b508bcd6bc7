// Clearing the canvas's colour alone, read back from real pixels: every pixel
// takes the colour, each channel its own.

#include <gtest/gtest.h>

#include "canvas_capture.h"
#include "picture_checks.h"
#include "render/rasteriser/colour_clear.h"

TEST(ColourClear, EveryPixelTakesTheColourChannelForChannel)
{
    // red, green and blue all different, so that two of them swapped show
    for (const Color colour : {Color{234, 245, 235, 255}, Color{10, 120, 230, 255}}) {
        Image picture = captureCanvas([&] {
            ClearBackground({255, 0, 255, 255});
            clearColourOnly(colour);
        });
        EXPECT_EQ(countPixelsDifferentFrom(picture, {0, 0, 1280, 720}, colour, 0), 0)
            << int(colour.r) << ", " << int(colour.g) << ", " << int(colour.b);
        UnloadImage(picture);
    }
}
