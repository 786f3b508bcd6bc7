#pragma once
// The player's three toys. They live in the World and keep their state across travel.

#include <cmath>
#include <cstdint>

#include "world/canvas_size.h"
#include "world/vec2.h"

// One point of the wand's rope; its velocity is implicit in pos - prev.
struct RopePoint {
    Vec2 pos;
    Vec2 prev;
};

inline constexpr int ropePointCount = 5;

// A feather wand whose rope swings from the pointer; point 0 is pinned, point 4 is the tip.
struct FeatherWand {
    Vec2 anchor;
    RopePoint points[ropePointCount] = {
        {{0.0f, 0.0f}, {0.0f, 0.0f}},   {{0.0f, 18.0f}, {0.0f, 18.0f}}, {{0.0f, 36.0f}, {0.0f, 36.0f}},
        {{0.0f, 54.0f}, {0.0f, 54.0f}}, {{0.0f, 72.0f}, {0.0f, 72.0f}},
    };
    float segmentLength = 18.0f;
    float gravity = 500.0f;
    float damping = 0.95f;
    Vec2 tipVelocity;
    bool active = false;
};

enum class BallState : uint8_t { resting, flying, rolling, carried };

// The soft ball, thrown by the player, bouncing and rolling on the ground line.
struct Ball {
    Vec2 pos = {canvasWidthPixels / 2.0f, canvasHeightPixels * 0.65f - 11.0f};
    Vec2 vel;
    float radius = 11.0f;
    float floorY = canvasHeightPixels * 0.65f;
    float rightWall = canvasWidthPixels;
    float gravity = 720.0f;
    float bounce = 0.62f;
    float bounceFriction = 0.78f;
    float rollFriction = 0.94f;
    BallState state = BallState::resting;
};

// The laser pointer's dot and how fast it moved over the last step.
struct LaserPointer {
    Vec2 dot;
    Vec2 prevDot;
    float speed = 0.0f;
    bool active = false;
};

// Puts the ball back to rest in the middle of a location's ground line.
void resetBallOnGround(Ball& ball, float canvasWidth, float groundY);

// One world step of each toy. The wand moves only while active.
void stepFeatherWand(FeatherWand& wand);
void stepBall(Ball& ball);
void stepLaserPointer(LaserPointer& laser);

// How fast the ball looks to a cat. A resting or carried ball looks still,
// whatever velocity it was left with (a dropped ball keeps its upward -30).
// Inline, as every cat looks at it every step.
inline float ballSpeedSeenByCats(const Ball& ball)
{
    if (ball.state == BallState::resting || ball.state == BallState::carried) return 0.0f;
    return std::sqrt(ball.vel.x * ball.vel.x + ball.vel.y * ball.vel.y);
}

// Lays the rope straight down from the pointer and switches the wand on, unless it is on already.
void wakeFeatherWand(FeatherWand& wand, Vec2 pointer);

// The wand's rope hangs from the pointer, laid out first if the wand was off.
void holdFeatherWand(FeatherWand& wand, Vec2 pointer);

// A throw dragged from `from` to `to`: the ball leaves from the drag's start (never
// below the floor) at 3.5 times the drag, backwards.
void throwBall(Ball& ball, Vec2 from, Vec2 to);

struct World;

// The pointer held to the laser's band: 20 px inside the sides, and from 120 px
// above the ground line (at least y 40) to 40 px below it.
Vec2 laserDotFor(const World& world, Vec2 pointer);

// Switches the laser on where it was off and puts the dot under the pointer.
void pointLaser(LaserPointer& laser, const World& world, Vec2 pointer);

// Changing tools puts away the toys no longer in hand: the wand goes limp, the laser goes off and still.
void putAwayToys(World& world, bool wandInHand, bool laserInHand);
