#pragma once
// The care statistics of one run and the nine scrapbook badges they unlock.

#include <cstdint>

inline constexpr int badgeCount = 9;

struct BadgeStats {
    uint32_t mealsServed = 0;
    uint32_t gourmetServed = 0;
    uint32_t waterRefills = 0;
    float pettingSeconds = 0.0f;
    uint32_t photosTaken = 0;
    uint32_t maxTrustedCats = 0;   // most cats at full trust counted at one time
    uint32_t nightCare = 0;
    uint32_t winterCare = 0;
    bool unlocked[badgeCount] = {};
};

// One row of the constant table of the nine scrapbook badges.
struct BadgeInfo {
    const char* id;
    const char* title;
    const char* description;
    const char* icon;
    uint64_t target;
};

extern const BadgeInfo badgeInfos[badgeCount];

// Unlocks, in index order, every badge whose rule now holds.
void checkBadgeUnlocks(BadgeStats& stats);

// A photo that was written is counted and checked for badges.
void countPhoto(BadgeStats& stats);
