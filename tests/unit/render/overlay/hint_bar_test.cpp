// The hint bar's text for the time, weather and season settings at fixed clock values.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "render/overlay/hint_bar.h"

namespace {

// Clock values are seconds counted from 1970-01-01 00:00, so 6 * hour is 06:00 and 18 * hour is
// 18:00 on that first day.
constexpr int64_t hour = 3600;
// 1970-01-01: January, so the automatic season is winter.
constexpr int64_t januaryMidnight = 0;
// 12 * 3600 = 43200 seconds, noon on the first day; the override cases use it too, and show their
// chosen phase rather than Day.
constexpr int64_t januaryNoon = 12 * hour;
// Month 9 (October) by the 365.25-day year; 23709600 is 10:00 on that day.
constexpr int64_t octoberMorning = 23709600;
// Month 6 (July) starts at 6 x 2629800 = 15778800, which is 15:00 on that day.
constexpr int64_t julyAfternoon = 15778800;

// The fixed tail every composed text ends with. It is 48 characters and starts with its own
// separator, so the settings part carries no separator after it.
const char* const keyHints = "  |  [C] Photo  [J] Badges  [Esc] Menu  [F3] Dev";

// One parameter set: the world's settings, the clock value and the expected settings text. When
// overrideEnabled is false, overridePhase is ignored: the midnight case has day there yet expects
// Night.
struct HintCase {
    const char* what;
    bool overrideEnabled;
    DayPhase overridePhase;
    Weather weather;
    SeasonSetting season;
    int64_t t;
    const char* settings;   // the text before the key hints
};

// The clock cases at 0, 6, 12 and 18 hours give Night, Dawn, Day and Dusk. The season cases set
// the automatic season against the month the clock falls in, and a chosen season against July.
const HintCase hintCases[] = {
    {"override at night, clear, spring", true, DayPhase::night, Weather::clear, SeasonSetting::spring, januaryNoon,
     "[T] Night  [W] Clear  [S] Spring"},
    {"override beats the real noon", true, DayPhase::dusk, Weather::rain, SeasonSetting::summer, januaryNoon,
     "[T] Dusk  [W] Rain  [S] Summer"},
    {"real clock at midnight, auto season in January", false, DayPhase::day, Weather::clear,
     SeasonSetting::automatic, januaryMidnight, "[T] Night  [W] Clear  [S] Winter"},
    {"real clock at noon", false, DayPhase::night, Weather::snow, SeasonSetting::automatic, januaryNoon,
     "[T] Day  [W] Snow  [S] Winter"},
    {"real clock at 6:00 is dawn", false, DayPhase::day, Weather::clear, SeasonSetting::autumn, 6 * hour,
     "[T] Dawn  [W] Clear  [S] Autumn"},
    {"real clock at 18:00 is dusk", false, DayPhase::day, Weather::clear, SeasonSetting::winter, 18 * hour,
     "[T] Dusk  [W] Clear  [S] Winter"},
    {"auto season in October", false, DayPhase::night, Weather::clear, SeasonSetting::automatic, octoberMorning,
     "[T] Day  [W] Clear  [S] Autumn"},
    {"auto season in July", false, DayPhase::night, Weather::rain, SeasonSetting::automatic, julyAfternoon,
     "[T] Day  [W] Rain  [S] Summer"},
    {"a chosen season beats the month", false, DayPhase::night, Weather::snow, SeasonSetting::winter, julyAfternoon,
     "[T] Day  [W] Snow  [S] Winter"},
};

// Starts from a default World and sets only the four fields the cases vary; every other field
// keeps its default.
World worldFor(const HintCase& c)
{
    World world;
    world.timeOverride.enabled = c.overrideEnabled;
    world.timeOverride.phase = c.overridePhase;
    world.weatherEffects.weather = c.weather;
    world.seasonSetting = c.season;
    return world;
}

class HintBarTextTest : public testing::TestWithParam<HintCase> {};

TEST_P(HintBarTextTest, NamesTheEffectiveSettingsThenTheKeys)
{
    const HintCase& c = GetParam();
    char buffer[hintBarTextCapacity];
    const World world = worldFor(c);
    // With the full buffer size as capacity the composed text always fits, so the result must be
    // the case's settings text followed by keyHints.
    const char* text = hintBarText(world, momentOf(world, c.t), buffer, sizeof buffer);
    EXPECT_EQ(std::string(text), std::string(c.settings) + keyHints) << c.what;
    EXPECT_EQ(text, buffer) << "composed in the caller's buffer";
}

// ValuesIn makes one test instance per entry of hintCases.
INSTANTIATE_TEST_SUITE_P(Cases, HintBarTextTest, testing::ValuesIn(hintCases));

// The text expected whenever the composed text cannot fit the capacity given.
const char* const fallback = "[T] Time [W] Weather [S] Season | [C] Photo [J] Badges [Esc] Menu [F3] Dev";

// Night, Clear and Spring are the longest among the shown phase and weather words, and Spring ties
// for the longest season, giving a 32-character settings part. Adding the 48 characters of
// keyHints makes 80.
TEST(HintBarText, TheLongestTextHasEightyCharacters)
{
    World world;
    world.timeOverride.enabled = true;
    world.timeOverride.phase = DayPhase::night;
    world.seasonSetting = SeasonSetting::spring;
    char buffer[hintBarTextCapacity];
    EXPECT_EQ(std::strlen(hintBarText(world, momentOf(world, januaryNoon), buffer, sizeof buffer)), 80u);
}

// The capacity handed to hintBarText, and whether the full text is expected at it; the buffer
// itself is hintBarTextCapacity bytes, which must be at least the largest capacity here, 81.
struct CapacityCase {
    size_t capacity;
    bool composed;
};

// The 80 characters need 81 bytes with the terminator.
const CapacityCase capacityCases[] = {{81, true}, {80, false}, {10, false}, {1, false}, {0, false}};

TEST(HintBarText, FallsBackWhenThePiecesDoNotFit)
{
    World world;
    world.timeOverride.enabled = true;
    world.timeOverride.phase = DayPhase::night;
    world.seasonSetting = SeasonSetting::spring;
    for (const CapacityCase& c : capacityCases) {
        char buffer[hintBarTextCapacity];
        // Every byte starts as 'x', so any write at or past the capacity shows up in the check
        // below.
        std::memset(buffer, 'x', sizeof buffer);
        const char* text = hintBarText(world, momentOf(world, januaryNoon), buffer, c.capacity);
        if (c.composed) {
            EXPECT_EQ(std::string(text), std::string("[T] Night  [W] Clear  [S] Spring") + keyHints);
        } else {
            EXPECT_STREQ(text, fallback) << "capacity " << c.capacity;
        }
        // Bytes from the capacity to the end of the buffer must keep their 'x'. At capacity 0, 1
        // or 10 the fallback is returned while those bytes stay untouched, so the returned
        // fallback cannot lie in the buffer.
        for (size_t i = c.capacity; i < sizeof buffer; ++i)
            ASSERT_EQ(buffer[i], 'x') << "wrote past the capacity " << c.capacity << " at " << i;
    }
}

}   // namespace
