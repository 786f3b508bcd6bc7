#pragma once
// One fixed step of 1/60 s of the whole world.

#include <cstdint>

#include "world/moment.h"
#include "world/world.h"

// One step at the frame's moment, whose season the leaf pile, the shelter and the petals or leaves follow.
void stepWorld(World& world, const Moment& moment);
