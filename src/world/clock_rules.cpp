// The clock rules: a reading's hour of day, day phase, month and season.

#include "world/clock_rules.h"

// A remainder that is never negative, for clocks before 1970.
static int64_t positiveRemainder(int64_t value, int64_t divisor)
{
    // C++ % truncates toward zero, so -10 % 86400 gives -10; adding the divisor turns it into
    // 86390.
    const int64_t remainder = value % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

float realHourOfDay(int64_t t)
{
    // Example: t = 90000 is 3600 seconds into its day, hour 1.0.
    return static_cast<float>(positiveRemainder(t, 86400)) / 3600.0f;
}

DayPhase phaseOfHour(float hour)
{
    // Half-open ranges: 5 to 8 is dawn, 8 to 17 day, 17 to 20 dusk; everything else, 20 to 24 and
    // 0 to 5, is night.
    if (hour >= 5.0f && hour < 8.0f) return DayPhase::dawn;
    if (hour >= 8.0f && hour < 17.0f) return DayPhase::day;
    if (hour >= 17.0f && hour < 20.0f) return DayPhase::dusk;
    return DayPhase::night;
}

DayPhase effectivePhase(const TimeOfDayOverride& override, int64_t t)
{
    return override.enabled ? override.phase : phaseOfHour(realHourOfDay(t));
}

float effectiveHour(const TimeOfDayOverride& override, int64_t t)
{
    return override.enabled ? override.hour : realHourOfDay(t);
}

int monthOfClock(int64_t t)
{
    // 31557600 seconds is 365.25 days and 2629800 a twelfth of it, so t = 2629800 gives month 1.
    return static_cast<int>((positiveRemainder(t, 31557600) / 2629800) % 12);
}

SeasonSetting seasonOfMonth(int month)
{
    // Months 2 to 4 are spring, 5 to 7 summer, 8 to 10 autumn; 11, 0 and 1 fall to winter.
    if (month >= 2 && month <= 4) return SeasonSetting::spring;
    if (month >= 5 && month <= 7) return SeasonSetting::summer;
    if (month >= 8 && month <= 10) return SeasonSetting::autumn;
    return SeasonSetting::winter;
}

SeasonSetting effectiveSeason(SeasonSetting setting, int64_t t)
{
    return setting == SeasonSetting::automatic ? seasonOfMonth(monthOfClock(t)) : setting;
}

void setDayPhase(TimeOfDayOverride& override, DayPhase phase)
{
    override.enabled = true;
    override.phase = phase;
    override.hour = dayPhaseHours[tagOf(phase)];
}

void cycleTimeOfDay(TimeOfDayOverride& override)
{
    if (!override.enabled) {
        setDayPhase(override, DayPhase::dawn);
        return;
    }
    switch (override.phase) {
    case DayPhase::dawn: setDayPhase(override, DayPhase::day); break;
    case DayPhase::day: setDayPhase(override, DayPhase::dusk); break;
    case DayPhase::dusk: setDayPhase(override, DayPhase::night); break;
    // Back to the real clock; the stale hour and phase go unread while enabled is false.
    case DayPhase::night: override.enabled = false; break;
    }
}
