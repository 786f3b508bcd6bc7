#pragma once
// How a reading of the system clock becomes an hour of day, a day phase, a month
// and a season. A reading is whole seconds since 1970-01-01 00:00 UTC; no time
// zone is applied. The rules only take a reading: the frame reads the clock once
// and makes its moment from it (world/moment.h).

#include <cstdint>

#include "world/world_enums.h"

// The player's time-of-day choice.
struct TimeOfDayOverride {
    float hour = 12.5f;
    bool enabled = false;
    DayPhase phase = DayPhase::day;
};

// Turns the override on at a phase, with that phase's hour.
void setDayPhase(TimeOfDayOverride& override, DayPhase phase);

// Off -> dawn -> day -> dusk -> night -> off; turning it off keeps the night's hour and phase.
void cycleTimeOfDay(TimeOfDayOverride& override);

// (t mod 86400) / 3600 as a float in [0, 24).
float realHourOfDay(int64_t t);

DayPhase phaseOfHour(float hour);

// The override's phase when it is enabled, else the phase of the real hour.
DayPhase effectivePhase(const TimeOfDayOverride& override, int64_t t);

// The override's hour when it is enabled, else the real hour.
float effectiveHour(const TimeOfDayOverride& override, int64_t t);

// ((t mod 31557600) div 2629800) mod 12, with 0 for January.
int monthOfClock(int64_t t);

// The season of a month (0 = January), never `automatic`.
SeasonSetting seasonOfMonth(int month);

// The setting itself unless it is `automatic`, else the season of the current month.
SeasonSetting effectiveSeason(SeasonSetting setting, int64_t t);
