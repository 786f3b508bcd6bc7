/*
 * Tests setupLocation, which moves the world to one of six locations. Each location gets its
 * ground line and its two roster cats with fresh needs and stats. The scene (bowls, patches,
 * props, ball) is reset, while supplies, toys, weather, season, time settings and the clock are
 * kept. Cases start from livedInWorld, a station world with every kept and reset field moved away
 * from its default, so each check shows a real change or a real keep. The garden alone also takes
 * one draw from the world's generator to seed its flock.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "moment_now.h"
#include "world/care_items.h"
#include "world/cat_activity.h"
#include "world/location_setup.h"
#include "world/world_step.h"

namespace {

// Expected identity and stats of one roster cat. In the table below, the four stats always follow
// personality: friendly 80/1.0/1.1/1.35, playful 100/1.1/1.6/1.15, shyTimid 72/0.85/0.75/0.7,
// gluttonous 68/1.5/0.9/1.1.
struct RosterCat {
    const char* name;
    Coat coat;
    Personality personality;
    float walkSpeed;
    float appetite;
    float playfulness;
    float sociability;
};

// One location's expected ground line and the roster cats spawned as ids 1 and 2.
struct LocationCase {
    Location location;
    float groundY;
    RosterCat first;
    RosterCat second;
};

const RosterCat milo{"Milo", Coat::orangeTabby, Personality::friendly, 80.0f, 1.0f, 1.1f, 1.35f};
const RosterCat luna{"Luna", Coat::calico, Personality::playful, 100.0f, 1.1f, 1.6f, 1.15f};
const RosterCat oreo{"Oreo", Coat::tuxedo, Personality::shyTimid, 72.0f, 0.85f, 0.75f, 0.7f};
const RosterCat oliver{"Oliver", Coat::brownTabby, Personality::gluttonous, 68.0f, 1.5f, 0.9f, 1.1f};
const RosterCat shadow{"Shadow", Coat::black, Personality::friendly, 80.0f, 1.0f, 1.1f, 1.35f};
const RosterCat cleo{"Cleo", Coat::calico, Personality::playful, 100.0f, 1.1f, 1.6f, 1.15f};
const RosterCat barnaby{"Barnaby", Coat::orangeTabby, Personality::gluttonous, 68.0f, 1.5f, 0.9f, 1.1f};
const RosterCat misty{"Misty", Coat::brownTabby, Personality::shyTimid, 72.0f, 0.85f, 0.75f, 0.7f};
const RosterCat socks{"Socks", Coat::tuxedo, Personality::playful, 100.0f, 1.1f, 1.6f, 1.15f};
const RosterCat nyx{"Nyx", Coat::black, Personality::shyTimid, 72.0f, 0.85f, 0.75f, 0.7f};
const RosterCat archimedes{"Archimedes", Coat::brownTabby, Personality::friendly, 80.0f, 1.0f, 1.1f, 1.35f};
const RosterCat hazel{"Hazel", Coat::calico, Personality::friendly, 80.0f, 1.0f, 1.1f, 1.35f};

// On the default 1280 x 720 canvas, the ground line is one of three heights depending on the
// location; every location has its own two named cats.
const LocationCase locationCases[] = {
    {Location::garden, 467.99997f, milo, luna},     {Location::school, 446.39999f, oreo, oliver},
    {Location::station, 446.39999f, shadow, cleo},  {Location::harbor, 467.99997f, barnaby, misty},
    {Location::rooftop, 460.79999f, socks, nyx},    {Location::bookshop, 467.99997f, archimedes, hazel},
};

// Checks one spawned cat against its roster entry and the spawn values.
void expectSpawned(const Cat& cat, const RosterCat& roster, uint32_t id, float x, float groundY)
{
    // Beyond identity and stats, a spawned cat must have every need, timer, target and play field
    // reset, so a moved, hungry or fetching cat cannot carry anything into the new location.
    EXPECT_EQ(cat.id, id);
    EXPECT_STREQ(cat.name, roster.name);
    EXPECT_EQ(cat.coat, roster.coat) << roster.name;
    EXPECT_EQ(cat.personality, roster.personality) << roster.name;
    EXPECT_FLOAT_EQ(cat.walkSpeed, roster.walkSpeed) << roster.name;
    EXPECT_EQ(cat.appetiteFactor, roster.appetite) << roster.name;
    EXPECT_EQ(cat.playfulnessFactor, roster.playfulness) << roster.name;
    EXPECT_EQ(cat.sociabilityFactor, roster.sociability) << roster.name;
    EXPECT_FLOAT_EQ(cat.x, x) << roster.name;
    EXPECT_EQ(cat.targetX, cat.x) << roster.name;
    EXPECT_EQ(cat.y, groundY) << roster.name;
    EXPECT_EQ(cat.facing, 1) << roster.name;
    EXPECT_EQ(cat.width, 64.0f) << roster.name;
    EXPECT_EQ(cat.height, 44.0f) << roster.name;
    EXPECT_EQ(cat.fullness, 80.0f) << roster.name;
    EXPECT_EQ(cat.hydration, 85.0f) << roster.name;
    EXPECT_EQ(cat.energy, 90.0f) << roster.name;
    EXPECT_EQ(cat.bladder, 15.0f) << roster.name;
    EXPECT_EQ(cat.cleanliness, 85.0f) << roster.name;
    EXPECT_EQ(cat.affection, 15.0f) << roster.name;
    EXPECT_EQ(cat.state, CatState::idle) << roster.name;
    EXPECT_EQ(cat.stateTimer, 0.0f) << roster.name;
    EXPECT_EQ(cat.stateDuration, 3.5f) << roster.name;
    EXPECT_FALSE(cat.foodBowl || cat.waterBowl || cat.catnipPatch) << roster.name;
    EXPECT_FALSE(cat.toy) << roster.name;
    EXPECT_FALSE(cat.stalkTargetX || cat.playTargetX || cat.playTargetY) << roster.name;
    EXPECT_EQ(cat.fetchDropX, 300.0f) << roster.name;
    EXPECT_FALSE(cat.carryingBall) << roster.name;
    EXPECT_EQ(cat.lastPetZone, PetZone::backHigh) << roster.name;
}

// A world that has lived a little: cats moved and hungry, items down, toys busy.
World livedInWorld()
{
    // Station is the start so that the garden, school and station resets can each be seen against
    // a scene not built for them. Placing the gourmet bowl spends one can (2 to 1) and the catnip
    // patch one treat (4 to 3); kibble stays at 5. TravelResetsTheSceneAndKeepsTheRest expects
    // these spent counts to stay spent.
    World world;
    setupLocation(world, Location::station);
    world.kibblePortions = 5;
    world.gourmetCans = 2;
    world.catnipTreats = 4;
    placeFoodBowl(world, 300.0f, true);
    placeWaterBowl(world, 500.0f);
    placeCatnipPatch(world, 700.0f);
    Cat& cat = world.cats[0];
    cat.fullness = 3.0f;
    cat.affection = 99.0f;
    cat.x = 1000.0f;
    cat.toy = true;
    cat.carryingBall = true;
    cat.stalkTargetX = 50.0f;
    cat.playTargetX = 60.0f;
    cat.lastPetZone = PetZone::frontLow;
    // Putting cat 0 into fetching, carrying the ball, gives expectSpawned a busy state to see
    // replaced by idle.
    enterCatState(cat, CatState::fetching);
    world.ball.pos = {1024.0f, 300.0f};
    world.ball.vel = {120.0f, -40.0f};
    world.ball.state = BallState::carried;
    world.ball.floorY = 400.0f;
    world.wand.active = true;
    world.wand.anchor = {10.0f, 20.0f};
    world.laser.active = true;
    world.laser.dot = {30.0f, 40.0f};
    world.weatherEffects.weather = Weather::rain;
    world.weatherEffects.lightningTimer = 7.0f;
    world.seasonSetting = SeasonSetting::autumn;
    world.timeOverride.enabled = true;
    world.timeOverride.phase = DayPhase::night;
    world.clock = 123.0f;
    return world;
}

bool sameRng(const Rng& a, const Rng& b)
{
    return std::memcmp(a.state, b.state, sizeof a.state) == 0;
}

}   // namespace

TEST(LocationSetup, EachLocationGetsItsGroundLineAndItsTwoCats)
{
    for (const LocationCase& c : locationCases) {
        World world = livedInWorld();
        // Each case overwrites the same lived-in state; cats appear at x 448 and 806.4, which is
        // 35% and 63% of the 1280 px width.
        setupLocation(world, c.location);
        EXPECT_EQ(world.location, c.location);
        EXPECT_EQ(world.groundY, c.groundY) << tagOf(c.location);
        ASSERT_EQ(world.catCount, 2u);
        expectSpawned(world.cats[0], c.first, 1, 448.0f, c.groundY);
        expectSpawned(world.cats[1], c.second, 2, 806.4f, c.groundY);
    }
}

TEST(LocationSetup, SpawnPlacesFollowTheCanvasWidth)
{
    World world;
    // On a 1000 x 500 canvas, the cats stand at 350 and 630, again 35% and 63% of the width. The
    // rooftop ground of 320 is 64% of 500, the same share as 460.8 of 720.
    world.canvasWidth = 1000.0f;
    world.canvasHeight = 500.0f;
    setupLocation(world, Location::rooftop);
    EXPECT_EQ(world.groundY, 320.0f);
    EXPECT_FLOAT_EQ(world.cats[0].x, 350.0f);
    EXPECT_FLOAT_EQ(world.cats[1].x, 630.0f);
    EXPECT_EQ(world.cats[1].y, 320.0f);
}

TEST(LocationSetup, TravelResetsTheSceneAndKeepsTheRest)
{
    for (const LocationCase& c : locationCases) {
        World world = livedInWorld();
        world.fountain.present = world.tree.present = world.leafPile.present = world.birds.present = true;
        world.school.present = world.shelter.present = true;
        world.school.pedestrianCount = 4;
        world.station.passengerCount = 5;
        world.station.state = TrainState::dwelling;
        world.shelter.occupantId = 1;
        // cats[2] lies past the two spawned cats, and set-up must not write past them.
        world.cats[2].name = "Stray";   // beyond the two cats: left alone
        world.cats[2].x = 77.0f;
        const Location loc = c.location;
        setupLocation(world, loc);
        EXPECT_STREQ(world.cats[2].name, "Stray") << tagOf(loc);
        EXPECT_EQ(world.cats[2].x, 77.0f) << tagOf(loc);

        // The scene is new.
        EXPECT_EQ(world.foodBowlCount + world.waterBowlCount + world.catnipPatchCount, 0u) << tagOf(loc);
        // Only the location's own props come back: the school brings its school and shelter, the
        // station its train, and the garden its birds, tree, fountain and leaf pile. Elsewhere,
        // pedestrians, passengers, the shelter's occupant and the train state return to defaults.
        EXPECT_EQ(world.school.present || world.shelter.present, loc == Location::school) << tagOf(loc);
        EXPECT_EQ(world.station.present, loc == Location::station) << tagOf(loc);
        EXPECT_EQ(world.birds.present || world.tree.present || world.fountain.present || world.leafPile.present,
                  loc == Location::garden)
            << tagOf(loc);
        if (loc != Location::school) {
            EXPECT_EQ(world.school.pedestrianCount, 0u) << tagOf(loc);
            EXPECT_FALSE(world.shelter.occupantId.has_value()) << tagOf(loc);
        }
        if (loc != Location::station) {
            EXPECT_EQ(world.station.passengerCount, 0u) << tagOf(loc);
            EXPECT_EQ(world.station.state, TrainState::parked) << tagOf(loc);
        }

        // The ball rests in the middle of the new floor; its constants stay.
        EXPECT_EQ(world.ball.pos.x, 640.0f) << tagOf(loc);
        EXPECT_EQ(world.ball.floorY, c.groundY) << tagOf(loc);
        EXPECT_EQ(world.ball.pos.y, c.groundY - 11.0f) << tagOf(loc);
        EXPECT_EQ(world.ball.vel.x, 0.0f) << tagOf(loc);
        EXPECT_EQ(world.ball.vel.y, 0.0f) << tagOf(loc);
        EXPECT_EQ(world.ball.state, BallState::resting) << tagOf(loc);
        EXPECT_EQ(world.ball.radius, 11.0f) << tagOf(loc);
        EXPECT_EQ(world.ball.gravity, 720.0f) << tagOf(loc);

        // What travel keeps.
        EXPECT_EQ(world.kibblePortions, 5u) << tagOf(loc);
        // Travel keeps the one can and one treat spent by placing the bowl and patch; removing
        // them does not refund anything.
        EXPECT_EQ(world.gourmetCans, 1u) << tagOf(loc);
        EXPECT_EQ(world.catnipTreats, 3u) << tagOf(loc);
        EXPECT_TRUE(world.wand.active) << tagOf(loc);
        EXPECT_EQ(world.wand.anchor.x, 10.0f) << tagOf(loc);
        EXPECT_TRUE(world.laser.active) << tagOf(loc);
        EXPECT_EQ(world.laser.dot.y, 40.0f) << tagOf(loc);
        EXPECT_EQ(world.weatherEffects.weather, Weather::rain) << tagOf(loc);
        EXPECT_EQ(world.weatherEffects.lightningTimer, 7.0f) << tagOf(loc);
        EXPECT_EQ(world.seasonSetting, SeasonSetting::autumn) << tagOf(loc);
        EXPECT_TRUE(world.timeOverride.enabled) << tagOf(loc);
        EXPECT_EQ(world.timeOverride.phase, DayPhase::night) << tagOf(loc);
        EXPECT_EQ(world.clock, 123.0f) << tagOf(loc);
    }
}

TEST(LocationSetup, OnlyTheGardenDrawsFromTheWorldsGenerator)
{
    for (const LocationCase& c : locationCases) {
        World world;
        Rng expected = world.rng;
        uint64_t flockSeed = 0;
        // Only the garden draws, exactly one u64; every other location must leave the world's
        // generator untouched.
        if (c.location == Location::garden) flockSeed = drawU64(expected);
        setupLocation(world, c.location);
        EXPECT_TRUE(sameRng(world.rng, expected)) << tagOf(c.location);
        if (c.location == Location::garden) {
            // The flock's own generator is seeded from that one draw.
            EXPECT_TRUE(sameRng(world.birds.rng, seededRng(flockSeed)));
        }
    }

    // Two garden set-ups in a row seed the flock differently.
    World world;
    // The first garden set-up advances the world's generator, so the second seeds its flock from a
    // different draw.
    setupLocation(world, Location::garden);
    const Rng firstFlock = world.birds.rng;
    setupLocation(world, Location::garden);
    EXPECT_FALSE(sameRng(world.birds.rng, firstFlock));
}

TEST(LocationSetup, SettingUpTheSameLocationAgainStartsAfresh)
{
    World world;
    world.seasonSetting = SeasonSetting::summer;
    setupLocation(world, Location::bookshop);
    world.kibblePortions = 2;
    placeFoodBowl(world, 600.0f, false);
    // 30 s of world steps let the cats move and change state before the repeat set-up. The bowl
    // placed with false spent one kibble portion (2 to 1); setting up again removes the bowl
    // without a refund and spawns both cats fresh, as on a first visit.
    for (int step = 0; step < 60 * 30; ++step) stepWorld(world, momentNow(world));
    setupLocation(world, Location::bookshop);
    EXPECT_EQ(world.foodBowlCount, 0u);
    EXPECT_EQ(world.kibblePortions, 1u);
    expectSpawned(world.cats[0], archimedes, 1, 448.0f, 467.99997f);
    expectSpawned(world.cats[1], hazel, 2, 806.4f, 467.99997f);
}
