// The hint bar's box drawn for real over a white field: its translucent dark fill
// and the faint outline on all four edges, each where the bar lies.

#include <gtest/gtest.h>

#include "canvas_capture.h"
#include "picture_checks.h"
#include "render/overlay/hint_bar.h"
#include "world/moment.h"

TEST(HintBarPicture, FillAndOutlineLieOnTheBarsEdgesInTheirColours)
{
    constexpr Color white = {255, 255, 255, 255};
    constexpr Color fill = {89, 92, 96, 255};      // dark at 180 over white
    constexpr Color outline = {128, 130, 133, 255};   // white at 60 over the fill
    struct Spot {
        const char* what;
        int x, y;
        Color colour;
    };
    // The bar spans x 16 to 605 and y 44 to 67; its text starts at x 24 and ends
    // well before x 520.
    const Spot spots[] = {
        {"the fill, right of the text", 560, 56, fill},
        {"the fill, left of the text", 20, 56, fill},
        {"the top edge", 300, 44, outline},
        {"the bottom edge", 560, 67, outline},
        {"the left edge", 16, 56, outline},
        {"the right edge", 605, 56, outline},
        {"the first fill row", 560, 45, fill},
        {"the last fill row", 560, 66, fill},
        {"above the bar", 300, 43, white},
        {"below the bar", 300, 68, white},
        {"left of the bar", 15, 56, white},
        {"right of the bar", 606, 56, white},
    };
    const World world;
    Image picture = captureCanvas([&] {
        ClearBackground(white);
        drawHintBar(world, momentOf(world, 0));
    });
    for (const Spot& spot : spots) EXPECT_TRUE(near(pixelAt(picture, spot.x, spot.y), spot.colour, 0)) << spot.what;
    UnloadImage(picture);
}
