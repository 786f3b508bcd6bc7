#pragma once
// The location's background: the sky of its time of day and weather, its scenery
// and, in winter, snow on the ledges.

#include <cstdint>

#include "world/world.h"

// `now` is the frame's reading of the system clock, which decides the phase and season that follow it.
void drawLocationScene(Location location, float clock, const TimeOfDayOverride& timeOverride,
                       const WeatherEffects& weatherEffects, SeasonSetting seasonSetting, int64_t now);
