#pragma once
// The location's background: the sky of its time of day and weather, its scenery
// and, in winter, snow on the ledges.

#include "world/world.h"

void drawLocationScene(Location location, float clock, const TimeOfDayOverride& timeOverride,
                       const WeatherEffects& weatherEffects, SeasonSetting seasonSetting);
