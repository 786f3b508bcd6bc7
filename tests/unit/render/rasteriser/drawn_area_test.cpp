// The noted area of the draws: every primitive's tiles, never fewer, and the
// boxes it is laid out in cover its tiles, or the others, each pixel once.

#include "render/rasteriser/drawn_area.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "raylib.h"
#include "rlgl.h"

namespace {

// Whether the tile holding canvas pixel (x, y) is in the area.
bool holdsPixel(const DrawnArea& area, int x, int y)
{
    // rows holds one mask per tile row, with bit n for tile column n. everything stands for the
    // whole canvas whatever the masks hold.
    return area.everything || (area.rows[y / drawnAreaTile] >> (x / drawnAreaTile) & 1) != 0;
}

// The number of tiles in the area.
int tileCount(const DrawnArea& area)
{
    int count = 0;
    // Only the low drawnAreaColumns bits of each row are counted.
    for (uint64_t row : area.rows)
        for (int column = 0; column < drawnAreaColumns; ++column) count += static_cast<int>(row >> column & 1);
    return count;
}

// Notes one primitive of `kind` through its corners.
DrawnArea noted(int kind, const std::vector<Vector2>& corners)
{
    // The kind comes first, then the corners. Switching the kind to 0 afterwards ends the last
    // primitive, so its corners are marked.
    DrawnAreaNotes notes;
    noteDrawnKind(notes, kind);
    for (const Vector2& corner : corners) noteDrawnVertex(notes, corner.x, corner.y);
    noteDrawnKind(notes, 0);
    return notes.area;
}

}   // namespace

TEST(DrawnArea, APrimitiveMarksEveryTileItsBoundsMeetWidenedByTwoPixels)
{
    struct Case {
        const char* what;
        int kind;
        std::vector<Vector2> corners;
        int left, top, right, bottom;   // the pixels it must hold, inclusive
    };
    // Each expected range is the corners' bounds grown by two on every side, so 44 to 50 becomes
    // 42 to 52. A quad on tile 2's last pixel column must also mark tile 3, whose first pixel is 3
    // * drawnAreaTile. A quad reaching past the top-left is clipped to 0, so its range starts at
    // 0.
    const Case cases[] = {
        {"a quad inside one tile", RL_QUADS, {{44, 44}, {44, 50}, {50, 50}, {50, 44}}, 42, 42, 52, 52},
        {"a triangle across tiles", RL_TRIANGLES, {{10, 10}, {100, 70}, {30, 95}}, 8, 8, 102, 97},
        {"a line, whose pixels may pass its ends", RL_LINES, {{200, 300}, {260, 300}}, 198, 298, 262, 302},
        {"a quad on a tile's edge widens into the next", RL_QUADS,
         {{3 * drawnAreaTile - 1, 5}, {3 * drawnAreaTile - 1, 6}, {3 * drawnAreaTile - 1, 6}, {3 * drawnAreaTile - 1, 5}},
         3 * drawnAreaTile - 3, 3, 3 * drawnAreaTile + 1, 8},
        {"a quad reaching past the canvas keeps to it", RL_QUADS, {{-50, -50}, {-50, 10}, {10, 10}, {10, -50}}, 0, 0, 12, 12},
    };
    for (const Case& c : cases) {
        const DrawnArea area = noted(c.kind, c.corners);
        // A primitive whose corners can all be placed never falls back to the whole canvas.
        EXPECT_FALSE(area.everything) << c.what;
        for (int y = std::max(c.top, 0); y <= c.bottom; ++y)
            for (int x = std::max(c.left, 0); x <= c.right; ++x)
                ASSERT_TRUE(holdsPixel(area, x, y)) << c.what << " at " << x << ", " << y;
    }
}

