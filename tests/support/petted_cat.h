#pragma once
// The cat the petting tests stroke: standing on a ground line at y 468, 64 x 44 px,
// sitting a while, with sociability 1 so that trust gains come out plain.

#include "world/world.h"

inline constexpr float pettingGroundY = 468.0f;

inline Cat pettedCatAt(float x, int32_t facing, float affection)
{
    Cat cat;
    cat.x = x;
    cat.y = pettingGroundY;
    cat.targetX = x;
    cat.width = 64.0f;
    cat.height = 44.0f;
    cat.facing = facing;
    cat.affection = affection;
    cat.sociabilityFactor = 1.0f;
    cat.state = CatState::sitting;
    cat.stateTimer = 1.0f;
    cat.stateDuration = 5.0f;
    return cat;
}
