#pragma once
// The work of each cat state in one step, and what happens when a state's time is up.

#include "world/world.h"

// The work of the cat's current state; returns true when it ends the cat's step.
bool workState(World& world, Cat& cat);

// What happens when the current state's time is up: meals end, pounces land,
// fetched balls are dropped, or the cat chooses what to do next.
void endState(World& world, Cat& cat);
