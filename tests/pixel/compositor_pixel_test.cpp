// Whole frames from the compositor: every location with its two cats, bowls
// under cats, the later cat on top, hearts and the photo flash.

#include <gtest/gtest.h>

#include <string>

#include "canvas_capture.h"
#include "moment_now.h"
#include "picture_checks.h"
#include "font_fixture.h"
#include "render/compositor.h"
#include "render/overlay/overlay_layout.h"
#include "render/text/font_manager.h"
#include "world/location_setup.h"

namespace {

// A location at noon in summer with clear weather: no tint over the picture.
World noonWorld(Location location)
{
    World world;
    setupLocation(world, location);
    world.timeOverride.enabled = true;
    world.timeOverride.phase = DayPhase::day;
    world.timeOverride.hour = 12.5f;
    world.seasonSetting = SeasonSetting::summer;
    world.weatherEffects.weather = Weather::clear;
    return world;
}

struct FrameExtras {
    ParticlePool particles;
    float flashTimeLeft = 0.0f;
    bool journalOpen = false;
};

Image captureFrame(const World& world, const FrameExtras& extras = {})
{
    UiState ui;
    BadgeStats badges;
    BallAim aim;
    return captureCanvas([&] {
        composeFrame(world, extras.particles, ui, badges, aim, 0.0f, 0.0f, false, false, extras.journalOpen,
                     extras.flashTimeLeft, momentNow(world));
    });
}

// The fur colour of each coat.
Color furOf(Coat coat)
{
    const Color fur[] = {{224, 129, 55, 255}, {124, 92, 67, 255}, {34, 34, 38, 255}, {255, 255, 255, 255},
                         {32, 32, 36, 255}};
    return fur[static_cast<int>(coat)];
}

TEST(Frame, EveryLocationShowsItsTwoCats)
{
    const LoadedFonts loaded;
    const char* names[locationCount] = {"garden", "school", "station", "harbor", "rooftop", "bookshop"};
    for (int location = 0; location < locationCount; ++location) {
        const World world = noonWorld(static_cast<Location>(location));
        ASSERT_EQ(world.catCount, 2u);
        Image picture = captureFrame(world);
        for (uint64_t i = 0; i < world.catCount; ++i) {
            const Cat& cat = world.cats[i];
            const Rectangle around = {cat.x - 30.0f, cat.y - 40.0f, 60.0f, 36.0f};
            EXPECT_GT(countColour(picture, around, furOf(cat.coat), 3), 150)
                << names[location] << ": " << cat.name;
        }
        saveArtefact(picture, (std::string("frame-") + names[location] + ".png").c_str());
        UnloadImage(picture);
    }
}

// A garden with one idle cat standing over one care item at x = 540, on the lawn.
World gardenWithItem(const CareItem& item, bool water)
{
    World world = noonWorld(Location::garden);
    world.catCount = 1;
    world.cats[0].x = 540.0f;
    world.cats[0].height = 200.0f;   // the label well above
    if (water) {
        world.waterBowls[0] = item;
        world.waterBowlCount = 1;
    } else {
        world.foodBowls[0] = item;
        world.foodBowlCount = 1;
    }
    return world;
}

// A colour seen through a cat's shadow (black at alpha 51), which lies over the bowl.
Color inCatShadow(Color colour)
{
    return {static_cast<unsigned char>(colour.r * 204 / 255), static_cast<unsigned char>(colour.g * 204 / 255),
            static_cast<unsigned char>(colour.b * 204 / 255), 255};
}

struct BowlCase {
    const char* name;
    float amount;
    bool gourmet;
    bool water;
    Color centre;   // between the cat's legs, where the food or water lies
};

class BowlUnderCat : public testing::TestWithParam<BowlCase> {};

TEST_P(BowlUnderCat, ShowsBetweenTheLegsWhileTheCatStandsOverIt)
{
    const BowlCase& c = GetParam();
    CareItem item;
    item.x = 540.0f;
    item.y = 468.0f;
    item.amount = c.amount;
    item.gourmet = c.gourmet;
    item.lifetime = 15.0f;
    Image picture = captureFrame(gardenWithItem(item, c.water));
    EXPECT_TRUE(near(pixelAt(picture, 540, 461), inCatShadow(c.centre), 4)) << c.name;
    EXPECT_TRUE(near(pixelAt(picture, 533, 462), {224, 129, 55, 255}, 4)) << c.name << ": the leg covers the bowl";
    UnloadImage(picture);
}

INSTANTIATE_TEST_SUITE_P(
    Items, BowlUnderCat,
    testing::Values(BowlCase{"kibble", 100.0f, false, false, {138, 80, 36, 255}},
                    BowlCase{"kibble overfull", 250.0f, false, false, {138, 80, 36, 255}},
                    BowlCase{"gourmet", 100.0f, true, false, {251, 113, 133, 255}},
                    BowlCase{"empty kibble", 0.001f, false, false, {79, 126, 166, 255}},
                    BowlCase{"empty gourmet", 0.0f, true, false, {254, 243, 199, 255}},
                    BowlCase{"water", 100.0f, false, true, {56, 189, 248, 255}},
                    BowlCase{"empty water", 0.0f, false, true, {51, 65, 85, 255}}));

TEST(Frame, AnExpiredItemIsNotDrawn)
{
    CareItem item;
    item.x = 540.0f;
    item.y = 468.0f;
    item.amount = 50.0f;
    item.expired = true;
    World without = gardenWithItem(item, false);
    without.foodBowlCount = 0;
    Image expired = captureFrame(gardenWithItem(item, false));
    Image none = captureFrame(without);
    EXPECT_EQ(differingPixels(expired, none, {500, 440, 80, 40}), 0);
    UnloadImage(expired);
    UnloadImage(none);
}

struct CatnipCase {
    const char* name;
    float amount;
    bool leaves;      // the first cluster's centre (x - 4, y - 4)
    bool fullSized;   // 3 px left of that centre: only a cluster of radius 3.5 reaches it
    bool sparkle;     // at (x, y - 12) at clock 0
};

class CatnipPatch : public testing::TestWithParam<CatnipCase> {};

// A patch at (700, 520) on an empty garden lawn, against the same lawn without it.
TEST_P(CatnipPatch, LeavesShrinkWithWhatIsLeftAndGoWhenItIsEaten)
{
    const CatnipCase& c = GetParam();
    World world = noonWorld(Location::garden);
    world.catCount = 0;
    world.clock = 0.0f;
    World bare = world;
    CareItem& patch = world.catnipPatches[0];
    patch.x = 700.0f;
    patch.y = 520.0f;
    patch.amount = c.amount;
    patch.lifetime = 15.0f;
    world.catnipPatchCount = 1;
    Image picture = captureFrame(world);
    Image lawn = captureFrame(bare);
    const Color leaf = {22, 163, 74, 255};
    EXPECT_EQ(near(pixelAt(picture, 696, 516), leaf, 3), c.leaves) << c.name;
    EXPECT_EQ(near(pixelAt(picture, 693, 516), leaf, 3), c.fullSized) << c.name;
    EXPECT_FALSE(near(pixelAt(picture, 690, 516), leaf, 30)) << c.name << ": no bigger than a full patch";
    EXPECT_EQ(differingPixels(picture, lawn, {698, 506, 5, 4}) > 0, c.sparkle) << c.name;
    // The shadow lies under every patch, eaten or not.
    EXPECT_LT(pixelAt(picture, 690, 520).g, pixelAt(lawn, 690, 520).g - 10) << c.name;
    UnloadImage(picture);
    UnloadImage(lawn);
}

INSTANTIATE_TEST_SUITE_P(Items, CatnipPatch,
                         testing::Values(CatnipCase{"full", 100.0f, true, true, true},
                                         CatnipCase{"overfull", 250.0f, true, true, true},
                                         CatnipCase{"half", 50.0f, true, false, true},
                                         CatnipCase{"eaten", 0.001f, false, false, false}));

TEST(Frame, TheLaterCatCoversTheEarlierOne)
{
    World world = noonWorld(Location::garden);
    for (uint64_t i = 0; i < 2; ++i) {
        world.cats[i].x = 540.0f;
        world.cats[i].state = CatState::idle;
    }
    world.cats[0].coat = Coat::orangeTabby;
    world.cats[1].coat = Coat::tuxedo;
    Image picture = captureFrame(world);
    EXPECT_TRUE(near(pixelAt(picture, 530, 450), {34, 34, 38, 255}, 4));
    EXPECT_EQ(countColour(picture, {510, 430, 60, 40}, {224, 129, 55, 255}, 3), 0);
    UnloadImage(picture);
}

TEST(Frame, HeartsFadeOutOverTheirLife)
{
    const World world = noonWorld(Location::harbor);
    FrameExtras young;
    Particle& fresh = young.particles.particles[7];
    fresh = Particle{};
    fresh.x = 640.0f;
    fresh.y = 200.0f;
    fresh.colour = {255, 0, 80, 255};
    fresh.lifetime = 1.4f;
    fresh.active = true;
    FrameExtras old = young;
    old.particles.particles[7].age = 1.4f;   // still active, fully faded
    FrameExtras gone = young;
    gone.particles.particles[7].active = false;

    Image withHeart = captureFrame(world, young);
    Image fadedHeart = captureFrame(world, old);
    Image withoutHeart = captureFrame(world, gone);
    EXPECT_TRUE(near(pixelAt(withHeart, 640, 201), {255, 0, 80, 255}, 2)) << "the point";
    EXPECT_TRUE(near(pixelAt(withHeart, 637, 197), {255, 0, 80, 255}, 2)) << "a lobe";
    EXPECT_EQ(differingPixels(fadedHeart, withoutHeart, {620, 180, 40, 40}), 0);
    UnloadImage(withHeart);
    UnloadImage(fadedHeart);
    UnloadImage(withoutHeart);
}

TEST(Frame, ThePhotoFlashCoversEverythingAndFades)
{
    const World world = noonWorld(Location::rooftop);
    FrameExtras flash;
    flash.flashTimeLeft = 0.35f;   // alpha 235
    Image bright = captureFrame(world, flash);
    flash.flashTimeLeft = 1.0f;   // capped at 255
    Image full = captureFrame(world, flash);
    flash.flashTimeLeft = 0.0f;
    Image none = captureFrame(world, flash);
    for (const Vector2 point : {Vector2{10, 10}, Vector2{640, 600}, Vector2{1270, 710}, Vector2{200, 300}}) {
        const int x = static_cast<int>(point.x);
        const int y = static_cast<int>(point.y);
        const Color under = pixelAt(none, x, y);
        const Color c = pixelAt(bright, x, y);
        EXPECT_GE(c.r, 235);
        EXPECT_GE(c.b, 235);
        EXPECT_NEAR(c.g, 235 + under.g * 20 / 255, 2);
        EXPECT_TRUE(near(pixelAt(full, x, y), {255, 255, 255, 255}, 0));
    }
    EXPECT_LT(pixelAt(none, 640, 600).r, 100) << "the roof floor is dark without a flash";
    UnloadImage(bright);
    UnloadImage(full);
    UnloadImage(none);
}

// A flash of 1 s paints the canvas pure white: the top bar and the action bar go
// under it, while the journal lies over it.
TEST(Frame, TheFlashCoversTheOverlayAndTheJournalCoversTheFlash)
{
    const World world = noonWorld(Location::station);
    // From the left end of the first pill to the right end of the last.
    const Rectangle first = pillRect(TopBarPill::location);
    const Rectangle last = pillRect(TopBarPill::mute);
    const Rectangle topBar = {first.x, first.y, last.x + last.width - first.x, first.height};
    const Rectangle actionBar = actionBarRect;
    const Rectangle statsStrip = {164.0f, 104.0f, 952.0f, 30.0f};
    const Color white = {255, 255, 255, 255};

    Image plain = captureFrame(world);
    EXPECT_GT(countPixelsDifferentFrom(plain, topBar, white, 0), 500) << "the top bar shows without a flash";
    EXPECT_GT(countPixelsDifferentFrom(plain, actionBar, white, 0), 500) << "the action bar shows without a flash";

    FrameExtras flash;
    flash.flashTimeLeft = 1.0f;
    Image flashed = captureFrame(world, flash);
    EXPECT_EQ(countPixelsDifferentFrom(flashed, topBar, white, 0), 0);
    EXPECT_EQ(countPixelsDifferentFrom(flashed, actionBar, white, 0), 0);

    FrameExtras journal;
    journal.journalOpen = true;
    Image journalOverScene = captureFrame(world, journal);
    journal.flashTimeLeft = 1.0f;
    Image journalOverFlash = captureFrame(world, journal);
    // The opaque statistics strip is the same whatever lies under the journal.
    EXPECT_EQ(differingPixels(journalOverFlash, journalOverScene, statsStrip), 0);
    EXPECT_TRUE(near(pixelAt(journalOverFlash, 1100, 128), {35, 50, 40, 255}, 0));
    // Beside the panel the journal's dimming lets the white through, darkened.
    const Color dimmedWhite = {72, 76, 74, 255};   // (10, 15, 12) at alpha 190 over white
    EXPECT_TRUE(near(pixelAt(journalOverFlash, 60, 360), dimmedWhite, 3));
    EXPECT_TRUE(near(pixelAt(journalOverFlash, 1220, 700), dimmedWhite, 3));
    UnloadImage(plain);
    UnloadImage(flashed);
    UnloadImage(journalOverScene);
    UnloadImage(journalOverFlash);
}

}   // namespace

