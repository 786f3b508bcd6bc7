#pragma once
// Night lights, the time-of-day, weather and winter tints, the lightning flash,
// rain, snow and the seasonal particles.

#include "world/world.h"

void drawLightsAndWeather(const World& world);
