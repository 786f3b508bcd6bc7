#pragma once
// One fixed step of 1/60 s of the whole world.

#include <cstdint>

#include "world/world.h"

// `now` is the system clock in whole seconds, read once for the frame, for a season that follows it.
void stepWorld(World& world, int64_t now);
