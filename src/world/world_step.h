#pragma once
// One fixed step of 1/60 s of the whole world.

#include "world/world.h"

void stepWorld(World& world);
