/*
 * Checks the order of updates inside stepWorld and its determinism. worldAt builds a world with a
 * fixed season and time override, so that a run depends only on the generator. The order tests set
 * one piece of state, namely the train, the laser dot or the ball, and check that the cats react
 * within that same step. Two ten-minute runs from equal seeds must leave identical cats, and an
 * hour at the harbor must show each cat's ordinary states.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "moment_now.h"
#include "world/care_items.h"
#include "world/cat_activity.h"
#include "world/cat_step.h"
#include "world/location_setup.h"
#include "world/world_step.h"

namespace {

// A world at a location with the season fixed, so that a run depends only on its seed.
World worldAt(Location location)
{
    World world;
    world.seasonSetting = SeasonSetting::summer;
    // The time override fixes the day phase, so the wall clock cannot change a run.
    world.timeOverride.enabled = true;
    setupLocation(world, location);
    return world;
}

bool sameCats(const World& a, const World& b)
{
    // Only a subset of the cat fields is compared; equal generator state also shows that both runs
    // made the same number of draws.
    if (a.catCount != b.catCount) return false;
    for (uint64_t i = 0; i < a.catCount; ++i) {
        const Cat& p = a.cats[i];
        const Cat& q = b.cats[i];
        if (p.x != q.x || p.state != q.state || p.stateTimer != q.stateTimer || p.fullness != q.fullness ||
            p.bladder != q.bladder || p.affection != q.affection || p.facing != q.facing)
            return false;
    }
    return std::memcmp(a.rng.state, b.rng.state, sizeof a.rng.state) == 0;
}

// Ten minutes of a garden with a bowl, a patch and the ball thrown now and then.
void playTenMinutes(World& world)
{
    // Ten of each keeps the bowls and patches below placeable for the whole ten minutes.
    world.kibblePortions = 10;
    world.catnipTreats = 10;
    for (int step = 0; step < 60 * 600; ++step) {
        // Every 1800 steps; x = 300 + (step % 7) * 90, so step 0 gives 300 and step 1800 gives 300
        // + 1 * 90 = 390.
        if (step % 1800 == 0) placeFoodBowl(world, 300.0f + static_cast<float>(step % 7) * 90.0f, false);
        // Fires at steps 100, 2600, 5100 and so on.
        if (step % 2500 == 100) placeCatnipPatch(world, 900.0f);
        // Fires at steps 50, 750, 1450 and so on.
        if (step % 700 == 50) {
            world.ball.pos = {500.0f, 300.0f};
            world.ball.vel = {250.0f, -100.0f};
            world.ball.state = BallState::flying;
        }
        stepWorld(world, momentNow(world));
    }
}

}   // namespace

TEST(WorldStepOrder, TheTrainWakesSleepersBeforeTheCatsAreStepped)
{
    World world = worldAt(Location::station);
    world.station.state = TrainState::dwelling;
    world.station.stateTimer = 10.0f;
    // The train is dwelling at its stop with 10 s left, while the cat is 2 s into its sleep.
    world.station.trainX = world.station.stopX;
    Cat& cat = world.cats[0];
    enterCatState(cat, CatState::sleeping);
    cat.stateTimer = 2.0f;
    stepWorld(world, momentNow(world));
    EXPECT_EQ(cat.state, CatState::sitting);
    // It sat up within this step and then lived one step as a sitting cat.
    EXPECT_FLOAT_EQ(cat.stateTimer, 1.0f / 60.0f);
    EXPECT_EQ(cat.stateDuration, 5.0f);
}

TEST(WorldStepOrder, TheCatsSeeTheLaserDotsSpeedOfThisStep)
{
    World world = worldAt(Location::harbor);
    const Cat& cat = world.cats[0];
    world.laser.active = true;
    world.laser.speed = 0.0f;
    world.laser.prevDot = {cat.x + 40.0f, cat.y};
    world.laser.dot = {cat.x + 43.0f, cat.y};   // moved 3 px since the last step
    stepWorld(world, momentNow(world));
    // 3 px in one 1/60 s step is 3 * 60 = 180 px/s.
    EXPECT_FLOAT_EQ(world.laser.speed, 180.0f);
    EXPECT_EQ(cat.state, CatState::pouncing);
}

TEST(WorldStepOrder, TheCatsSeeTheBallWhereThisStepMovedIt)
{
    // The ball's sub-step slows a rolling ball before the cats look at it.
    World world = worldAt(Location::harbor);
    // The ball sits on the floor, 30 px to the right of the first cat.
    world.ball.pos = {world.cats[0].x + 30.0f, world.ball.floorY - world.ball.radius};
    world.ball.vel = {12.0f, 0.0f};
    world.ball.state = BallState::rolling;
    stepWorld(world, momentNow(world));
    EXPECT_EQ(world.cats[0].state, CatState::pouncing);   // 12 * 0.94 = 11.28 px/s still moves

    World slow = worldAt(Location::harbor);
    slow.ball.pos = {slow.cats[0].x + 30.0f, slow.ball.floorY - slow.ball.radius};
    slow.ball.vel = {10.5f, 0.0f};
    slow.ball.state = BallState::rolling;
    stepWorld(slow, momentNow(slow));
    EXPECT_EQ(slow.cats[0].state, CatState::idle);   // 10.5 * 0.94 = 9.87 px/s goes unseen
}

TEST(WorldStep, ARunDependsOnlyOnItsSeed)
{
    World first = worldAt(Location::garden);
    World second = worldAt(Location::garden);
    playTenMinutes(first);
    playTenMinutes(second);
    EXPECT_TRUE(sameCats(first, second));

    World other;
    // Only the seed differs from the worlds above before setup.
    other.rng = seededRng(999);
    other.seasonSetting = SeasonSetting::summer;
    setupLocation(other, Location::garden);
    playTenMinutes(other);
    EXPECT_FALSE(sameCats(first, other));
}

TEST(WorldStep, AnHourAtTheHarborShowsTheCatsWholeDay)
{
    World world = worldAt(Location::harbor);
    std::set<CatState> seen[2];
    // 60 * 3600 = 216000 steps, one simulated hour at 60 steps per second.
    for (int step = 0; step < 60 * 3600; ++step) {
        stepWorld(world, momentNow(world));
        // Every state that cats 0 and 1 ever enter is recorded.
        for (int i = 0; i < 2; ++i) seen[i].insert(world.cats[i].state);
    }
    const CatState day[] = {CatState::idle,     CatState::walking,  CatState::sitting,
                            CatState::sleeping, CatState::grooming, CatState::relieving};
    for (int i = 0; i < 2; ++i) {
        for (CatState state : day) EXPECT_TRUE(seen[i].count(state)) << "cat " << i << " never " << tagOf(state);
        // Nothing to eat, drink, chase or enjoy at an empty harbor.
        EXPECT_FALSE(seen[i].count(CatState::eating) || seen[i].count(CatState::stalking) ||
                     seen[i].count(CatState::catnipJoy))
            << "cat " << i;
        // After an hour with nothing to eat, fullness must have fallen below 80.
        EXPECT_LT(world.cats[i].fullness, 80.0f);
    }
}
