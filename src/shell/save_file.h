#pragma once
// The save file "tamsel-save.json": one line of JSON, written on request, never read.

#include "world/world.h"

void saveGame(const World& world);
