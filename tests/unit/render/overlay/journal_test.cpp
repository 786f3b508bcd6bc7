/*
 * Checks the journal overlay's text helpers against badge statistics: the statistics line, each
 * card's title and progress text, and the width of its progress bar. Each helper formats into a
 * stack buffer, and its result is copied into a std::string before that buffer goes away. Progress
 * is a whole count over a per-badge target and stops at the target; the bar scales the same count
 * to a full width of 276, rounding down. The unlocked flags, set by checkBadgeUnlocks, decide only
 * whether the text reads "UNLOCKED"; the bar keeps following the counts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "render/overlay/journal.h"
#include "world/badges.h"

namespace {

// The returned text becomes a std::string within the return statement, while buffer is still
// alive. The other two helpers below work the same way.
std::string statsLine(const BadgeStats& stats)
{
    char buffer[160];
    return formatJournalStatsLine(stats, buffer);
}

std::string progressText(const BadgeStats& stats, int badge)
{
    char buffer[32];
    return formatBadgeCardProgress(stats, badge, buffer);
}

std::string titleText(int badge)
{
    char buffer[64];
    return formatBadgeCardTitle(badge, buffer);
}

}  // namespace

TEST(JournalTexts, StartRecordShowsZeroEverywhere)
{
    const BadgeStats stats;
    EXPECT_EQ(statsLine(stats), "Meals: 0 | Gourmet: 0 | Water: 0 | Petting: 0s | Photos: 0 | Max Trust: 0");
    // The targets by badge index, 0 to 8. A default record shows 0 over each target and an empty
    // bar.
    const char* expected[badgeCount] = {"0/1", "0/10", "0/10", "0/3", "0/5", "0/60", "0/1", "0/1", "0/1"};
    for (int badge = 0; badge < badgeCount; ++badge) {
        SCOPED_TRACE(badge);
        EXPECT_EQ(progressText(stats, badge), expected[badge]);
        EXPECT_EQ(badgeBarFillWidth(stats, badge), 0);
    }
}

TEST(JournalTexts, StatisticsLineShowsTrueCountsAndWholePettingSeconds)
{
    BadgeStats stats;
    stats.mealsServed = 25;
    stats.gourmetServed = 4;
    stats.waterRefills = 7;
    // Petting time is cut to whole seconds, not rounded, so 59.9 shows as 59s.
    stats.pettingSeconds = 59.9f;
    stats.photosTaken = 12;
    stats.maxTrustedCats = 2;
    EXPECT_EQ(statsLine(stats), "Meals: 25 | Gourmet: 4 | Water: 7 | Petting: 59s | Photos: 12 | Max Trust: 2");
}

TEST(JournalTexts, StatisticsLineFitsTheLargestCounts)
{
    BadgeStats stats;
    stats.mealsServed = UINT32_MAX;
    stats.gourmetServed = UINT32_MAX;
    stats.waterRefills = UINT32_MAX;
    stats.pettingSeconds = 3.0e38f;
    // 3.0e38 seconds is past any 64-bit count, so the line shows 18446744073709551615, the largest
    // uint64_t. The whole line, 137 characters, still fits the 160-byte buffer.
    stats.photosTaken = UINT32_MAX;
    stats.maxTrustedCats = UINT32_MAX;
    EXPECT_EQ(statsLine(stats),
              "Meals: 4294967295 | Gourmet: 4294967295 | Water: 4294967295 | Petting: 18446744073709551615s | "
              "Photos: 4294967295 | Max Trust: 4294967295");
}

TEST(JournalTexts, CardTitlesPutTheIconBeforeTheTitle)
{
    // Each title is a bracketed icon, a space and then the badge's name.
    EXPECT_EQ(titleText(0), "[#] Shutter Companion");
    EXPECT_EQ(titleText(5), "[<3] Gentle Heart");
    EXPECT_EQ(titleText(6), "[VIP] Soul Companion");
    EXPECT_EQ(titleText(8), "[*] Winter Guardian");
}

// A locked card's progress text and bar for one statistic.
struct LockedProgress {
    const char* name;
    int badge;
    BadgeStats stats;
    const char* text;
    // Expected fill width, on the same scale as the full bar of 276.
    int barWidth;
};

// Each builder sets one statistic on an otherwise default record, so only that statistic feeds the
// card under test.
BadgeStats withPetting(float seconds)
{
    BadgeStats stats;
    stats.pettingSeconds = seconds;
    return stats;
}

BadgeStats withPhotos(uint32_t photos)
{
    BadgeStats stats;
    stats.photosTaken = photos;
    return stats;
}

BadgeStats withMeals(uint32_t meals)
{
    BadgeStats stats;
    stats.mealsServed = meals;
    return stats;
}

BadgeStats withWater(uint32_t refills)
{
    BadgeStats stats;
    stats.waterRefills = refills;
    return stats;
}

// Worked example: 59.9 s counts as 59 of 60, and 276 * 59 / 60 = 271.4 gives 271. One meal gives
// 27.6, which becomes 27, so the width rounds down. 25 meals stops at 10/10 and a full 276 bar,
// yet the card stays locked because checkBadgeUnlocks is never called here.
const LockedProgress lockedProgress[] = {
    {"59.9 s of petting", 5, withPetting(59.9f), "59/60", 271},
    {"10.99 s of petting", 5, withPetting(10.99f), "10/60", 46},
    {"0.75 s of petting", 5, withPetting(0.75f), "0/60", 0},
    {"5 photos", 1, withPhotos(5), "5/10", 138},
    {"1 meal", 2, withMeals(1), "1/10", 27},
    {"3 refills", 4, withWater(3), "3/5", 165},
    {"25 meals on a locked card", 2, withMeals(25), "10/10", 276},
};

TEST(JournalTexts, LockedCardProgressAndBar)
{
    for (const LockedProgress& c : lockedProgress) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(progressText(c.stats, c.badge), c.text);
        EXPECT_EQ(badgeBarFillWidth(c.stats, c.badge), c.barWidth);
    }
}

TEST(JournalTexts, UnlockedCardReadsUnlockedWithAFullBar)
{
    BadgeStats stats;
    stats.pettingSeconds = 60.0f;
    // 60 seconds reaches badge 5's target of 60, so checkBadgeUnlocks sets its flag and the text
    // becomes "UNLOCKED".
    checkBadgeUnlocks(stats);
    EXPECT_EQ(progressText(stats, 5), "UNLOCKED");
    EXPECT_EQ(badgeBarFillWidth(stats, 5), 276);

    // 400 photos, far past the target of 10, still gives the full width of 276 and no more.
    stats.photosTaken = 400;
    checkBadgeUnlocks(stats);
    EXPECT_EQ(progressText(stats, 1), "UNLOCKED");
    EXPECT_EQ(badgeBarFillWidth(stats, 1), 276);
}

TEST(JournalTexts, TheFlagNotTheProgressDecidesUnlocked)
{
    BadgeStats stats;
    stats.unlocked[2] = true;   // no meal counted
    EXPECT_EQ(progressText(stats, 2), "UNLOCKED");
    // The bar follows the meal count, not the flag, so an unlocked card can show an empty bar.
    EXPECT_EQ(badgeBarFillWidth(stats, 2), 0);
}

TEST(JournalTexts, NightAndWinterCardsStayAtZero)
{
    BadgeStats stats;
    stats.photosTaken = 50;
    stats.mealsServed = 50;
    stats.gourmetServed = 50;
    stats.waterRefills = 50;
    stats.pettingSeconds = 500.0f;
    stats.maxTrustedCats = 3;
    // None of these statistics counts toward badges 7 and 8. Even with every counter at 3 or more
    // and checkBadgeUnlocks run, both cards stay at 0 of 1 with empty bars.
    checkBadgeUnlocks(stats);
    EXPECT_EQ(progressText(stats, 7), "0/1");
    EXPECT_EQ(progressText(stats, 8), "0/1");
    EXPECT_EQ(badgeBarFillWidth(stats, 7), 0);
    EXPECT_EQ(badgeBarFillWidth(stats, 8), 0);
}
