#pragma once
// The frame's moment: one reading of the system clock and the hour, day phase and
// season that follow from it with the player's choices. The frame loop makes it
// once, after the keys, and hands it to the world step, the picture and the save,
// so that they all see the same time and nothing works it out again.

#include <cstdint>

#include "world/clock_rules.h"
#include "world/world_enums.h"

struct Moment {
    int64_t clockSeconds = 0;                      // the reading: whole seconds since 1970-01-01 00:00 UTC
    float hour = 0.0f;                             // the effective hour of day
    DayPhase phase = DayPhase::night;              // the effective phase
    SeasonSetting season = SeasonSetting::winter;  // the effective season, never automatic
};

// The moment of a clock reading under the player's time-of-day and season choices.
Moment momentAt(int64_t clockSeconds, const TimeOfDayOverride& timeOverride, SeasonSetting seasonSetting);

struct World;

// The moment of a clock reading for the World as the player has set it.
Moment momentOf(const World& world, int64_t clockSeconds);
