#pragma once
// The travel menu that drops down from the location button: one row per location.

#include "world/world.h"

// Draws the panel and its six rows; the current location's row is marked.
void drawTravelMenu(const World& world, float px, float py);
