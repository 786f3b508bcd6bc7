#pragma once
// A cat's needs: each within 0..100, and how they drift by themselves.

#include <algorithm>

#include "world/world.h"

// Raises a need, never above 100.
inline void raiseNeed(float& need, float amount)
{
    need = std::min(need + amount, 100.0f);
}

// Lowers a need, never below 0.
inline void lowerNeed(float& need, float amount)
{
    need = std::max(need - amount, 0.0f);
}

// "Refill Needs": fullness and hydration to 0, energy to 100, bladder to 0.
inline void refillCatNeeds(Cat& cat)
{
    cat.fullness = 0.0f;
    cat.hydration = 0.0f;
    cat.energy = 100.0f;
    cat.bladder = 0.0f;
}

// One step of the needs that change by themselves; affection does not. Inline, as
// every cat runs it every step.
inline void driftNeeds(Cat& cat)
{
    lowerNeed(cat.fullness, 0.025f / 60.0f);
    lowerNeed(cat.hydration, 0.035f / 60.0f);
    lowerNeed(cat.energy, 0.015f / 60.0f);
    raiseNeed(cat.bladder, 0.022f / 60.0f);
    lowerNeed(cat.cleanliness, 0.012f / 60.0f);
}
