#pragma once
// How the cats at the station take the train.

#include "world/world.h"

// While the train arrives or dwells, cats at rest turn to it and sleepers wake.
void applyTrainToCats(World& world);
