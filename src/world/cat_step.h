#pragma once
// One world step of one cat.

#include "world/world.h"

// Stimuli, needs drift, the work of its state and its timer, in this order.
void stepCat(World& world, Cat& cat);
