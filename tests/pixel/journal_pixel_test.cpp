// The scrapbook journal as drawn: the statistics strip, card looks and bar lengths.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "canvas_capture.h"
#include "picture_checks.h"
#include "text_checks.h"
#include "render/text/font_manager.h"
#include "render/overlay/journal.h"
#include "world/badges.h"

namespace {

// The journal over an opaque black picture, with raylib's default font.
Image journalPicture(const BadgeStats& stats)
{
    return captureCanvas([&] {
        ClearBackground(BLACK);
        drawJournal(stats);
    });
}

constexpr Color statsStrip = {35, 50, 40, 255};
constexpr Color unlockedCard = {42, 58, 48, 255};
constexpr Color barBackground = {18, 24, 20, 255};
constexpr Color lockedFill = {80, 130, 95, 255};
constexpr Color unlockedFill = {100, 210, 120, 255};
constexpr Color unlockedTitle = {255, 225, 120, 255};
constexpr Color statsText = {160, 235, 180, 255};

}  // namespace

TEST(JournalPicture, PettingCardBarStopsAt271Pixels)
{
    ASSERT_EQ(fontManagerRef, nullptr);
    BadgeStats stats;
    stats.pettingSeconds = 59.9f;
    checkBadgeUnlocks(stats);
    Image picture = journalPicture(stats);
    saveArtefact(picture, "journal-petting-59.png");

    // Card 5 stands in column 2, row 1: (804, 307); its bar runs from x 816, y 426.
    EXPECT_TRUE(near(pixelAt(picture, 816, 430), lockedFill, 0));
    EXPECT_TRUE(near(pixelAt(picture, 1086, 430), lockedFill, 0));
    EXPECT_TRUE(near(pixelAt(picture, 1087, 430), barBackground, 0));
    EXPECT_TRUE(near(pixelAt(picture, 1091, 430), barBackground, 0));
    UnloadImage(picture);
}

TEST(JournalPicture, UnlockedCardBesideLockedOnes)
{
    BadgeStats stats;
    stats.photosTaken = 1;
    stats.mealsServed = 25;
    checkBadgeUnlocks(stats);
    Image picture = journalPicture(stats);
    saveArtefact(picture, "journal-first-photo.png");

    // Card 0 at (168, 148) is unlocked: its own colour, a full bright bar and a gold title.
    EXPECT_TRUE(near(pixelAt(picture, 318, 238), unlockedCard, 0));
    EXPECT_TRUE(near(pixelAt(picture, 180, 270), unlockedFill, 0));
    EXPECT_TRUE(near(pixelAt(picture, 455, 270), unlockedFill, 0));
    int goldTitlePixels = 0;
    for (int y = 158; y < 180; ++y)
        for (int x = 178; x < 440; ++x) goldTitlePixels += near(pixelAt(picture, x, y), unlockedTitle, 0) ? 1 : 0;
    EXPECT_GT(goldTitlePixels, 40);

    // Card 1 at (486, 148) is locked with one photo of ten: a dull bar of 27 pixels.
    EXPECT_FALSE(near(pixelAt(picture, 636, 238), unlockedCard, 2));
    EXPECT_TRUE(near(pixelAt(picture, 498 + 26, 270), lockedFill, 0));
    EXPECT_TRUE(near(pixelAt(picture, 498 + 27, 270), barBackground, 0));
    UnloadImage(picture);
}

TEST(JournalPicture, StatisticsStripWithItsLine)
{
    const BadgeStats stats;
    Image picture = journalPicture(stats);
    EXPECT_TRUE(near(pixelAt(picture, 1100, 120), statsStrip, 0));
    EXPECT_TRUE(near(pixelAt(picture, 166, 106), statsStrip, 0));
    EXPECT_GT(countPixelsDifferentFrom(picture, {176, 111, 500, 16}, statsStrip, 40), 100);
    int lineTextPixels = 0;
    for (int y = 111; y < 127; ++y)
        for (int x = 176; x < 800; ++x) lineTextPixels += near(pixelAt(picture, x, y), statsText, 0) ? 1 : 0;
    EXPECT_GT(lineTextPixels, 100);
    // Nothing of the journal lies outside the canvas' dimmed black: the corner is only dimmed.
    EXPECT_TRUE(near(pixelAt(picture, 20, 20), Color{7, 11, 9, 255}, 2));
    UnloadImage(picture);
}

