#pragma once
// Turning the World into a fresh scene of one location, with its two roster cats.

#include "world/world.h"

// A constant roster entry: who lives at a location.
struct CatProfile {
    const char* name;
    Coat coat;
    Personality personality;
};

void setupLocation(World& world, Location location);
