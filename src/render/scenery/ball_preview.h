#pragma once
// The ball's aim preview and its shadow, worked out from the Ball and the drag.

#include "raylib.h"
#include "world/toys.h"

inline constexpr int aimPreviewCapacity = 16;

// The dots of the aim preview, in flight order, 0.035 s apart.
struct AimPreview {
    Vector2 dots[aimPreviewCapacity] = {};
    int count = 0;
};

// Where a ball thrown from its current place by the drag from dragStart to the
// pointer would fly; the dots stop at the floor and ignore walls and bounces.
AimPreview ballAimPreview(const Ball& ball, Vector2 dragStart, float pointerX, float pointerY);

// The shadow under the ball: its horizontal radius and alpha shrink as the ball rises.
struct BallShadow {
    float radiusX = 0.0f;
    unsigned char alpha = 0;
};

BallShadow ballShadow(const Ball& ball);