namespace {

// Whether (x, y) is a line one pixel wide between `before` and `after`, its neighbours across it.
::testing::AssertionResult lineBetween(const Image& picture, int x, int y, int dx, int dy)
{
    const Color line = pixelAt(picture, x, y);
    const Color before = pixelAt(picture, x - dx, y - dy);
    const Color after = pixelAt(picture, x + dx, y + dy);
    if (!near(line, before, 10) && !near(line, after, 10)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no line at (" << x << ", " << y << ")";
}

}  // namespace

// The nine cards in their 3 x 3 grid, the first unlocked and the others not: each
// with its outline all round 300 x 145 px, its bar 119 px down, and its title,
// description and progress at their places in their look's colours.
TEST(JournalPicture, EveryCardStandsInItsGridPlaceWithAllItsParts)
{
    BadgeStats stats;
    stats.photosTaken = 1;
    checkBadgeUnlocks(stats);
    Image picture = journalPicture(stats);
    for (int badge = 0; badge < badgeCount; ++badge) {
        SCOPED_TRACE("card " + std::to_string(badge));
        const int x = 168 + 318 * (badge % 3);   // 18 px between the columns
        const int y = 148 + 159 * (badge / 3);   // 14 px between the rows
        EXPECT_TRUE(lineBetween(picture, x + 150, y, 0, 1)) << "top";
        EXPECT_TRUE(lineBetween(picture, x + 150, y + 144, 0, 1)) << "bottom";
        EXPECT_TRUE(lineBetween(picture, x, y + 70, 1, 0)) << "left";
        EXPECT_TRUE(lineBetween(picture, x + 299, y + 70, 1, 0)) << "right";

        // The bar's eight rows, filled or not, end where the card shows again.
        const Color barTop = pixelAt(picture, x + 280, y + 119);
        EXPECT_FALSE(near(pixelAt(picture, x + 280, y + 118), barTop, 3)) << "above the bar";
        EXPECT_TRUE(near(pixelAt(picture, x + 280, y + 126), barTop, 0)) << "the bar's bottom row";
        EXPECT_FALSE(near(pixelAt(picture, x + 280, y + 127), barTop, 3)) << "below the bar";

        const bool unlocked = stats.unlocked[badge];
        char title[64];
        char progress[32];
        const PlacedText texts[] = {
            {formatBadgeCardTitle(badge, title), x + 12.0f, y + 12.0f, 15,
             unlocked ? unlockedTitle : Color{190, 200, 195, 220}},
            {badgeInfos[badge].description, x + 12.0f, y + 36.0f, 11, {160, 175, 168, 200}},
            {formatBadgeCardProgress(stats, badge, progress), x + 226.0f, y + 105.0f, 11,
             unlocked ? Color{255, 215, 80, 255} : Color{140, 155, 145, 180}},
        };
        // Inside the card's outline: a long description runs on beyond it.
        const Rectangle inside = {x + 1.0f, y + 1.0f, 298.0f, 143.0f};
        for (const PlacedText& text : texts)
            EXPECT_EQ(pixelsUnlikeTheTextAlone(picture, text, inside), 0) << text.text;
    }
    UnloadImage(picture);
}

// Each card ends at its outline: the row below it and the column right of it show
// the panel as it shows in the gaps between the cards, locked or unlocked.
TEST(JournalPicture, EveryCardEndsAtItsOutline)
{
    BadgeStats stats;
    stats.photosTaken = 1;
    checkBadgeUnlocks(stats);
    Image picture = journalPicture(stats);
    for (int badge = 0; badge < badgeCount; ++badge) {
        SCOPED_TRACE("card " + std::to_string(badge));
        const int x = 168 + 318 * (badge % 3);
        const int y = 148 + 159 * (badge / 3);
        EXPECT_TRUE(near(pixelAt(picture, x + 150, y + 145), pixelAt(picture, x + 150, y + 151), 0)) << "below";
        EXPECT_TRUE(near(pixelAt(picture, x + 300, y + 70), pixelAt(picture, x + 308, y + 70), 0)) << "right";
    }
    UnloadImage(picture);
}
