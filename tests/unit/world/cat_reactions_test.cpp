// What catches a cat's eye: the ball, the wand, the laser dot and the foraging birds,
// each seen as the one before left the cat.

#include <gtest/gtest.h>

#include "cat_lab.h"
#include "moment_now.h"
#include "world/cat_activity.h"
#include "world/cat_step.h"
#include "world/world_step.h"

namespace {

// A ball rolling past on the ground with the given velocity.
void rollBall(World& world, float x, Vec2 vel)
{
    // The ball's centre sits one radius above floorY, so it touches the floor whatever radius the
    // lab world gives it.
    world.ball.pos = {x, world.ball.floorY - world.ball.radius};
    world.ball.vel = vel;
    world.ball.state = BallState::rolling;
}

// The wand out, its tip at `tip` swinging at `velocity`.
void swingWand(World& world, Vec2 tip, Vec2 velocity)
{
    world.wand.active = true;
    // The wand's tip is the last rope point. Only that point and tipVelocity are set, and the
    // reaction cases pass or fail on these two alone.
    world.wand.points[ropePointCount - 1].pos = tip;
    world.wand.tipVelocity = velocity;
}

// The laser on, its dot at `dot` moving at `speed`.
void pointLaser(World& world, Vec2 dot, float speed)
{
    world.laser.active = true;
    world.laser.dot = dot;
    // prevDot is set to the same point as dot, so the setup gives the dot no displacement between
    // frames. Each case varies only the speed field.
    world.laser.prevDot = dot;
    world.laser.speed = speed;
}

// The flock present with one bird in the given state at (x, y); the others perched far away.
void placeBird(World& world, float x, float y, BirdState state)
{
    world.birds.present = true;
    // With count 3 and the other birds at x 2000, 1600 px from a cat at x 400, only birds[0] can
    // fall inside the 260 px sight range.
    world.birds.count = 3;
    for (Bird& bird : world.birds.birds) {
        bird = Bird{};
        bird.x = 2000.0f;
        bird.y = 100.0f;
        bird.state = BirdState::perched;
    }
    world.birds.birds[0].x = x;
    world.birds.birds[0].y = y;
    world.birds.birds[0].state = state;
}

}   // namespace

// Speed is the length of the velocity vector, so {6, 8} is exactly 10 px/s and too slow, while
// 10.01 px/s along x is enough. Reach is horizontal from the cat at x 400: 85 px to either side
// (485 or 315) is a pounce, while 85.5 px only starts a stalk.
TEST(Stimuli, BallAboveTenPixelsPerSecondWithHorizontalReach)
{
    struct Case {
        const char* what;
        float ballX;
        Vec2 vel;
        BallState ballState;
        CatState after;
    };
    const Case cases[] = {
        {"10 px/s is not enough", 420.0f, {6.0f, 8.0f}, BallState::rolling, CatState::idle},
        {"just above 10 px/s, in reach", 485.0f, {10.01f, 0.0f}, BallState::rolling, CatState::pouncing},
        {"just out of reach", 485.5f, {0.0f, -200.0f}, BallState::flying, CatState::stalking},
        {"in reach on the left", 315.0f, {-200.0f, 0.0f}, BallState::flying, CatState::pouncing},
        {"a dropped ball at rest", 420.0f, {20.0f, -30.0f}, BallState::resting, CatState::idle},
        {"a carried ball", 420.0f, {300.0f, 0.0f}, BallState::carried, CatState::idle},
    };
    for (const Case& c : cases) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        // Noticing the ball clears this flag; an idle cat keeps it, which is what the carryingBall
        // check below expects.
        cat.carryingBall = true;   // a stale flag from an abandoned fetch
        world.ball.pos = {c.ballX, 440.0f};
        world.ball.vel = c.vel;
        world.ball.state = c.ballState;
        stepCat(world, cat);
        EXPECT_EQ(cat.state, c.after) << c.what;
        // Ball cases have no idle stalk or pounce, so a non-idle state means the cat noticed the
        // ball.
        const bool noticed = c.after != CatState::idle;
        EXPECT_EQ(cat.toy, noticed) << c.what;
        EXPECT_EQ(cat.carryingBall, !noticed) << c.what;
        EXPECT_EQ(cat.playTargetX.has_value(), noticed) << c.what;
        if (noticed) {
            EXPECT_EQ(*cat.playTargetX, c.ballX) << c.what;
            EXPECT_EQ(*cat.playTargetY, 440.0f) << c.what;
            // A pounce lasts 0.8 s and a stalk 3.0 s, so the chosen state can also be read from
            // its duration.
            EXPECT_EQ(cat.stateDuration, c.after == CatState::pouncing ? 0.8f : 3.0f) << c.what;
        }
    }
}