namespace {

// A time of day, a weather or a lightning flash: the layers that lie over the
// world's things only some of the time.
struct SometimesLayer {
    const char* name;
    void (*apply)(World& world);
};

void setPhase(World& world, DayPhase phase, float hour)
{
    world.timeOverride.phase = phase;
    world.timeOverride.hour = hour;
}

const SometimesLayer sometimesLayers[] = {
    {"dawn", [](World& world) { setPhase(world, DayPhase::dawn, 6.5f); }},
    {"dusk", [](World& world) { setPhase(world, DayPhase::dusk, 18.5f); }},
    {"night", [](World& world) { setPhase(world, DayPhase::night, 23.0f); }},
    {"rain", [](World& world) { world.weatherEffects.weather = Weather::rain; }},
    {"snow", [](World& world) { world.weatherEffects.weather = Weather::snow; }},
    {"lightning",
     [](World& world) {
         world.weatherEffects.weather = Weather::rain;
         world.weatherEffects.lightningFlash = 1.0f;
     }},
};

// One of the world's things drawn in the middle of the stack, and a few pixels
// inside it.
struct MidStackThing {
    const char* name;
    void (*add)(World& world, FrameExtras& extras);
    Rectangle core;
};

const MidStackThing midStackThings[] = {
    {"a heart",
     [](World&, FrameExtras& extras) {
         Particle& heart = extras.particles.particles[0];
         heart = Particle{};
         heart.x = 900.0f;
         heart.y = 200.0f;
         heart.colour = {244, 63, 94, 255};
         heart.lifetime = 1.4f;
         heart.active = true;
     },
     {899, 199, 3, 3}},
    {"a kibble bowl",
     [](World& world, FrameExtras&) {
         CareItem& bowl = world.foodBowls[0];
         bowl = CareItem{};
         bowl.x = 900.0f;
         bowl.y = 560.0f;
         bowl.amount = 100.0f;
         bowl.lifetime = 60.0f;
         world.foodBowlCount = 1;
     },
     {898, 561, 5, 2}},
    {"a cat",
     [](World& world, FrameExtras&) {
         world.cats[0].x = 900.0f;
         world.cats[0].state = CatState::idle;
         world.cats[0].coat = Coat::orangeTabby;
     },
     {898, 447, 5, 3}},
    {"the ball",
     [](World& world, FrameExtras&) {
         world.ball.pos = {900.0f, world.ball.floorY - world.ball.radius};
     },
     {897, 448, 3, 3}},
};

}  // namespace

