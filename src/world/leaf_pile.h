#pragma once
// The garden's autumn leaf pile, which shakes when a cat runs through it.

#include "world/world_enums.h"

struct LeafPile {
    float x = 0.0f;
    float y = 0.0f;
    float radius = 0.0f;
    float shakeTimer = 0.0f;
    float shakeDuration = 0.0f;
    bool shaking = false;
    bool present = false;
};

struct World;

// The garden's set-up heaps the pile at 52 % of the canvas width.
void placeLeafPile(World& world);

// Whether the pile is there in this effective season: only in the garden in
// autumn; only then does it step and show.
bool leafPileInSeason(const LeafPile& pile, SeasonSetting season);

// One step in the effective season: in autumn a shake runs out, and a cat on the move inside it starts the next.
void stepLeafPile(World& world, SeasonSetting season);
