#pragma once
// A cat's needs: each within 0..100, and how they drift by themselves.

#include <algorithm>
#include <cstdint>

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

// The six needs by name, for whoever sets one from outside the world step.
enum class CatNeed : uint8_t { fullness, hydration, energy, bladder, cleanliness, affection };
inline constexpr int catNeedCount = 6;

// Each need's field of the Cat, by CatNeed tag.
inline constexpr float Cat::*catNeedFields[catNeedCount] = {&Cat::fullness, &Cat::hydration,   &Cat::energy,
                                                            &Cat::bladder,  &Cat::cleanliness, &Cat::affection};

// A need as it stands.
inline float catNeed(const Cat& cat, CatNeed need)
{
    return cat.*catNeedFields[tagOf(need)];
}

// Sets a need to a value the caller keeps within 0..100, as the inspector's sliders do.
inline void setCatNeed(Cat& cat, CatNeed need, float value)
{
    cat.*catNeedFields[tagOf(need)] = value;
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
    lowerNeed(cat.fullness, 0.025f / worldStepsPerSecond);
    lowerNeed(cat.hydration, 0.035f / worldStepsPerSecond);
    lowerNeed(cat.energy, 0.015f / worldStepsPerSecond);
    raiseNeed(cat.bladder, 0.022f / worldStepsPerSecond);
    lowerNeed(cat.cleanliness, 0.012f / worldStepsPerSecond);
}