TEST(Stimuli, WandTipAtTwentyFivePixelsPerSecondWithinReachOfTheHead)
{
    struct Case {
        const char* what;
        Vec2 fromHead;   // the tip's place seen from the cat's head point (400, y - 18)
        Vec2 velocity;
        CatState after;
    };
    const Case cases[] = {
        {"24.9 px/s is not enough", {20.0f, 0.0f}, {24.9f, 0.0f}, CatState::idle},
        {"25 px/s, in reach", {74.9f, 0.0f}, {7.0f, 24.0f}, CatState::pouncing},
        {"exactly at reach is out of it", {75.0f, 0.0f}, {0.0f, 25.0f}, CatState::stalking},
        {"straight above the head, in reach", {0.0f, -74.9f}, {0.0f, 30.0f}, CatState::pouncing},
        {"straight above the head, at reach", {0.0f, -75.0f}, {0.0f, 30.0f}, CatState::stalking},
    };
    for (const Case& c : cases) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        // The tip is placed relative to the head point, 18 px above the cat's y, so fromHead is
        // the offset the reach rule measures.
        swingWand(world, {cat.x + c.fromHead.x, cat.y - 18.0f + c.fromHead.y}, c.velocity);
        stepCat(world, cat);
        EXPECT_EQ(cat.state, c.after) << c.what;
        EXPECT_EQ(cat.playTargetX.has_value(), c.after != CatState::idle) << c.what;
        // A wand target sets playTargetX but never the toy flag; only the ball sets that.
        EXPECT_FALSE(cat.toy) << c.what;
    }

    // A wand that is put away is not seen, however fast its tip was last.
    World world = labWorld();
    swingWand(world, {420.0f, 450.0f}, {500.0f, 0.0f});
    // Turning the wand off after the swing leaves its tip fast and close, so only the active flag
    // can keep the cat idle.
    world.wand.active = false;
    stepCat(world, world.cats[0]);
    EXPECT_EQ(world.cats[0].state, CatState::idle);
}

// Speed counts from 2 px/s inclusive. Pounce reach from x 400 ends just before 90 px (489.9 in,
// 490 out), and stalking covers up to 450 px. At 451 px the cat stays idle but still takes the dot
// as its play target.
TEST(Stimuli, LaserFromTwoPixelsPerSecondWithinSight)
{
    struct Case {
        const char* what;
        float dotX;
        float speed;
        CatState after;
        bool followed;
    };
    const Case cases[] = {
        {"1.99 px/s is not enough", 420.0f, 1.99f, CatState::idle, false},
        {"2 px/s, in reach", 489.9f, 2.0f, CatState::pouncing, true},
        {"exactly at reach is out of it", 490.0f, 60.0f, CatState::stalking, true},
        {"450 px away is still stalked", 850.0f, 60.0f, CatState::stalking, true},
        {"451 px away is only watched", 851.0f, 60.0f, CatState::idle, true},
    };
    for (const Case& c : cases) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        // The dot is at the cat's own height, so every distance in these cases is horizontal.
        pointLaser(world, {c.dotX, cat.y}, c.speed);
        stepCat(world, cat);
        EXPECT_EQ(cat.state, c.after) << c.what;
        EXPECT_EQ(cat.playTargetX.has_value(), c.followed) << c.what;
        if (c.followed) {
            EXPECT_EQ(*cat.playTargetX, c.dotX) << c.what;
        }
    }

    World world = labWorld();
    pointLaser(world, {420.0f, 468.0f}, 500.0f);
    world.laser.active = false;
    stepCat(world, world.cats[0]);
    EXPECT_EQ(world.cats[0].state, CatState::idle);
}

