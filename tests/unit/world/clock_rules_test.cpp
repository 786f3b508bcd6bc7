/*
 * Checks the rules that turn a count of seconds since 1970 into an hour of the day, a day phase, a
 * month and a season, and the override that sets the time of day by hand. The tables sit on each
 * boundary and one second before it, and include negative times, which must still land inside a
 * day or a year. effectivePhase and effectiveHour follow the clock only while the override is
 * disabled, and effectiveSeason follows it only for the automatic setting. cycleTimeOfDay and
 * setDayPhase are the two ways the override is changed here.
 */
#include <gtest/gtest.h>

#include "world/clock_rules.h"

struct HourCase {
    int64_t t;
    float hour;
    DayPhase phase;
};

TEST(ClockRules, HourAndPhaseOverADay)
{
    // Dawn runs from 5 to 8, day from 8 to 17, dusk from 17 to 20 and night otherwise; the hour is
    // the time within its day, so -3600 gives 23 and three days back plus 6 h gives 6.
    const HourCase cases[] = {
        {0, 0.0f, DayPhase::night},
        {5400, 1.5f, DayPhase::night},
        {5 * 3600 - 1, (5 * 3600 - 1) / 3600.0f, DayPhase::night},
        {5 * 3600, 5.0f, DayPhase::dawn},
        {8 * 3600 - 1, (8 * 3600 - 1) / 3600.0f, DayPhase::dawn},
        {8 * 3600, 8.0f, DayPhase::day},
        {17 * 3600, 17.0f, DayPhase::dusk},
        {20 * 3600 - 1, (20 * 3600 - 1) / 3600.0f, DayPhase::dusk},
        {20 * 3600, 20.0f, DayPhase::night},
        {86399, 86399 / 3600.0f, DayPhase::night},
        {86400 + 12 * 3600, 12.0f, DayPhase::day},
        {-3600, 23.0f, DayPhase::night},     // before 1970: still within the day
        {-86400 * 3 + 6 * 3600, 6.0f, DayPhase::dawn},
    };
    // A default override is disabled, so both effective values must follow the clock.
    const TimeOfDayOverride off;
    for (const HourCase& c : cases) {
        EXPECT_FLOAT_EQ(realHourOfDay(c.t), c.hour) << c.t;
        EXPECT_EQ(effectivePhase(off, c.t), c.phase) << c.t;
        EXPECT_FLOAT_EQ(effectiveHour(off, c.t), c.hour) << c.t;
    }
}

struct MonthCase {
    int64_t t;
    int month;
    SeasonSetting season;
};

TEST(ClockRules, MonthAndAutomaticSeason)
{
    // Months are 2629800 s each from t = 0, and twelve make a 31557600 s year that wraps to month
    // 0; winter is months 11, 0 and 1, then three months each of spring, summer and autumn.
    // Negative times count back from month 11, so -3 months gives month 9, and the ll suffix keeps
    // the 50-year product in 64 bits.
    const MonthCase cases[] = {
        {0, 0, SeasonSetting::winter},
        {2629799, 0, SeasonSetting::winter},
        {2629800, 1, SeasonSetting::winter},
        {2629800 * 2, 2, SeasonSetting::spring},
        {2629800 * 5 - 1, 4, SeasonSetting::spring},
        {2629800 * 5, 5, SeasonSetting::summer},
        {2629800 * 8 - 1, 7, SeasonSetting::summer},
        {2629800 * 8, 8, SeasonSetting::autumn},
        {2629800 * 11 - 1, 10, SeasonSetting::autumn},
        {2629800 * 11, 11, SeasonSetting::winter},
        {31557599, 11, SeasonSetting::winter},
        {31557600, 0, SeasonSetting::winter},
        {31557600 * 50ll + 2629800 * 3, 3, SeasonSetting::spring},
        {-1, 11, SeasonSetting::winter},
        {-2629800 * 3, 9, SeasonSetting::autumn},
    };
    for (const MonthCase& c : cases) {
        EXPECT_EQ(monthOfClock(c.t), c.month) << c.t;
        EXPECT_EQ(effectiveSeason(SeasonSetting::automatic, c.t), c.season) << c.t;
    }
}

TEST(ClockRules, ChosenSeasonIgnoresTheClock)
{
    const SeasonSetting chosen[] = {SeasonSetting::spring, SeasonSetting::summer, SeasonSetting::autumn,
                                    SeasonSetting::winter};
    for (SeasonSetting season : chosen) {
        EXPECT_EQ(effectiveSeason(season, 0), season);
        // Six months in is summer by the clock and t = 0 is winter, so each chosen season differs
        // from the clock at one of the two times.
        EXPECT_EQ(effectiveSeason(season, 2629800 * 6), season);
    }
}

TEST(ClockRules, EnabledOverrideIgnoresTheClockAndDisablingReturnsToIt)
{
    // Fields in order: hour, enabled, phase.
    TimeOfDayOverride override{23.0f, true, DayPhase::night};
    const int64_t noon = 12 * 3600;
    EXPECT_EQ(effectivePhase(override, noon), DayPhase::night);
    EXPECT_FLOAT_EQ(effectiveHour(override, noon), 23.0f);
    // Clearing enabled alone, with hour and phase left as set, returns both effective values to
    // the clock's.
    override.enabled = false;
    EXPECT_EQ(effectivePhase(override, noon), DayPhase::day);
    EXPECT_FLOAT_EQ(effectiveHour(override, noon), 12.0f);
}

struct TimeStep {
    bool enabled;
    DayPhase phase;
    float hour;
};

TEST(ClockRules, TimeOfDayCycle)
{
    // From the start value (off, day, 12.5), six presses.
    const TimeStep expected[] = {
        {true, DayPhase::dawn, 6.5f},    {true, DayPhase::day, 12.5f},    {true, DayPhase::dusk, 18.5f},
        {true, DayPhase::night, 23.0f},  {false, DayPhase::night, 23.0f}, {true, DayPhase::dawn, 6.5f},
    };
    TimeOfDayOverride override;
    int press = 0;
    for (const TimeStep& step : expected) {
        cycleTimeOfDay(override);
        ++press;
        EXPECT_EQ(override.enabled, step.enabled) << "press " << press;
        EXPECT_EQ(override.phase, step.phase) << "press " << press;
        EXPECT_FLOAT_EQ(override.hour, step.hour) << "press " << press;
    }
}

TEST(ClockRules, SettingADayPhaseTurnsTheOverrideOnWithItsHour)
{
    const DayPhase phases[] = {DayPhase::dawn, DayPhase::day, DayPhase::dusk, DayPhase::night};
    for (DayPhase phase : phases) {
        TimeOfDayOverride override;
        // A stale hour of 3 shows that setting the phase overwrites it with that phase's own hour.
        override.hour = 3.0f;
        setDayPhase(override, phase);
        EXPECT_TRUE(override.enabled) << tagOf(phase);
        EXPECT_EQ(override.phase, phase);
        EXPECT_FLOAT_EQ(override.hour, dayPhaseHours[tagOf(phase)]) << tagOf(phase);
    }
}
