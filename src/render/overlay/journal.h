#pragma once
// The scrapbook journal with the care statistics and the nine badge cards.

#include <cstdint>

#include "world/badges.h"

// Draws the full-canvas journal; it only reads the statistics.
void drawJournal(const BadgeStats& badges);

// The statistics line, or "Stats Summary" when it does not fit its buffer.
const char* formatJournalStatsLine(const BadgeStats& badges, char (&buffer)[160]);

// A card's title: its icon, a space and its title; "Badge" when it does not fit.
const char* formatBadgeCardTitle(int badge, char (&buffer)[64]);

// A card's progress text: "UNLOCKED", or progress "/" target; "..." when it does not fit.
const char* formatBadgeCardProgress(const BadgeStats& badges, int badge, char (&buffer)[32]);

// How far the statistics have brought a badge, capped at its target.
uint64_t badgeProgress(const BadgeStats& badges, int badge);

// The length in pixels of a card's progress bar fill, 0..276.
int badgeBarFillWidth(const BadgeStats& badges, int badge);
