#pragma once
// The fixed scenery of each location, drawn after the sky. Each takes what is
// already decided for the frame: the world clock, the day phase, the effective
// season (never automatic) and the weather.

#include "world/world_enums.h"

void drawGardenScenery(float clock, SeasonSetting season, Weather weather);
void drawSchoolScenery();
void drawStationScenery();
void drawHarborScenery(float clock, DayPhase phase);
void drawRooftopScenery(float clock, DayPhase phase);
void drawBookshopScenery(float clock, DayPhase phase, SeasonSetting season);

// The sky for a decided phase and hour of day.
void drawSkyFor(DayPhase phase, float hour, Weather weather, float clock);

// The snow strips for a decided season.
void drawSnowCapsFor(Location location, SeasonSetting season);
