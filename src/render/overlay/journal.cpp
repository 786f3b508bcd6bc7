// The scrapbook journal: a full-canvas panel with the care statistics and the
// nine badge cards in a 3 x 3 grid, each with its progress bar.

#include "render/overlay/journal.h"

#include <algorithm>
#include <cstdio>

#include "raylib.h"
#include "render/text/font_manager.h"
#include "render/table_primitives.h"

// The card is 300 pixels wide, and the bar leaves a 12-pixel inset on each side (12 + 276 + 12).
// The same length sets both the dark track and the scale of the fill.
static constexpr float barLength = 276.0f;

// Whole seconds of petting, the fraction cut off (never negative).
static uint64_t wholePettingSeconds(float seconds)
{
    // The negated comparison sends zero, negative values and NaN to 0, because any comparison with
    // NaN is false.
    if (!(seconds > 0.0f)) return 0;
    // This literal is 2^64, one past UINT64_MAX. Converting a float at or above it (infinity
    // included) to uint64_t would be undefined, so it saturates instead.
    if (seconds >= 18446744073709551616.0f) return UINT64_MAX;
    return static_cast<uint64_t>(seconds);
}

// The formatted text when it fits the buffer with its terminating zero, else the fallback.
static const char* fittedText(int length, size_t capacity, const char* buffer, const char* fallback)
{
    // snprintf returns the length it wanted, without the terminator, or a negative value on error.
    // A length equal to the capacity means the terminator was cut off: with capacity 64, a
    // 64-character title falls back.
    if (length < 0 || static_cast<size_t>(length) >= capacity) return fallback;
    return buffer;
}

const char* formatJournalStatsLine(const BadgeStats& badges, char (&buffer)[160])
{
    // The cast to unsigned long long matches %llu. The fraction is dropped, so 12.9 seconds shows
    // as "Petting: 12s".
    const unsigned long long petting = wholePettingSeconds(badges.pettingSeconds);
    const int length = std::snprintf(buffer, sizeof buffer,
                                     "Meals: %u | Gourmet: %u | Water: %u | Petting: %llus | Photos: %u | Max Trust: %u",
                                     badges.mealsServed, badges.gourmetServed, badges.waterRefills, petting,
                                     badges.photosTaken, badges.maxTrustedCats);
    return fittedText(length, sizeof buffer, buffer, "Stats Summary");
}

const char* formatBadgeCardTitle(int badge, char (&buffer)[64])
{
    // badge indexes badgeInfos directly, so it must be 0..badgeCount-1.
    const BadgeInfo& info = badgeInfos[badge];
    const int length = std::snprintf(buffer, sizeof buffer, "%s %s", info.icon, info.title);
    return fittedText(length, sizeof buffer, buffer, "Badge");
}

uint64_t badgeProgress(const BadgeStats& badges, int badge)
{
    // Cases 0, 6, 7 and 8 are yes/no and give 0 or 1. The others clamp a counter to a fixed cap;
    // for example, 14 meals served gives 10. Any badge outside 0..8 gives 0.
    switch (badge) {
    case 0: return badges.photosTaken > 0 ? 1 : 0;
    case 1: return std::min<uint64_t>(badges.photosTaken, 10);
    case 2: return std::min<uint64_t>(badges.mealsServed, 10);
    case 3: return std::min<uint64_t>(badges.gourmetServed, 3);
    case 4: return std::min<uint64_t>(badges.waterRefills, 5);
    // Whole seconds, so 59.9 seconds of petting counts as 59.
    case 5: return std::min<uint64_t>(wholePettingSeconds(badges.pettingSeconds), 60);
    case 6: return badges.maxTrustedCats > 0 ? 1 : 0;
    case 7: return badges.nightCare > 0 ? 1 : 0;
    case 8: return badges.winterCare > 0 ? 1 : 0;
    default: return 0;
    }
}

const char* formatBadgeCardProgress(const BadgeStats& badges, int badge, char (&buffer)[32])
{
    // An unlocked badge shows this text whatever its progress, and the buffer is left untouched.
    if (badges.unlocked[badge]) return "UNLOCKED";
    // Both values are cast to unsigned long long to match %llu whatever the width of the source
    // types.
    const int length = std::snprintf(buffer, sizeof buffer, "%llu/%llu",
                                     static_cast<unsigned long long>(badgeProgress(badges, badge)),
                                     static_cast<unsigned long long>(badgeInfos[badge].target));
    return fittedText(length, sizeof buffer, buffer, "...");
}

