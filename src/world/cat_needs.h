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

// One step of the needs that change by themselves; affection does not.
void driftNeeds(Cat& cat);
