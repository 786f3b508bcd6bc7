#pragma once
// The lab the cat tests run in: one cat alone at a location without props, and
// ways to read how many draws a rule took from the world's generator.

#include "world/location_setup.h"
#include "world/rng.h"
#include "world/world.h"

// One cat alone at a location without props, with round factors: reaches of
// 85 (ball), 75 (wand) and 90 (laser), 80 px/s walking, appetite and trust 1.
inline World labWorld()
{
    World world;
    world.seasonSetting = SeasonSetting::summer;
    setupLocation(world, Location::harbor);
    world.catCount = 1;
    Cat& cat = world.cats[0];
    cat.x = 400.0f;
    cat.targetX = 400.0f;
    cat.playfulnessFactor = 1.0f;
    cat.appetiteFactor = 1.0f;
    cat.sociabilityFactor = 1.0f;
    cat.walkSpeed = 80.0f;
    return world;
}

// A generator whose first uniform draw satisfies `wanted`.
template <typename Wanted>
Rng rngWhoseFirstDraw(Wanted wanted)
{
    for (uint64_t seed = 1;; ++seed) {
        const Rng rng = seededRng(seed);
        Rng probe = rng;
        if (wanted(drawUniform(probe))) return rng;
    }
}

// How many uniform draws took `before` to `after` (up to a small limit).
inline int drawsBetween(Rng before, const Rng& after)
{
    for (int n = 0; n < 8; ++n) {
        bool same = true;
        for (int k = 0; k < 4; ++k) same = same && before.state[k] == after.state[k];
        if (same) return n;
        drawUniform(before);
    }
    return -1;
}
