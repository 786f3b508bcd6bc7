/*
 * Checks the toy physics one step at a time. The feather wand's rope is stepped with
 * stepFeatherWand and compared with a hand-written pinned Verlet step. The ball is stepped with
 * stepBall through bouncing, rolling, resting and wall rebounds. The laser pointer's speed and its
 * clamped dot position are checked last. The helpers build a wand hanging straight from its anchor
 * and a ball with a chosen position, velocity and state, so each test starts from a known state.
 * Expected numbers are worked out from 1/60 s steps, with 720 px/s² of gravity for the ball and
 * 500 px/s² for the rope.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "world/toys.h"
#include "world/world.h"

namespace {

// Straight-line distance between two points, used to measure the length of each rope link.
float distance(Vec2 a, Vec2 b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// A wand switched on with its rope laid straight down from the anchor, as the tool does.
FeatherWand wandHangingFrom(Vec2 anchor)
{
    FeatherWand wand;
    wand.anchor = anchor;
    for (int k = 0; k < ropePointCount; ++k) {
        // Points sit 18 px apart straight below the anchor, which is the rope's rest length, and
        // prev equals pos so each point starts with no Verlet velocity.
        const Vec2 p = {anchor.x, anchor.y + 18.0f * static_cast<float>(k)};
        wand.points[k] = {p, p};
    }
    wand.active = true;
    return wand;
}

// A ball on the default garden floor.
Ball ballAt(float x, float y, Vec2 vel, BallState state)
{
    Ball ball;
    ball.pos = {x, y};
    ball.vel = vel;
    ball.state = state;
    return ball;
}

// One step of the rope worked out by hand: point 0 pinned to the anchor, a damped
// Verlet step with gravity for the others, three passes over the links from the
// anchor down (the first link moves only its lower point), then the tip's velocity.
void referenceRopeStep(FeatherWand& wand)
{
    // The step length and the constants 0.95, 500 and 18 are written out here, and the loops stop
    // at index 4, so this reference matches the game only while it uses the same values and five
    // rope points.
    const float step = 1.0f / 60.0f;
    const Vec2 tipBefore = wand.points[4].pos;
    // Point 0 simply follows the anchor. Its old place goes to prev, and the Verlet loop starts at
    // 1, so point 0's own velocity is never used.
    wand.points[0].prev = wand.points[0].pos;
    wand.points[0].pos = wand.anchor;
    for (int k = 1; k < 5; ++k) {
        RopePoint& p = wand.points[k];
        // Damped Verlet: 0.95 of the last move, plus gravity of 500 / 3600 ≈ 0.139 px per step. A
        // point at rest drops 0.139 px in its first step.
        const Vec2 next = {p.pos.x + (p.pos.x - p.prev.x) * 0.95f, p.pos.y + (p.pos.y - p.prev.y) * 0.95f + 500.0f * step * step};
        p.prev = p.pos;
        p.pos = next;
    }
    for (int pass = 0; pass < 3; ++pass) {
        for (int k = 1; k < 5; ++k) {
            Vec2& a = wand.points[k - 1].pos;
            Vec2& b = wand.points[k].pos;
            const float dx = b.x - a.x;
            const float dy = b.y - a.y;
            const float length = std::sqrt(dx * dx + dy * dy);
            // A link of zero length has no direction to correct along, and skipping it avoids a
            // division by zero.
            if (length <= 0.0001f) continue;
            // q is the stretch along the link: a link 18.5 px long pointing straight down gives q
            // = (0, 0.5).
            const Vec2 q = {dx * (length - 18.0f) / length, dy * (length - 18.0f) / length};
            // Point 0 is pinned, so the first link puts all of q on its lower point (0.5 px up in
            // that example). Every other link splits the correction, 0.25 px to each end.
            if (k == 1) {
                b = {b.x - q.x, b.y - q.y};
            } else {
                a = {a.x + q.x * 0.5f, a.y + q.y * 0.5f};
                b = {b.x - q.x * 0.5f, b.y - q.y * 0.5f};
            }
        }
    }
    // The tip's move this step times 60: a 0.5 px move gives 30 px/s.
    wand.tipVelocity = {(wand.points[4].pos.x - tipBefore.x) / step, (wand.points[4].pos.y - tipBefore.y) / step};
}

}  // namespace

TEST(FeatherWand, EveryStepMatchesThePinVerletAndThreeConstraintPasses)
{
    // Hanging still, jerked sideways and up, then left to swing out.
    // Each step starts the worked-out step from the rope as the game left it.
    FeatherWand wand = wandHangingFrom({300.0f, 100.0f});
    // 240 steps, or 4 s. The anchor moves 150 px right over steps 30 to 44, then 30 px up over
    // steps 45 to 49, then holds still.
    for (int step = 0; step < 240; ++step) {
        if (step >= 30 && step < 45) wand.anchor.x += 10.0f;
        if (step >= 45 && step < 50) wand.anchor.y -= 6.0f;
        // The copy is taken after the anchor moves and before the game's step. Each step is
        // therefore judged on its own, and small float differences cannot build up over the run.
        FeatherWand expected = wand;
        stepFeatherWand(wand);
        referenceRopeStep(expected);
        for (int k = 0; k < ropePointCount; ++k) {
            ASSERT_NEAR(wand.points[k].pos.x, expected.points[k].pos.x, 1e-4f) << "step " << step << ", point " << k;
            ASSERT_NEAR(wand.points[k].pos.y, expected.points[k].pos.y, 1e-4f) << "step " << step << ", point " << k;
        }
        // The velocity tolerance is wider because velocity is position error times 60: 1e-4 px
        // becomes 0.006 px/s.
        ASSERT_NEAR(wand.tipVelocity.x, expected.tipVelocity.x, 0.01f) << "step " << step;
        ASSERT_NEAR(wand.tipVelocity.y, expected.tipVelocity.y, 0.01f) << "step " << step;
    }
}

TEST(FeatherWand, StraightRopeHeldStillStaysStraight)
{
    FeatherWand wand = wandHangingFrom({300.0f, 100.0f});
    // Ten seconds of hanging still.
    for (int step = 0; step < 600; ++step) stepFeatherWand(wand);

    // Three passes leave the stretch of gravity a little uncorrected: the rope
    // settles a fraction of a pixel longer than 4 x 18.
    for (int k = 1; k < ropePointCount; ++k) {
        const float link = distance(wand.points[k - 1].pos, wand.points[k].pos);
        EXPECT_GE(link, 17.999f) << "link " << k;
        EXPECT_LT(link, 18.2f) << "link " << k;
        // Gravity is purely vertical, so exact equality on x holds only if no step adds any
        // sideways movement.
        EXPECT_EQ(wand.points[k].pos.x, 300.0f) << "point " << k;
    }
    // Four links of 18 px put the tip 72 px below the anchor.
    EXPECT_NEAR(wand.points[4].pos.y - 100.0f, 72.0f, 0.5f);
    EXPECT_EQ(wand.points[0].pos.x, 300.0f);
    EXPECT_EQ(wand.points[0].pos.y, 100.0f);
    EXPECT_NEAR(wand.tipVelocity.x, 0.0f, 1e-3f);
    EXPECT_NEAR(wand.tipVelocity.y, 0.0f, 1e-3f);
}

TEST(FeatherWand, QuickSidewaysMoveMakesTheTipLagThenTheSwingDiesOut)
{
    FeatherWand wand = wandHangingFrom({300.0f, 100.0f});
    // Two seconds for the rope to settle before the jerk.
    for (int step = 0; step < 120; ++step) stepFeatherWand(wand);

    // 10 px per step to the right for a quarter second.
    for (int step = 0; step < 15; ++step) {
        wand.anchor.x += 10.0f;
        stepFeatherWand(wand);
        // The rope trails the moving anchor, so the tip stays left of it for as long as the anchor
        // moves.
        EXPECT_LT(wand.points[4].pos.x, wand.anchor.x) << "step " << step;
    }
    EXPECT_GT(wand.tipVelocity.x, 25.0f);   // fast enough for a cat to notice

    float largestLateSwing = 0.0f;
    for (int step = 0; step < 1200; ++step) {
        stepFeatherWand(wand);
        // The anchor ends at 300 + 15 × 10 = 450. The late swing is measured from 450 over the
        // last 100 of the 1200 steps.
        if (step >= 1100) largestLateSwing = std::fmax(largestLateSwing, std::fabs(wand.points[4].pos.x - 450.0f));
    }
    // After 20 s the 0.95 damping must have shrunk the swing to under half a pixel.
    EXPECT_LT(largestLateSwing, 0.5f);
    EXPECT_LT(std::hypot(wand.tipVelocity.x, wand.tipVelocity.y), 1.0f);
}

TEST(FeatherWand, InactiveWandIsLeftAsItIs)
{
    FeatherWand wand = wandHangingFrom({300.0f, 100.0f});
    wand.points[4].pos = {350.0f, 160.0f};
    wand.tipVelocity = {40.0f, -5.0f};
    wand.anchor = {900.0f, 300.0f};
    // The anchor is moved far away and the tip and its velocity are set to odd values, so any step
    // that ran would change something.
    wand.active = false;
    const FeatherWand before = wand;

    for (int step = 0; step < 30; ++step) stepFeatherWand(wand);

    for (int k = 0; k < ropePointCount; ++k) {
        EXPECT_EQ(wand.points[k].pos.x, before.points[k].pos.x);
        EXPECT_EQ(wand.points[k].pos.y, before.points[k].pos.y);
        EXPECT_EQ(wand.points[k].prev.y, before.points[k].prev.y);
    }
    EXPECT_EQ(wand.tipVelocity.x, 40.0f);
    EXPECT_EQ(wand.tipVelocity.y, -5.0f);
}

TEST(Ball, DropBouncesLowerEachTimeUntilItRolls)
{
    // From rest 200 px above the resting height: 45 steps of 12 px/s reach the
    // floor at 540 px/s, and 0.62 of that, 334.8, leaves the floor. The apex of a
    // rise at v in 1/60 s steps is v^2 / 1440 - v / 120.
    struct Bounce {
        float upSpeed;
        float apex;
    };
    const Bounce expected[] = {
        {334.8f, 75.06f}, {201.62f, 26.57f}, {120.51f, 9.09f}, {74.08f, 3.21f}, {43.35f, 0.97f},
    };

    // Starts from rest 200 px above the resting height of 457 on the default floor.
    Ball ball = ballAt(640.0f, 457.0f - 200.0f, {0.0f, 0.0f}, BallState::flying);
    const float restY = ball.floorY - ball.radius;
    int bounce = 0;
    int steps = 0;
    float highest = restY;
    // The 1000-step cap stops a ball that never settles from hanging the test.
    while (ball.state == BallState::flying && steps < 1000) {
        // Read before the step, because the step adds 720/60 = 12 px/s of gravity before the
        // landing: a ball falling at 528 px/s lands at 540.
        const float impactSpeed = ball.vel.y + 12.0f;
        const bool falling = ball.vel.y > 0.0f;
        stepBall(ball);
        ++steps;
        // A bounce shows as falling before the step and rising after it.
        if (falling && ball.vel.y < 0.0f) {
            ASSERT_LT(bounce, 5) << "bounced once too often";
            // The first bounce follows the drop rather than a rise, so apexes are checked from the
            // second bounce on, each one for the rise that just ended.
            if (bounce > 0) {
                EXPECT_NEAR(restY - highest, expected[bounce - 1].apex, 0.05f) << "apex " << bounce;
            }
            EXPECT_NEAR(-ball.vel.y, expected[bounce].upSpeed, 0.01f) << "bounce " << bounce + 1;
            EXPECT_NEAR(-ball.vel.y, 0.62f * impactSpeed, 0.01f) << "bounce " << bounce + 1;
            // A landing puts the ball exactly at its resting height.
            EXPECT_EQ(ball.pos.y, restY);
            highest = restY;
            ++bounce;
        }
        // Smaller y is higher, so the minimum y since the last bounce is the apex.
        highest = std::fmin(highest, ball.pos.y);
    }
    EXPECT_EQ(bounce, 5);
    // The fifth rise has no bounce after it, so its apex is checked once the loop ends.
    EXPECT_NEAR(restY - highest, expected[4].apex, 0.05f);
    // The sixth landing leaves under 40 px/s upward: it rolls.
    EXPECT_EQ(ball.state, BallState::rolling);
    EXPECT_EQ(ball.vel.y, 0.0f);
    EXPECT_EQ(ball.pos.y, restY);
    EXPECT_EQ(ball.pos.x, 640.0f);
}

TEST(Ball, BounceKeepsPartOfTheHorizontalSpeed)
{
    // The ball starts one pixel above rest, falling at 300 px/s. Gravity makes that 312, and the
    // 5.2 px move lands it in this step. The bounce keeps 0.78 of vx, so 100 becomes 78.
    Ball ball = ballAt(500.0f, 456.0f, {100.0f, 300.0f}, BallState::flying);
    stepBall(ball);
    EXPECT_FLOAT_EQ(ball.vel.x, 78.0f);
    EXPECT_FLOAT_EQ(ball.vel.y, -0.62f * 312.0f);
    EXPECT_EQ(ball.state, BallState::flying);
}

TEST(Ball, RollComesToRestInItsFortyNinthStep)
{
    struct Case {
        float speed;
        int stepsToRest;
    };
    // 100 x 0.94^48 = 5.1 is still rolling, 100 x 0.94^49 = 4.8 is not.
    const Case cases[] = {{100.0f, 49}, {-100.0f, 49}, {5.0f, 1}, {4.9f, 1}, {20.0f, 23}};
    for (const Case& c : cases) {
        Ball ball = ballAt(640.0f, 457.0f, {c.speed, 0.0f}, BallState::rolling);
        int steps = 0;
        // The 500 cap ends the loop if the ball never comes to rest.
        while (ball.state == BallState::rolling && steps < 500) {
            stepBall(ball);
            ++steps;
            EXPECT_EQ(ball.pos.y, ball.floorY - ball.radius);
        }
        EXPECT_EQ(steps, c.stepsToRest) << "speed " << c.speed;
        EXPECT_EQ(ball.state, BallState::resting);
        EXPECT_EQ(ball.vel.x, 0.0f);
        EXPECT_EQ(ball.vel.y, 0.0f);
    }
}

TEST(Ball, RollCoversTheSumOfItsShrinkingSteps)
{
    // 100/60 x (1 - 0.94^49) / 0.06 px.
    Ball ball = ballAt(640.0f, 457.0f, {100.0f, 0.0f}, BallState::rolling);
    while (ball.state == BallState::rolling) stepBall(ball);
    // That series sums 100/60 × 0.94^k for k from 0 to 48: 1.667 × (1 − 0.048) / 0.06 ≈ 26.44 px.
    EXPECT_NEAR(ball.pos.x - 640.0f, 26.44f, 0.01f);
}

TEST(Ball, DroppedFetchedBallComesToRestWithNoSpeedLeft)
{
    // A cat drops the ball rolling at (20, -30); nothing but the rest clears the -30.
    Ball ball = ballAt(640.0f, 457.0f, {20.0f, -30.0f}, BallState::rolling);
    // One second is well past the 23 steps that 20 px/s needs to fall under 5.
    for (int step = 0; step < 60; ++step) stepBall(ball);
    EXPECT_EQ(ball.state, BallState::resting);
    EXPECT_EQ(ball.vel.x, 0.0f);
    EXPECT_EQ(ball.vel.y, 0.0f);
    EXPECT_EQ(ball.pos.y, ball.floorY - ball.radius);
}

TEST(Ball, ABounceUnderFortyRollsAndARollUnderFiveRests)
{
    struct Case {
        const char* what;
        BallState state;
        Vec2 vel;   // before this step
        BallState after;
    };
    // Falling 1 px above its resting height, the ball gains 12 px/s and lands in this
    // step; 0.62 of its speed then goes upward. Rolling keeps 0.94 of its speed.
    const Case cases[] = {
        {"a bounce up at 40.3 px/s flies on", BallState::flying, {0.0f, 40.3f / 0.62f - 12.0f}, BallState::flying},
        {"a bounce up at 39.9 px/s rolls", BallState::flying, {0.0f, 39.9f / 0.62f - 12.0f}, BallState::rolling},
        // This falling speed leaves exactly 40 px/s upward after the bounce, which is not under 40.
        {"a bounce up at exactly 40 px/s flies on", BallState::flying, {0.0f, 52.5161247f}, BallState::flying},
        {"a roll slowed to 5.05 px/s rolls on", BallState::rolling, {5.05f / 0.94f, 0.0f}, BallState::rolling},
        {"a roll slowed to 4.98 px/s rests", BallState::rolling, {4.98f / 0.94f, 0.0f}, BallState::resting},
        // Gravity brings its rising speed to 0 just as it reaches its resting height: it lands.
        {"reaching the floor exactly, at rest", BallState::flying, {0.0f, -720.0f / 60.0f}, BallState::rolling},
    };
    for (const Case& c : cases) {
        // Rising balls start at the resting height, so gravity can bring them back down onto it.
        // The others start 1 px above, and at these speeds they move over 1 px and land in this
        // step.
        const float above = c.vel.y < 0.0f ? 0.0f : 1.0f;
        // 720 × 0.65 − 11 is the resting height, 457, on the default floor.
        Ball ball = ballAt(640.0f, 720.0f * 0.65f - 11.0f - above, c.vel, c.state);
        stepBall(ball);
        EXPECT_EQ(ball.state, c.after) << c.what;
    }
}

TEST(Ball, WallsPutTheBallBackAndRebound)
{
    struct Case {
        const char* name;
        Vec2 pos;
        Vec2 vel;
        BallState state;
        float wallX;
        float reboundVx;
    };
    // Walls stand at x 11 and 1280 − 11 = 1269 for radius 11. A flying ball at x 12 moves 300/60 =
    // 5 px to reach 7, is put back at 11, and rebounds at 0.7 of its speed, which is 210.
    const Case cases[] = {
        {"flying into the left wall", {12.0f, 300.0f}, {-300.0f, 0.0f}, BallState::flying, 11.0f, 210.0f},
        {"flying into the right wall", {1265.0f, 300.0f}, {300.0f, 0.0f}, BallState::flying, 1269.0f, -210.0f},
        // The roll loses 6 % before the wall: 600 x 0.94 = 564.
        {"rolling into the right wall", {1265.0f, 457.0f}, {600.0f, 0.0f}, BallState::rolling, 1269.0f, -394.8f},
        {"rolling into the left wall", {15.0f, 457.0f}, {-600.0f, 0.0f}, BallState::rolling, 11.0f, 394.8f},
        {"touching the left wall", {11.0f, 457.0f}, {-50.0f, 0.0f}, BallState::rolling, 11.0f, 32.9f},
    };
    // The last case is already touching the wall, and shows the rolling damping applied before the
    // rebound: 50 × 0.94 × 0.7 = 32.9.
    for (const Case& c : cases) {
        Ball ball = ballAt(c.pos.x, c.pos.y, c.vel, c.state);
        stepBall(ball);
        EXPECT_EQ(ball.pos.x, c.wallX) << c.name;
        EXPECT_FLOAT_EQ(ball.vel.x, c.reboundVx) << c.name;
    }
}

TEST(Ball, BallAwayFromTheWallsKeepsItsSpeed)
{
    Ball ball = ballAt(640.0f, 300.0f, {-300.0f, 0.0f}, BallState::flying);
    stepBall(ball);
    // 640 − 300/60 = 635. A flying ball keeps its vx while in the air.
    EXPECT_EQ(ball.pos.x, 635.0f);
    EXPECT_EQ(ball.vel.x, -300.0f);
}

TEST(Ball, RestingAndCarriedBallsNeverMove)
{
    const BallState states[] = {BallState::resting, BallState::carried};
    for (BallState state : states) {
        // x 5 is past the left wall and y 200 is in the air, so any wall or gravity handling that
        // ran would move the ball.
        Ball ball = ballAt(5.0f, 200.0f, {500.0f, -400.0f}, state);
        for (int step = 0; step < 120; ++step) stepBall(ball);
        EXPECT_EQ(ball.pos.x, 5.0f);
        EXPECT_EQ(ball.pos.y, 200.0f);
        EXPECT_EQ(ball.vel.x, 500.0f);
        EXPECT_EQ(ball.vel.y, -400.0f);
        EXPECT_EQ(ball.state, state);
    }
}

TEST(Ball, ResetPutsItAtRestInTheMiddleOfTheNewFloor)
{
    Ball ball = ballAt(90.0f, 120.0f, {300.0f, -200.0f}, BallState::carried);
    ball.radius = 14.0f;
    ball.rightWall = 1000.0f;
    // Reset onto a 1280-wide canvas: x goes to the middle, 640, while radius and rightWall keep
    // their old values.
    resetBallOnGround(ball, 1280.0f, 446.39999f);
    EXPECT_EQ(ball.pos.x, 640.0f);
    EXPECT_EQ(ball.floorY, 446.39999f);
    EXPECT_EQ(ball.pos.y, 446.39999f - 14.0f);
    EXPECT_EQ(ball.vel.x, 0.0f);
    EXPECT_EQ(ball.vel.y, 0.0f);
    EXPECT_EQ(ball.state, BallState::resting);
    EXPECT_EQ(ball.radius, 14.0f);
    EXPECT_EQ(ball.rightWall, 1000.0f);
    EXPECT_EQ(ball.gravity, 720.0f);
}

TEST(LaserPointer, SpeedOverTheLastStep)
{
    struct Case {
        const char* name;
        bool active;
        Vec2 move;
        float speed;
    };
    const Case cases[] = {
        {"still dot", true, {0.0f, 0.0f}, 0.0f},
        {"one pixel per step", true, {1.0f, 0.0f}, 60.0f},
        {"a 3-4-5 step", true, {-3.0f, 4.0f}, 300.0f},
        {"switched off while moving", false, {30.0f, 0.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        LaserPointer laser;
        laser.active = c.active;
        // prevDot starts at dot and speed starts at a stale 123. The first step's speed must come
        // only from the move, and the 123 must be overwritten, even when the pointer is off.
        laser.dot = laser.prevDot = {400.0f, 300.0f};
        laser.speed = 123.0f;
        // Three steps check that prevDot is carried forward. Each speed is one step's move times
        // 60, so the 3-4-5 move gives 5 × 60 = 300.
        for (int step = 0; step < 3; ++step) {
            laser.dot.x += c.move.x;
            laser.dot.y += c.move.y;
            stepLaserPointer(laser);
            EXPECT_FLOAT_EQ(laser.speed, c.speed) << c.name << ", step " << step;
        }
        // An active pointer ends each step with prevDot caught up to the dot.
        if (c.active) {
            EXPECT_EQ(laser.prevDot.x, laser.dot.x) << c.name;
        }
    }
}

// A ground line, the pointer's position, and where laserDotFor is expected to put the dot.
struct LaserCase {
    float groundY;
    Vec2 pointer;
    Vec2 dot;
};

TEST(LaserDot, TheDotKeepsToTheBandAroundTheGroundLine)
{
    // With the ground at 468 the dot is held to x 20 to 1260 and y 348 to 508, which is 120 px
    // above to 40 px below the ground line. With the ground at 100 the top is held at 40 instead
    // of −20.
    const LaserCase cases[] = {
        {468.0f, {640.0f, 400.0f}, {640.0f, 400.0f}},  {468.0f, {5.0f, 100.0f}, {20.0f, 348.0f}},
        {468.0f, {1275.0f, 600.0f}, {1260.0f, 508.0f}}, {468.0f, {20.0f, 348.0f}, {20.0f, 348.0f}},
        {100.0f, {640.0f, 0.0f}, {640.0f, 40.0f}},     {100.0f, {640.0f, 300.0f}, {640.0f, 140.0f}},
    };
    for (const LaserCase& c : cases) {
        World world;
        world.groundY = c.groundY;
        const Vec2 dot = laserDotFor(world, c.pointer);
        EXPECT_FLOAT_EQ(dot.x, c.dot.x) << c.pointer.x << ", " << c.pointer.y;
        EXPECT_FLOAT_EQ(dot.y, c.dot.y) << c.pointer.x << ", " << c.pointer.y;
    }
}

