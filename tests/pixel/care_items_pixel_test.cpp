// The care items drawn on their own on real pixels: where a bowl's content lies
// as it empties, and that only the items the lists count are drawn.

#include <gtest/gtest.h>

#include <string>

#include "canvas_capture.h"
#include "picture_checks.h"
#include "render/scenery/care_items_drawing.h"

namespace {

constexpr Color blank = {0, 0, 0, 0};
constexpr Color water = {56, 189, 248, 255};

Image drawItems(const World& world)
{
    return captureCanvas([&] { drawCareItems(world); });
}

// The mean row of the pixels of `colour` in a rectangle, -1 when there are none.
float meanRowOf(const Image& image, Rectangle area, Color colour)
{
    long rows = 0;
    int count = 0;
    forEachPixel(image, area, [&](int x, int y) {
        if (!near(pixelAt(image, x, y), colour, 0)) return;
        rows += y;
        ++count;
    });
    return count == 0 ? -1.0f : static_cast<float>(rows) / static_cast<float>(count);
}

// A water bowl standing at (640, 560). Its water is an ellipse centred 6 px above
// the floor and 1.5 px higher still per full bowl, on the whole pixel at or above
// that point; filled pixels lie half a row above a centre on a pixel's corner, so
// their mean row is the centre's row less a half.
TEST(CareItems, TheWaterRisesInTheBowlAsItIsFilled)
{
    struct Case {
        float amount;
        int centreRow;   // 554 - 1.5 f, truncated
    };
    const Case cases[] = {
        {100.0f, 552},   // 552.5
        {80.0f, 552},    // 552.8
        {67.0f, 552},    // 552.995
        {64.0f, 553},    // 553.04
        {30.0f, 553},    // 553.55
    };
    for (const Case& c : cases) {
        World world;
        world.waterBowls[0] = {640.0f, 560.0f, c.amount, 0.0f, 60.0f, false, false};
        world.waterBowlCount = 1;
        Image picture = drawItems(world);
        EXPECT_NEAR(meanRowOf(picture, {620, 540, 40, 24}, water), static_cast<float>(c.centreRow) - 0.5f, 0.2f)
            << "amount " << c.amount;
        UnloadImage(picture);
    }
}

// Taking an item out of a list moves the last one into its slot and leaves the
// last slot as it was: a live-looking copy past the count, which must not show.
TEST(CareItems, OnlyTheItemsTheListsCountAreDrawn)
{
    struct Case {
        const char* kind;
        CareItem (World::*list)[careItemCapacity];
        uint64_t World::*count;
    };
    const Case cases[] = {
        {"food bowl", &World::foodBowls, &World::foodBowlCount},
        {"water bowl", &World::waterBowls, &World::waterBowlCount},
        {"catnip patch", &World::catnipPatches, &World::catnipPatchCount},
    };
    const Rectangle counted = {260, 470, 80, 50};
    const Rectangle stale = {860, 470, 80, 50};
    for (const Case& c : cases) {
        World world;
        CareItem* items = world.*c.list;
        items[0] = {300.0f, 500.0f, 100.0f, 0.0f, 60.0f, false, false};
        items[1] = {900.0f, 500.0f, 100.0f, 0.0f, 60.0f, false, false};
        world.*c.count = 1;
        Image picture = drawItems(world);
        EXPECT_GT(countPixelsDifferentFrom(picture, counted, blank, 0), 200) << c.kind << ": the counted one";
        EXPECT_EQ(countPixelsDifferentFrom(picture, stale, blank, 0), 0) << c.kind << ": the slot past the count";
        UnloadImage(picture);
    }
}

}   // namespace
