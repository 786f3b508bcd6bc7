// The player's three toys: the ball, the feather wand and the laser pointer.

#include "world/toys.h"

#include <algorithm>
#include <cmath>

#include "world/world.h"

// Below this a rope link is too short to have a direction worth correcting.
static constexpr float ropeLinkMinLength = 0.0001f;
static constexpr int ropeConstraintPasses = 3;
// A bounce that leaves less upward speed than this turns into a roll.
static constexpr float ballRollSpeed = 40.0f;
// A roll slower than this comes to rest.
static constexpr float ballRestSpeed = 5.0f;
// Share of the horizontal speed kept, reversed, when the ball meets a wall.
static constexpr float ballWallRebound = -0.7f;

// Length of a pair of floats.
static float lengthOf(float x, float y)
{
    return std::sqrt(x * x + y * y);
}

void resetBallOnGround(Ball& ball, float canvasWidth, float groundY)
{
    ball.pos.x = 0.5f * canvasWidth;
    ball.floorY = groundY;
    ball.pos.y = ball.floorY - ball.radius;
    ball.vel = {0.0f, 0.0f};
    ball.state = BallState::resting;
}

// Verlet step of the free points: keep a damped share of the implied velocity, add gravity.
static void integrateRope(FeatherWand& wand)
{
    const float g = wand.gravity * worldStepSeconds * worldStepSeconds;
    for (int k = 1; k < ropePointCount; ++k) {
        RopePoint& point = wand.points[k];
        const Vec2 old = point.pos;
        point.pos.x = old.x + (old.x - point.prev.x) * wand.damping;
        point.pos.y = old.y + (old.y - point.prev.y) * wand.damping + g;
        point.prev = old;
    }
}

// One pass over the links from the anchor down; the pinned point never moves.
static void constrainRope(FeatherWand& wand)
{
    for (int k = 1; k < ropePointCount; ++k) {
        Vec2& nearer = wand.points[k - 1].pos;
        Vec2& farther = wand.points[k].pos;
        const float dx = farther.x - nearer.x;
        const float dy = farther.y - nearer.y;
        const float length = lengthOf(dx, dy);
        if (length <= ropeLinkMinLength) continue;
        const float stretch = length - wand.segmentLength;
        if (k == 1) {
            farther.x -= dx * stretch / length;
            farther.y -= dy * stretch / length;
        } else {
            const float qx = dx * stretch / length * 0.5f;
            const float qy = dy * stretch / length * 0.5f;
            nearer.x += qx;
            nearer.y += qy;
            farther.x -= qx;
            farther.y -= qy;
        }
    }
}

void stepFeatherWand(FeatherWand& wand)
{
    if (!wand.active) return;
    const Vec2 tipBefore = wand.points[ropePointCount - 1].pos;
    wand.points[0].prev = wand.points[0].pos;
    wand.points[0].pos = wand.anchor;
    integrateRope(wand);
    for (int pass = 0; pass < ropeConstraintPasses; ++pass) constrainRope(wand);
    const Vec2 tip = wand.points[ropePointCount - 1].pos;
    wand.tipVelocity = {(tip.x - tipBefore.x) / worldStepSeconds, (tip.y - tipBefore.y) / worldStepSeconds};
}

// Falling under gravity until a bounce too weak to lift it again.
static void stepFlyingBall(Ball& ball)
{
    ball.vel.y += ball.gravity * worldStepSeconds;
    ball.pos.x += ball.vel.x * worldStepSeconds;
    ball.pos.y += ball.vel.y * worldStepSeconds;
    const float restY = ball.floorY - ball.radius;
    if (ball.pos.y < restY) return;
    ball.pos.y = restY;
    ball.vel = {ball.vel.x * ball.bounceFriction, -ball.vel.y * ball.bounce};
    if (std::fabs(ball.vel.y) < ballRollSpeed) {
        ball.vel.y = 0.0f;
        ball.state = BallState::rolling;
    }
}

// Rolling along the floor, losing speed every step until it lies still.
static void stepRollingBall(Ball& ball)
{
    ball.pos.x += ball.vel.x * worldStepSeconds;
    ball.vel.x *= ball.rollFriction;
    ball.pos.y = ball.floorY - ball.radius;
    if (std::fabs(ball.vel.x) < ballRestSpeed) {
        // A ball at rest has no speed left at all: a dropped ball's upward nudge
        // would otherwise keep it looking like a moving toy to the cats.
        ball.vel = {0.0f, 0.0f};
        ball.state = BallState::resting;
    }
}

// Keeps the ball between the left edge and the right wall, rebounding off either.
static void bounceBallOffWalls(Ball& ball)
{
    if (ball.pos.x <= ball.radius) {
        ball.pos.x = ball.radius;
    } else if (ball.pos.x >= ball.rightWall - ball.radius) {
        ball.pos.x = ball.rightWall - ball.radius;
    } else {
        return;
    }
    ball.vel.x *= ballWallRebound;
}

void stepBall(Ball& ball)
{
    if (ball.state == BallState::flying) {
        stepFlyingBall(ball);
    } else if (ball.state == BallState::rolling) {
        stepRollingBall(ball);
    } else {
        return;
    }
    bounceBallOffWalls(ball);
}

void stepLaserPointer(LaserPointer& laser)
{
    if (!laser.active) {
        laser.speed = 0.0f;
        return;
    }
    laser.speed = lengthOf(laser.dot.x - laser.prevDot.x, laser.dot.y - laser.prevDot.y) / worldStepSeconds;
    laser.prevDot = laser.dot;
}

void wakeFeatherWand(FeatherWand& wand, Vec2 pointer)
{
    if (wand.active) return;
    wand.active = true;
    for (int i = 0; i < ropePointCount; ++i) {
        const Vec2 pos = {pointer.x, pointer.y + static_cast<float>(i) * wand.segmentLength};
        wand.points[i].pos = pos;
        wand.points[i].prev = pos;
    }
}

void holdFeatherWand(FeatherWand& wand, Vec2 pointer)
{
    wakeFeatherWand(wand, pointer);
    wand.anchor = pointer;
}

void throwBall(Ball& ball, Vec2 from, Vec2 to)
{
    ball.pos = {from.x, std::min(from.y, ball.floorY - ball.radius)};
    ball.vel = {3.5f * (from.x - to.x), 3.5f * (from.y - to.y)};
    ball.state = BallState::flying;
}

Vec2 laserDotFor(const World& world, Vec2 pointer)
{
    return {holdWithin(pointer.x, 20.0f, std::max(world.canvasWidth - 20.0f, 20.0f)),
            holdWithin(pointer.y, std::max(world.groundY - 120.0f, 40.0f), world.groundY + 40.0f)};
}

void pointLaser(LaserPointer& laser, const World& world, Vec2 pointer)
{
    const Vec2 dot = laserDotFor(world, pointer);
    if (!laser.active) {
        laser.active = true;
        laser.prevDot = dot;
    }
    laser.dot = dot;
}

void putAwayToys(World& world, bool wandInHand, bool laserInHand)
{
    if (!wandInHand) world.wand.active = false;
    if (!laserInHand) {
        world.laser.active = false;
        world.laser.speed = 0.0f;
    }
}
