#pragma once
// The location's props: people, shelter, tree, fountain, birds, leaf pile and train.

#include <cstdint>

#include "world/world.h"

// `now` is the frame's reading of the system clock, for a season that follows it.
void drawLocationProps(const World& world, int64_t now);
