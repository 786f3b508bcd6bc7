#pragma once
// The care items on the ground: food and water bowls and catnip patches.

#include "world/world.h"

// Every placed item that has not expired: food bowls, water bowls, catnip patches.
void drawCareItems(const World& world);