TEST(DrawnArea, DrawsItCannotPlaceMarkTheWholeCanvasAndDrawsOffTheCanvasNothing)
{
    // A NaN corner cannot be placed, so the whole canvas is marked; so is a vertex that comes
    // before any kind.
    EXPECT_TRUE(noted(RL_QUADS, {{1, 1}, {NAN, 2}, {3, 3}, {4, 4}}).everything);
    EXPECT_TRUE(noted(0, {{1, 1}}).everything) << "a vertex before any primitive kind";
    DrawnAreaNotes notes;
    // A transformed draw is one the notes cannot place, so it marks the whole canvas too.
    noteTransformedDraw(notes);
    EXPECT_TRUE(notes.area.everything);

    // Wholly off the canvas, even grown by two to -92 to -8, it marks no tile and is not
    // everything either.
    const DrawnArea off = noted(RL_QUADS, {{-90, -90}, {-90, -10}, {-10, -10}, {-10, -90}});
    EXPECT_FALSE(off.everything);
    EXPECT_EQ(tileCount(off), 0);
    // Rows from y 900 down lie beyond the canvas, so no tile is marked.
    const DrawnArea below = noted(RL_TRIANGLES, {{5, 900}, {50, 900}, {20, 990}});
    EXPECT_EQ(tileCount(below), 0);
}

TEST(DrawnArea, APrimitiveLeftUnfinishedIsMarkedByTheCornersThatCame)
{
    DrawnAreaNotes notes;
    noteDrawnKind(notes, RL_QUADS);
    noteDrawnVertex(notes, 600, 400);
    noteDrawnVertex(notes, 700, 420);
    noteDrawnKind(notes, RL_TRIANGLES);   // a new kind before the quad's last two corners
    // The two corners that came before the kind changed still mark their tiles.
    EXPECT_TRUE(holdsPixel(notes.area, 600, 400));
    EXPECT_TRUE(holdsPixel(notes.area, 700, 420));
}

TEST(DrawnArea, WideningAddsEveryNeighbourAndWithinAndUnionCompareTiles)
{
    // Four corners inside one tile, column 5 of tile row 4.
    const DrawnArea one = noted(RL_QUADS, {{5 * drawnAreaTile + 8, 4 * drawnAreaTile + 8},
                                           {5 * drawnAreaTile + 9, 4 * drawnAreaTile + 9},
                                           {5 * drawnAreaTile + 9, 4 * drawnAreaTile + 8},
                                           {5 * drawnAreaTile + 8, 4 * drawnAreaTile + 9}});
    ASSERT_EQ(tileCount(one), 1);
    // Widening adds all eight neighbouring tiles, 3 × 3 = 9.
    const DrawnArea wide = widenedDrawnArea(one);
    EXPECT_EQ(tileCount(wide), 9);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            EXPECT_TRUE(holdsPixel(wide, (5 + dx) * drawnAreaTile, (4 + dy) * drawnAreaTile));
    // drawnAreaWithin(a, b) holds when every tile of a is also in b.
    EXPECT_TRUE(drawnAreaWithin(one, wide));
    EXPECT_FALSE(drawnAreaWithin(wide, one));

    // At the canvas's corner the neighbours stop at its edges.
    const DrawnArea corner = widenedDrawnArea(noted(RL_QUADS, {{1, 1}, {1, 2}, {2, 2}, {2, 1}}));
    // At a corner, only the tile and its three neighbours on the canvas remain, 2 × 2 = 4.
    EXPECT_EQ(tileCount(corner), 4);
    const DrawnArea farCorner =
        widenedDrawnArea(noted(RL_QUADS, {{1278, 718}, {1278, 719}, {1279, 719}, {1279, 718}}));
    EXPECT_EQ(tileCount(farCorner), 4);

    const DrawnArea both = drawnAreaUnion(one, farCorner);
    EXPECT_TRUE(drawnAreaWithin(one, both));
    EXPECT_TRUE(drawnAreaWithin(farCorner, both));
    DrawnArea everything;
    everything.everything = true;
    // A union with everything is everything, and everything is not within any area of tiles.
    EXPECT_TRUE(drawnAreaWithin(everything, drawnAreaUnion(one, everything)));
    EXPECT_FALSE(drawnAreaWithin(everything, wide));
}