// The tints of the time of day and the weather and the lightning lie over the
// world's things as over the scenery: a thing drawn above them would keep its
// daylight colours at night or in rain.
TEST(Frame, TheWorldsThingsLieUnderEveryTintAndFlash)
{
    for (const MidStackThing& thing : midStackThings) {
        World bareDay = noonWorld(Location::garden);
        bareDay.catCount = 1;
        bareDay.cats[0].x = 200.0f;
        bareDay.ball.pos = {200.0f, bareDay.ball.floorY - bareDay.ball.radius};
        World day = bareDay;
        FrameExtras bareExtras;
        FrameExtras extras;
        thing.add(day, extras);
        Image withThing = captureFrame(day, extras);
        Image withoutThing = captureFrame(bareDay, bareExtras);
        const int corePixels = static_cast<int>(thing.core.width * thing.core.height);
        ASSERT_EQ(strongDifferences(withThing, withoutThing, thing.core, 20), corePixels)
            << thing.name << " is not drawn where the test looks";
        for (const SometimesLayer& layer : sometimesLayers) {
            World tinted = day;
            layer.apply(tinted);
            Image under = captureFrame(tinted, extras);
            EXPECT_EQ(strongDifferences(withThing, under, thing.core, 3), corePixels)
                << thing.name << " keeps its daylight colours under the " << layer.name;
            UnloadImage(under);
        }
        UnloadImage(withThing);
        UnloadImage(withoutThing);
    }
}

