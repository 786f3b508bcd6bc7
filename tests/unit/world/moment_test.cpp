// The frame's moment: the reading it was made from, and the hour, phase and
// season that follow from it under the player's choices.

#include <gtest/gtest.h>

#include "world/moment.h"
#include "world/world.h"

namespace {

// Checks momentOf, which turns a clock reading in seconds into a Moment that holds the reading,
// the hour, the day phase and the season. The world's time-of-day override and season setting
// decide whether the clock or the player's choice gives each value. Each MomentCase pairs one
// reading and one pair of settings with the values the moment must carry, and the single test runs
// every case on a fresh World.
struct MomentCase {
    const char* what;
    int64_t reading;
    TimeOfDayOverride timeOverride;
    SeasonSetting seasonSetting;
    float hour;
    DayPhase phase;
    SeasonSetting season;
};

// With its flag false, the override's 12.5 h and day phase must be ignored; the override case
// below uses the same values with the flag set.
constexpr TimeOfDayOverride followTheClock = {12.5f, false, DayPhase::day};
// 3 × 2629800 + 43200 = 7932600 s, which is 91 days and 70200 s, so the hour comes out at 19.5.
constexpr int64_t aprilEvening = 3 * 2629800 + 12 * 3600;   // 19:30 in April
// 9 × 2629800 + 21600 = 23689800 s, which is 274 days and 16200 s, giving hour 4.5.
constexpr int64_t octoberNight = 9 * 2629800 + 6 * 3600;    // 04:30 in October

const MomentCase momentCases[] = {
    {"the epoch", 0, followTheClock, SeasonSetting::automatic, 0.0f, DayPhase::night, SeasonSetting::winter},
    {"an April evening", aprilEvening, followTheClock, SeasonSetting::automatic, 19.5f, DayPhase::dusk,
     SeasonSetting::spring},
    {"an October night", octoberNight, followTheClock, SeasonSetting::automatic, 4.5f, DayPhase::night,
     SeasonSetting::autumn},
    {"an August dawn a year on (07:30)", 31557600 + 7 * 2629800, followTheClock,
     SeasonSetting::automatic, 7.5f, DayPhase::dawn, SeasonSetting::summer},
    {"an hour before 1970", -3600, followTheClock, SeasonSetting::automatic, 23.0f, DayPhase::night,
     SeasonSetting::winter},
    {"the override's hour and phase, not the clock's", aprilEvening, {12.5f, true, DayPhase::day},
     SeasonSetting::automatic, 12.5f, DayPhase::day, SeasonSetting::spring},
    {"the override and a chosen season", 0, {18.5f, true, DayPhase::dusk}, SeasonSetting::summer, 18.5f,
     DayPhase::dusk, SeasonSetting::summer},
    {"a chosen season over the month's", octoberNight, followTheClock, SeasonSetting::winter, 4.5f,
     DayPhase::night, SeasonSetting::winter},
};

}  // namespace

TEST(Moment, FollowsFromTheReadingUnderThePlayersChoices)
{
    for (const MomentCase& c : momentCases) {
        // A fresh World per case keeps one case's override or season from carrying into the next.
        World world;
        world.timeOverride = c.timeOverride;
        world.seasonSetting = c.seasonSetting;
        const Moment moment = momentOf(world, c.reading);
        // The reading is kept as given even when the override supplies the hour.
        EXPECT_EQ(moment.clockSeconds, c.reading) << c.what;
        EXPECT_FLOAT_EQ(moment.hour, c.hour) << c.what;
        EXPECT_EQ(moment.phase, c.phase) << c.what;
        EXPECT_EQ(moment.season, c.season) << c.what;
    }
}
