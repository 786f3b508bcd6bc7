// What catches a cat's eye: the moving toys and the foraging birds.

#include "world/cat_reactions.h"

#include <algorithm>
#include <cmath>

#include "world/cat_activity.h"

// Below this speed a ball, a wand tip or a laser dot does not catch a cat's eye.
static constexpr float ballNoticeSpeed = 10.0f;
static constexpr float wandNoticeSpeed = 25.0f;
static constexpr float laserNoticeSpeed = 2.0f;
static constexpr float laserSightRange = 450.0f;
static constexpr float birdSightRange = 260.0f;

// Whether the cat takes no notice of toys and birds in its current state.
static bool ignoresStimuli(CatState state)
{
    switch (state) {
    case CatState::eating:
    case CatState::drinking:
    case CatState::relieving:
    case CatState::fetching:
    case CatState::sheltering:
    case CatState::perching:
        return true;
    default:
        return false;
    }
}

// A moving toy point caught the cat's eye: a stalker pounces when it is in
// reach, a pouncer keeps pouncing, any other cat pounces or starts stalking.
static void reactToPlayPoint(Cat& cat, bool inReach)
{
    if (cat.state == CatState::pouncing) return;
    if (inReach) {
        enterCatState(cat, CatState::pouncing, 0.8f);
    } else if (cat.state != CatState::stalking) {
        enterCatState(cat, CatState::stalking, 3.0f);
    }
}

// The ball, when it moves fast enough to be noticed; reach is horizontal only.
static void reactToBall(World& world, Cat& cat)
{
    const Ball& ball = world.ball;
    if (ballSpeedSeenByCats(ball) <= ballNoticeSpeed) return;
    if (cat.state == CatState::batting) return;
    cat.carryingBall = false;
    cat.toy = true;
    cat.playTargetX = ball.pos.x;
    cat.playTargetY = ball.pos.y;
    const float reach = cat.playfulnessFactor * 85.0f;
    reactToPlayPoint(cat, std::fabs(ball.pos.x - cat.x) <= reach);
}

// The feather wand's tip, when the wand is out and the tip swings fast enough.
static void reactToWand(World& world, Cat& cat)
{
    const FeatherWand& wand = world.wand;
    if (!wand.active) return;
    const float tipSpeed = std::sqrt(wand.tipVelocity.x * wand.tipVelocity.x + wand.tipVelocity.y * wand.tipVelocity.y);
    if (tipSpeed < wandNoticeSpeed) return;
    const Vec2 tip = wand.points[ropePointCount - 1].pos;
    cat.playTargetX = tip.x;
    cat.playTargetY = tip.y;
    if (cat.state == CatState::batting) return;
    const float reach = cat.playfulnessFactor * 75.0f;
    reactToPlayPoint(cat, distanceBetween(cat.x, cat.y - 18.0f, tip.x, tip.y) < reach);
}

// The laser dot, when it moves; a dot far away is followed with the eyes only.
static void reactToLaser(World& world, Cat& cat)
{
    const LaserPointer& laser = world.laser;
    if (!laser.active || laser.speed < laserNoticeSpeed) return;
    cat.playTargetX = laser.dot.x;
    cat.playTargetY = laser.dot.y;
    if (cat.state == CatState::batting) return;
    const float dist = distanceBetween(cat.x, cat.y, laser.dot.x, laser.dot.y);
    if (dist > laserSightRange) return;
    const float reach = cat.playfulnessFactor * 90.0f;
    reactToPlayPoint(cat, dist < reach);
}

// The first foraging bird near enough is stalked, the timer starting anew.
static void reactToBirds(World& world, Cat& cat)
{
    const BirdFlock& flock = world.birds;
    if (!flock.present || cat.state == CatState::pouncing) return;
    const uint64_t count = std::min<uint64_t>(flock.count, birdCapacity);
    for (uint64_t i = 0; i < count; ++i) {
        const Bird& bird = flock.birds[i];
        if (bird.state != BirdState::foraging) continue;
        if (distanceBetween(cat.x, cat.y, bird.x, bird.y) >= birdSightRange) continue;
        cat.stalkTargetX = bird.x;
        cat.facing = bird.x > cat.x ? 1 : -1;
        enterCatState(cat, CatState::stalking, 3.5f);
        return;
    }
}

void reactToStimuli(World& world, Cat& cat)
{
    if (ignoresStimuli(cat.state)) return;
    reactToBall(world, cat);
    reactToWand(world, cat);
    reactToLaser(world, cat);
    reactToBirds(world, cat);
}
