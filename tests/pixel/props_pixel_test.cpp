// The location props and the toys on real pixels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "canvas_capture.h"
#include "moment_now.h"
#include "picture_checks.h"
#include "render/scenery/props_drawing.h"
#include "render/scenery/toys_drawing.h"

namespace {

// Fully transparent black. Every props test compares against it, so any pixel not equal to it
// counts as drawn by the props.
constexpr Color blank = {0, 0, 0, 0};
// The whole 1280 x 720 canvas that every picture here is captured at.
constexpr Rectangle wholeCanvas = {0, 0, 1280, 720};

// Formats a colour as "(r, g, b, a)" for failure messages. The unsigned char channels go to
// std::to_string as int, so they print as numbers such as "(92, 64, 40, 255)" and not as
// characters.
std::string text(Color c)
{
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

// A World in which every prop record is present and filled as its own location's
// set-up would fill it on a 1280 x 720 canvas, whatever the current location.
World worldWithEveryProp(Location location, SeasonSetting season)
{
    // Default-constructed; only the fields set below differ from their defaults.
    World world;
    world.location = location;
    world.seasonSetting = season;
    // Pins the day phase, so the day colours the checks below look for do not follow the clock.
    world.timeOverride.enabled = true;
    world.timeOverride.phase = DayPhase::day;

    // Positional values in the record's own field order. The tree at x 281.6 is where the garden
    // checks expect trunk brown at (281, 400).
    world.tree = {281.6f, 468.0f, {294.0f, 468.0f}, {226.0f, 380.0f}, true};
    world.fountain = {998.4f, 468.0f, true};
    world.birds.present = true;
    world.birds.count = 3;
    // One bird perched, one foraging and one flying, so the garden draws birds in three different
    // states at once.
    world.birds.birds[0] = {242.0f, 372.0f, 242.0f, 372.0f, -1, 0, 5, 0, 0, BirdState::perched, false};
    world.birds.birds[1] = {500.0f, 460.0f, 500.0f, 460.0f, 1, 0, 5, 0, 0, BirdState::foraging, true};
    world.birds.birds[2] = {800.0f, 250.0f, 900.0f, 300.0f, 1, 0, 4.5f, 1.0f, 0, BirdState::flying, false};
    // The pile at x 665.6 with radius 44 spans about 621.6..709.6, inside leafPileArea's columns
    // 600..730.
    world.leafPile = {665.6f, 468.0f, 44.0f, 0.0f, 1.2f, false, true};

    world.school.present = true;
    world.school.pedestrianCount = 3;
    // One pupil walking, one waiting and one cycling.
    world.school.pedestrians[0] = {832.0f, 418.4f, 448.0f, 418.4f, 52.0f, -1, 1.0f, 0, 0, PedestrianState::walking};
    world.school.pedestrians[1] = {998.4f, 422.4f, 998.4f, 422.4f, 48.0f, -1, 0, 0, 12, PedestrianState::waiting};
    world.school.pedestrians[2] = {1150.0f, 428.4f, 124.0f, 428.4f, 120.0f, -1, 0, 2.0f, 0, PedestrianState::cycling};
    // Centred near x 281.6 and 78 px wide, so about 242.6..320.6, inside shelterArea's columns
    // 225..340. It starts occupied; the sleeper test clears that.
    world.shelter = {281.6f, 446.4f, 78.0f, 56.0f, 1u, true, true};

    world.station.present = true;
    // A dwelling train with its doors fully open, stopped at x 192. The train tests count car
    // edges from there.
    world.station.state = TrainState::dwelling;
    world.station.trainX = 192.0f;
    world.station.stopX = 192.0f;
    world.station.doorOpen = 1.0f;
    world.station.refWidth = 1280.0f;
    world.station.refGroundY = 446.4f;
    world.station.passengerCount = 1;
    // The lone passenger at x 1200 is what the dwelling test finds in the strip 1188..1212.
    world.station.passengers[0] = {1200.0f, 446.4f, 1340.0f, 446.4f, 50.0f, 1, 0.5f, PedestrianState::waiting, 0};
    return world;
}

// Draws the props alone for the world's current moment. A pixel that is not blank came from them.
Image drawProps(const World& world)
{
    return captureCanvas([&] { drawLocationProps(world, momentNow(world)); });
}

TEST(LocationProps, NothingWhereTheLocationHasNoProps)
{
    // Every prop record is present, yet none of these locations draws any. Props follow the
    // location, not the presence of records.
    const Location locations[] = {Location::harbor, Location::rooftop, Location::bookshop};
    const SeasonSetting seasons[] = {SeasonSetting::autumn, SeasonSetting::winter};
    for (Location location : locations) {
        for (SeasonSetting season : seasons) {
            Image picture = drawProps(worldWithEveryProp(location, season));
            // Six pictures, three locations by two seasons, and each must stay blank over the
            // whole canvas.
            EXPECT_EQ(countPixelsDifferentFrom(picture, wholeCanvas, blank, 0), 0)
                << locationDisplayNames[tagOf(location)] << " in " << seasonDisplayNames[tagOf(season)];
            UnloadImage(picture);
        }
    }
}

// Areas around the leaf pile and the shelter. The seasonal test counts drawn pixels only inside
// them.
constexpr Rectangle leafPileArea = {600, 400, 130, 80};
constexpr Rectangle shelterArea = {225, 375, 115, 85};
constexpr Color trunkBrown = {92, 64, 40, 255};
constexpr Color carBody = {44, 62, 80, 255};
constexpr Color sleepingHead = {46, 46, 48, 255};

struct SeasonalPropCase {
    Location location;
    SeasonSetting season;
    Rectangle area;
    bool drawn;
};

// The seasonal prop of each location is expected in exactly one of its listed seasons. The other
// rows check that the same area stays blank.
const SeasonalPropCase seasonalPropCases[] = {
    {Location::garden, SeasonSetting::autumn, leafPileArea, true},
    {Location::garden, SeasonSetting::summer, leafPileArea, false},
    {Location::garden, SeasonSetting::winter, leafPileArea, false},
    {Location::school, SeasonSetting::winter, shelterArea, true},
    {Location::school, SeasonSetting::autumn, shelterArea, false},
    {Location::school, SeasonSetting::spring, shelterArea, false},
};

TEST(LocationProps, LeafPileOnlyInAutumnShelterOnlyInWinter)
{
    for (const SeasonalPropCase& c : seasonalPropCases) {
        Image picture = drawProps(worldWithEveryProp(c.location, c.season));
        const std::string what = std::string(locationDisplayNames[tagOf(c.location)]) + " in " +
                                 seasonDisplayNames[tagOf(c.season)];
        // More than 500 changed pixels means a whole prop was drawn, not a stray pixel or two.
        const int changed = countPixelsDifferentFrom(picture, c.area, blank, 0);
        if (c.drawn) {
            EXPECT_GT(changed, 500) << what;
        } else {
            EXPECT_EQ(changed, 0) << what;
        }
        // The rest of the location is there in every season.
        if (c.location == Location::garden) {
            // The tree is drawn in every season listed for the garden.
            EXPECT_TRUE(near(pixelAt(picture, 281, 400), trunkBrown, 0)) << what << ": tree";
        } else {
            // Around the walking pupil who starts at x 832. The school's pupils are drawn whether
            // or not the shelter is.
            EXPECT_GT(countPixelsDifferentFrom(picture, {800, 370, 60, 60}, blank, 0), 100) << what << ": pupil";
        }
        UnloadImage(picture);
    }
}

TEST(LocationProps, TheShelterShowsItsSleeperOnlyWhenOccupied)
{
    // The same world with only occupancy changed, so any difference at the checked pixels comes
    // from the sleeper.
    World world = worldWithEveryProp(Location::school, SeasonSetting::winter);
    Image occupied = drawProps(world);
    world.shelter.occupied = false;
    world.shelter.occupantId.reset();
    Image empty = drawProps(world);
    // The head's pixel is dark grey when occupied. When empty, the doorway's own colour shows
    // there instead.
    EXPECT_TRUE(near(pixelAt(occupied, 265, 433), sleepingHead, 0)) << text(pixelAt(occupied, 265, 433));
    EXPECT_TRUE(near(pixelAt(empty, 265, 433), {43, 25, 16, 255}, 0)) << "the dark doorway";
    // Both ears stand above the head.
    EXPECT_TRUE(near(pixelAt(occupied, 266, 429), sleepingHead, 0)) << text(pixelAt(occupied, 266, 429));
    EXPECT_TRUE(near(pixelAt(occupied, 276, 429), sleepingHead, 0)) << text(pixelAt(occupied, 276, 429));
    // The right ear's pixel differs from the head colour once the shelter is empty.
    EXPECT_FALSE(near(pixelAt(empty, 276, 429), sleepingHead, 0));
    // The snowy roof over the box, nearly white over the dark roof.
    EXPECT_GT(pixelAt(occupied, 281, 395).r, 200) << text(pixelAt(occupied, 281, 395));
    EXPECT_GT(pixelAt(occupied, 281, 395).b, 220) << text(pixelAt(occupied, 281, 395));
    UnloadImage(occupied);
    UnloadImage(empty);
}

TEST(LocationProps, AParkedTrainDrawsNothing)
{
    World world = worldWithEveryProp(Location::station, SeasonSetting::summer);
    Image dwelling = drawProps(world);
    // Car 0 spans x 192..487, so (200, 400) falls on its body.
    EXPECT_TRUE(near(pixelAt(dwelling, 200, 400), carBody, 0)) << text(pixelAt(dwelling, 200, 400));
    // Car 2 starts at 192 + 2 * 310 = 812, so x 820 falls on its body.
    EXPECT_TRUE(near(pixelAt(dwelling, 820, 400), carBody, 0)) << "the third car";
    EXPECT_GT(countPixelsDifferentFrom(dwelling, {1188, 400, 24, 52}, blank, 0), 50) << "the passenger";
    world.station.state = TrainState::parked;
    Image parked = drawProps(world);
    // The station record is still present, yet nothing at all is drawn, passenger included.
    EXPECT_EQ(countPixelsDifferentFrom(parked, wholeCanvas, blank, 0), 0);
    UnloadImage(dwelling);
    UnloadImage(parked);
}

// A dwelling train of three cars 295 px long, 310 px apart from x 192: each car
// has four windows, the last of them behind the open door, and the 15 px between
// one car and the next stay open.
TEST(LocationProps, EachTrainCarHasItsWindowsWithOpenGapsBetweenTheCars)
{
    World world = worldWithEveryProp(Location::station, SeasonSetting::summer);
    // No passenger, so nothing else lands in the windows or the gaps checked below.
    world.station.passengerCount = 0;
    Image picture = drawProps(world);
    const Color glass = {236, 240, 241, 255};
    const int windowsRow = 403;   // the windows' middle, 22 px below the cars' top at 381.4
    for (int car = 0; car < 3; ++car) {
        // The cars' left edges at 192, 502 and 812.
        const int left = 192 + 310 * car;
        for (int j = 0; j < 3; ++j) {
            // Window middles 35, 105 and 175 px in. For car 1 that gives 537, 607 and 677. The
            // fourth window, behind the door, is not checked.
            const int middle = left + 35 + 70 * j;
            EXPECT_TRUE(near(pixelAt(picture, middle, windowsRow), glass, 0))
                << "car " << car << ", window " << j << " " << text(pixelAt(picture, middle, windowsRow));
        }
        // Car 0 ends at 192 + 295 = 487 and car 1 starts at 502. The checked strip 488..501 stays
        // inside that 15 px gap.
        const Rectangle gapAfter = {static_cast<float>(left + 296), 392, 13, 24};
        EXPECT_EQ(countPixelsDifferentFrom(picture, gapAfter, blank, 0), 0) << "after car " << car;
    }
    UnloadImage(picture);
}

TEST(LocationProps, OpenDoorsShowTheDarkDoorway)
{
    World world = worldWithEveryProp(Location::station, SeasonSetting::summer);
    world.station.passengerCount = 0;
    const Color doorway = {17, 17, 22, 255};
    const Color doorLeaf = {52, 73, 94, 255};
    // The first car's doorway spans x 412..452; its leaves slide 18 px apart when open.
    Image open = drawProps(world);
    // x 432 is the middle of the doorway 412..452. With the leaves slid apart, the dark interior
    // shows there.
    EXPECT_TRUE(near(pixelAt(open, 432, 420), doorway, 0)) << text(pixelAt(open, 432, 420));
    // Shut doors: a door leaf covers the same pixel.
    world.station.doorOpen = 0.0f;
    Image shut = drawProps(world);
    EXPECT_TRUE(near(pixelAt(shut, 432, 420), doorLeaf, 0)) << text(pixelAt(shut, 432, 420));
    UnloadImage(open);
    UnloadImage(shut);
}

constexpr Color beakOrange = {230, 154, 36, 255};
constexpr Color wingBrown = {92, 58, 30, 255};

// A bird's state and facing, with the beak pixel and wing shape expected from them.
struct BirdCase {
    const char* what;
    int32_t facing;
    BirdState state;
    bool headDown;
    int beakX;
    int beakY;
    bool flappingWing;
};

// Bird feet at (640, 300); with the wing phase pi/2 a flapping wing hangs down to y 305..307.
const BirdCase birdCases[] = {
    {"perched facing right", 1, BirdState::perched, false, 648, 294, false},
    {"perched facing left", -1, BirdState::perched, false, 631, 294, false},
    {"pecking facing right", 1, BirdState::foraging, true, 650, 302, false},
    {"pecking facing left", -1, BirdState::foraging, true, 629, 302, false},
    {"flying right", 1, BirdState::flying, false, 648, 294, true},
    {"fleeing left", -1, BirdState::fleeing, false, 631, 294, true},
};

TEST(GardenBirds, BeakAndWingShowWhicheverWayTheBirdFaces)
{
    for (const BirdCase& c : birdCases) {
        World world = worldWithEveryProp(Location::garden, SeasonSetting::summer);
        world.tree.present = false;
        world.fountain.present = false;
        world.leafPile.present = false;
        world.birds.count = 1;
        // The wing phase 1.5707964 is pi/2, the phase at which the case table expects a flapping
        // wing to hang lowest.
        world.birds.birds[0] = {640.0f, 300.0f, 640.0f, 300.0f, c.facing, 0, 5, 1.5707964f, 0, c.state, c.headDown};
        Image picture = drawProps(world);
        // Facing right puts the beak at 648 and facing left at 631, mirrored about x 639.5. A
        // pecking bird's beak sits lower (y 302) and further out (650 and 629).
        EXPECT_TRUE(near(pixelAt(picture, c.beakX, c.beakY), beakOrange, 0))
            << c.what << ": beak pixel " << text(pixelAt(picture, c.beakX, c.beakY));
        // The flapping wing reaches below the body; the folded one lies on the back.
        const Rectangle belowBody = {630, 303, 20, 5};
        const int wingBelow = countNear(picture, belowBody, wingBrown, 0);
        // One pixel behind the feet: x 639 facing right, 641 facing left.
        const int foldedX = 640 - c.facing;
        if (c.flappingWing) {
            EXPECT_GT(wingBelow, 5) << c.what;
        } else {
            EXPECT_EQ(wingBelow, 0) << c.what;
            EXPECT_TRUE(near(pixelAt(picture, foldedX, 296), wingBrown, 0))
                << c.what << ": folded wing " << text(pixelAt(picture, foldedX, 296));
        }
        UnloadImage(picture);
    }
}

TEST(GardenBirds, OnlyForagingBirdsCastAShadow)
{
    const BirdState states[] = {BirdState::perched, BirdState::flying, BirdState::foraging, BirdState::fleeing};
    for (BirdState state : states) {
        World world = worldWithEveryProp(Location::garden, SeasonSetting::summer);
        world.tree.present = false;
        world.fountain.present = false;
        world.leafPile.present = false;
        world.birds.count = 1;
        // Wing phase 0, so a wing cannot reach into the checked square.
        world.birds.birds[0] = {640.0f, 300.0f, 640.0f, 300.0f, 1, 0, 5, 0.0f, 0, state, false};
        Image picture = drawProps(world);
        // The shadow's ends stick out beside the feet, under the body.
        const int shadow = countPixelsDifferentFrom(picture, {634, 301, 2, 2}, blank, 0);
        // A shadow exactly when foraging, and for no other state.
        EXPECT_EQ(shadow > 0, state == BirdState::foraging) << "state " << static_cast<int>(state);
        UnloadImage(picture);
    }
}

TEST(LocationProps, PedestriansWhoAreGoneLeaveNoTrace)
{
    World world = worldWithEveryProp(Location::school, SeasonSetting::summer);
    // In summer the shelter is not drawn, so with all three pupils gone the whole canvas must stay
    // blank.
    for (uint64_t i = 0; i < world.school.pedestrianCount; ++i) world.school.pedestrians[i].state = PedestrianState::gone;
    Image picture = drawProps(world);
    EXPECT_EQ(countPixelsDifferentFrom(picture, wholeCanvas, blank, 0), 0);
    UnloadImage(picture);
}

TEST(LocationProps, AWaitingPupilStandsOnStraightLegs)
{
    World world = worldWithEveryProp(Location::school, SeasonSetting::summer);
    world.school.pedestrianCount = 1;
    // The stride phase pi/2 stays when the state switches to walking, so only the state differs
    // between the two pictures.
    world.school.pedestrians[0] = {640.0f, 420.0f, 640.0f, 420.0f, 48.0f, 1, 1.5707964f, 0, 5, PedestrianState::waiting};
    Image waiting = drawProps(world);
    world.school.pedestrians[0].state = PedestrianState::walking;
    Image walking = drawProps(world);
    const Color legs = {51, 65, 85, 255};
    // Straight legs stand at x 637 and 643; a full stride swings each foot 6 px across,
    // so halfway down (y 412) the two legs cross at x 640.
    EXPECT_TRUE(near(pixelAt(waiting, 637, 412), legs, 0)) << text(pixelAt(waiting, 637, 412));
    EXPECT_TRUE(near(pixelAt(waiting, 643, 412), legs, 0)) << text(pixelAt(waiting, 643, 412));
    // Alpha 0: nothing is drawn between the straight legs.
    EXPECT_EQ(pixelAt(waiting, 640, 412).a, 0) << "a gap between straight legs";
    EXPECT_TRUE(near(pixelAt(walking, 640, 412), legs, 0)) << text(pixelAt(walking, 640, 412));
    EXPECT_EQ(pixelAt(walking, 637, 412).a, 0) << text(pixelAt(walking, 637, 412));
    UnloadImage(waiting);
    UnloadImage(walking);
}

// The three gold leaves on top of the autumn pile (at 665.6, 468, radius 44), each
// turned about its own centre: the leftmost reaches column 634, the one 14 px right
// of the middle column 690, half a pixel short of the next on either side.
TEST(LocationProps, TheLeafPilesGoldLeavesLieWhereTheyShould)
{
    World world = worldWithEveryProp(Location::garden, SeasonSetting::autumn);
    Image picture = drawProps(world);
    const Color gold = {232, 163, 42, 255};
    // Start outside the range of any column, so if no gold pixel is found both checks fail.
    int left = 1280;
    int right = -1;
    // Only the pile's gold leaves fall in this area. The tree and the other birds lie outside it.
    forEachPixel(picture, leafPileArea, [&](int x, int y) {
        if (!near(pixelAt(picture, x, y), gold, 0)) return;
        left = std::min(left, x);
        right = std::max(right, x);
    });
    EXPECT_EQ(left, 634);
    EXPECT_EQ(right, 690);
    UnloadImage(picture);
}

// A pupil carries the satchel on the back, behind the way they face; a cyclist
// rides on two wheels, one on either side of the pedals, whichever way they ride.
TEST(LocationProps, PupilsCarryTheirSatchelBehindAndCyclistsRideOnTwoWheels)
{
    struct Case {
        int32_t facing;
        int satchelX;    // on the back, row 400
        int uniformX;    // the front of the uniform, row 400
    };
    // Facing right, the satchel is left of x 640 and the uniform front right of it. Facing left,
    // the two swap sides.
    const Case cases[] = {{1, 634, 643}, {-1, 650, 636}};
    const Rectangle leftRim = {616, 409, 4, 7};    // the wheel centred at x 626
    const Rectangle rightRim = {661, 409, 4, 7};   // the wheel centred at x 654
    for (const Case& c : cases) {
        World world = worldWithEveryProp(Location::school, SeasonSetting::summer);
        world.school.pedestrianCount = 1;
        // Waiting, so the pupil stands still for the satchel check. The same world is then redrawn
        // as a cyclist.
        world.school.pedestrians[0] = {640.0f, 420.0f, 640.0f, 420.0f, 48.0f, c.facing, 0, 0, 5, PedestrianState::waiting};
        Image pupil = drawProps(world);
        EXPECT_TRUE(near(pixelAt(pupil, c.satchelX, 400), {120, 53, 15, 255}, 0))
            << "facing " << c.facing << ": satchel " << text(pixelAt(pupil, c.satchelX, 400));
        EXPECT_TRUE(near(pixelAt(pupil, c.uniformX, 400), {30, 58, 138, 255}, 0))
            << "facing " << c.facing << ": uniform " << text(pixelAt(pupil, c.uniformX, 400));
        world.school.pedestrians[0].state = PedestrianState::cycling;
        Image cyclist = drawProps(world);
        // Each rim window must hold more than two pixels of the same slate colour as the pupils'
        // legs.
        EXPECT_GT(countNear(cyclist, leftRim, {51, 65, 85, 255}, 0), 2) << "facing " << c.facing << ": the left wheel";
        EXPECT_GT(countNear(cyclist, rightRim, {51, 65, 85, 255}, 0), 2) << "facing " << c.facing << ": the right wheel";
        UnloadImage(pupil);
        UnloadImage(cyclist);
    }
}

// ---- toys ----

constexpr Color white = {255, 255, 255, 255};
constexpr Color ballRed = {244, 63, 94, 255};
constexpr Color rodBrown = {194, 94, 46, 255};
constexpr Color laserWhite = {255, 241, 242, 255};

// The ball rests at y 457 above the floor line at 468. The rope hangs straight down from the
// anchor at (800, 300), one point every 18 px.
World worldWithToys(DayPhase phase)
{
    World world;
    world.timeOverride.enabled = true;
    world.timeOverride.phase = phase;
    world.ball.pos = {640.0f, 457.0f};
    world.ball.floorY = 468.0f;
    world.wand.active = true;
    world.wand.anchor = {800.0f, 300.0f};
    for (int k = 0; k < ropePointCount; ++k) {
        world.wand.points[k].pos = {800.0f, 300.0f + 18.0f * static_cast<float>(k)};
        // Each point's previous position equals its current one, and likewise for the laser dot
        // below.
        world.wand.points[k].prev = world.wand.points[k].pos;
    }
    world.laser.active = true;
    world.laser.dot = {400.0f, 200.0f};
    world.laser.prevDot = world.laser.dot;
    return world;
}

// Clears to the given background, then draws only the toys for the chosen tool, aim and pointer.
// Every other UiState field keeps its default.
Image drawToysOn(Color background, const World& world, Tool tool, const BallAim& aim, Vector2 pointer)
{
    UiState ui;
    ui.tool = tool;
    return captureCanvas([&] {
        ClearBackground(background);
        drawToys(world, ui, aim, pointer.x, pointer.y, momentNow(world));
    });
}

struct ToolCase {
    Tool tool;
    bool wandActive;
    bool laserActive;
    bool wandDrawn;
    bool laserDrawn;
};

// The wand shows only under the feather wand and the laser only under the laser pointer, each only
// while active. The other two tools draw neither, even with both active.
const ToolCase toolCases[] = {
    {Tool::featherWand, true, true, true, false},
    {Tool::featherWand, false, true, false, false},
    {Tool::laserPointer, true, true, false, true},
    {Tool::laserPointer, true, false, false, false},
    {Tool::gentlePet, true, true, false, false},
    {Tool::softBall, true, true, false, false},
};

TEST(Toys, WandOrLaserByTheToolTheBallAlways)
{
    for (const ToolCase& c : toolCases) {
        World world = worldWithToys(DayPhase::day);
        world.wand.active = c.wandActive;
        world.laser.active = c.laserActive;
        Image picture = drawToysOn(white, world, c.tool, {}, {0, 0});
        const std::string what = "tool " + std::to_string(tagOf(c.tool)) + " wand " + std::to_string(c.wandActive) +
                                 " laser " + std::to_string(c.laserActive);
        // (824, 275) is on the wand's rod, matched within 2. (400, 200) is the laser dot's white
        // core.
        EXPECT_EQ(near(pixelAt(picture, 824, 275), rodBrown, 2), c.wandDrawn) << what;
        EXPECT_EQ(near(pixelAt(picture, 400, 200), laserWhite, 0), c.laserDrawn) << what;
        // The ball at (643, 460) must appear in every case, whatever the tool.
        EXPECT_TRUE(near(pixelAt(picture, 643, 460), ballRed, 0)) << what << ": the ball";
        UnloadImage(picture);
    }
}

TEST(Toys, TheWandsLureHangsAtTheRopesEnd)
{
    Image picture = drawToysOn(white, worldWithToys(DayPhase::day), Tool::featherWand, {}, {0, 0});
    // The lure's orange at (800, 368), just above the rope's end at 372.
    EXPECT_TRUE(near(pixelAt(picture, 800, 368), {245, 158, 11, 255}, 0)) << text(pixelAt(picture, 800, 368));
    EXPECT_TRUE(near(pixelAt(picture, 804, 372), {6, 182, 212, 255}, 0)) << "the first feather, to the right";
    UnloadImage(picture);
}

// Four feathers fan out from the lure at the rope's end (800, 372), clock 0: the
// k-th, 4 px wide, to (800 + 16 cos 0.8k + 6k - 9, 372 + 16 sin 0.8k); each shows
// near its own tip, over those before it. Up and left of where they start, the
// lure's dark middle stays clear of them.
TEST(Toys, TheWandsFourFeathersFanOutFromTheLure)
{
    struct Feather {
        const char* what;
        int x, y;
        Color colour;
    };
    // For k = 1, 16 cos 0.8 ≈ 11.15 and 16 sin 0.8 ≈ 11.48, so the tip is (808.2, 383.5). The
    // checked pixel (807, 382) sits just short of it.
    const Feather feathers[] = {
        {"second feather, to (808.2, 383.5)", 807, 382, {236, 72, 153, 255}},
        {"third feather, to (802.5, 388)", 802, 386, {234, 179, 8, 255}},
        {"fourth feather, to (797.2, 382.8)", 797, 381, {168, 85, 247, 255}},
        {"the lure's middle", 799, 371, {120, 53, 15, 255}},
    };
    Image picture = drawToysOn(white, worldWithToys(DayPhase::day), Tool::featherWand, {}, {0, 0});
    for (const Feather& f : feathers)
        EXPECT_TRUE(near(pixelAt(picture, f.x, f.y), f.colour, 0)) << f.what << " " << text(pixelAt(picture, f.x, f.y));
    UnloadImage(picture);
}

TEST(Toys, TheLasersWideGlowOnlyAtNight)
{
    const DayPhase phases[] = {DayPhase::dawn, DayPhase::day, DayPhase::dusk, DayPhase::night};
    for (DayPhase phase : phases) {
        Image picture = drawToysOn(BLACK, worldWithToys(phase), Tool::laserPointer, {}, {0, 0});
        // 60 px from the dot: beyond the red glow, inside the 110 px night glow.
        const bool glowing = countPixelsDifferentFrom(picture, {455, 195, 10, 10}, BLACK, 3) > 0;
        // The wide glow reaches the checked square only at night.
        EXPECT_EQ(glowing, phase == DayPhase::night) << dayPhaseDisplayNames[tagOf(phase)];
        // The dot's white core within 2 in every phase.
        EXPECT_TRUE(near(pixelAt(picture, 400, 200), laserWhite, 2)) << dayPhaseDisplayNames[tagOf(phase)];
        // 8 px right of the dot the red glow still shows, day or night.
        EXPECT_GT(pixelAt(picture, 408, 200).r, 40) << "the red glow, " << dayPhaseDisplayNames[tagOf(phase)];
        UnloadImage(picture);
    }
}

TEST(Toys, ACarriedBallHasNoShadow)
{
    const Rectangle shadowEnd = {652, 466, 2, 4};   // right of the ball, on the floor line
    World world = worldWithToys(DayPhase::day);
    // The gentle pet draws neither wand nor laser, so only the ball and its shadow land near the
    // floor.
    Image resting = drawToysOn(white, world, Tool::gentlePet, {}, {0, 0});
    world.ball.state = BallState::carried;
    Image carried = drawToysOn(white, world, Tool::gentlePet, {}, {0, 0});
    // Resting, some pixel in the strip differs from white by more than 3. Carried, every pixel
    // there stays exactly white.
    EXPECT_GT(countPixelsDifferentFrom(resting, shadowEnd, white, 3), 0);
    EXPECT_EQ(countPixelsDifferentFrom(carried, shadowEnd, white, 0), 0);
    EXPECT_TRUE(near(pixelAt(carried, 643, 460), ballRed, 0)) << "the carried ball is still drawn";
    UnloadImage(resting);
    UnloadImage(carried);
}

TEST(Toys, TheAimPreviewShowsWhileDraggingWithAnyTool)
{
    // A pull of 100 down and 100 left throws the ball up and to the right: sixteen dots
    // from x 650 to 797, all but the first two above y 440, clear of the ball.
    const Rectangle dotsArea = {650, 380, 150, 60};
    // Every tool, including the two that draw neither wand nor laser.
    const Tool tools[] = {Tool::gentlePet, Tool::featherWand, Tool::softBall, Tool::laserPointer};
    for (Tool tool : tools) {
        World world = worldWithToys(DayPhase::day);
        // Wand and laser off, so only the ball and the aim dots can land in the dots area.
        world.wand.active = false;
        world.laser.active = false;
        BallAim aim;
        // Pointer at (540, 500) against the drag start (640, 400): a pull of 100 left and 100
        // down.
        aim.dragStart = {640.0f, 400.0f};
        aim.dragging = true;
        Image dragging = drawToysOn(BLACK, world, tool, aim, {540.0f, 500.0f});
        // Same aim and pointer without dragging, so any difference in the area comes from the drag
        // alone.
        aim.dragging = false;
        Image idle = drawToysOn(BLACK, world, tool, aim, {540.0f, 500.0f});
        // More than 100 grey pixels within 2 of 180 in the area, far more than a single dot would
        // make.
        EXPECT_GT(countNear(dragging, dotsArea, {180, 180, 180, 255}, 2), 100) << "tool " << tagOf(tool);
        EXPECT_EQ(countPixelsDifferentFrom(idle, dotsArea, BLACK, 0), 0) << "tool " << tagOf(tool);
        UnloadImage(dragging);
        UnloadImage(idle);
    }
}

}   // namespace