// A foraging bird is stalked when it is closer than 260 px. The cat turns to face it, and perched
// or flying birds are ignored. Batting cats still react to birds, pouncing cats do not.
TEST(Stimuli, ForagingBirdWithinTwoHundredSixtyPixels)
{
    struct Case {
        const char* what;
        float birdX;
        BirdState birdState;
        CatState before;
        bool stalks;
        int32_t facing;
    };
    const Case cases[] = {
        {"259.9 px away", 659.9f, BirdState::foraging, CatState::idle, true, 1},
        {"260 px away", 660.0f, BirdState::foraging, CatState::idle, false, 1},
        {"on the left", 200.0f, BirdState::foraging, CatState::sitting, true, -1},
        // Under the bird the stalk turns at once into a pounce, facing right on the tie.
        {"right under it", 400.0f, BirdState::foraging, CatState::idle, true, 1},
        {"a perched bird", 450.0f, BirdState::perched, CatState::idle, false, 1},
        {"a flying bird", 450.0f, BirdState::flying, CatState::idle, false, 1},
        {"a batting cat still stalks", 600.0f, BirdState::foraging, CatState::batting, true, 1},
        {"a pouncing cat ignores birds", 600.0f, BirdState::foraging, CatState::pouncing, false, 1},
    };
    for (const Case& c : cases) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        enterCatState(cat, c.before);
        // Facing starts as right, so a -1 result shows the cat turned toward a bird on its left.
        cat.facing = 1;
        placeBird(world, c.birdX, cat.y, c.birdState);
        stepCat(world, cat);
        if (c.stalks) {
            // A bird at x 400 is at the cat's own position, close enough that the stalk becomes a
            // pounce in the same step.
            EXPECT_EQ(cat.state, c.birdX == 400.0f ? CatState::pouncing : CatState::stalking) << c.what;
            ASSERT_TRUE(cat.stalkTargetX.has_value()) << c.what;
            EXPECT_EQ(*cat.stalkTargetX, c.birdX) << c.what;
        } else {
            EXPECT_FALSE(cat.stalkTargetX.has_value()) << c.what;
            EXPECT_EQ(cat.state, c.before) << c.what;
        }
        EXPECT_EQ(cat.facing, c.facing) << c.what;
    }

    // The first foraging bird in range is the one stalked; a stalker is re-aimed with its timer restarted.
    World world = labWorld();
    Cat& cat = world.cats[0];
    placeBird(world, 300.0f, cat.y, BirdState::perched);
    // Birds 1 and 2 are both foraging and both 220 px away, on opposite sides, so only their array
    // order decides which one is chosen.
    world.birds.birds[1] = world.birds.birds[0];
    world.birds.birds[1].x = 620.0f;
    world.birds.birds[1].state = BirdState::foraging;
    world.birds.birds[2] = world.birds.birds[1];
    world.birds.birds[2].x = 180.0f;
    // The stalk is entered with a 3.5 s duration and timer 2.0, aimed at x 900. Re-aiming moves
    // the target to x 620 and sets the timer to 0 before this step adds 1/60 s. The 3.5 s duration
    // is kept, not reset to the usual 3.0 s.
    enterCatState(cat, CatState::stalking, 3.5f);
    cat.stateTimer = 2.0f;
    cat.stalkTargetX = 900.0f;
    stepCat(world, cat);
    EXPECT_EQ(*cat.stalkTargetX, 620.0f);
    EXPECT_FLOAT_EQ(cat.stateTimer, 1.0f / 60.0f);
    EXPECT_EQ(cat.stateDuration, 3.5f);

    // Without the flock nothing is stalked.
    world = labWorld();
    placeBird(world, 450.0f, world.cats[0].y, BirdState::foraging);
    // The bird stays foraging 50 px away, so only the flock's present flag keeps the cat idle.
    world.birds.present = false;
    stepCat(world, world.cats[0]);
    EXPECT_EQ(world.cats[0].state, CatState::idle);
}

