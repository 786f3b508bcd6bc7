#pragma once
// Where the 1280 x 720 canvas sits in the window, and the mouse mapped into it.

#include "raylib.h"

struct Letterbox {
    float scale = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
};

// The largest scale at which the canvas fits, centred with bars on two sides.
// A window of zero size counts as 1 x 1.
Letterbox computeLetterbox(float windowWidth, float windowHeight);

// The mouse in canvas pixels, clamped to the canvas; a coordinate that is not a
// number lands on the far edge.
Vector2 mapPointerToCanvas(const Letterbox& letterbox, Vector2 mouse);
