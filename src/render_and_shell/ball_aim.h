#pragma once
// The ball tool's drag: where it began and whether it is under way.

#include "raylib.h"

struct BallAim {
    Vector2 dragStart = {0.0f, 0.0f};
    bool dragging = false;
};