namespace {

struct BowlContent {
    const char* name;
    bool water;
    Color content;
    Color morsel;   // the kibble's two morsels; none in water
};

}  // namespace

// A bowl's food or water is an ellipse of 10f x 3.5f for f = amount / 100: its
// area falls with the square of what is left, and it goes when the bowl is empty.
TEST(Frame, ABowlsContentShrinksAsItIsEatenOrDrunk)
{
    const BowlContent bowls[] = {
        {"kibble", false, {138, 80, 36, 255}, {164, 99, 50, 255}},
        {"water", true, {56, 189, 248, 255}, {0, 0, 0, 0}},
    };
    const float amounts[] = {100.0f, 75.0f, 50.0f, 25.0f};
    for (const BowlContent& bowl : bowls) {
        int previous = 0;
        int fullMorsels = -1;
        for (const float amount : amounts) {
            World world = noonWorld(Location::garden);
            world.catCount = 0;
            CareItem& item = bowl.water ? world.waterBowls[0] : world.foodBowls[0];
            item = CareItem{};
            item.x = 900.0f;
            item.y = 560.0f;
            item.amount = amount;
            item.lifetime = 60.0f;
            (bowl.water ? world.waterBowlCount : world.foodBowlCount) = 1;
            Image picture = captureFrame(world);
            const int content = countNear(picture, {880, 540, 40, 24}, bowl.content, 3);
            const float f = amount / 100.0f;
            const float area = 3.14159f * 10.0f * f * 3.5f * f;
            EXPECT_NEAR(content, area, area * 0.3f + 6.0f) << bowl.name << " at " << amount;
            if (previous > 0) { EXPECT_LT(content, previous) << bowl.name << " at " << amount; }
            previous = content;
            // the morsels shrink with the food: two circles of 1.5f and 1.4f
            const int morsels = bowl.water ? 0 : countNear(picture, {880, 540, 40, 24}, bowl.morsel, 3);
            if (fullMorsels < 0) fullMorsels = morsels;
            if (!bowl.water && amount == 100.0f) { EXPECT_GT(morsels, 6) << bowl.name; }
            if (!bowl.water && amount == 25.0f) { EXPECT_LT(morsels, fullMorsels / 2) << bowl.name; }
            UnloadImage(picture);
        }
    }
}