int badgeBarFillWidth(const BadgeStats& badges, int badge)
{
    // Raising the target to at least 1 keeps the division defined for a zero target, and the
    // fraction is capped at 1. For example, progress 3 of target 10 gives 0.3 × 276 = 82.8,
    // truncated to 82 pixels.
    const float target = static_cast<float>(std::max<uint64_t>(badgeInfos[badge].target, 1));
    const float fraction = std::min(static_cast<float>(badgeProgress(badges, badge)) / target, 1.0f);
    return static_cast<int>(barLength * fraction);
}

// The colours of a card, by whether its badge is unlocked.
struct BadgeCardLook {
    Color card;
    Color outline;
    Color title;
    // Only the fill takes this colour; the track under it uses a fixed colour in drawBadgeCard.
    Color barFill;
    Color progress;
};

// drawBadgeCard picks between the two looks with badges.unlocked.
static constexpr BadgeCardLook lockedLook = {
    {26, 34, 30, 220}, {65, 80, 70, 180}, {190, 200, 195, 220}, {80, 130, 95, 255}, {140, 155, 145, 180},
};
static constexpr BadgeCardLook unlockedLook = {
    {42, 58, 48, 255}, {220, 180, 60, 240}, {255, 225, 120, 255}, {100, 210, 120, 255}, {255, 215, 80, 255},
};

// One badge card at its place in the grid.
static void drawBadgeCard(const BadgeStats& badges, int badge)
{
    // Column badge % 3 and row badge / 3. The 318- and 159-pixel steps leave 18- and 14-pixel gaps
    // between the 300 × 145 cards. For example, badge 5 lands in column 2, row 1, at (804, 307).
    const int x = 168 + 318 * (badge % 3);
    const int y = 148 + 159 * (badge / 3);
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    const BadgeCardLook& look = badges.unlocked[badge] ? unlockedLook : lockedLook;

    DrawRectangle(x, y, 300, 145, look.card);
    DrawRectangleLines(x, y, 300, 145, look.outline);

    char title[64];
    drawCanvasText(formatBadgeCardTitle(badge, title), fx + 12.0f, fy + 12.0f, 15.0f, look.title);

    char description[128];
    // Copying the description through snprintf with "%s" means one too long for 128 bytes shows as
    // empty rather than cut.
    const int length = std::snprintf(description, sizeof description, "%s", badgeInfos[badge].description);
    drawCanvasText(fittedText(length, sizeof description, description, ""), fx + 12.0f, fy + 36.0f, 11.0f,
                   Color{160, 175, 168, 200});

    // The full-length track is drawn first so that the fill, up to 276 pixels, lies over it.
    DrawRectangle(x + 12, y + 119, static_cast<int>(barLength), 8, Color{18, 24, 20, 255});
    DrawRectangle(x + 12, y + 119, badgeBarFillWidth(badges, badge), 8, look.barFill);

    char progress[32];
    drawCanvasText(formatBadgeCardProgress(badges, badge, progress), fx + 226.0f, fy + 105.0f, 11.0f, look.progress);
}

// The dimmed canvas, the panel, its heading and statistics, then the nine cards.
void drawJournal(const BadgeStats& badges)
{
    // The cover comes first so the panel and cards draw over the dimmed scene. The panel spans
    // 140..1140 × 50..670, and the card grid spans 168..1104 × 148..611, inside it.
    tableCanvasCover(Color{10, 15, 12, 190});
    DrawRectangle(140, 50, 1000, 620, Color{26, 36, 30, 250});
    DrawRectangleLines(140, 50, 1000, 620, Color{120, 180, 130, 220});
    drawCanvasText("CARETAKER SCRAPBOOK & BADGES", 168.0f, 70.0f, 22.0f, Color{245, 245, 240, 255});
    drawCanvasText("[J] Close Journal  |  [C] Snap Photo", 820.0f, 74.0f, 14.0f, Color{170, 210, 180, 220});

    DrawRectangle(164, 104, 952, 30, Color{35, 50, 40, 255});
    char stats[160];
    drawCanvasText(formatJournalStatsLine(badges, stats), 176.0f, 111.0f, 14.0f, Color{160, 235, 180, 255});

    // drawBadgeCard's grid places three cards per row, so badgeCount beyond nine would run below
    // the panel.
    for (int badge = 0; badge < badgeCount; badge++) drawBadgeCard(badges, badge);
}
