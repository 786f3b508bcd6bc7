/*
 * Tests the garden scene and its bird flock: where the garden puts the tree, fountain and three
 * birds, and how one call to stepBirdFlock moves each bird through perching, flying, landing,
 * foraging and fleeing. The helpers at the top build a world or a single bird in a known state.
 * Each test then steps the flock frame by frame and checks state, position, timers and facing. At
 * 60 steps a second, speeds such as 130/60 px per step follow from that rate. The flock draws from
 * its own generator, world.birds.rng, which the garden set-up seeds from one draw of the world's
 * generator, so equal seeds must replay equal flights.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "moment_now.h"
#include "world/fountain.h"
#include "world/garden_birds.h"
#include "world/garden_tree.h"
#include "world/location_setup.h"
#include "world/world.h"
#include "world/world_step.h"

namespace {

// The garden's tree, fountain and flock on the 1280 x 720 canvas, with no cats.
World gardenWorld(uint64_t flockSeed, bool withTree = true, bool withFountain = true)
{
    // The present flags are written only after all three pieces are placed, so the tree's points
    // and the flock's start come out as for the whole garden even when a case then removes the
    // tree or the fountain.
    World world;
    placeGardenTree(world);
    placeFountain(world);
    placeGardenBirds(world, flockSeed);
    world.tree.present = withTree;
    world.fountain.present = withFountain;
    return world;
}

// A bird pecking at a spot, with no tick and no take-off due for a long while.
Bird foragingBirdAt(float x, float y)
{
    // The target equals the position, so the bird has nowhere to fly. A 100 s stateDuration keeps
    // the forage from ending within any test here, which leaves cats and ticks as the only things
    // that change it.
    Bird bird;
    bird.x = bird.targetX = x;
    bird.y = bird.targetY = y;
    bird.facing = 1;
    bird.state = BirdState::foraging;
    bird.stateDuration = 100.0f;
    return bird;
}

// A bird on its way to a target.
Bird birdFlyingTo(Vec2 from, Vec2 to, BirdState state = BirdState::flying)
{
    // A stateDuration of 4.5 s matches what a fresh flight gets from the flock, so a bird built
    // here behaves like one that has just taken off.
    Bird bird;
    bird.x = from.x;
    bird.y = from.y;
    bird.targetX = to.x;
    bird.targetY = to.y;
    bird.facing = 1;
    bird.state = state;
    bird.stateDuration = 4.5f;
    return bird;
}

// Only position and state matter to the flock's scare check; the id is fixed at 1 because these
// tests never use more than one cat at a time, except the replay test.
Cat catAt(float x, float y, CatState state)
{
    Cat cat;
    cat.id = 1;
    cat.x = x;
    cat.y = y;
    cat.state = state;
    return cat;
}

// wingPhase and tickTimer are left out of the comparison, so two birds that differ only in wing or
// peck timing still count as the same.
bool sameBird(const Bird& a, const Bird& b)
{
    return a.x == b.x && a.y == b.y && a.targetX == b.targetX && a.targetY == b.targetY && a.facing == b.facing &&
           a.state == b.state && a.stateTimer == b.stateTimer && a.stateDuration == b.stateDuration &&
           a.headDown == b.headDown;
}

// Two generators are equal when their raw state arrays match byte for byte; this is how tests
// prove that a call drew nothing, or drew exactly what was predicted.
bool sameRng(const Rng& a, const Rng& b)
{
    return std::memcmp(a.state, b.state, sizeof a.state) == 0;
}

// A threat passing below every foraging bird, as a cat would; fleeing birds later perch high up.
void scareForagers(World& world)
{
    // Passing the bird's own x makes the threat sit exactly below it, which sends it right (see
    // ScareBirdFleesAwayFromTheThreat). A bird that is not foraging is skipped.
    for (Bird& bird : world.birds.birds) {
        if (bird.state == BirdState::foraging) scareBird(bird, bird.x, world.birds.rng);
    }
}

// This compares the bird's target, not its position, within 1e-3 px, so it can spot a chosen
// destination in the very step a flight starts.
bool atPoint(const Bird& bird, float x, float y)
{
    return std::fabs(bird.targetX - x) < 1e-3f && std::fabs(bird.targetY - y) < 1e-3f;
}

}  // namespace

TEST(GardenSetUp, TreeFountainAndBirdsStandWhereTheGardenPutsThem)
{
    const World world = gardenWorld(7);

    EXPECT_TRUE(world.tree.present);
    EXPECT_FLOAT_EQ(world.tree.x, 281.6f);
    EXPECT_EQ(world.tree.y, 467.99997f);
    // Hollow and branch are measured from the foot rounded to whole pixels (282, 468).
    EXPECT_EQ(world.tree.hollow.x, 294.0f);
    EXPECT_EQ(world.tree.hollow.y, 468.0f);
    EXPECT_EQ(world.tree.branch.x, 226.0f);
    EXPECT_EQ(world.tree.branch.y, 380.0f);

    EXPECT_TRUE(world.fountain.present);
    EXPECT_FLOAT_EQ(world.fountain.x, 998.4f);
    EXPECT_EQ(world.fountain.y, 467.99997f);

    struct Expected {
        float x, y;
        int32_t facing;
    };
    // Start spots and facings for flock seed 7. SetupLocation's test later expects bird 0 at x 242
    // after a different seed, so these spots do not depend on the seed.
    const Expected birds[] = {{242.0f, 372.0f, -1}, {257.6f, 328.0f, 1}, {317.6f, 340.0f, -1}};
    EXPECT_TRUE(world.birds.present);
    ASSERT_EQ(world.birds.count, 3u);
    for (int i = 0; i < 3; ++i) {
        const Bird& bird = world.birds.birds[i];
        EXPECT_NEAR(bird.x, birds[i].x, 1e-3f) << "bird " << i + 1;
        EXPECT_NEAR(bird.y, birds[i].y, 1e-3f) << "bird " << i + 1;
        // Each bird starts with its target on itself and a 5 s perch, so nothing moves until that
        // perch runs out.
        EXPECT_EQ(bird.targetX, bird.x);
        EXPECT_EQ(bird.targetY, bird.y);
        EXPECT_EQ(bird.facing, birds[i].facing);
        EXPECT_EQ(bird.state, BirdState::perched);
        EXPECT_EQ(bird.stateTimer, 0.0f);
        EXPECT_EQ(bird.stateDuration, 5.0f);
        EXPECT_EQ(bird.wingPhase, 0.0f);
        EXPECT_EQ(bird.tickTimer, 0.0f);
        EXPECT_FALSE(bird.headDown);
    }
    // Placing the flock must consume no draws: its generator still equals a fresh seededRng(7).
    const Rng seeded = seededRng(7);
    EXPECT_TRUE(sameRng(world.birds.rng, seeded));
}

TEST(GardenSetUp, SetUpOfTheGardenSeedsTheFlockFromTheWorldsGenerator)
{
    World world;
    // A copy of the world's generator predicts the single draw the garden set-up takes. The copy
    // is then left one draw ahead, which is also where the world's own generator must end up.
    Rng expected = world.rng;
    const uint64_t seed = drawU64(expected);
    setupLocation(world, Location::garden);
    EXPECT_TRUE(sameRng(world.birds.rng, seededRng(seed)));
    EXPECT_TRUE(sameRng(world.rng, expected));
}

TEST(BirdFlock, BirdsSitInTheTreeForTheirFirstFiveSecondsAndTurnAbout)
{
    World world = gardenWorld(2024);
    const World start = world;
    int turns = 0;
    // A 5 s perch at 60 steps a second ends at step 300, so 299 steps stay just short of any
    // take-off. Position must stay fixed, and only facing may change.
    for (int step = 0; step < 299; ++step) {
        int32_t facings[3];
        for (int i = 0; i < 3; ++i) facings[i] = world.birds.birds[i].facing;
        stepBirdFlock(world);
        for (int i = 0; i < 3; ++i) {
            const Bird& bird = world.birds.birds[i];
            ASSERT_EQ(bird.state, BirdState::perched) << "step " << step;
            EXPECT_EQ(bird.x, start.birds.birds[i].x);
            EXPECT_EQ(bird.y, start.birds.birds[i].y);
            if (bird.facing != facings[i]) ++turns;
        }
    }
    // About once per 100 steps each: some turns, far from every step.
    EXPECT_GT(turns, 0);
    EXPECT_LT(turns, 30);
}

TEST(BirdFlock, LandingPerchesUpHighAndForagesLower)
{
    struct Case {
        float targetY;
        BirdState state;
        float shortest;
        float longest;
    };
    // y 200 is the line between perching and foraging: a landing at 199.9 perches for [4, 9) s,
    // and one at 200 forages for [3.5, 7.5) s. Each start, at (603, y+5), is about 5.8 px from the
    // target, so the bird lands in the first step.
    const Case cases[] = {
        {60.0f, BirdState::perched, 4.0f, 9.0f},
        {199.9f, BirdState::perched, 4.0f, 9.0f},
        {200.0f, BirdState::foraging, 3.5f, 7.5f},
        {464.0f, BirdState::foraging, 3.5f, 7.5f},
    };
    const BirdState flights[] = {BirdState::flying, BirdState::fleeing};
    for (BirdState flight : flights) {
        for (const Case& c : cases) {
            World world = gardenWorld(11);
            world.birds.birds[0] = birdFlyingTo({603.0f, c.targetY + 5.0f}, {600.0f, c.targetY}, flight);
            // A non-zero wingPhase before landing shows that landing resets it to 0.
            world.birds.birds[0].wingPhase = 2.0f;
            stepBirdFlock(world);
            const Bird& bird = world.birds.birds[0];
            EXPECT_EQ(bird.state, c.state) << "target y " << c.targetY;
            EXPECT_EQ(bird.x, 600.0f);
            EXPECT_EQ(bird.y, c.targetY);
            EXPECT_EQ(bird.stateTimer, 0.0f);
            EXPECT_EQ(bird.wingPhase, 0.0f);
            EXPECT_GE(bird.stateDuration, c.shortest) << "target y " << c.targetY;
            EXPECT_LT(bird.stateDuration, c.longest) << "target y " << c.targetY;
        }
    }
}

TEST(BirdFlock, AFlightLandsWithinEightPixelsOfItsTarget)
{
    struct Case {
        float distance;
        bool lands;
    };
    // The landing test is strictly below 8 px. At exactly 8 px the bird only moves one flying step
    // of 130/60 ≈ 2.17 px toward the target, to 605.83.
    const Case cases[] = {{7.9f, true}, {8.0f, false}, {8.1f, false}};
    for (const Case& c : cases) {
        World world = gardenWorld(11);
        world.birds.birds[0] = birdFlyingTo({600.0f + c.distance, 464.0f}, {600.0f, 464.0f});
        stepBirdFlock(world);
        const Bird& bird = world.birds.birds[0];
        EXPECT_EQ(bird.state == BirdState::foraging, c.lands) << c.distance << " px";
        EXPECT_FLOAT_EQ(bird.x, c.lands ? 600.0f : 600.0f + c.distance - 130.0f / 60.0f) << c.distance << " px";
    }
}

TEST(BirdFlock, FlightThatRunsOutOfTimeIsPutOnItsTarget)
{
    World world = gardenWorld(11);
    world.birds.birds[0] = birdFlyingTo({100.0f, 100.0f}, {900.0f, 464.0f});
    // 4.49 + 1/60 ≈ 4.507 passes the 4.5 s duration, so the flight ends this step and the bird is
    // put on its target, 800 px away, and starts foraging there.
    world.birds.birds[0].stateTimer = 4.49f;
    stepBirdFlock(world);
    EXPECT_EQ(world.birds.birds[0].x, 900.0f);
    EXPECT_EQ(world.birds.birds[0].y, 464.0f);
    EXPECT_EQ(world.birds.birds[0].state, BirdState::foraging);

    // A flight whose clock reaches its time exactly in this step lands too.
    world.birds.birds[0] = birdFlyingTo({100.0f, 100.0f}, {900.0f, 464.0f});
    // A timer starting at 0 with a 1/60 s duration reaches it exactly after one step; landing on
    // equality, not just on overshoot, is what this checks.
    world.birds.birds[0].stateDuration = 1.0f / 60.0f;
    stepBirdFlock(world);
    EXPECT_EQ(world.birds.birds[0].x, 900.0f);
}

TEST(BirdFlock, FlyingAndFleeingMoveAtTheirOwnSpeeds)
{
    struct Case {
        BirdState state;
        Vec2 target;
        float stepLength;
        float wingStep;
        int32_t facing;
    };
    // Per step, flying covers 130/60 px and advances the wings by 0.2333 (14 a second), while
    // fleeing covers 4 px (240 px/s) and advances them by 0.4 (24 a second). The flee target sits
    // straight above with dx 0, which still gives facing 1.
    const Case cases[] = {
        {BirdState::flying, {900.0f, 300.0f}, 130.0f / 60.0f, 0.23333334f, 1},
        {BirdState::flying, {100.0f, 300.0f}, 130.0f / 60.0f, 0.23333334f, -1},
        {BirdState::fleeing, {500.0f, 60.0f}, 4.0f, 0.4f, 1},   // straight up counts as rightward
    };
    for (const Case& c : cases) {
        World world = gardenWorld(11);
        Bird& bird = world.birds.birds[0];
        bird = birdFlyingTo({500.0f, 300.0f}, c.target, c.state);
        // Starting with the opposite facing proves that the step recomputes facing from the
        // direction of travel rather than keeping it.
        bird.facing = -c.facing;
        stepBirdFlock(world);
        EXPECT_NEAR(std::hypot(bird.x - 500.0f, bird.y - 300.0f), c.stepLength, 1e-4f);
        EXPECT_FLOAT_EQ(bird.wingPhase, c.wingStep);
        EXPECT_EQ(bird.facing, c.facing);
        EXPECT_EQ(bird.state, c.state);
    }
}

TEST(BirdFlock, ForagingBirdPecksAndHopsForwardEveryTick)
{
    World world = gardenWorld(99);
    // With count 1, only bird 0 is stepped; the other two are not touched.
    world.birds.count = 1;
    Bird& bird = world.birds.birds[0];
    bird = foragingBirdAt(600.0f, 464.0f);
    bird.wingPhase = 3.0f;
    bool sawHeadDown = false;
    bool sawHeadUp = false;
    // 3600 steps is 60 s, about 100 pecks at one every 0.6 s; tickTimer never passes 0.6 by more
    // than the 0.02 margin. Each step either stays put or hops exactly 6 px right, and a hop
    // always comes with a tick, so the timer is back at 0.
    for (int step = 0; step < 3600; ++step) {
        const float before = bird.x;
        stepBirdFlock(world);
        ASSERT_EQ(bird.state, BirdState::foraging);
        EXPECT_EQ(bird.wingPhase, 0.0f);
        EXPECT_LE(bird.tickTimer, 0.6f + 0.02f);
        const float hop = bird.x - before;
        EXPECT_TRUE(hop == 0.0f || hop == 6.0f) << "step " << step << " moved " << hop;
        if (hop != 0.0f) {
            EXPECT_EQ(bird.tickTimer, 0.0f);
        }
        (bird.headDown ? sawHeadDown : sawHeadUp) = true;
    }
    EXPECT_TRUE(sawHeadDown);
    EXPECT_TRUE(sawHeadUp);
    // About one tick in four hops, at 100 ticks a minute.
    EXPECT_GT(bird.x, 600.0f + 6.0f * 10.0f);
    EXPECT_LT(bird.x, 600.0f + 6.0f * 60.0f);
}

TEST(BirdFlock, CatsScareForagingBirdsByStateAndDistance)
{
    struct Case {
        CatState catState;
        float distance;
        bool scared;
    };
    // Scare ranges are strict: idle, sleeping and walking cats scare within 85 px, stalking and
    // pouncing cats within 130 px, and an eating cat scares at 60 px. An idle cat at 100 px shows
    // the 85 px range applies to it, not the 130 px one.
    const Case cases[] = {
        {CatState::idle, 80.0f, true},      {CatState::sleeping, 84.9f, true},   {CatState::walking, 85.0f, false},
        {CatState::idle, 100.0f, false},    {CatState::stalking, 100.0f, true},  {CatState::pouncing, 100.0f, true},
        {CatState::stalking, 129.9f, true}, {CatState::pouncing, 130.0f, false}, {CatState::eating, 60.0f, true},
    };
    for (const Case& c : cases) {
        World world = gardenWorld(5);
        world.birds.count = 1;
        world.birds.birds[0] = foragingBirdAt(600.0f, 464.0f);
        // Straight left of the bird, on the bird's own level.
        world.cats[0] = catAt(600.0f - c.distance, 464.0f, c.catState);
        world.catCount = 1;
        stepBirdFlock(world);
        const Bird& bird = world.birds.birds[0];
        EXPECT_EQ(bird.state == BirdState::fleeing, c.scared)
            << "cat state " << tagOf(c.catState) << " at " << c.distance << " px";
        if (c.scared) {
            // The cat is on the left, so the flee target is 120 to 200 px to the right of the
            // bird.
            EXPECT_GE(bird.targetX, 600.0f + 120.0f);
            EXPECT_LT(bird.targetX, 600.0f + 200.0f);
        }
    }
}

TEST(BirdFlock, BirdsThatAreNotForagingIgnoreCats)
{
    const BirdState states[] = {BirdState::perched, BirdState::flying};
    for (BirdState state : states) {
        World world = gardenWorld(5);
        world.birds.count = 1;
        Bird& bird = world.birds.birds[0];
        // Both states get a target and a 100 s duration, so over 30 steps the only way to change
        // state would be a scare; a pouncing cat 5 px away must cause none.
        bird = birdFlyingTo({600.0f, 300.0f}, {900.0f, 300.0f}, state);
        bird.stateDuration = 100.0f;
        world.cats[0] = catAt(605.0f, 300.0f, CatState::pouncing);
        world.catCount = 1;
        for (int step = 0; step < 30; ++step) stepBirdFlock(world);
        EXPECT_EQ(bird.state, state);
    }
}

TEST(BirdFlock, OneScaredBirdSendsEveryForagerUp)
{
    World world = gardenWorld(5);
    // The cat at (448, 468) is about 18.4 px from bird 1, well inside 85 px, and about 652 px from
    // bird 0. Bird 2 is perched.
    world.birds.birds[0] = foragingBirdAt(1100.0f, 464.0f);   // far right of the cat
    world.birds.birds[1] = foragingBirdAt(430.0f, 464.0f);    // within reach
    world.birds.birds[2] = birdFlyingTo({300.0f, 300.0f}, {320.0f, 300.0f}, BirdState::perched);
    world.birds.birds[2].stateDuration = 100.0f;
    world.cats[0] = catAt(448.0f, 468.0f, CatState::idle);
    world.catCount = 1;
    stepBirdFlock(world);

    const Bird& far = world.birds.birds[0];
    const Bird& near = world.birds.birds[1];
    // A scare on one forager makes every forager flee, even one far out of range, while the
    // perched bird stays put.
    EXPECT_EQ(far.state, BirdState::fleeing);
    EXPECT_EQ(near.state, BirdState::fleeing);
    EXPECT_EQ(world.birds.birds[2].state, BirdState::perched);
    // Both fly off away from the cat, up into the sky, for 3 s.
    EXPECT_GT(far.targetX, far.x);
    EXPECT_LT(near.targetX, near.x);
    for (const Bird* bird : {&far, &near}) {
        EXPECT_GE(bird->targetY, 60.0f);
        EXPECT_LT(bird->targetY, 100.0f);
        EXPECT_EQ(bird->stateTimer, 0.0f);
        EXPECT_EQ(bird->stateDuration, 3.0f);
    }
}

TEST(BirdFlock, ScareBirdFleesAwayFromTheThreat)
{
    struct Case {
        float threatX;
        int32_t facing;
    };
    // A threat exactly below the bird sends it right.
    const Case cases[] = {{400.0f, 1}, {500.0f, 1}, {600.0f, -1}};
    for (const Case& c : cases) {
        Bird bird = foragingBirdAt(500.0f, 464.0f);
        bird.facing = -c.facing;
        Rng rng = seededRng(3);
        scareBird(bird, c.threatX, rng);
        const float flight = (bird.targetX - 500.0f) * static_cast<float>(c.facing);
        EXPECT_GE(flight, 120.0f) << "threat at " << c.threatX;
        EXPECT_LT(flight, 200.0f) << "threat at " << c.threatX;
        EXPECT_EQ(bird.facing, c.facing);
        EXPECT_EQ(bird.state, BirdState::fleeing);
    }
}

TEST(BirdFlock, ScaringAFleeingBirdChangesNothing)
{
    // A bird already fleeing mid-flight, with one second gone, must be left unchanged by a new
    // threat from the other side, and no random draw may be taken.
    Bird bird = birdFlyingTo({500.0f, 300.0f}, {650.0f, 80.0f}, BirdState::fleeing);
    bird.stateTimer = 1.0f;
    const Bird before = bird;
    Rng rng = seededRng(3);
    const Rng rngBefore = rng;
    scareBird(bird, 900.0f, rng);
    EXPECT_TRUE(sameBird(bird, before));
    EXPECT_TRUE(sameRng(rng, rngBefore));
}

TEST(BirdFlock, FlightsGoToTheTreeTheFountainTheLawnOrTheSky)
{
    struct Case {
        const char* name;
        bool tree;
        bool fountain;
        bool expectTree;
        bool expectFountain;
        bool expectSky;
    };
    // Each row says which destinations a long run must reach with the given tree and fountain. Sky
    // appears only without the tree, which means a forager heads for the tree whenever it stands
    // and for the sky otherwise.
    const Case cases[] = {
        {"whole garden", true, true, true, true, false},
        {"no fountain", true, false, true, false, false},
        {"no tree", false, true, false, true, true},
        {"neither", false, false, false, false, true},
    };
    for (const Case& c : cases) {
        World world = gardenWorld(31337, c.tree, c.fountain);
        const GardenTree& t = world.tree;
        const Fountain& f = world.fountain;
        bool sawTree = false, sawFountain = false, sawLawn = false, sawSky = false;
        // 36000 steps is 600 s. A scare every 600 steps (10 s) keeps foragers leaving the ground.
        for (int step = 0; step < 60 * 600; ++step) {
            // Every perch below y 200 starts a forage, so without scares a flock
            // would only go from tree to tree.
            if (step % 600 == 599) scareForagers(world);
            BirdState before[3];
            for (int i = 0; i < 3; ++i) before[i] = world.birds.birds[i].state;
            stepBirdFlock(world);
            for (int i = 0; i < 3; ++i) {
                const Bird& b = world.birds.birds[i];
                // Only the step in which a bird turns to flying from another state is checked,
                // which is when its destination has just been chosen.
                if (b.state != BirdState::flying || before[i] == BirdState::flying) continue;
                // The four tree spots are offsets from the branch or from the tree's foot, and the
                // three fountain spots are offsets from its foot. A lawn target sits 4 px above
                // the ground line between x 80 and 1200, and a sky target is y 90, reached only
                // from foraging.
                const bool tree = atPoint(b, t.branch.x + 16.0f, t.branch.y - 8.0f) ||
                                  atPoint(b, t.x - 24.0f, t.y - 140.0f) || atPoint(b, t.x + 36.0f, t.y - 128.0f) ||
                                  atPoint(b, t.x + 10.0f, t.y - 164.0f);
                const bool fountain = atPoint(b, f.x - 36.0f, f.y - 24.0f) || atPoint(b, f.x + 36.0f, f.y - 24.0f) ||
                                      atPoint(b, f.x, f.y - 52.0f);
                const bool lawn = b.targetY == world.groundY - 4.0f && b.targetX >= 80.0f && b.targetX <= 1200.0f;
                const bool sky = b.targetY == 90.0f && before[i] == BirdState::foraging;
                EXPECT_TRUE(tree || fountain || lawn || sky) << c.name << ": bird " << i << " flies to ("
                                                             << b.targetX << ", " << b.targetY << ")";
                // A foraging bird always heads up, never to the lawn or the fountain.
                if (before[i] == BirdState::foraging) {
                    EXPECT_TRUE(tree || sky) << c.name;
                }
                sawTree |= tree;
                sawFountain |= fountain;
                sawLawn |= lawn;
                sawSky |= sky;
                // Every new flight gets a 4.5 s duration and faces its target, with facing 1 when
                // the target is straight above or below.
                EXPECT_EQ(b.stateDuration, 4.5f);
                EXPECT_EQ(b.facing, b.targetX >= b.x ? 1 : -1);
            }
        }
        EXPECT_EQ(sawTree, c.expectTree) << c.name;
        EXPECT_EQ(sawFountain, c.expectFountain) << c.name;
        EXPECT_EQ(sawSky, c.expectSky) << c.name;
        EXPECT_TRUE(sawLawn) << c.name;
    }
}

TEST(BirdFlock, SameSeedReplaysTheSameFlight)
{
    // Cats on the lawn and a passing threat keep scaring the foragers, so the
    // flees replay too.
    auto run = [](uint64_t seed) {
        World world = gardenWorld(seed);
        world.cats[0] = catAt(500.0f, 468.0f, CatState::idle);
        world.cats[1] = catAt(800.0f, 468.0f, CatState::stalking);
        world.catCount = 2;
        std::vector<Bird> trace;
        for (int step = 0; step < 60 * 120; ++step) {
            if (step % 900 == 899) scareForagers(world);
            stepBirdFlock(world);
            for (int i = 0; i < 3; ++i) trace.push_back(world.birds.birds[i]);
        }
        return trace;
    };
    const std::vector<Bird> first = run(424242);
    const std::vector<Bird> again = run(424242);
    const std::vector<Bird> other = run(424243);
    // The same seed must give identical traces, a seed one higher must differ somewhere, and at
    // least one flee must occur, or the replay would not cover fleeing.
    ASSERT_EQ(first.size(), again.size());
    bool fled = false;
    bool differs = false;
    for (size_t i = 0; i < first.size(); ++i) {
        ASSERT_TRUE(sameBird(first[i], again[i])) << "entry " << i;
        fled |= first[i].state == BirdState::fleeing;
        differs |= !sameBird(first[i], other[i]);
    }
    EXPECT_TRUE(fled);
    EXPECT_TRUE(differs);
}

TEST(BirdFlock, AbsentFlockDoesNothing)
{
    World world = gardenWorld(8);
    world.birds.present = false;
    // A pouncing cat on bird 0's start spot would scare a forager, but with the flock absent, 600
    // steps must move no bird and draw nothing from its generator.
    world.cats[0] = catAt(242.0f, 372.0f, CatState::pouncing);
    world.catCount = 1;
    const World before = world;
    for (int step = 0; step < 600; ++step) stepBirdFlock(world);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(sameBird(world.birds.birds[i], before.birds.birds[i]));
    EXPECT_TRUE(sameRng(world.birds.rng, before.birds.rng));
}

TEST(BirdFlock, FlockLivesThroughTheWorldStepOnlyInTheGarden)
{
    World world;
    world.seasonSetting = SeasonSetting::summer;
    setupLocation(world, Location::garden);
    const Rng firstFlock = world.birds.rng;
    bool tookOff = false;
    for (int step = 0; step < 60 * 20; ++step) {
        stepWorld(world, momentNow(world));
        // 20 s through the full world step is well past the 5 s first perch, so some bird must
        // leave the tree.
        for (const Bird& bird : world.birds.birds) tookOff |= bird.state != BirdState::perched;
    }
    EXPECT_TRUE(tookOff);

    setupLocation(world, Location::harbor);
    // Leaving the garden clears the flock: it is absent with count 0, and every bird equals a
    // default Bird, also after 600 steps of the harbor.
    EXPECT_FALSE(world.birds.present);
    EXPECT_EQ(world.birds.count, 0u);
    for (int step = 0; step < 600; ++step) stepWorld(world, momentNow(world));
    for (const Bird& bird : world.birds.birds) EXPECT_TRUE(sameBird(bird, Bird{}));

    // Back in the garden the birds sit in the tree again, with a flock seeded anew.
    setupLocation(world, Location::garden);
    // The world's generator has moved on since the first set-up, so the new flock gets a different
    // seed, while bird 0 still starts at x 242 because start spots do not depend on the seed.
    EXPECT_FALSE(sameRng(world.birds.rng, firstFlock));
    for (const Bird& bird : world.birds.birds) EXPECT_EQ(bird.state, BirdState::perched);
    EXPECT_EQ(world.birds.birds[0].x, 242.0f);
}

TEST(BirdFlock, ScareDistanceIsTheStraightLineToTheCatsFeet)
{
    struct Case {
        const char* what;
        CatState catState;
        float dx;   // from the bird to the cat
        float dy;
        bool scared;
    };
    // 51 and 68 make an 85 px diagonal, 78 and 104 a 130 px one.
    const Case cases[] = {
        {"straight below, 84.9 px", CatState::idle, 0.0f, 84.9f, true},
        {"straight below, 85 px", CatState::idle, 0.0f, 85.0f, false},
        {"diagonal just inside", CatState::sitting, 50.9f, 67.9f, true},
        {"diagonal at 85 px", CatState::sitting, -51.0f, 68.0f, false},
        {"a stalker straight above, 129.9 px", CatState::stalking, 0.0f, -129.9f, true},
        {"a pouncer on a 130 px diagonal", CatState::pouncing, 78.0f, -104.0f, false},
    };
    // Distance is the straight line from bird to cat. A sitting cat uses the 85 px range, and each
    // boundary case sits exactly on the range, which does not scare.
    for (const Case& c : cases) {
        World world = gardenWorld(5);
        world.birds.count = 1;
        world.birds.birds[0] = foragingBirdAt(600.0f, 300.0f);
        world.cats[0] = catAt(600.0f + c.dx, 300.0f + c.dy, c.catState);
        world.catCount = 1;
        stepBirdFlock(world);
        EXPECT_EQ(world.birds.birds[0].state == BirdState::fleeing, c.scared) << c.what;
    }
}
