// Cats read back from real pixels: ears and nose in both facings, a left-facing
// cat as the mirror of a right-facing one, poses, eyes, shadow and label.

#include <gtest/gtest.h>

#include <string>

#include "canvas_capture.h"
#include "picture_checks.h"
#include "font_fixture.h"
#include "icon_map.h"
#include "render/cats/cat_drawing.h"
#include "render/text/font_manager.h"

namespace {

// Pure white, the colour every cat capture clears to first, so that any pixel not exactly white
// can be counted as drawn.
constexpr Color paper = {255, 255, 255, 255};

// A cat standing at (640, 500) whose label floats far above it, out of the way.
Cat catAt(Coat coat, CatState state, int32_t facing)
{
    Cat cat;
    cat.name = "Milo";
    cat.coat = coat;
    cat.state = state;
    cat.facing = facing;
    cat.x = 640.0f;
    cat.y = 500.0f;
    cat.height = 200.0f;
    // The state's default duration is set here so that a stateTimer chosen by a test lands at a
    // known point of the pose; the pounce below relies on 0.4 s being half of it.
    cat.stateDuration = catStateDefaultDurations[tagOf(state)];
    return cat;
}

// Clears to paper before drawing, so every pixel outside the cat stays exactly white, and passes
// the clock through to drawCat for animated poses.
Image captureCat(const Cat& cat, float clock)
{
    return captureCanvas([&] {
        ClearBackground(paper);
        drawCat(cat, clock);
    });
}

// A box given in facing-relative offsets from (x, y), mirrored to the cat's side.
Rectangle relativeBox(float x, float y, int32_t facing, float u0, float v0, float u1, float v1)
{
    // The box spans u0..u1 ahead of x for facing 1 and the mirrored span x - u1 .. x - u0 for
    // facing -1, with the same width. For example, x 640, u0 2, u1 13 gives left 642 and width 11
    // facing right, and left 627 and width 11 facing left, so the box covers 627..638, the mirror
    // of 642..653 about 640.
    const float left = facing > 0 ? x + u0 : x - u1;
    return {left, y + v0, u1 - u0, v1 - v0};
}

TEST(CatHead, EarsNoseAndBlazeShowInBothFacings)
{
    // Each head is drawn at (640, 400), and every box below goes through relativeBox, so one set
    // of offsets checks both facings.
    for (const int32_t facing : {1, -1}) {
        // The calico's near ear is dark, unlike its white head.
        Image calico = captureCanvas([&] {
            ClearBackground(paper);
            drawCatHead(640, 400, facing, 0, 0, catPalettes[tagOf(Coat::calico)], Coat::calico, 0.0f, false, false);
        });
        // The front ear's box runs 2..13 ahead of the head's centre and 7..23 above it, and must
        // hold more than 25 pixels of the dark ear colour.
        EXPECT_GT(countColour(calico, relativeBox(640, 400, facing, 2, -23, 13, -7), {30, 41, 59, 255}), 25)
            << "front ear, facing " << facing;
        EXPECT_GT(countColour(calico, relativeBox(640, 400, facing, -11, -20, 11, -8), {247, 182, 178, 255}), 30)
            << "inner ears, facing " << facing;
        EXPECT_GT(countColour(calico, relativeBox(640, 400, facing, -13, -23, -1, -7), {255, 255, 255, 255}, 0), 20)
            << "back ear, facing " << facing;
        UnloadImage(calico);

        Image orange = captureCanvas([&] {
            ClearBackground(paper);
            drawCatHead(640, 400, facing, 0, 0, catPalettes[tagOf(Coat::orangeTabby)], Coat::orangeTabby, 0.0f,
                        false, false);
        });
        // The nose is tiny, so the box is only 4 x 3 pixels, the tolerance is 20, and a single
        // matching pixel is enough.
        EXPECT_GE(countColour(orange, relativeBox(640, 400, facing, 1, 2, 5, 5), {247, 131, 133, 255}, 20), 1)
            << "nose, facing " << facing;
        UnloadImage(orange);

        Image tuxedo = captureCanvas([&] {
            ClearBackground(paper);
            drawCatHead(640, 400, facing, 0, 0, catPalettes[tagOf(Coat::tuxedo)], Coat::tuxedo, 0.0f, true, false);
        });
        // Here the tuxedo head is drawn with the first flag set; at least 2 white pixels must show
        // in the 3 x 4 box just above the muzzle.
        EXPECT_GE(countColour(tuxedo, relativeBox(640, 400, facing, 0, -4, 3, 0), {255, 255, 255, 255}, 10), 2)
            << "white blaze above the muzzle, facing " << facing;
        UnloadImage(tuxedo);
    }
}

TEST(CatHead, OnlyTheCalicoWearsTheOrangePatchOnItsHead)
{
    constexpr Color patchOrange = {234, 88, 12, 255};
    const Coat coats[] = {Coat::orangeTabby, Coat::brownTabby, Coat::tuxedo, Coat::calico, Coat::black};
    for (const int32_t facing : {1, -1}) {
        for (const Coat coat : coats) {
            Image head = captureCanvas([&] {
                ClearBackground(paper);
                drawCatHead(640, 400, facing, 0, 0, catPalettes[tagOf(coat)], coat, 0.0f, true, false);
            });
            // the patch sits above and behind the muzzle
            const int orange = countColour(head, relativeBox(640, 400, facing, -10, -9, -2, 0), patchOrange);
            if (coat == Coat::calico) EXPECT_GT(orange, 40) << "calico, facing " << facing;
            else EXPECT_EQ(orange, 0) << "coat " << int(tagOf(coat)) << ", facing " << facing;
            UnloadImage(head);
        }
    }
}

// Each coat's inner ears in that coat's own pink, in both facings: the spots
// lie inside the two ears, mirrored into each other by the facing.
TEST(CatHead, EachCoatsInnerEarsShowInItsOwnColour)
{
    struct Case {
        Coat coat;
        Color innerEar;
    };
    const Case cases[] = {
        {Coat::orangeTabby, {247, 182, 178, 255}}, {Coat::brownTabby, {227, 181, 164, 255}},
        {Coat::tuxedo, {218, 155, 152, 255}},      {Coat::calico, {247, 182, 178, 255}},
        {Coat::black, {77, 56, 56, 255}},
    };
    for (const int32_t facing : {1, -1}) {
        for (const Case& c : cases) {
            Image head = captureCanvas([&] {
                ClearBackground(paper);
                drawCatHead(640, 400, facing, 0, 0, catPalettes[tagOf(c.coat)], c.coat, 0.0f, false, false);
            });
            // Columns 634 and 646 lie 6 px either side of x 640 on row 385, 15 px above the head's
            // centre. Because the two ears mirror into each other, the same two columns hold
            // inner-ear pink in both facings.
            for (const int x : {634, 646})
                EXPECT_TRUE(near(pixelAt(head, x, 385), c.innerEar, 0))
                    << "coat " << int(tagOf(c.coat)) << ", facing " << facing << ", x " << x;
            UnloadImage(head);
        }
    }
}

// The sleeping cat's front paw, in both facings, to the pixel: a map of the 17 x 17
// square around the paw's centre, '#' the paw's cream, 'o' the rest of the cat.
TEST(CatBody, TheSleepingCatsPawLiesAtItsPlaceInBothFacings)
{
    constexpr Color pawCream = {255, 246, 235, 255};
    struct Case {
        int32_t facing;
        const char* map;
    };
    const Case cases[] = {
        {1,
         "oooooooooooooooo#\n"
         "ooooooooooooooo##\n"
         "oooooooooooooooo#\n"
         "oooooooooooooo###\n"
         "oooooooooooooooo#\n"
         "oooooooooooooooo#\n"
         "ooooooooooooooo##\n"
         "oooo##oooooooooo#\n"
         "oooo###oooooooooo\n"
         "oooo####ooooooooo\n"
         "ooooo####oooooooo\n"
         "ooooooooooooooooo\n"
         "ooooooooooooooooo\n"
         "ooooooooooooooooo\n"
         "ooooooooooooooooo\n"
         "ooooooooooooooooo\n"
         "ooooooooooooooooo\n"},
        {-1,
         "ooooooooooooooooo\n"
         "#oooooooooooooooo\n"
         "ooooooooooooooooo\n"
         "##ooooooooooooooo\n"
         "ooooooooooooooooo\n"
         "ooooooooooooooooo\n"
         "#oooooooooooooooo\n"
         "oooooooooo##ooooo\n"
         "ooooooooo###ooooo\n"
         "oooooooo####ooooo\n"
         "ooooooo####oooooo\n"
         "ooooooooooooooooo\n"
         "ooooooooooooooooo\n"
         "ooooooooooooooooo\n"
         "ooooooooooooooooo\n"
         "ooooooooooooooooo\n"
         "ooooooooooooooooo\n"},
    };
    for (const Case& c : cases) {
        // the paw's centre 8 px ahead of the cat and 6 px up, on the map's centre
        const std::string map = iconMap(pawCream, [&](float x, float y) {
            Cat cat = catAt(Coat::orangeTabby, CatState::sleeping, c.facing);
            // The paw sits 8 px ahead of the cat, so the cat is placed 8 px behind the map's
            // centre: to the left when facing right, to the right when facing left.
            cat.x = x - 8.0f * static_cast<float>(c.facing);
            // The paw sits 6 px above the cat's ground point, so the cat stands 6 px below the
            // map's centre.
            cat.y = y + 6.0f;
            drawCat(cat, 0.0f);
        });
        // The whole 17 x 17 map is compared as one string, so a paw off by a single pixel fails.
        EXPECT_EQ(map, c.map) << "facing " << c.facing;
    }
}

struct MirrorCase {
    Coat coat;
    CatState state;
    float clock;
};

class CatMirror : public testing::TestWithParam<MirrorCase> {};

TEST_P(CatMirror, FacingLeftIsTheMirrorOfFacingRight)
{
    const MirrorCase& c = GetParam();
    Image right = captureCat(catAt(c.coat, c.state, 1), c.clock);
    Image left = captureCat(catAt(c.coat, c.state, -1), c.clock);
    // Only the left-facing picture is flipped, so pixel (x, y) in both images should show the same
    // part of the cat.
    ImageFlipHorizontal(&left);   // about x = 640, the cat's middle
    // Starts at row 380 so the label, drawn far above at height 200, stays out of the comparison.
    const Rectangle body = {540, 380, 200, 130};   // below the label
    int drawn = 0;
    int mismatched = 0;
    for (int y = static_cast<int>(body.y); y < static_cast<int>(body.y + body.height); ++y)
        for (int x = static_cast<int>(body.x); x < static_cast<int>(body.x + body.width); ++x) {
            const Color a = pixelAt(right, x, y);
            const Color b = pixelAt(left, x, y);
            const Color white = {255, 255, 255, 255};
            // A pixel counts as drawn when either picture has something other than white there, so
            // a shape missing from one side still counts.
            if (!near(a, white, 0) || !near(b, white, 0)) ++drawn;
            // Pixels that differ beyond near's tolerance of 40 are counted as mismatched.
            if (!near(a, b, 40)) ++mismatched;
        }
    EXPECT_GT(drawn, 400) << "the cat is drawn";
    // Shapes on truncated integer centres may land one pixel apart; nothing more.
    EXPECT_LT(mismatched * 100, drawn * 6) << mismatched << " of " << drawn << " pixels differ";
    UnloadImage(right);
    UnloadImage(left);
}

// Nine poses, each paired with a coat and a clock, so animated poses are also checked mid-motion.
INSTANTIATE_TEST_SUITE_P(
    Poses, CatMirror,
    testing::Values(MirrorCase{Coat::orangeTabby, CatState::idle, 0.0f},
                    MirrorCase{Coat::calico, CatState::walking, 0.3f},
                    MirrorCase{Coat::tuxedo, CatState::sitting, 1.0f},
                    MirrorCase{Coat::black, CatState::sleeping, 2.0f},
                    MirrorCase{Coat::brownTabby, CatState::eating, 0.5f},
                    MirrorCase{Coat::calico, CatState::purring, 0.2f},
                    MirrorCase{Coat::orangeTabby, CatState::grooming, 1.2f},
                    MirrorCase{Coat::tuxedo, CatState::stalking, 0.7f},
                    MirrorCase{Coat::black, CatState::perching, 0.4f}));

TEST(CatBody, TheCoatsColoursSitWhereThePoseSaysInBothFacings)
{
    // Idle at clock 0: body rect (-22, -32) 44 x 22, chest patch (6, -26) 15 x 14.
    for (const int32_t facing : {1, -1}) {
        Image picture = captureCat(catAt(Coat::orangeTabby, CatState::idle, facing), 0.0f);
        const int side = facing;
        // The box lies -20..-12 across and -20..-12 up, inside the body rect, which spans -22..22
        // across and -32..-10 up. All 8 x 8 = 64 of its pixels must be body orange, no more and no
        // fewer.
        EXPECT_EQ(countColour(picture, relativeBox(640, 500, side, -20, -20, -12, -12), {224, 129, 55, 255}, 4), 64);
        // This 6 x 6 box lies inside the chest patch, which spans 6..21 across and -26..-12 up, so
        // exactly 36 cream pixels are expected.
        EXPECT_EQ(countColour(picture, relativeBox(640, 500, side, 7, -20, 13, -14), {255, 246, 235, 255}, 4), 36);
        EXPECT_GT(countColour(picture, relativeBox(640, 500, side, -17, -4, 22, 4), {255, 246, 235, 255}, 4), 20)
            << "paws";
        UnloadImage(picture);
    }
}

struct EyeCase {
    CatState state;
    float clock;
    bool irisShows;
};

class CatEyes : public testing::TestWithParam<EyeCase> {};

TEST_P(CatEyes, OpenClosedOrBlinkingByState)
{
    const EyeCase& c = GetParam();
    Image picture = captureCat(catAt(Coat::orangeTabby, c.state, 1), c.clock);
    // The iris colour is searched in a 160 x 140 box around the head. More than 4 matching pixels
    // count as an open eye, which rules out a few stray pixels.
    const int iris = countColour(picture, {560, 380, 160, 140}, {88, 179, 104, 255}, 10);
    EXPECT_EQ(iris > 4, c.irisShows) << catStateLabels[tagOf(c.state)] << " at " << c.clock << ": " << iris;
    UnloadImage(picture);
}

// At clock 29.59 normal eyes blink (sin 0.9t + cos 1.7t > 1.8); at 0 they do not.
INSTANTIATE_TEST_SUITE_P(
    States, CatEyes,
    testing::Values(EyeCase{CatState::idle, 0.0f, true}, EyeCase{CatState::idle, 29.59f, false},
                    EyeCase{CatState::walking, 29.59f, false}, EyeCase{CatState::stalking, 29.59f, true},
                    EyeCase{CatState::pouncing, 29.59f, true}, EyeCase{CatState::catnipJoy, 29.59f, true},
                    EyeCase{CatState::sleeping, 0.0f, false}, EyeCase{CatState::eating, 0.0f, false},
                    EyeCase{CatState::drinking, 0.0f, false}, EyeCase{CatState::purring, 0.0f, false},
                    EyeCase{CatState::grooming, 0.0f, false}, EyeCase{CatState::sheltering, 0.0f, false},
                    EyeCase{CatState::perching, 0.0f, true}));

// The first and last column of the shadow's row, and how dark its middle is.
struct ShadowSpan {
    // Width is last - first + 1 of the shadowed columns, or 0 when the row holds none.
    int width;
    // The red channel at column 640. Over white paper, black at alpha a leaves red at 255 - a, so
    // alpha 51 reads as 204.
    int shade;
};

ShadowSpan shadowSpan(const Image& picture, int row)
{
    int first = -1;
    int last = -1;
    for (int x = 540; x < 740; ++x)
        if (pixelAt(picture, x, row).r < 253) {
            if (first < 0) first = x;
            last = x;
        }
    return {first < 0 ? 0 : last - first + 1, pixelAt(picture, 640, row).r};
}

TEST(CatShadow, WidensInSleepAndShrinksAndFadesAtTheTopOfAPounce)
{
    // Row 498 is the shadow's middle line (y - 2).
    Image resting = captureCat(catAt(Coat::orangeTabby, CatState::idle, 1), 0.0f);
    EXPECT_NEAR(shadowSpan(resting, 498).width, 60, 2) << "radius 30";
    // Column 667 lies inside the shadow but clear of the paws, so the plain shadow alpha can be
    // read there.
    EXPECT_NEAR(pixelAt(resting, 667, 498).r, 255 - 51, 2) << "alpha 51, beside the paws";
    UnloadImage(resting);

    Image sleeping = captureCat(catAt(Coat::orangeTabby, CatState::sleeping, 1), 0.0f);
    // The radius grows from 30 to 38 when sleeping, so the expected width grows from 60 to 76.
    EXPECT_NEAR(shadowSpan(sleeping, 498).width, 76, 2) << "radius 38";
    UnloadImage(sleeping);

    Cat pounce = catAt(Coat::orangeTabby, CatState::pouncing, 1);
    pounce.stateTimer = 0.4f;   // p = 0.5 of 0.8 s: the top of the leap
    Image top = captureCat(pounce, 0.0f);
    const ShadowSpan high = shadowSpan(top, 498);
    EXPECT_NEAR(high.width, 47, 2) << "radius 23.6";
    EXPECT_NEAR(high.shade, 255 - 22, 2) << "alpha 22";
    // Rows 455..470 must hold the raised body's orange.
    EXPECT_GT(countColour(top, {540, 455, 200, 16}, {224, 129, 55, 255}, 4), 200) << "the body 22 px up";
    // Rows 482..489, near the ground line, must hold none of the body's orange.
    EXPECT_EQ(countColour(top, {540, 482, 200, 8}, {224, 129, 55, 255}, 4), 0) << "nothing on the ground";
    UnloadImage(top);

    Cat noDuration = pounce;
    // With a zero duration the pose's progress cannot come from timer over duration as above. The
    // test only demands that the cat is still drawn.
    noDuration.stateDuration = 0.0f;
    Image safe = captureCat(noDuration, 0.0f);
    EXPECT_GT(countPixelsDifferentFrom(safe, {540, 380, 200, 130}, paper, 0), 400) << "a zero duration still draws";
    UnloadImage(safe);
}

// The topmost drawn row of one column.
int topRow(const Image& picture, int column, int from, int to)
{
    // Scans the column downward from `from` and returns the first row whose red is not 255.
    // Returns -1 when the whole span is white.
    for (int y = from; y < to; ++y)
        if (pixelAt(picture, column, y).r != 255) return y;
    return -1;
}

struct PurrCase {
    PetZone zone;
    // Counted up from the cat's ground row of 500. For example, frontLow's 37 expects the body's
    // top at row 463.
    int bodyTop;      // rows above the ground line
    // An offset ahead of x 640 for a right-facing cat, so 24 means column 664.
    int headColumn;   // facing-relative
    int headTop;
};

class CatPurr : public testing::TestWithParam<PurrCase> {};

TEST_P(CatPurr, BodyAndHeadFollowTheLastStroke)
{
    const PurrCase& c = GetParam();
    Cat cat = catAt(Coat::tuxedo, CatState::purring, 1);
    cat.lastPetZone = c.zone;
    Image picture = captureCat(cat, 0.0f);   // no tremor at clock 0
    // The body's top is read at the cat's middle column, with one row of slack.
    EXPECT_NEAR(topRow(picture, 640, 400, 500), 500 - c.bodyTop, 1);
    EXPECT_NEAR(topRow(picture, 640 + c.headColumn, 400, 500), 500 - c.headTop, 1);
    UnloadImage(picture);
}

// The table's offsets: a backLow stroke leaves the body 5 px and the head 9 px
// lower than a frontLow stroke.
INSTANTIATE_TEST_SUITE_P(Zones, CatPurr,
                         testing::Values(PurrCase{PetZone::frontLow, 37, 24, 57}, PurrCase{PetZone::frontHigh, 37, 26, 55},
                                         PurrCase{PetZone::backHigh, 39, 24, 55},
                                         PurrCase{PetZone::backLow, 32, 24, 48}));

struct DetailCase {
    Coat coat;
    CatState state;
    float stateTimer;
    bool carryingBall;
    float clock;
    Color detail;
    bool shows;
};

class CatDetail : public testing::TestWithParam<DetailCase> {};

TEST_P(CatDetail, AppearsOnlyInItsMoment)
{
    const DetailCase& c = GetParam();
    // Every detail is checked on a left-facing cat. The test only asks whether any pixel within
    // tolerance 8 shows, not how many.
    Cat cat = catAt(c.coat, c.state, -1);
    cat.stateTimer = c.stateTimer;
    cat.carryingBall = c.carryingBall;
    Image picture = captureCat(cat, c.clock);
    EXPECT_EQ(countColour(picture, {540, 380, 200, 130}, c.detail, 8) > 0, c.shows);
    UnloadImage(picture);
}

// Each moment is paired with a near neighbour in which the detail must not show: the timer on
// either side of 1.6 s, with and without the ball, and the drinking clock at 0.1 against 0.
INSTANTIATE_TEST_SUITE_P(
    Moments, CatDetail,
    testing::Values(
        // Relieving digs (earth flies) for 1.6 s, then squats.
        DetailCase{Coat::orangeTabby, CatState::relieving, 1.0f, false, 0.3f, {92, 67, 45, 255}, true},
        DetailCase{Coat::orangeTabby, CatState::relieving, 1.7f, false, 0.3f, {92, 67, 45, 255}, false},
        DetailCase{Coat::orangeTabby, CatState::fetching, 0.0f, true, 0.3f, {132, 204, 22, 255}, true},
        DetailCase{Coat::orangeTabby, CatState::fetching, 0.0f, false, 0.3f, {132, 204, 22, 255}, false},
        DetailCase{Coat::tuxedo, CatState::eating, 0.0f, false, 0.3f, {166, 104, 53, 255}, true},
        DetailCase{Coat::tuxedo, CatState::drinking, 0.0f, false, 0.1f, {247, 131, 133, 255}, true},
        DetailCase{Coat::tuxedo, CatState::drinking, 0.0f, false, 0.0f, {247, 131, 133, 255}, false}));

TEST(CatLabel, BoxFitsTheTextInTheDefaultFontWithoutTheReference)
{
    const NoFontReference noReference;
    Cat cat = catAt(Coat::orangeTabby, CatState::idle, 1);
    // At height 44 the label box spans rows 436..455, so row 446 runs through its middle.
    cat.height = 44.0f;   // box rows 436 .. 455
    Image picture = captureCanvas([&] {
        ClearBackground({40, 120, 200, 255});
        drawCatLabel(cat);
    });
    int first = -1;
    int last = -1;
    for (int x = 0; x < 1280; ++x) {
        const Color c = pixelAt(picture, x, 446);
        if (c.r != 40 || c.g != 120 || c.b != 200) {
            if (first < 0) first = x;
            last = x;
        }
    }
    // The box is the text's width at size 11 plus 20 px of padding in total.
    const int expectedWidth = MeasureText("Milo (Friendly) - IDLE", 11) + 20;
    EXPECT_NEAR(last - first + 1, expectedWidth, 1);
    // The mean of the first and last columns, rounded up, must fall within one pixel of the cat's
    // x.
    EXPECT_NEAR((first + last + 1) / 2, 640, 1) << "centred over the cat";
    // The box's top row is drawn, while the rows just above and just below it keep the
    // background's blue of 200.
    EXPECT_NE(pixelAt(picture, 640, 436).b, 200);
    EXPECT_EQ(pixelAt(picture, 640, 435).b, 200);
    EXPECT_EQ(pixelAt(picture, 640, 456).b, 200);
    UnloadImage(picture);
}

// The label's box is black at 140 over what lies behind it, left of its text.
TEST(CatLabel, BoxDimsWhatLiesBehindIt)
{
    const NoFontReference noReference;
    Cat cat = catAt(Coat::orangeTabby, CatState::idle, 1);
    cat.height = 44.0f;   // box rows 436 .. 455, from x 571 on
    Image picture = captureCanvas([&] {
        ClearBackground({40, 120, 200, 255});
        drawCatLabel(cat);
    });
    // Black at alpha 140 keeps 115/255 of each channel. Over (40, 120, 200) that gives (18, 54,
    // 90), truncated. Column 575 lies inside the box but left of the text.
    EXPECT_TRUE(near(pixelAt(picture, 575, 446), {18, 54, 90, 255}, 0));
    UnloadImage(picture);
}

TEST(CatLabel, GrowsWithTheTextSizeStep)
{
    LoadedFonts loaded;
    FontManager& fonts = loaded.fonts;
    Cat cat = catAt(Coat::orangeTabby, CatState::idle, 1);
    cat.height = 44.0f;
    int widths[2] = {};
    for (const uint8_t step : {uint8_t{0}, uint8_t{2}}) {
        // Step 0 and step 2 map to widths[0] and widths[1] through step / 2.
        fonts.textSizeIndex = step;
        Image picture = captureCanvas([&] {
            ClearBackground({40, 120, 200, 255});
            drawCatLabel(cat);
        });
        // The label's width on the middle row is every pixel that is not the exact background
        // blue.
        widths[step / 2] = 1280 - countColour(picture, {0, 446, 1280, 1}, {40, 120, 200, 255}, 0);
        UnloadImage(picture);
    }
    EXPECT_GT(widths[0], 100);
    // Two steps up must widen the label by more than 20 px.
    EXPECT_GT(widths[1], widths[0] + 20);
}

TEST(CatPoses, OneSheetOfEveryStateForAPersonToLookAt)
{
    Image sheet = captureCanvas([] {
        ClearBackground({234, 245, 235, 255});
        for (int tag = 0; tag < catStateCount; ++tag) {
            // Coats cycle with the state's tag, and the facing alternates, so the sheet mixes
            // coats and sides.
            Cat cat = catAt(static_cast<Coat>(tag % coatCount), static_cast<CatState>(tag), tag % 2 == 0 ? 1 : -1);
            // Eight columns at x 100, 250, up to 1150, with the first eight states on row 250 and
            // the rest on row 550. The layout therefore fits at most 16 states.
            cat.x = 100.0f + 150.0f * static_cast<float>(tag % 8);
            cat.y = tag < 8 ? 250.0f : 550.0f;
            cat.height = 44.0f;
            cat.stateTimer = 0.4f;
            cat.carryingBall = true;
            drawCat(cat, 0.25f);
        }
    });
    // Requires on average more than 1500 drawn pixels for each of 16 cats. The sheet is then saved
    // as an image for a person to inspect.
    EXPECT_GT(countPixelsDifferentFrom(sheet, {0, 0, 1280, 720}, {234, 245, 235, 255}, 0), 16 * 1500);
    saveArtefact(sheet, "cat-poses.png");
    UnloadImage(sheet);
}

}   // namespace