// The ball rolls at 300 px/s. At x 470 it is 70 px from the cat and in reach; at x 600 it is 200
// px away and only stalkable. A restarted timer reads 1/60 s after the step, a continued one reads
// 0.5 + 1/60.
TEST(Stimuli, StalkersPounceInReachAndPouncersCarryOn)
{
    struct Case {
        const char* what;
        CatState before;
        float ballX;
        CatState after;
        bool timerRestarted;
    };
    const Case cases[] = {
        {"stalker, ball in reach", CatState::stalking, 470.0f, CatState::pouncing, true},
        {"stalker, ball out of reach", CatState::stalking, 600.0f, CatState::stalking, false},
        {"pouncer", CatState::pouncing, 470.0f, CatState::pouncing, false},
        {"sleeper, ball out of reach", CatState::sleeping, 600.0f, CatState::stalking, true},
        {"catnip joy, ball in reach", CatState::catnipJoy, 470.0f, CatState::pouncing, true},
    };
    for (const Case& c : cases) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        enterCatState(cat, c.before, 5.0f);
        cat.stateTimer = 0.5f;
        rollBall(world, c.ballX, {300.0f, 0.0f});
        stepCat(world, cat);
        EXPECT_EQ(cat.state, c.after) << c.what;
        if (c.timerRestarted) {
            EXPECT_FLOAT_EQ(cat.stateTimer, 1.0f / 60.0f) << c.what;
        } else {
            EXPECT_FLOAT_EQ(cat.stateTimer, 0.5f + 1.0f / 60.0f) << c.what;
        }
    }
}

// A batting cat keeps batting. The ball changes nothing; the wand tip and then the laser dot only
// become its play target.
TEST(Stimuli, BattingCatsOnlyWatchTheWandAndLaser)
{
    World world = labWorld();
    Cat& cat = world.cats[0];
    enterCatState(cat, CatState::batting, 2.0f);
    rollBall(world, 420.0f, {300.0f, 0.0f});
    stepCat(world, cat);
    EXPECT_EQ(cat.state, CatState::batting);
    EXPECT_FALSE(cat.toy);
    EXPECT_FALSE(cat.playTargetX.has_value());

    swingWand(world, {430.0f, 440.0f}, {100.0f, 0.0f});
    stepCat(world, cat);
    EXPECT_EQ(cat.state, CatState::batting);
    EXPECT_EQ(*cat.playTargetX, 430.0f);

    // The wand is switched off first, so the new target can only come from the laser.
    world.wand.active = false;
    pointLaser(world, {410.0f, 460.0f}, 100.0f);
    stepCat(world, cat);
    EXPECT_EQ(cat.state, CatState::batting);
    EXPECT_EQ(*cat.playTargetX, 410.0f);
    EXPECT_EQ(*cat.playTargetY, 460.0f);
}

