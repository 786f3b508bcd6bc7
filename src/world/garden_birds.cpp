// The garden's flock of three birds: perching, foraging, flying and fleeing.

#include "world/garden_birds.h"

#include <algorithm>
#include <cmath>

#include "world/world.h"

static constexpr float flyingSpeed = 130.0f;
static constexpr float fleeingSpeed = 240.0f;
static constexpr float flyingWingStep = 0.23333334f;
static constexpr float fleeingWingStep = 0.4f;
// A flight this close to its target lands.
static constexpr float landingDistance = 8.0f;
// Landings above this height (from the top of the canvas) perch; lower ones forage.
static constexpr float perchingHeight = 200.0f;
static constexpr float flightDuration = 4.5f;
static constexpr float fleeDuration = 3.0f;
static constexpr float forageTickSeconds = 0.6f;
// How close a cat may come to a foraging bird: wary of a hunter, relaxed otherwise.
static constexpr float huntingScareRadius = 130.0f;
static constexpr float calmScareRadius = 85.0f;
// Where a bird flies when it leaves the lawn with no tree to go to.
static constexpr float skyFallbackY = 90.0f;

static constexpr int treePerchCount = 4;
static constexpr int fountainPerchCount = 3;

// An index below n from one 64-bit draw: the high word of draw x n, so that for
// n = 4 it is the draw's top two bits.
static int drawIndexBelow(Rng& rng, uint64_t n)
{
    const uint64_t draw = drawU64(rng);
    const uint64_t low = (draw & 0xFFFFFFFFull) * n;
    const uint64_t high = (draw >> 32) * n + (low >> 32);
    return static_cast<int>(high >> 32);
}

// The tree perch with the given index: the branch tip and three spots in the crown.
static Vec2 treePerch(const GardenTree& tree, int index)
{
    const Vec2 perches[treePerchCount] = {
        {tree.branch.x + 16.0f, tree.branch.y - 8.0f},
        {tree.x - 24.0f, tree.y - 140.0f},
        {tree.x + 36.0f, tree.y - 128.0f},
        {tree.x + 10.0f, tree.y - 164.0f},
    };
    return perches[index];
}

// The fountain perch with the given index: either rim, or the top of the spout.
static Vec2 fountainPerch(const Fountain& fountain, int index)
{
    const Vec2 perches[fountainPerchCount] = {
        {fountain.x - 36.0f, fountain.y - 24.0f},
        {fountain.x + 36.0f, fountain.y - 24.0f},
        {fountain.x, fountain.y - 52.0f},
    };
    return perches[index];
}

// A bird sitting still at a spot in the tree, facing the given way.
static Bird perchedBirdAt(Vec2 spot, int32_t facing)
{
    Bird bird;
    bird.x = bird.targetX = spot.x;
    bird.y = bird.targetY = spot.y;
    bird.facing = facing;
    bird.state = BirdState::perched;
    bird.stateDuration = 5.0f;
    return bird;
}

void placeGardenBirds(World& world, uint64_t flockSeed)
{
    BirdFlock& flock = world.birds;
    flock.rng = seededRng(flockSeed);
    flock.count = birdCapacity;
    flock.birds[0] = perchedBirdAt(treePerch(world.tree, 0), -1);
    flock.birds[1] = perchedBirdAt(treePerch(world.tree, 1), 1);
    flock.birds[2] = perchedBirdAt(treePerch(world.tree, 2), -1);
    flock.present = true;
}

// Ends a flight on its target, perching up high and foraging near the ground.
static void landBird(Bird& bird, Rng& rng)
{
    bird.x = bird.targetX;
    bird.y = bird.targetY;
    bird.wingPhase = 0.0f;
    bird.stateTimer = 0.0f;
    if (bird.targetY < perchingHeight) {
        bird.state = BirdState::perched;
        bird.stateDuration = 4.0f + 5.0f * drawUniform(rng);
    } else {
        bird.state = BirdState::foraging;
        bird.stateDuration = 3.5f + 4.0f * drawUniform(rng);
    }
}

// One step of a flight or a flee toward its target.
static void flyBird(Bird& bird, Rng& rng)
{
    const bool fleeing = bird.state == BirdState::fleeing;
    bird.wingPhase += fleeing ? fleeingWingStep : flyingWingStep;
    const float dx = bird.targetX - bird.x;
    const float dy = bird.targetY - bird.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length < landingDistance || bird.stateTimer >= bird.stateDuration) {
        landBird(bird, rng);
        return;
    }
    const float move = std::min(length, (fleeing ? fleeingSpeed : flyingSpeed) / worldStepsPerSecond);
    bird.x += dx / length * move;
    bird.y += dy / length * move;
    bird.facing = dx >= 0.0f ? 1 : -1;
}