TEST(DrawnArea, BoxesCoverTheTouchedTilesOrTheOthersEachPixelOnce)
{
    DrawnArea area;
    // Bits 0, 1 and 3 give two runs: columns 0 to 1, and column 3.
    area.rows[0] = 0b1011;
    area.rows[1] = 0b1011;   // the same runs as the row above: merged
    area.rows[2] = 0b0110;
    area.rows[drawnAreaRows - 1] = uint64_t{1} << (drawnAreaColumns - 1);
    // For touched, the boxes must cover exactly the marked tiles' pixels; for untouched, exactly
    // the others. Each pixel is covered once, and no box reaches past the canvas.
    for (const bool touched : {true, false}) {
        const DrawnAreaBoxes boxes = drawnAreaBoxes(area, touched);
        std::vector<int> cover(static_cast<size_t>(canvasWidthPixels * canvasHeightPixels), 0);
        for (int i = 0; i < boxes.count; ++i) {
            const PixelBox& b = boxes.boxes[i];
            ASSERT_LE(b.right, static_cast<int>(canvasWidthPixels));
            ASSERT_LE(b.bottom, static_cast<int>(canvasHeightPixels));
            for (int y = b.top; y < b.bottom; ++y)
                for (int x = b.left; x < b.right; ++x) ++cover[static_cast<size_t>(y * 1280 + x)];
        }
        for (int y = 0; y < static_cast<int>(canvasHeightPixels); ++y)
            for (int x = 0; x < static_cast<int>(canvasWidthPixels); ++x)
                ASSERT_EQ(cover[static_cast<size_t>(y * 1280 + x)], holdsPixel(area, x, y) == touched ? 1 : 0)
                    << (touched ? "touched" : "untouched") << " at " << x << ", " << y;
    }
    // Rows 0 and 1 share two boxes. Row 2's run over columns 1 to 2 is a third box, and the last
    // row's lone tile a fourth.
    EXPECT_EQ(drawnAreaBoxes(area, true).count, 4) << "rows 0 and 1 share their two boxes";

    DrawnArea everything;
    everything.everything = true;
    // With everything set, one box covers the whole canvas and no pixel is left untouched.
    EXPECT_EQ(drawnAreaBoxes(everything, true).count, 1);
    EXPECT_EQ(drawnAreaBoxes(everything, false).count, 0);
}

TEST(DrawnArea, ACopyOntoTheCanvasIsNotedOnlyWhileNoting)
{
    // stopNotingDrawnArea reports through this flag whether a start was active.
    bool noted = false;
    noteDrawnBox({100, 100, 150, 120});   // before any start: not noted
    startNotingDrawnArea();
    noteDrawnBox({600, 300, 700, 340});
    noteDrawnBox({10, 10, 10, 40});   // an empty box touches nothing
    const DrawnArea area = stopNotingDrawnArea(noted);
    EXPECT_TRUE(noted);
    // The box noted before the start is not in the area.
    EXPECT_FALSE(holdsPixel(area, 120, 110));
    EXPECT_TRUE(holdsPixel(area, 600, 300));
    EXPECT_TRUE(holdsPixel(area, 699, 339));
    EXPECT_FALSE(holdsPixel(area, 10, 20));
    stopNotingDrawnArea(noted);
    EXPECT_FALSE(noted) << "a second stop finds no start";
}

TEST(DrawnArea, GapsUpToTheLengthGivenAreFilledAndLongerOnesKept)
{
    DrawnArea area;
    // Bit 0, then columns 1 to 4 empty, bit 5, then columns 6 to 8 empty, then bit 9.
    area.rows[3] = 0b1'000'1'0000'1;   // gaps of 4 and 3 tiles
    area.rows[4] = uint64_t{1} << (drawnAreaColumns - 1);   // a lone tile at the edge gains nothing
    // Gaps of up to 3 unmarked tiles between marked ones are filled: columns 6 to 8 become marked,
    // while the 4-tile gap at 1 to 4 stays. Filling only adds tiles, so the original area is
    // within the result.
    const DrawnArea filled = drawnAreaWithGapsFilled(area, 3);
    EXPECT_EQ(filled.rows[3], uint64_t{0b1'000'1'0000'1} | 0b0'111'0'0000'0);
    EXPECT_EQ(filled.rows[4], area.rows[4]);
    EXPECT_TRUE(drawnAreaWithin(area, filled));
}
