#pragma once
// What catches a cat's eye: the moving toys and the foraging birds.

#include "world/world.h"

// The ball, the wand, the laser dot and the birds, in this order; each sees the
// state the one before left. Cats busy eating, drinking, relieving themselves,
// fetching, sheltering or perching take no notice.
void reactToStimuli(World& world, Cat& cat);
