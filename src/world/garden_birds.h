#pragma once
// The garden's flock of three birds.

#include <cstdint>

#include "world/rng.h"
#include "world/vec2.h"

enum class BirdState : uint8_t { perched, flying, foraging, fleeing };

struct Bird {
    float x = 0.0f;
    float y = 0.0f;
    float targetX = 0.0f;
    float targetY = 0.0f;
    int32_t facing = 0;
    float stateTimer = 0.0f;
    float stateDuration = 0.0f;
    float wingPhase = 0.0f;   // advances only in flight, for drawing
    float tickTimer = 0.0f;   // seconds since the last foraging tick
    BirdState state = BirdState::perched;
    bool headDown = false;    // pecking at the ground, for drawing
};

inline constexpr int birdCapacity = 3;

// The flock draws from a generator of its own, seeded anew at every garden set-up.
struct BirdFlock {
    uint64_t count = 0;
    Rng rng{};
    Bird birds[birdCapacity];
    bool present = false;
};

struct World;

// The flock, placed by the garden's set-up and seeded from one value the set-up
// drew from the World's generator.
void placeGardenBirds(World& world, uint64_t flockSeed);

// One world step of the flock (when present), ending with the scare check.
void stepBirdFlock(World& world);

// Sends one bird fleeing from a threat at threatX, unless it flees already.
void scareBird(Bird& bird, float threatX, Rng& rng);
