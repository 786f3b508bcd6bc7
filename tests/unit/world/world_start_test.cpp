/*
 * Checks the World as its default construction leaves it, before any location is set up: scalar
 * start values, the generator seeded with 12345, absent location features, and the templates of
 * the toys and weather. It also checks that the clock advances by a single-precision sixtieth per
 * step and spot-checks the display and duration tables by tag.
 */
#include <gtest/gtest.h>

#include "moment_now.h"
#include "world/world.h"
#include "world/world_step.h"

// The World as start-up builds it, before any location is set up.
TEST(WorldStart, StartValues)
{
    const World world;
    EXPECT_EQ(world.location, Location::garden);
    EXPECT_EQ(world.canvasWidth, 1280.0f);
    EXPECT_EQ(world.canvasHeight, 720.0f);
    // The comparison is exact, so any change that shifts even the last bit of groundY fails here.
    EXPECT_EQ(world.groundY, 467.99997f);
    EXPECT_EQ(world.clock, 0.0f);
    EXPECT_EQ(world.catCount, 0u);
    EXPECT_EQ(world.foodBowlCount + world.waterBowlCount + world.catnipPatchCount, 0u);
    EXPECT_EQ(world.kibblePortions, 3u);
    EXPECT_EQ(world.gourmetCans, 0u);
    EXPECT_EQ(world.catnipTreats, 0u);
    EXPECT_EQ(world.seasonSetting, SeasonSetting::automatic);
    EXPECT_EQ(world.timeOverride.hour, 12.5f);
    EXPECT_FALSE(world.timeOverride.enabled);
    EXPECT_EQ(world.timeOverride.phase, DayPhase::day);

    const Rng seeded = seededRng(12345);
    // The generator's four state words must equal those of seededRng(12345) one by one.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(world.rng.state[i], seeded.state[i]);

    // No location feature exists until setupLocation runs.
    EXPECT_FALSE(world.school.present || world.station.present || world.birds.present || world.fountain.present ||
                 world.tree.present || world.leafPile.present || world.shelter.present);
}

TEST(WorldStart, ToyAndWeatherTemplates)
{
    const World world;
    for (int k = 0; k < ropePointCount; ++k) {
        EXPECT_EQ(world.wand.points[k].pos.x, 0.0f);
        // The rope hangs straight down from the origin, 18 px per point, the same as
        // segmentLength.
        EXPECT_EQ(world.wand.points[k].pos.y, 18.0f * static_cast<float>(k));
        EXPECT_EQ(world.wand.points[k].prev.y, world.wand.points[k].pos.y);
    }
    EXPECT_EQ(world.wand.segmentLength, 18.0f);
    EXPECT_EQ(world.wand.gravity, 500.0f);
    EXPECT_EQ(world.wand.damping, 0.95f);
    EXPECT_FALSE(world.wand.active);

    EXPECT_EQ(world.ball.pos.x, 640.0f);
    // The ball rests with its centre one radius above the floor.
    EXPECT_EQ(world.ball.pos.y, world.groundY - 11.0f);
    EXPECT_EQ(world.ball.floorY, world.groundY);
    EXPECT_EQ(world.ball.radius, 11.0f);
    EXPECT_EQ(world.ball.rightWall, 1280.0f);
    EXPECT_EQ(world.ball.state, BallState::resting);

    EXPECT_FALSE(world.laser.active);
    EXPECT_EQ(world.laser.speed, 0.0f);

    EXPECT_EQ(world.weatherEffects.maxRaindrops, 120u);
    EXPECT_EQ(world.weatherEffects.maxSnowflakes, 70u);
    EXPECT_EQ(world.weatherEffects.density, 0.85f);
    EXPECT_EQ(world.weatherEffects.lightningTimer, 18.0f);
    EXPECT_EQ(world.weatherEffects.weather, Weather::clear);
    EXPECT_EQ(world.weatherEffects.raindropCount + world.weatherEffects.snowflakeCount, 0u);
}

TEST(WorldStep, ClockGrowsBySixtiethsInSinglePrecision)
{
    World world;
    float expected = 0.0f;
    for (int i = 0; i < 600; ++i) {
        stepWorld(world, momentNow(world));
        // 0.016666668f is 1/60 rounded to float. Because the expected sum is added in float with
        // the same rounding, exact equality holds after 600 steps only if the clock also adds this
        // float in single precision.
        expected += 0.016666668f;
    }
    EXPECT_EQ(world.clock, expected);
}

TEST(WorldTables, DisplayNamesAndDurations)
{
    // The tables are indexed by tagOf of the enum value.
    EXPECT_STREQ(locationDisplayNames[tagOf(Location::harbor)], "Fisherman's Harbor");
    EXPECT_STREQ(locationDisplayNames[tagOf(Location::bookshop)], "Cozy Bookshop Porch");
    EXPECT_STREQ(weatherDisplayNames[tagOf(Weather::snow)], "Snow");
    EXPECT_STREQ(dayPhaseDisplayNames[tagOf(DayPhase::dusk)], "Dusk");
    EXPECT_EQ(catStateDefaultDurations[tagOf(CatState::pouncing)], 0.8f);
    EXPECT_EQ(catStateDefaultDurations[tagOf(CatState::perching)], 10.0f);
    EXPECT_EQ(personalityFactors[tagOf(Personality::gluttonous)].appetite, 1.5f);
    EXPECT_EQ(dayPhaseHours[tagOf(DayPhase::night)], 23.0f);
}
