// The nine scrapbook badges and the rules that unlock them.

#include "world/badges.h"

// Row order is the badge index: badgeRuleHolds uses case i and unlocked[i] for row i, so rows and
// cases must be reordered together.
const BadgeInfo badgeInfos[badgeCount] = {
    {"first_photo", "Shutter Companion", "Captured your first tamsel cat photograph for the scrapbook.", "[#]", 1},
    {"photo_collector", "Memory Keeper", "Assembled 10 cozy photographs in your scrapbook album.", "[*]", 10},
    {"warm_provider", "Warm Provider", "Served 10 dry kibble meals to hungry community cats.", "[~]", 10},
    {"gourmet_chef", "Gourmet Patron", "Treated resident tamsels to 3 luxury cans of tender salmon.", "[S]", 3},
    {"fresh_oasis", "Spring Keeper", "Refilled water bowls or fountain 5 times.", "[W]", 5},
    {"gentle_heart", "Gentle Heart", "Spent over 60 seconds gently petting and soothing tamsels.", "[<3]", 60},
    {"true_companion", "Soul Companion", "Built 100% unconditional trust with a community cat.", "[VIP]", 1},
    {"midnight_guardian", "Midnight Chronicler", "Visited and cared for feline friends during the quiet night hours.", "[C]", 1},
    {"winter_shelterer", "Winter Guardian", "Cared for community tamsels during winter snowfall.", "[*]", 1},
};

// Whether the rule of badge i holds for these statistics.
static bool badgeRuleHolds(const BadgeStats& stats, int i)
{
    switch (i) {
    // Cases 0 and 1 share photosTaken: the tenth photo passes both thresholds, the first photo
    // only case 0.
    case 0: return stats.photosTaken >= 1u;
    case 1: return stats.photosTaken >= 10u;
    case 2: return stats.mealsServed >= 10u;
    case 3: return stats.gourmetServed >= 3u;
    case 4: return stats.waterRefills >= 5u;
    // Petting time is a float of seconds, so this badge needs a full 60.0; 59.99 is not enough.
    case 5: return stats.pettingSeconds >= 60.0f;
    // Cases 6 to 8 need only a nonzero count, such as a nightCare of 1.
    case 6: return stats.maxTrustedCats != 0u;
    case 7: return stats.nightCare != 0u;
    case 8: return stats.winterCare != 0u;
    // Indices outside 0..8 have no rule and never unlock.
    default: return false;
    }
}

// Unlocks, in index order, every badge whose rule now holds; unlocked badges stay so.
void checkBadgeUnlocks(BadgeStats& stats)
{
    for (int i = 0; i < badgeCount; i++) {
        // The unlocked test comes first, so this loop only ever sets badges and never clears one.
        if (!stats.unlocked[i] && badgeRuleHolds(stats, i)) stats.unlocked[i] = true;
    }
}

void countPhoto(BadgeStats& stats)
{
    // Counting before the check lets the tenth photo unlock the collector badge in this same call.
    stats.photosTaken += 1;
    checkBadgeUnlocks(stats);
}