// Pecking about on the ground: every 0.6 s a new head position and maybe a hop.
static void forageBird(Bird& bird, Rng& rng)
{
    bird.wingPhase = 0.0f;
    bird.tickTimer += worldStepSeconds;
    if (bird.tickTimer <= forageTickSeconds) return;
    bird.tickTimer = 0.0f;
    bird.headDown = drawUniform(rng) < 0.65f;
    if (drawUniform(rng) < 0.25f) bird.x += 6.0f * static_cast<float>(bird.facing);
}

// Starts a flight to the given point.
static void takeOff(Bird& bird, Vec2 target)
{
    bird.targetX = target.x;
    bird.targetY = target.y;
    bird.facing = bird.targetX >= bird.x ? 1 : -1;
    bird.state = BirdState::flying;
    bird.stateTimer = 0.0f;
    bird.stateDuration = flightDuration;
}

// When a perch or a forage is over: where to fly next. A perched bird with
// nowhere to go stays and decides again in the next step.
static void chooseFlight(World& world, Bird& bird)
{
    Rng& rng = world.birds.rng;
    const float r = drawUniform(rng);
    if (bird.state == BirdState::foraging) {
        if (world.tree.present) {
            takeOff(bird, treePerch(world.tree, drawIndexBelow(rng, treePerchCount)));
        } else {
            takeOff(bird, {bird.x + 120.0f * drawUniform(rng) - 60.0f, skyFallbackY});
        }
        return;
    }
    if (r < 0.45f) {
        const float lawnX = bird.x + 260.0f * drawUniform(rng) - 130.0f;
        takeOff(bird, {std::clamp(lawnX, 80.0f, world.canvasWidth - 80.0f), world.groundY - 4.0f});
    } else if (r < 0.7f && world.fountain.present) {
        takeOff(bird, fountainPerch(world.fountain, drawIndexBelow(rng, fountainPerchCount)));
    } else if (world.tree.present) {
        takeOff(bird, treePerch(world.tree, drawIndexBelow(rng, treePerchCount)));
    }
}

// One step of one bird: its state's work, then a new flight when its time is up.
static void stepBird(World& world, Bird& bird)
{
    Rng& rng = world.birds.rng;
    bird.stateTimer += worldStepSeconds;
    switch (bird.state) {
    case BirdState::perched:
        bird.wingPhase = 0.0f;
        bird.headDown = false;
        if (drawUniform(rng) < 0.01f) bird.facing = -bird.facing;
        break;
    case BirdState::flying:
    case BirdState::fleeing:
        flyBird(bird, rng);
        break;
    case BirdState::foraging:
        forageBird(bird, rng);
        break;
    }
    const bool resting = bird.state == BirdState::perched || bird.state == BirdState::foraging;
    if (resting && bird.stateTimer >= bird.stateDuration) chooseFlight(world, bird);
}

// Each cat that comes too close to a foraging bird scares it, and with it every
// other bird still foraging.
static void scareBirdsFromCats(World& world)
{
    BirdFlock& flock = world.birds;
    const uint64_t birdCount = std::min<uint64_t>(flock.count, birdCapacity);
    const uint64_t catCount = std::min<uint64_t>(world.catCount, catCapacity);
    for (uint64_t c = 0; c < catCount; ++c) {
        const Cat& cat = world.cats[c];
        const bool hunting = cat.state == CatState::stalking || cat.state == CatState::pouncing;
        const float radius = hunting ? huntingScareRadius : calmScareRadius;
        bool scared = false;
        for (uint64_t b = 0; b < birdCount; ++b) {
            Bird& bird = flock.birds[b];
            if (bird.state != BirdState::foraging) continue;
            if (distanceBetween(bird.x, bird.y, cat.x, cat.y) >= radius) continue;
            scareBird(bird, cat.x, flock.rng);
            scared = true;
        }
        if (!scared) continue;
        for (uint64_t b = 0; b < birdCount; ++b) {
            if (flock.birds[b].state == BirdState::foraging) scareBird(flock.birds[b], cat.x, flock.rng);
        }
    }
}

void stepBirdFlock(World& world)
{
    if (!world.birds.present) return;
    const uint64_t birdCount = std::min<uint64_t>(world.birds.count, birdCapacity);
    for (uint64_t b = 0; b < birdCount; ++b) stepBird(world, world.birds.birds[b]);
    scareBirdsFromCats(world);
}

void scareBird(Bird& bird, float threatX, Rng& rng)
{
    if (bird.state == BirdState::fleeing) return;
    const float distance = 120.0f + 80.0f * drawUniform(rng);
    bird.targetX = threatX <= bird.x ? bird.x + distance : bird.x - distance;
    bird.targetY = 60.0f + 40.0f * drawUniform(rng);
    bird.facing = bird.targetX >= bird.x ? 1 : -1;
    bird.state = BirdState::fleeing;
    bird.stateTimer = 0.0f;
    bird.stateDuration = fleeDuration;
}
