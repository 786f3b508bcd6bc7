#pragma once
// The location's background: the sky of its time of day and weather, its scenery
// and, in winter, snow on the ledges.

#include "world/world.h"

void drawLocationScene(Location location, float clock, const TimeOfDayOverride& timeOverride,
                       const WeatherEffects& weatherEffects, SeasonSetting seasonSetting);

// The sky band above the ground line: gradient, stars, sun or moon, or an overcast sky.
void drawSky(const TimeOfDayOverride& timeOverride, const WeatherEffects& weatherEffects, float clock);

// The winter snow strips on the location's ledges; nothing in other seasons.
void drawSnowCaps(Location location, SeasonSetting seasonSetting);
