#pragma once
// The hint bar with the keys and the current time, weather and season settings.

#include "world/world.h"

void drawHintBar(const World& world);
