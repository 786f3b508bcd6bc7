/*
 * Checks checkBadgeUnlocks against a BadgeStats record, going only by the nine unlock flags it
 * leaves behind. A table of member pointers drives every counted badge just below and at its
 * threshold. Petting seconds are summed stroke by stroke, with the rules checked after each one.
 * Further cases show that the night and winter badges need their own counters, that an unlock is
 * never taken back, and that a default record unlocks nothing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "world/badges.h"

namespace {

// Which badges are unlocked, as a 9-character mask ('1' = unlocked) in index order.
std::string unlockedMask(const BadgeStats& stats)
{
    // The flags are read in index order, so character i of the mask is badge i. This lets one
    // string comparison check all nine badges at once.
    std::string mask;
    for (bool flag : stats.unlocked) mask += flag ? '1' : '0';
    return mask;
}

struct CounterThreshold {
    const char* name;
    // A pointer to a member lets one table row name any uint32_t counter of BadgeStats. The test
    // then writes through it with stats.*c.counter.
    uint32_t BadgeStats::*counter;
    uint32_t below;
    const char* maskBelow;   // the badges unlocked with the counter one below
    uint32_t at;
    const char* maskAt;      // ... and at its threshold
};

// Each counted badge with its counter one below the threshold and at it.
const CounterThreshold counterThresholds[] = {
    {"first photo", &BadgeStats::photosTaken, 0, "000000000", 1, "100000000"},
    {"tenth photo", &BadgeStats::photosTaken, 9, "100000000", 10, "110000000"},
    {"tenth kibble meal", &BadgeStats::mealsServed, 9, "000000000", 10, "001000000"},
    {"third gourmet meal", &BadgeStats::gourmetServed, 2, "000000000", 3, "000100000"},
    {"fifth water refill", &BadgeStats::waterRefills, 4, "000000000", 5, "000010000"},
    {"first fully trusting cat", &BadgeStats::maxTrustedCats, 0, "000000000", 1, "000000100"},
    {"night care", &BadgeStats::nightCare, 0, "000000000", 1, "000000010"},
    {"winter care", &BadgeStats::winterCare, 0, "000000000", 1, "000000001"},
};

}  // namespace

// Each case uses a single stats object, checked first at `below` and then at `at`. maskAt
// therefore also holds whatever was already unlocked below the threshold. For example, nine photos
// already hold badge 0, so ten photos give "110000000".
TEST(BadgeRules, EachCounterJustBelowAndAtItsThreshold)
{
    for (const CounterThreshold& c : counterThresholds) {
        SCOPED_TRACE(c.name);
        BadgeStats stats;
        stats.*c.counter = c.below;
        checkBadgeUnlocks(stats);
        EXPECT_EQ(unlockedMask(stats), c.maskBelow);

        stats.*c.counter = c.at;
        checkBadgeUnlocks(stats);
        EXPECT_EQ(unlockedMask(stats), c.maskAt);
    }
}

TEST(BadgeRules, GourmetMealsNeverCountAsKibbleMeals)
{
    BadgeStats stats;
    stats.gourmetServed = 50;
    stats.mealsServed = 9;
    checkBadgeUnlocks(stats);
    EXPECT_TRUE(stats.unlocked[3]);
    EXPECT_FALSE(stats.unlocked[2]);
}

// Petting seconds grow by strokes: 0.25 each, 0.4 for one on the low back.
struct PettingRun {
    const char* name;
    int ordinaryStrokes;
    int backLowStrokes;
    bool unlocked;
};

// The cases bracket a sixty-second total from both sides. 239 × 0.25 = 59.75 and 240 × 0.25 = 60.
// 149 × 0.4 = 59.6 and 150 × 0.4 = 60. Mixed runs give 25 + 87 × 0.4 = 59.8 and 25 + 88 × 0.4 =
// 60.2.
const PettingRun pettingRuns[] = {
    {"239 ordinary strokes", 239, 0, false},
    {"240 ordinary strokes", 240, 0, true},
    {"149 low-back strokes", 0, 149, false},
    {"150 low-back strokes", 0, 150, true},
    {"100 ordinary then 87 low-back", 100, 87, false},
    {"100 ordinary then 88 low-back", 100, 88, true},
};

TEST(BadgeRules, GentleHeartReachedByStrokes)
{
    for (const PettingRun& run : pettingRuns) {
        SCOPED_TRACE(run.name);
        BadgeStats stats;
        for (int i = 0; i < run.ordinaryStrokes; ++i) {
            stats.pettingSeconds += 0.25f;
            // The rules are checked after every stroke, as they are during play, rather than once
            // on the final total.
            checkBadgeUnlocks(stats);
        }
        for (int i = 0; i < run.backLowStrokes; ++i) {
            stats.pettingSeconds += 0.4f;
            checkBadgeUnlocks(stats);
        }
        EXPECT_EQ(stats.unlocked[5], run.unlocked);
        // Strokes alone must unlock badge 5 and nothing else.
        for (int i = 0; i < badgeCount; ++i) {
            if (i != 5) {
                EXPECT_FALSE(stats.unlocked[i]) << "badge " << i;
            }
        }
    }
}

// Every other counter is raised to its largest value and petting to a billion seconds. Badges 7
// and 8 still stay locked, so only nightCare and winterCare can open them.
TEST(BadgeRules, NightAndWinterBadgesStayLockedWhateverElseIsDone)
{
    BadgeStats stats;
    stats.photosTaken = UINT32_MAX;
    stats.mealsServed = UINT32_MAX;
    stats.gourmetServed = UINT32_MAX;
    stats.waterRefills = UINT32_MAX;
    stats.pettingSeconds = 1.0e9f;
    stats.maxTrustedCats = UINT32_MAX;
    checkBadgeUnlocks(stats);
    EXPECT_EQ(unlockedMask(stats), "111111100");
}

TEST(BadgeRules, AnUnlockedBadgeStaysUnlocked)
{
    BadgeStats stats;
    stats.photosTaken = 1;
    checkBadgeUnlocks(stats);
    ASSERT_TRUE(stats.unlocked[0]);

    // Nothing lowers a counter in play, but the rules must never take a badge back.
    stats.photosTaken = 0;
    // The check runs twice, to show that repeated checks of a lowered counter neither clear nor
    // toggle the flag.
    checkBadgeUnlocks(stats);
    checkBadgeUnlocks(stats);
    EXPECT_EQ(unlockedMask(stats), "100000000");
}

// A default-constructed record must fall below every threshold.
TEST(BadgeRules, NothingUnlocksFromTheStartRecord)
{
    BadgeStats stats;
    checkBadgeUnlocks(stats);
    EXPECT_EQ(unlockedMask(stats), "000000000");
}
