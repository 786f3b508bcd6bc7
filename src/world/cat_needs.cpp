/*
 * One step of need drift, each per-second rate divided by 60 steps.
 */
#include "world/cat_needs.h"

void driftNeeds(Cat& cat)
{
    lowerNeed(cat.fullness, 0.025f / 60.0f);
    lowerNeed(cat.hydration, 0.035f / 60.0f);
    lowerNeed(cat.energy, 0.015f / 60.0f);
    raiseNeed(cat.bladder, 0.022f / 60.0f);
    lowerNeed(cat.cleanliness, 0.012f / 60.0f);
}