TEST(Stimuli, BusyCatsIgnoreToysAndBirds)
{
    // Every stimulus is set up at once within reach, so none of these six states may react to any
    // of them.
    const CatState busy[] = {CatState::eating,  CatState::drinking,   CatState::relieving,
                             CatState::fetching, CatState::sheltering, CatState::perching};
    for (CatState state : busy) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        enterCatState(cat, state);
        rollBall(world, 420.0f, {300.0f, 0.0f});
        swingWand(world, {420.0f, 450.0f}, {100.0f, 0.0f});
        pointLaser(world, {420.0f, 468.0f}, 100.0f);
        placeBird(world, 420.0f, 468.0f, BirdState::foraging);
        stepCat(world, cat);
        EXPECT_FALSE(cat.toy) << tagOf(state);
        EXPECT_FALSE(cat.playTargetX.has_value()) << tagOf(state);
        EXPECT_FALSE(cat.stalkTargetX.has_value()) << tagOf(state);
        EXPECT_NE(cat.state, CatState::stalking) << tagOf(state);
        EXPECT_NE(cat.state, CatState::pouncing) << tagOf(state);
    }
}

// The first cat's pounce is entered at 0.8 s with 0.79 s gone, so this world step's 1/60 s ends
// it. It lands 20 px from the ball at x 420 and bats it.
TEST(Stimuli, TheSecondCatSeesTheBallAsTheFirstLeftIt)
{
    // The first cat's pounce lands by the resting ball and bats it away; the
    // second cat, stepped after it in the same world step, sees it fly.
    World world = labWorld();
    world.catCount = 2;
    Cat& first = world.cats[0];
    Cat& second = world.cats[1];
    second.x = 700.0f;
    second.playfulnessFactor = 1.0f;
    world.ball.pos = {420.0f, world.ball.floorY - world.ball.radius};
    world.ball.vel = {0.0f, 0.0f};
    world.ball.state = BallState::resting;
    first.toy = true;
    first.affection = 10.0f;
    enterCatState(first, CatState::pouncing, 0.8f);
    first.stateTimer = 0.79f;
    stepWorld(world, momentNow(world));
    EXPECT_EQ(first.state, CatState::batting);
    EXPECT_EQ(world.ball.state, BallState::flying);
    // The second cat is 280 px from the ball, beyond pounce reach, so the flying ball starts a
    // stalk instead.
    EXPECT_EQ(second.state, CatState::stalking);
    EXPECT_TRUE(second.toy);

    // Without the bat the second cat would have let the resting ball lie.
    World quiet = labWorld();
    quiet.catCount = 2;
    quiet.cats[1].x = 700.0f;
    quiet.ball.pos = {420.0f, quiet.ball.floorY - quiet.ball.radius};
    quiet.ball.state = BallState::resting;
    // Here nothing bats the ball, and a resting ball leaves the second cat idle.
    stepWorld(quiet, momentNow(quiet));
    EXPECT_EQ(quiet.cats[1].state, CatState::idle);
}

// Sight is the straight-line distance from (cat.x, cat.y), above or below. 156 and 208 give
// exactly 260, which is out of range; 155.9 and 207.9 give just under, which is in range.
TEST(Stimuli, BirdSightIsTheStraightDistanceFromTheCatsFeet)
{
    struct Case {
        const char* what;
        float dx;
        float dy;   // the bird above the cat's feet when negative
        bool stalks;
    };
    // 156 and 208 make a 260 px diagonal.
    const Case cases[] = {
        {"straight above, 259.9 px", 0.0f, -259.9f, true},
        {"straight above, 260 px", 0.0f, -260.0f, false},
        {"diagonal just inside", 155.9f, -207.9f, true},
        {"diagonal at 260 px", 156.0f, -208.0f, false},
        {"diagonal to the left beyond reach", -156.1f, -208.1f, false},
        {"below the feet, 259.9 px", 0.0f, 259.9f, true},
    };
    for (const Case& c : cases) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        // The cat starts facing left, so facing plays no part in whether it sees a bird to the
        // right.
        cat.facing = -1;
        placeBird(world, cat.x + c.dx, cat.y + c.dy, BirdState::foraging);
        stepCat(world, cat);
        EXPECT_EQ(cat.stalkTargetX.has_value(), c.stalks) << c.what;
        EXPECT_EQ(cat.state == CatState::stalking || cat.state == CatState::pouncing, c.stalks) << c.what;
    }
}
