#pragma once
// The player's three toys. They live in the World and keep their state across travel.

#include <cstdint>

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
    Vec2 pos = {640.0f, 720.0f * 0.65f - 11.0f};
    Vec2 vel;
    float radius = 11.0f;
    float floorY = 720.0f * 0.65f;
    float rightWall = 1280.0f;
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
