/*
 * Checks the weather, the seasonal particles and the two seasonal props, then soaks the whole
 * world. Rain and snow are stepped with stepWeather and checked against their density targets,
 * lightning timing, splashes and the draws taken from world.rng. Petals and leaves go through
 * stepSeasonalParticles, or through updateSeasonalParticles directly. The leaf pile and the winter
 * shelter are stepped with the season passed in. The soak walks every location, weather and season
 * on one World, with a separately seeded hand moving the toys, and runs brokenNeighbourhood over
 * the shared state after every stepWorld; the last tests cover what cycleWeather and cycleSeason
 * keep.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "moment_now.h"
#include "world/leaf_pile.h"
#include "world/location_setup.h"
#include "world/weather_and_seasons.h"
#include "world/winter_shelter.h"
#include "world/world.h"
#include "world/world_step.h"

namespace {

// The garden and school ground lines on a 720-high canvas: 468 and 446.4.
constexpr float gardenGroundY = 720.0f * 0.65f;
constexpr float schoolGroundY = 720.0f * 0.62f;

// Two generators are equal when their raw states match, which lets a test count exactly how many
// draws a step took.
bool sameRng(const Rng& a, const Rng& b)
{
    return std::memcmp(a.state, b.state, sizeof a.state) == 0;
}

// A drop high over the middle of the canvas, far from ending.
Raindrop dropAt(float x, float y)
{
    // Starts at the given point with a velocity of 100 px/s right and 550 px/s down, as the splash
    // test's expected position shows.
    return {x, y, 100.0f, 550.0f, 0.6f};
}

// A flake high over the middle of the canvas, drifting nowhere in particular.
Snowflake flakeAt(float x, float y)
{
    return {x, y, 12.0f, 40.0f, 2.0f, 0.7f, 0.0f, 2.0f};
}

// A petal or leaf high over the middle, falling straight.
SeasonParticle particleAt(float x, float y)
{
    // vx 30 and fallSpeed 60 move it 0.5 px right and 1 px down per step, before any sway.
    SeasonParticle p;
    p.x = x;
    p.y = y;
    p.vx = 30.0f;
    p.fallSpeed = 60.0f;
    p.size = 5.0f;
    p.swaySpeed = 2.0f;
    p.alpha = 0.8f;
    return p;
}

// A default world with rain set; lightning is left on its starting timer.
World rainWorld()
{
    World world;
    world.weatherEffects.weather = Weather::rain;
    return world;
}

Cat catAt(uint32_t id, float x, float y, CatState state)
{
    Cat cat;
    cat.id = id;
    cat.x = x;
    cat.y = y;
    cat.state = state;
    return cat;
}

// The school's shelter with the given cats, in cat order.
World shelterWorld(std::initializer_list<Cat> cats)
{
    World world;
    world.groundY = schoolGroundY;
    placeWinterShelter(world);
    // Cats are appended in the given order, which is the order the shelter tests rely on.
    for (const Cat& cat : cats) world.cats[world.catCount++] = cat;
    return world;
}

// The leaf pile placed on a default world, whose ground line is the garden's, with the given cats.
World leafPileWorld(std::initializer_list<Cat> cats)
{
    World world;
    placeLeafPile(world);
    for (const Cat& cat : cats) world.cats[world.catCount++] = cat;
    return world;
}

}  // namespace

TEST(Weather, TopUpKeepsTheDensityShareFalling)
{
    struct Case {
        const char* name;
        Weather weather;
        uint64_t drops;
        uint64_t flakes;
        uint64_t dropsAfter;
        uint64_t flakesAfter;
    };
    // 120 x 0.85 = 102 drops; 70 x 0.85 = 59.5, so 59 flakes.
    const Case cases[] = {
        {"rain from 101", Weather::rain, 101, 0, 102, 0},
        {"rain from 40", Weather::rain, 40, 0, 102, 0},
        {"snow from 58", Weather::snow, 0, 58, 0, 59},
        {"snow from 3", Weather::snow, 0, 3, 0, 59},
        {"rain empties the snow", Weather::rain, 50, 50, 102, 0},
        {"snow empties the rain", Weather::snow, 50, 50, 0, 59},
        {"clear empties both", Weather::clear, 50, 50, 0, 0},
    };
    for (const Case& c : cases) {
        World world;
        WeatherEffects& effects = world.weatherEffects;
        effects.weather = c.weather;
        // A timer this long keeps lightning out of the step.
        effects.lightningTimer = 1000.0f;
        // The existing drops and flakes sit at y 0 over the middle, so none of them end in this
        // step.
        for (uint64_t i = 0; i < c.drops; ++i) effects.raindrops[i] = dropAt(600.0f, 0.0f);
        for (uint64_t i = 0; i < c.flakes; ++i) effects.snowflakes[i] = flakeAt(600.0f, 0.0f);
        effects.raindropCount = c.drops;
        effects.snowflakeCount = c.flakes;
        stepWeather(world);
        // New drops and flakes start above the canvas, so none can end in their first step
        // but the few that start beyond the side edges.
        EXPECT_GE(effects.raindropCount + 3, c.dropsAfter) << c.name;
        EXPECT_LE(effects.raindropCount, c.dropsAfter) << c.name;
        EXPECT_GE(effects.snowflakeCount + 3, c.flakesAfter) << c.name;
        EXPECT_LE(effects.snowflakeCount, c.flakesAfter) << c.name;
    }
}

TEST(Weather, EndedDropsAreReplacedInTheNextStep)
{
    World world = rainWorld();
    WeatherEffects& effects = world.weatherEffects;
    effects.lightningTimer = 1000.0f;
    for (int i = 0; i < 100; ++i) effects.raindrops[i] = dropAt(600.0f, 0.0f);
    // Two drops already deep below the ground line: they end without a splash.
    effects.raindrops[100] = dropAt(600.0f, gardenGroundY + 200.0f);
    effects.raindrops[101] = dropAt(700.0f, gardenGroundY + 200.0f);
    effects.raindropCount = 102;
    stepWeather(world);
    // Drops that end are removed in the same step, but their replacements wait for the next step's
    // top-up, so the count dips to 100 and then returns to 102.
    EXPECT_EQ(effects.raindropCount, 100u);
    EXPECT_EQ(effects.splashCount, 0u);
    stepWeather(world);
    EXPECT_EQ(effects.raindropCount, 102u);
}

TEST(Weather, EveryDropTakesADrawInEveryStep)
{
    World world = rainWorld();
    WeatherEffects& effects = world.weatherEffects;
    effects.lightningTimer = 1000.0f;
    for (int i = 0; i < 100; ++i) effects.raindrops[i] = dropAt(600.0f, 0.0f);
    // These two end in this step, one beyond the right edge, one deep below the
    // ground, so neither draws for a splash; they still draw for their depth.
    effects.raindrops[100] = dropAt(1400.0f, gardenGroundY + 100.0f);
    effects.raindrops[101] = dropAt(600.0f, gardenGroundY + 200.0f);
    effects.raindropCount = 102;
    // The list starts full at 102, so the top-up adds nothing. All 102 draws must come from the
    // drops themselves, including the two that end.
    Rng expected = world.rng;
    for (int i = 0; i < 102; ++i) drawU64(expected);
    stepWeather(world);
    EXPECT_TRUE(sameRng(world.rng, expected));
}

TEST(Weather, NewDropsSlantToTheRightFromAboveTheCanvas)
{
    World world = rainWorld();
    WeatherEffects& effects = world.weatherEffects;
    stepWeather(world);
    // From an empty list, one step adds the new drops; a few placed past the sides may already
    // have ended.
    ASSERT_GT(effects.raindropCount, 90u);
    for (uint64_t i = 0; i < effects.raindropCount; ++i) {
        const Raindrop& drop = effects.raindrops[i];
        const float speed = std::hypot(drop.vx, drop.vy);
        EXPECT_GE(speed, 480.0f - 0.01f);
        EXPECT_LT(speed, 700.0f + 0.01f);
        // atan2(vx, vy) measures the angle from straight down, so 0.18 rad is the same rightward
        // slant at every speed.
        EXPECT_NEAR(std::atan2(drop.vx, drop.vy), 0.18f, 1e-5f);
        EXPECT_GE(drop.x, -80.0f);
        EXPECT_LE(drop.x, 1300.0f);
        EXPECT_GE(drop.y, -50.0f);
        EXPECT_LT(drop.y, 2.0f);   // at most one step below -10
        EXPECT_GE(drop.alpha, 0.45f);
        EXPECT_LT(drop.alpha, 0.8f);
    }
}

TEST(Weather, SteadyRainAndSnowStayAtTheirDensity)
{
    struct Case {
        Weather weather;
        uint64_t target;
    };
    const Case cases[] = {{Weather::rain, 102}, {Weather::snow, 59}};
    for (const Case& c : cases) {
        World world;
        WeatherEffects& effects = world.weatherEffects;
        effects.weather = c.weather;
        // fewest starts above any possible count and skips step 0, which starts from an empty
        // list.
        uint64_t fewest = 1000;
        // One minute of steps.
        for (int step = 0; step < 60 * 60; ++step) {
            stepWeather(world);
            const uint64_t count = c.weather == Weather::rain ? effects.raindropCount : effects.snowflakeCount;
            ASSERT_LE(count, c.target);
            if (step > 0) fewest = std::min(fewest, count);
        }
        // Only the few that end in a step are missing until the next step's top-up.
        EXPECT_GE(fewest + 12, c.target) << weatherDisplayNames[tagOf(c.weather)];
        for (uint64_t i = 0; i < effects.snowflakeCount; ++i) {
            const Snowflake& flake = effects.snowflakes[i];
            EXPECT_LT(flake.y, gardenGroundY + 75.0f);
            EXPECT_GE(flake.x, -30.0f);
            EXPECT_LE(flake.x, 1310.0f);
        }
    }
}

TEST(Weather, FirstLightningAfterEighteenSecondsOfRainThenFades)
{
    World world = rainWorld();
    WeatherEffects& effects = world.weatherEffects;
    int step = 0;
    // The 5000-step cap ends the wait if lightning never comes.
    while (effects.lightningFlash == 0.0f && step < 5000) {
        stepWeather(world);
        ++step;
    }
    // 18 s in 1/60 s steps; the single-precision count reaches 0 one step late.
    EXPECT_EQ(step, 1081);
    EXPECT_EQ(effects.lightningFlash, 0.85f);
    // After a flash the timer restarts somewhere between 20 s and 45 s.
    EXPECT_GE(effects.lightningTimer, 20.0f);
    EXPECT_LT(effects.lightningTimer, 45.0f);

    // From 0.85 down by 0.075 a step: gone in the 12th.
    int fading = 0;
    while (effects.lightningFlash > 0.0f && fading < 100) {
        stepWeather(world);
        ++fading;
    }
    // 0.85 / 0.075 ≈ 11.3, so the 12th step takes the flash to zero rather than below it.
    EXPECT_EQ(fading, 12);
    EXPECT_EQ(effects.lightningFlash, 0.0f);
}

TEST(Weather, LightningWhoseTimerRunsOutExactlyFlashes)
{
    World world = rainWorld();
    // Exactly one step's worth left: a timer that reaches zero exactly must count as run out.
    world.weatherEffects.lightningTimer = 1.0f / 60.0f;
    stepWeather(world);
    EXPECT_EQ(world.weatherEffects.lightningFlash, 0.85f);
}

// Still drops, flakes, petals and leaves at the edges of where they may be: on the
// edge they stay, past it they go.
TEST(Weather, StillParticlesAtTheEdgesOfTheirSpace)
{
    struct Case {
        const char* what;
        float x;
        float y;
        bool stays;
    };
    const float g = gardenGroundY;
    const Case flakes[] = {
        {"flake on the right edge", 1310.0f, 100.0f, true}, {"flake past it", 1310.01f, 100.0f, false},
        {"flake on the left edge", -30.0f, 100.0f, true},   {"flake past it", -30.01f, 100.0f, false},
        {"flake just above the snow line", 600.0f, g + 74.99f, true}, {"flake on it", 600.0f, g + 75.0f, false},
    };
    for (const Case& c : flakes) {
        World world;
        world.weatherEffects.weather = Weather::snow;
        // Still flakes stay where they are placed, and 59 fill the snow target, so no top-up can
        // change the count.
        for (int i = 0; i < 59; ++i) world.weatherEffects.snowflakes[i] = {600.0f, 0.0f, 0.0f, 0.0f, 2.0f, 0.7f, 0.0f, 0.0f};
        world.weatherEffects.snowflakes[58] = {c.x, c.y, 0.0f, 0.0f, 2.0f, 0.7f, 0.0f, 0.0f};
        world.weatherEffects.snowflakeCount = 59;
        stepWeather(world);
        EXPECT_EQ(world.weatherEffects.snowflakeCount, c.stays ? 59u : 58u) << c.what;
    }
    const Case particles[] = {
        {"leaf on the right edge", 1330.0f, 100.0f, true}, {"leaf past it", 1330.01f, 100.0f, false},
        {"leaf on the left edge", -50.0f, 100.0f, true},   {"leaf past it", -50.01f, 100.0f, false},
        {"leaf just above its line", 600.0f, g + 79.99f, true}, {"leaf on it", 600.0f, g + 80.0f, false},
    };
    for (const Case& c : particles) {
        // Thirty fill the list, so only a removal can change the count.
        SeasonParticle list[seasonParticleCapacity];
        for (int i = 0; i < 30; ++i) list[i] = SeasonParticle{};
        list[29].x = c.x;
        list[29].y = c.y;
        uint64_t count = 30;
        Rng rng = seededRng(1);
        // The leaf bounds are x −50 to 1330 and y under 80 px below the ground line, against −30,
        // 1310 and 75 for flakes.
        updateSeasonalParticles(list, count, 1280.0f, g, 35.0f, true, rng);
        EXPECT_EQ(count, c.stays ? 30u : 29u) << c.what;
    }
    const Case drops[] = {{"drop on the right edge", 1300.0f, 0.0f, true}, {"drop past it", 1300.01f, 0.0f, false}};
    for (const Case& c : drops) {
        World world = rainWorld();
        world.weatherEffects.lightningTimer = 1000.0f;
        // 102 still drops fill the rain target, so only an x past 1300 removes one.
        for (int i = 0; i < 102; ++i) world.weatherEffects.raindrops[i] = {600.0f, 0.0f, 0.0f, 0.0f, 0.6f};
        world.weatherEffects.raindrops[101] = {c.x, c.y, 0.0f, 0.0f, 0.6f};
        world.weatherEffects.raindropCount = 102;
        stepWeather(world);
        EXPECT_EQ(world.weatherEffects.raindropCount, c.stays ? 102u : 101u) << c.what;
    }
}

TEST(Weather, LightningWaitsWhileItDoesNotRain)
{
    const Weather others[] = {Weather::clear, Weather::snow};
    for (Weather weather : others) {
        World world;
        world.weatherEffects.weather = weather;
        for (int step = 0; step < 60 * 30; ++step) stepWeather(world);
        // The timer stays at its starting 18 s through 30 s of clear weather or snow.
        EXPECT_EQ(world.weatherEffects.lightningTimer, 18.0f);
        EXPECT_EQ(world.weatherEffects.lightningFlash, 0.0f);
    }
}

TEST(Weather, FlashFadesInAnyWeather)
{
    World world;
    world.weatherEffects.lightningFlash = 0.1f;
    stepWeather(world);
    // The flash falls by 0.075 a step in clear weather too: 0.1 becomes 0.025, then it is held at
    // 0 rather than going negative.
    EXPECT_FLOAT_EQ(world.weatherEffects.lightningFlash, 0.025f);
    stepWeather(world);
    EXPECT_EQ(world.weatherEffects.lightningFlash, 0.0f);
}

TEST(Weather, NewSplashReplacesTheOldestWhenTheGroundIsFull)
{
    // Whether an ending drop splashes is a draw; try generators until one does.
    bool splashed = false;
    for (uint64_t seed = 1; seed <= 40 && !splashed; ++seed) {
        World world = rainWorld();
        world.rng = seededRng(seed);
        WeatherEffects& effects = world.weatherEffects;
        effects.lightningTimer = 1000.0f;
        // Each old splash's x is its index, so any shift of the list shows in the x values.
        for (int i = 0; i < splashCapacity; ++i) {
            effects.splashes[i] = {static_cast<float>(i), gardenGroundY, 1.5f, 100.0f, 0.6f};
        }
        effects.splashCount = splashCapacity;
        for (int i = 0; i < 101; ++i) effects.raindrops[i] = dropAt(600.0f, 0.0f);
        // Lands below the ground line within any depth drawn, yet above g + 90.
        effects.raindrops[101] = dropAt(500.0f, gardenGroundY + 75.0f);
        effects.raindropCount = 102;
        stepWeather(world);
        ASSERT_EQ(effects.splashCount, static_cast<uint64_t>(splashCapacity));
        // With no splash the list is unchanged and splash 0 still has x 0. None of the old
        // splashes, with maxRadius 100 and alpha 0.6, can end in a single step.
        if (effects.splashes[0].x == 0.0f) continue;   // no splash from this generator
        splashed = true;
        // The oldest splash, x 0, is dropped and the rest shift down one place.
        for (int i = 0; i < splashCapacity - 1; ++i) EXPECT_EQ(effects.splashes[i].x, static_cast<float>(i + 1));
        const RainSplash& newest = effects.splashes[splashCapacity - 1];
        EXPECT_FLOAT_EQ(newest.x, 500.0f + 100.0f / 60.0f);
        EXPECT_FLOAT_EQ(newest.y, gardenGroundY + 75.0f + 550.0f / 60.0f);
        EXPECT_GE(newest.maxRadius, 6.0f);
        EXPECT_LT(newest.maxRadius, 10.0f);
        // Appended with radius 1.5 and alpha 0.6, then stepped once like the others.
        EXPECT_FLOAT_EQ(newest.radius, 1.5f + 16.0f / 60.0f);
        EXPECT_FLOAT_EQ(newest.alpha, 0.6f - 2.2f / 60.0f);
    }
    EXPECT_TRUE(splashed);
}

TEST(Weather, SplashesWidenAndFadeAway)
{
    struct Case {
        float maxRadius;
        int steps;
    };
    // Growing 16/60 px a step from 1.5, fading 2.2/60 a step from 0.6 (gone in the 17th).
    const Case cases[] = {{1.6f, 1}, {2.0f, 2}, {4.0f, 10}, {10.0f, 17}, {100.0f, 17}};
    for (const Case& c : cases) {
        World world;
        WeatherEffects& effects = world.weatherEffects;
        effects.splashes[0] = {300.0f, gardenGroundY, 1.5f, c.maxRadius, 0.6f};
        effects.splashCount = 1;
        int steps = 0;
        while (effects.splashCount > 0 && steps < 100) {
            stepWeather(world);
            ++steps;
        }
        EXPECT_EQ(steps, c.steps) << "max radius " << c.maxRadius;
    }
}

TEST(Weather, LeavingRainEmptiesTheDropsAtOnceWhileSplashesFade)
{
    World world = rainWorld();
    WeatherEffects& effects = world.weatherEffects;
    int step = 0;
    // Let it rain until at least five splashes are on the ground.
    while (effects.splashCount < 5 && step < 5000) {
        stepWeather(world);
        ++step;
    }
    ASSERT_GE(effects.splashCount, 5u);
    effects.weather = Weather::clear;
    const uint64_t splashes = effects.splashCount;
    // One clear step empties the drops, while the splashes can only fade.
    stepWeather(world);
    EXPECT_EQ(effects.raindropCount, 0u);
    EXPECT_GT(effects.splashCount, 0u);
    EXPECT_LE(effects.splashCount, splashes);
    // 17 more steps outlast any splash's alpha.
    for (int i = 0; i < 17; ++i) stepWeather(world);
    EXPECT_EQ(effects.splashCount, 0u);
}

TEST(SeasonalParticles, PetalsSwayTwentyTwoPixelsAndLeavesThirtyFive)
{
    struct Case {
        SeasonSetting season;
        float amplitude;
    };
    const Case cases[] = {{SeasonSetting::spring, 22.0f}, {SeasonSetting::autumn, 35.0f}};
    for (const Case& c : cases) {
        World world;
        SeasonEffects& effects = world.seasonEffects;
        // Fills the in-season list, since the step would empty the other one.
        SeasonParticle* list = c.season == SeasonSetting::spring ? effects.petals : effects.leaves;
        for (int i = 0; i < 30; ++i) list[i] = particleAt(600.0f, 100.0f);
        list[0].swaySpeed = 0.0f;
        list[0].swayPhase = 1.5707964f;   // at the crest of its sway
        (c.season == SeasonSetting::spring ? effects.petalCount : effects.leafCount) = 30;
        stepSeasonalParticles(world, c.season);
        // At the crest the sway adds its full amplitude to the 30 px/s drift: (22 + 30)/60 for
        // petals and (35 + 30)/60 for leaves.
        EXPECT_FLOAT_EQ(list[0].x, 600.0f + (c.amplitude + 30.0f) / 60.0f) << seasonDisplayNames[tagOf(c.season)];
    }
}

TEST(SeasonalParticles, PetalsOnlyInSpringAndLeavesOnlyInAutumn)
{
    struct Case {
        SeasonSetting season;
        bool petals;
        bool leaves;
    };
    const Case cases[] = {
        {SeasonSetting::spring, true, false},
        {SeasonSetting::summer, false, false},
        {SeasonSetting::autumn, false, true},
        {SeasonSetting::winter, false, false},
    };
    for (const Case& c : cases) {
        World world;
        SeasonEffects& effects = world.seasonEffects;
        // Both lists full, as after a change of season, at heights of their own.
        for (int i = 0; i < 30; ++i) {
            // Heights from 100 to 390 px, all above the ground, so nothing leaves early on its
            // own.
            effects.petals[i] = effects.leaves[i] = particleAt(600.0f, 100.0f + 10.0f * static_cast<float>(i));
        }
        effects.petalCount = effects.leafCount = 30;
        for (int step = 0; step < 600; ++step) {
            stepSeasonalParticles(world, c.season);
            ASSERT_LE(effects.petalCount, 30u);
            ASSERT_LE(effects.leafCount, 30u);
            // Out of season a list is emptied in the very first step; in season it is topped up
            // and never runs dry.
            EXPECT_EQ(effects.petalCount > 0, c.petals) << seasonDisplayNames[tagOf(c.season)];
            EXPECT_EQ(effects.leafCount > 0, c.leaves) << seasonDisplayNames[tagOf(c.season)];
        }
    }
}

TEST(SeasonalParticles, ListsAreToppedUpToThirty)
{
    struct Case {
        bool isLeaf;
        uint64_t count;
    };
    // Empty, nearly full and partly full lists of both kinds.
    const Case cases[] = {{false, 0}, {false, 29}, {true, 0}, {true, 12}};
    for (const Case& c : cases) {
        SeasonParticle list[seasonParticleCapacity];
        for (uint64_t i = 0; i < c.count; ++i) list[i] = particleAt(600.0f, 100.0f);
        uint64_t count = c.count;
        Rng rng = seededRng(77);
        // The same amplitude, 22, for both kinds, so isLeaf alone decides the colours.
        updateSeasonalParticles(list, count, 1280.0f, gardenGroundY, 22.0f, c.isLeaf, rng);
        // New ones start above the canvas and spread a little past the sides; only
        // those beyond -50 can leave in their first step.
        EXPECT_LE(count, 30u);
        EXPECT_GE(count, 26u);
        for (uint64_t i = 0; i < count; ++i) {
            const SeasonParticle& p = list[i];
            // The old ones at 100 move to 101, and the new ones start above the canvas.
            EXPECT_LT(p.y, 110.0f);
            if (c.isLeaf) {
                // Leaves draw one of three colours, while petals always have colour 0.
                EXPECT_LT(p.colour, 3);
            } else {
                EXPECT_EQ(p.colour, 0);
            }
        }
    }
}

TEST(SeasonalParticles, LeavesComeInAllThreeColoursAndLookLikeLeaves)
{
    World world;
    bool colours[3] = {false, false, false};
    // Ten seconds of autumn, long enough to see new leaves in every colour and across every range.
    for (int step = 0; step < 600; ++step) {
        stepSeasonalParticles(world, SeasonSetting::autumn);
        for (uint64_t i = 0; i < world.seasonEffects.leafCount; ++i) {
            const SeasonParticle& leaf = world.seasonEffects.leaves[i];
            ASSERT_LT(leaf.colour, 3);
            colours[leaf.colour] = true;
            EXPECT_GE(leaf.size, 6.0f);
            EXPECT_LT(leaf.size, 10.0f);
            EXPECT_GE(leaf.alpha, 0.75f);
            EXPECT_LE(leaf.alpha, 1.0f);
            EXPECT_GE(leaf.fallSpeed, 55.0f);
            EXPECT_LT(leaf.fallSpeed, 100.0f);
        }
    }
    EXPECT_TRUE(colours[0] && colours[1] && colours[2]);
}

TEST(SeasonalParticles, ParticlesSwayDriftAndFall)
{
    // With the sway at its crest the particle moves (amplitude + drift) / 60 sideways.
    const float amplitudes[] = {22.0f, 35.0f};
    for (float amplitude : amplitudes) {
        SeasonParticle list[seasonParticleCapacity];
        for (int i = 0; i < 30; ++i) list[i] = particleAt(600.0f, 100.0f);
        list[0].swaySpeed = 0.0f;
        list[0].swayPhase = 1.5707964f;
        // A spin of 1.2 per second turns it by 1.2/60 = 0.02 a step, so 0.5 becomes 0.52.
        list[0].spin = 1.2f;
        list[0].rotation = 0.5f;
        uint64_t count = 30;
        Rng rng = seededRng(1);
        const Rng before = rng;
        updateSeasonalParticles(list, count, 1280.0f, gardenGroundY, amplitude, false, rng);
        EXPECT_EQ(count, 30u);
        EXPECT_TRUE(sameRng(rng, before));   // a full list draws nothing
        EXPECT_FLOAT_EQ(list[0].x, 600.0f + (amplitude + 30.0f) / 60.0f);
        // fallSpeed 60 moves it 1 px down, so 100 becomes 101.
        EXPECT_FLOAT_EQ(list[0].y, 101.0f);
        EXPECT_FLOAT_EQ(list[0].rotation, 0.52f);
    }
}

TEST(SeasonalParticles, ParticlesLeaveBelowTheGroundAndPastTheSides)
{
    struct Case {
        const char* name;
        float x, y;
        bool stays;
    };
    // With zero sway each particle moves 0.5 px right and 1 px down. g + 79.5 reaches g + 80.5,
    // past the line at g + 80. 1330 reaches 1330.5 and −51 reaches −50.5, but −49 only reaches
    // −48.5.
    const Case cases[] = {
        {"above the ground", 600.0f, gardenGroundY + 70.0f, true},
        {"80 below the ground line", 600.0f, gardenGroundY + 79.5f, false},
        {"past the right side", 1330.0f, 100.0f, false},
        {"past the left side", -51.0f, 100.0f, false},
        {"near the left side", -49.0f, 100.0f, true},
    };
    for (const Case& c : cases) {
        SeasonParticle list[seasonParticleCapacity];
        for (int i = 0; i < 30; ++i) list[i] = particleAt(600.0f, 100.0f);
        list[0] = particleAt(c.x, c.y);
        uint64_t count = 30;
        Rng rng = seededRng(1);
        updateSeasonalParticles(list, count, 1280.0f, gardenGroundY, 0.0f, true, rng);
        EXPECT_EQ(count, c.stays ? 30u : 29u) << c.name;
    }
}

TEST(LeafPile, SetUpInTheGarden)
{
    World world;
    // Placed on a default world, whose ground line is the garden's.
    placeLeafPile(world);
    const LeafPile& pile = world.leafPile;
    EXPECT_TRUE(pile.present);
    EXPECT_FLOAT_EQ(pile.x, 665.6f);
    EXPECT_EQ(pile.y, gardenGroundY);
    EXPECT_EQ(pile.radius, 44.0f);
    EXPECT_EQ(pile.shakeDuration, 1.2f);
    EXPECT_EQ(pile.shakeTimer, 0.0f);
    EXPECT_FALSE(pile.shaking);
}

TEST(LeafPile, MovingCatWithinReachShakesItInAutumn)
{
    struct Case {
        CatState state;
        float distance;
        SeasonSetting season;
        bool shakes;
    };
    // Only walking, stalking and pouncing cats shake the pile, only within its 44 px radius, and
    // only in autumn; 44.5 px just misses.
    const Case cases[] = {
        {CatState::walking, 44.0f, SeasonSetting::autumn, true},
        {CatState::walking, 44.5f, SeasonSetting::autumn, false},
        {CatState::stalking, 30.0f, SeasonSetting::autumn, true},
        {CatState::pouncing, 0.0f, SeasonSetting::autumn, true},
        {CatState::sitting, 10.0f, SeasonSetting::autumn, false},
        {CatState::sleeping, 0.0f, SeasonSetting::autumn, false},
        {CatState::batting, 0.0f, SeasonSetting::autumn, false},
        {CatState::walking, 10.0f, SeasonSetting::summer, false},
        {CatState::walking, 10.0f, SeasonSetting::winter, false},
        {CatState::walking, 10.0f, SeasonSetting::spring, false},
    };
    for (const Case& c : cases) {
        // The cat stands on the ground line, left of the pile's centre by the case's distance.
        World world = leafPileWorld({catAt(1, 665.6f - c.distance, gardenGroundY, c.state)});
        stepLeafPile(world, c.season);
        EXPECT_EQ(world.leafPile.shaking, c.shakes)
            << "state " << tagOf(c.state) << " at " << c.distance << ", " << seasonDisplayNames[tagOf(c.season)];
        // A shake sets the timer to the full 1.2 s.
        EXPECT_EQ(world.leafPile.shakeTimer, c.shakes ? 1.2f : 0.0f);
    }
}

TEST(LeafPile, AShakeWhoseTimeRunsOutExactlyStops)
{
    World world = leafPileWorld({catAt(1, 1000.0f, gardenGroundY, CatState::sitting)});
    world.leafPile.shaking = true;
    world.leafPile.shakeTimer = 1.0f / 60.0f;
    stepLeafPile(world, SeasonSetting::autumn);
    EXPECT_FALSE(world.leafPile.shaking);
    EXPECT_EQ(world.leafPile.shakeTimer, 0.0f);
}

TEST(LeafPile, ShakeRunsItsCourseWhileOtherCatsPass)
{
    Cat passer = catAt(1, 665.6f, gardenGroundY, CatState::walking);
    Cat later = catAt(2, 1000.0f, gardenGroundY, CatState::sitting);
    World world = leafPileWorld({passer, later});
    stepLeafPile(world, SeasonSetting::autumn);
    ASSERT_TRUE(world.leafPile.shaking);
    // Moved out of reach, so only the timer can keep the shake going.
    world.cats[0].x = 1100.0f;   // on its way out

    int steps = 0;
    while (world.leafPile.shaking && steps < 500) {
        // At step 20 a second cat walks into reach for one step. The timer must keep falling
        // rather than restart.
        if (steps == 20) {
            world.cats[1] = catAt(2, 660.0f, gardenGroundY, CatState::walking);
        }
        if (steps == 21) world.cats[1].x = 1000.0f;
        const float timer = world.leafPile.shakeTimer;
        stepLeafPile(world, SeasonSetting::autumn);
        ++steps;
        if (world.leafPile.shaking) {
            EXPECT_LT(world.leafPile.shakeTimer, timer) << "step " << steps;
        }
    }
    // 1.2 s; the single-precision count reaches 0 in step 73.
    EXPECT_EQ(steps, 73);
    EXPECT_EQ(world.leafPile.shakeTimer, 0.0f);
}

TEST(LeafPile, OutsideAutumnThePileKeepsItsLastState)
{
    World world = leafPileWorld({catAt(1, 665.6f, gardenGroundY, CatState::walking)});
    // Two autumn steps: the first starts the shake and the second counts it down a little.
    stepLeafPile(world, SeasonSetting::autumn);
    stepLeafPile(world, SeasonSetting::autumn);
    const float timer = world.leafPile.shakeTimer;
    // Winter steps neither count the timer down nor stop the shake.
    for (int step = 0; step < 200; ++step) stepLeafPile(world, SeasonSetting::winter);
    EXPECT_TRUE(world.leafPile.shaking);
    EXPECT_EQ(world.leafPile.shakeTimer, timer);
}

TEST(WinterShelter, SetUpAtTheSchool)
{
    const World world = shelterWorld({});
    const WinterShelter& shelter = world.shelter;
    EXPECT_TRUE(shelter.present);
    EXPECT_FLOAT_EQ(shelter.x, 281.6f);
    EXPECT_EQ(shelter.y, schoolGroundY);
    EXPECT_EQ(shelter.width, 78.0f);
    EXPECT_EQ(shelter.height, 56.0f);
    EXPECT_FALSE(shelter.occupied);
    EXPECT_FALSE(shelter.occupantId.has_value());
}

TEST(WinterShelter, SleepingCatInsideTheBoxTakesIt)
{
    struct Case {
        const char* name;
        float dx, dy;
        CatState state;
        bool occupied;
    };
    // The box runs 39 px to each side of x 281.6 and 56 px up from the ground line. A cat on its
    // edges counts, but the cat must be asleep.
    const Case cases[] = {
        {"in the middle", 0.0f, 0.0f, CatState::sleeping, true},
        {"at the left side", -39.0f, 0.0f, CatState::sleeping, true},
        {"at the right side", 39.0f, 0.0f, CatState::sleeping, true},
        {"past the right side", 39.5f, 0.0f, CatState::sleeping, false},
        {"at the roof", 0.0f, -56.0f, CatState::sleeping, true},
        {"above the roof", 0.0f, -56.5f, CatState::sleeping, false},
        {"below the floor", 0.0f, 0.5f, CatState::sleeping, false},
        {"awake inside", 0.0f, 0.0f, CatState::sitting, false},
    };
    for (const Case& c : cases) {
        // Cat id 7, offset from the shelter's base point by the case.
        World world = shelterWorld({catAt(7, 281.6f + c.dx, schoolGroundY + c.dy, c.state)});
        stepWinterShelter(world, SeasonSetting::winter);
        EXPECT_EQ(world.shelter.occupied, c.occupied) << c.name;
        EXPECT_EQ(world.shelter.occupantId.has_value(), c.occupied) << c.name;
        if (c.occupied) {
            EXPECT_EQ(*world.shelter.occupantId, 7u) << c.name;
        }
    }
}

TEST(WinterShelter, OnlyInWinter)
{
    const SeasonSetting others[] = {SeasonSetting::spring, SeasonSetting::summer, SeasonSetting::autumn};
    for (SeasonSetting season : others) {
        World world = shelterWorld({catAt(1, 281.6f, schoolGroundY, CatState::sleeping)});
        // A sleeping cat in the middle of the box still takes nothing outside winter.
        stepWinterShelter(world, season);
        EXPECT_FALSE(world.shelter.occupied);
    }
}

TEST(WinterShelter, FirstSleeperKeepsItUntilItWakes)
{
    World world = shelterWorld({catAt(1, 270.0f, schoolGroundY, CatState::sleeping),
                                catAt(2, 290.0f, schoolGroundY, CatState::sleeping)});
    // Both cats are inside and asleep; the earlier cat in order takes the shelter.
    stepWinterShelter(world, SeasonSetting::winter);
    EXPECT_EQ(world.shelter.occupantId, 1u);

    // Still asleep but rolled out of the box: it keeps the shelter.
    world.cats[0].x = 500.0f;
    stepWinterShelter(world, SeasonSetting::winter);
    EXPECT_EQ(world.shelter.occupantId, 1u);

    // It wakes: released, and the second cat, later in order, moves in in the same pass.
    world.cats[0].state = CatState::sitting;
    stepWinterShelter(world, SeasonSetting::winter);
    EXPECT_TRUE(world.shelter.occupied);
    EXPECT_EQ(world.shelter.occupantId, 2u);
}

TEST(WinterShelter, EarlierCatTakesTheFreedShelterInTheNextStep)
{
    World world = shelterWorld({catAt(1, 270.0f, schoolGroundY, CatState::sleeping),
                                catAt(2, 290.0f, schoolGroundY, CatState::sleeping)});
    world.shelter.occupied = true;
    // Cat 2 is set as occupant by hand, although cat 1 is earlier and also asleep inside.
    world.shelter.occupantId = 2u;
    stepWinterShelter(world, SeasonSetting::winter);
    // A sleeping occupant keeps the shelter even with an earlier sleeper present.
    EXPECT_EQ(world.shelter.occupantId, 2u);

    world.cats[1].state = CatState::walking;
    stepWinterShelter(world, SeasonSetting::winter);
    // Cat 1, which comes before cat 2 in order, does not move in during the pass that frees the
    // shelter.
    EXPECT_FALSE(world.shelter.occupied);
    EXPECT_FALSE(world.shelter.occupantId.has_value());
    stepWinterShelter(world, SeasonSetting::winter);
    EXPECT_EQ(world.shelter.occupantId, 1u);
}

TEST(Weather, RainAndSnowKeepFallingAcrossTravel)
{
    const Weather weathers[] = {Weather::rain, Weather::snow};
    for (Weather weather : weathers) {
        World world;
        // Summer keeps petals and leaves out of the counts.
        world.seasonSetting = SeasonSetting::summer;
        setupLocation(world, Location::garden);
        world.weatherEffects.weather = weather;
        // Two seconds of full world steps to build up drops or flakes and splashes.
        for (int step = 0; step < 120; ++step) stepWorld(world, momentNow(world));
        // A copy, so the comparison sees the state from before the move to the station.
        const WeatherEffects before = world.weatherEffects;
        setupLocation(world, Location::station);
        // A reference, so it also shows the counts after the step further down.
        const WeatherEffects& after = world.weatherEffects;
        EXPECT_EQ(after.raindropCount, before.raindropCount);
        EXPECT_EQ(after.snowflakeCount, before.snowflakeCount);
        EXPECT_EQ(after.splashCount, before.splashCount);
        EXPECT_EQ(after.lightningTimer, before.lightningTimer);
        stepWorld(world, momentNow(world));
        // Still falling at the station after one more step.
        EXPECT_GT(after.raindropCount + after.snowflakeCount, 50u) << weatherDisplayNames[tagOf(weather)];
    }
}

namespace {

// The player's hand with the toys, from a generator of the test's own.
void playWithToys(World& world, Rng& hand)
{
    const float w = world.canvasWidth;
    // About once every 4 s, throw the ball from a random spot up to 150 px above the floor, at up
    // to 700 px/s sideways and 600 px/s upward.
    if (drawUniform(hand) < 1.0f / 240.0f) {
        world.ball.pos = {40.0f + (w - 80.0f) * drawUniform(hand), world.ball.floorY - 150.0f * drawUniform(hand) - 11.0f};
        world.ball.vel = {1400.0f * drawUniform(hand) - 700.0f, -600.0f * drawUniform(hand)};
        world.ball.state = BallState::flying;
    }
    // About once every 10 s, pick the wand or the laser at random and straighten the rope under
    // the anchor, as wandHangingFrom does.
    if (drawUniform(hand) < 1.0f / 600.0f) {
        const bool wand = drawUniform(hand) < 0.5f;
        world.wand.active = wand;
        world.laser.active = !wand;
        for (int k = 0; k < ropePointCount; ++k) {
            const Vec2 p = {world.wand.anchor.x, world.wand.anchor.y + 18.0f * static_cast<float>(k)};
            world.wand.points[k] = {p, p};
        }
        // Caught up so the laser's next speed counts only moves made after the switch.
        world.laser.prevDot = world.laser.dot;
    }
    // Up to 15 px of sideways jitter and 8 px up or down each step, for whichever toy is on.
    const float dx = 30.0f * drawUniform(hand) - 15.0f;
    const float dy = 16.0f * drawUniform(hand) - 8.0f;
    if (world.wand.active) {
        world.wand.anchor.x = std::clamp(world.wand.anchor.x + dx, 0.0f, w);
        // The wand's anchor stays between y 48 and the ground line.
        world.wand.anchor.y = std::clamp(world.wand.anchor.y + dy, 48.0f, world.groundY);
    }
    if (world.laser.active) {
        world.laser.dot.x = std::clamp(world.laser.dot.x + dx, 20.0f, w - 20.0f);
        // The dot is kept within the band the LaserDot test expects: 120 px above to 40 px below
        // the ground.
        world.laser.dot.y = std::clamp(world.laser.dot.y + dy, world.groundY - 120.0f, world.groundY + 40.0f);
    }
}

bool finite(float value)
{
    return std::isfinite(value);
}

// The first thing about the toys, props, weather and seasons that is out of order, or nullptr.
const char* brokenNeighbourhood(const World& world, SeasonSetting season)
{
    const float w = world.canvasWidth;
    const float g = world.groundY;

    const Ball& ball = world.ball;
    if (!finite(ball.pos.x) || !finite(ball.pos.y) || !finite(ball.vel.x) || !finite(ball.vel.y)) return "ball";
    if (ball.state == BallState::resting && (ball.vel.x != 0.0f || ball.vel.y != 0.0f)) return "resting ball moves";
    // A carried ball may be anywhere, but any other ball must be at or above its resting height.
    if (ball.state != BallState::carried && ball.pos.y > ball.floorY - ball.radius) return "ball below the floor";
    for (const RopePoint& point : world.wand.points) {
        if (!finite(point.pos.x) || !finite(point.pos.y)) return "wand rope";
    }
    if (!finite(world.wand.tipVelocity.x) || !finite(world.wand.tipVelocity.y)) return "wand tip";
    if (!finite(world.laser.speed) || world.laser.speed < 0.0f) return "laser speed";

    const BirdFlock& flock = world.birds;
    // Birds exist only in the garden, and there must be three of them there.
    if (flock.present != (world.location == Location::garden)) return "flock outside the garden";
    if (flock.present && flock.count != 3) return "bird count";
    // The birdCapacity bound keeps the loop inside the array even if count were larger.
    for (uint64_t i = 0; i < flock.count && i < birdCapacity; ++i) {
        const Bird& bird = flock.birds[i];
        if (!finite(bird.x) || bird.x < -250.0f || bird.x > w + 250.0f) return "bird x";
        if (!finite(bird.y) || bird.y < 40.0f || bird.y > g) return "bird y";
        // A tick timer may read up to 0.6 s plus one step.
        if (bird.tickTimer > 0.6f + worldStepSeconds) return "bird tick";
        if (bird.facing != 1 && bird.facing != -1) return "bird facing";
    }

    const SchoolYard& yard = world.school;
    // The school yard exists only at the school.
    if (yard.present != (world.location == Location::school)) return "school elsewhere";
    if (yard.pedestrianCount > pedestrianCapacity) return "pedestrian count";
    for (uint64_t i = 0; i < yard.pedestrianCount; ++i) {
        const Pedestrian& p = yard.pedestrians[i];
        // A person marked gone must already have been taken off the list.
        if (p.state == PedestrianState::gone) return "a gone person stays";
        // People may be up to 110 px outside the span from 0 to spawnX.
        if (!finite(p.x) || p.x < -110.0f || p.x > yard.spawnX + 110.0f) return "person x";
        if (p.waitTimer > 12.0f) return "person wait";
    }
    if (yard.bellTimer > 40.0f || yard.cyclistTimer > 28.0f || yard.arrivalTimer > 10.0f) return "yard timers";

    const TrainStation& station = world.station;
    if (station.present != (world.location == Location::station)) return "station elsewhere";
    if (station.present) {
        // The train stays between −1500 and 806 px past the reference width.
        if (station.trainX < -1500.0f || station.trainX > station.refWidth + 806.0f) return "train x";
        // Dwelling means stopped exactly at stopX, and only a dwelling train may have its doors
        // open.
        if (station.state == TrainState::dwelling && station.trainX != station.stopX) return "dwelling off the stop";
        if (station.doorOpen < 0.0f || station.doorOpen > 1.0f) return "doors";
        if (station.state != TrainState::dwelling && station.doorOpen != 0.0f) return "doors open on the move";
    }
    if (station.passengerCount > passengerCapacity) return "passenger count";
    for (uint64_t i = 0; i < station.passengerCount; ++i) {
        const Passenger& p = station.passengers[i];
        if (p.state == PedestrianState::gone) return "a gone passenger stays";
        if (!finite(p.x) || p.x < -110.0f || p.x > station.refWidth + 110.0f) return "passenger x";
    }

    const WeatherEffects& weather = world.weatherEffects;
    // Counts may not exceed the density targets of 102 drops and 59 flakes from the weather tests.
    if (weather.raindropCount > 102 || weather.snowflakeCount > 59 || weather.splashCount > splashCapacity) {
        return "weather count";
    }
    if (weather.weather != Weather::rain && weather.raindropCount != 0) return "rain without rain";
    if (weather.weather != Weather::snow && weather.snowflakeCount != 0) return "snow without snow";
    if (weather.lightningFlash < 0.0f || weather.lightningFlash > 0.85f) return "lightning flash";
    // The lightning timer may go below zero, but by less than one step.
    if (weather.lightningTimer > 45.0f || weather.lightningTimer <= -worldStepSeconds) return "lightning timer";
    for (uint64_t i = 0; i < weather.raindropCount; ++i) {
        const Raindrop& drop = weather.raindrops[i];
        // Drops must be gone before 80 px below the ground or 20 px past the right edge.
        if (!finite(drop.x) || !finite(drop.y) || drop.x > w + 20.0f || drop.y >= g + 80.0f) return "raindrop";
    }
    for (uint64_t i = 0; i < weather.splashCount; ++i) {
        const RainSplash& splash = weather.splashes[i];
        // A live splash has some alpha left, no more than its starting 0.6, and a radius still
        // under its maximum.
        if (splash.alpha <= 0.0f || splash.alpha > 0.6f || splash.radius >= splash.maxRadius) return "splash";
    }
    for (uint64_t i = 0; i < weather.snowflakeCount; ++i) {
        const Snowflake& flake = weather.snowflakes[i];
        if (!finite(flake.x) || flake.x < -30.0f || flake.x > w + 30.0f || flake.y >= g + 75.0f) return "flake";
    }

    const SeasonEffects& seasonal = world.seasonEffects;
    if (seasonal.petalCount > 30 || seasonal.leafCount > 30) return "season particle count";
    // Out of season, petals and leaves must already be gone.
    if (season != SeasonSetting::spring && seasonal.petalCount != 0) return "petals out of spring";
    if (season != SeasonSetting::autumn && seasonal.leafCount != 0) return "leaves out of autumn";

    const LeafPile& pile = world.leafPile;
    if (pile.present != (world.location == Location::garden)) return "leaf pile elsewhere";
    // The shake flag must agree with a timer between 0 and 1.2 s.
    if (pile.shakeTimer < 0.0f || pile.shakeTimer > 1.2f || pile.shaking != (pile.shakeTimer > 0.0f)) {
        return "leaf pile shake";
    }
    const WinterShelter& shelter = world.shelter;
    if (shelter.present != (world.location == Location::school)) return "shelter elsewhere";
    if (shelter.occupied != shelter.occupantId.has_value()) return "shelter occupant";
    // Only ids 1 and 2 are accepted as occupants.
    if (shelter.occupied && *shelter.occupantId != 1 && *shelter.occupantId != 2) return "shelter occupant id";
    return nullptr;
}

}  // namespace

TEST(NeighbourhoodSoak, EveryLocationWeatherAndSeasonWithToysInPlay)
{
    const SeasonSetting seasons[] = {SeasonSetting::spring, SeasonSetting::summer, SeasonSetting::autumn,
                                     SeasonSetting::winter};
    World world;
    // The hand draws from its own fixed-seed generator, separate from world.rng.
    Rng hand = seededRng(606);
    bool bellRang = false, trainStopped = false, birdFled = false, lightning = false, shaken = false;
    // Every location, weather and season in turn on the same World, so state carried from one
    // combination into the next is checked too.
    for (int l = 0; l < locationCount; ++l) {
        for (int wthr = 0; wthr < weatherCount; ++wthr) {
            for (SeasonSetting season : seasons) {
                // setupLocation runs for every combination, and the weather and season are set on
                // top of it.
                setupLocation(world, static_cast<Location>(l));
                world.weatherEffects.weather = static_cast<Weather>(wthr);
                world.seasonSetting = season;
                // Long enough for the school bell at 35 s and a whole call of the train.
                for (int step = 0; step < 60 * 40; ++step) {
                    playWithToys(world, hand);
                    stepWorld(world, momentNow(world));
                    const char* broken = brokenNeighbourhood(world, season);
                    // broken is printed only when it is not null, naming the first failed check
                    // and where it failed.
                    ASSERT_EQ(broken, nullptr) << broken << " at " << locationDisplayNames[l] << ", "
                                               << weatherDisplayNames[wthr] << ", "
                                               << seasonDisplayNames[tagOf(season)] << ", step " << step;
                    // These flags record that each feature happened at least once somewhere in the
                    // soak.
                    bellRang |= world.school.bellRang;
                    trainStopped |= world.station.present && world.station.state == TrainState::dwelling;
                    for (const Bird& bird : world.birds.birds) birdFled |= bird.state == BirdState::fleeing;
                    lightning |= world.weatherEffects.lightningFlash > 0.0f;
                    shaken |= world.leafPile.shaking;
                }
            }
        }
    }
    EXPECT_TRUE(bellRang);
    EXPECT_TRUE(trainStopped);
    EXPECT_TRUE(birdFled);
    EXPECT_TRUE(lightning);
    EXPECT_TRUE(shaken);
}

TEST(WeatherCycle, EmptiesWhatNoLongerFalls)
{
    WeatherEffects weather;
    weather.raindropCount = 50;
    weather.snowflakeCount = 40;
    weather.splashCount = 7;
    weather.lightningFlash = 0.5f;

    // Clear to rain: the snowflakes go, while the drops and the flash stay.
    cycleWeather(weather);
    EXPECT_EQ(weather.weather, Weather::rain);
    EXPECT_EQ(weather.snowflakeCount, 0u);
    EXPECT_EQ(weather.raindropCount, 50u) << "rain keeps its drops";
    EXPECT_FLOAT_EQ(weather.lightningFlash, 0.5f);

    weather.snowflakeCount = 30;
    // Rain to snow: the drops and the flash are cleared.
    cycleWeather(weather);
    EXPECT_EQ(weather.weather, Weather::snow);
    EXPECT_EQ(weather.raindropCount, 0u);
    EXPECT_FLOAT_EQ(weather.lightningFlash, 0.0f);
    EXPECT_EQ(weather.snowflakeCount, 30u);

    weather.raindropCount = 5;
    weather.lightningFlash = 0.25f;
    // Snow to clear: both lists and the flash are cleared, while the splashes stay to fade.
    cycleWeather(weather);
    EXPECT_EQ(weather.weather, Weather::clear);
    EXPECT_EQ(weather.raindropCount, 0u);
    EXPECT_EQ(weather.snowflakeCount, 0u);
    EXPECT_FLOAT_EQ(weather.lightningFlash, 0.0f);
    EXPECT_EQ(weather.splashCount, 7u) << "splashes on the ground stay";
}

// One cycleSeason case: the setting before, the clock passed in, the setting expected after, and
// whether the petals and leaves should survive.
struct SeasonCase {
    SeasonSetting before;
    int64_t clock;
    SeasonSetting after;
    bool petalsKept;
    bool leavesKept;
};

TEST(SeasonCycle, KeepsOnlyTheNewSeasonsParticles)
{
    // Clock values named for months, at 0, 3 and 9 steps of 2629800. The cases expect automatic to
    // keep petals at the April value and leaves at the October value.
    const int64_t january = 0;
    const int64_t april = 3 * 2629800;
    const int64_t october = 9 * 2629800;
    // The order runs automatic, spring, summer, autumn, winter and back to automatic. A list
    // survives only when the new season uses it.
    const SeasonCase cases[] = {
        {SeasonSetting::automatic, january, SeasonSetting::spring, true, false},
        {SeasonSetting::spring, january, SeasonSetting::summer, false, false},
        {SeasonSetting::summer, january, SeasonSetting::autumn, false, true},
        {SeasonSetting::autumn, january, SeasonSetting::winter, false, false},
        {SeasonSetting::winter, january, SeasonSetting::automatic, false, false},
        {SeasonSetting::winter, april, SeasonSetting::automatic, true, false},
        {SeasonSetting::winter, october, SeasonSetting::automatic, false, true},
    };
    for (const SeasonCase& c : cases) {
        World world;
        world.seasonSetting = c.before;
        // Nonzero counts, so a cleared list shows up as 0.
        world.seasonEffects.petalCount = 12;
        world.seasonEffects.leafCount = 9;
        cycleSeason(world, c.clock);
        EXPECT_EQ(world.seasonSetting, c.after) << tagOf(c.before) << " at " << c.clock;
        EXPECT_EQ(world.seasonEffects.petalCount, c.petalsKept ? 12u : 0u) << tagOf(c.before) << " at " << c.clock;
        EXPECT_EQ(world.seasonEffects.leafCount, c.leavesKept ? 9u : 0u) << tagOf(c.before) << " at " << c.clock;
    }
}
