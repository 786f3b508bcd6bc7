#pragma once
// The scrapbook journal with the care statistics and the nine badge cards.

#include "world/badges.h"

void drawJournal(const BadgeStats& badges);
