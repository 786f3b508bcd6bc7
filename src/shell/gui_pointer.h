#pragma once
// The point the GUI controls read instead of the mouse while it is set, so that
// windows drawn into the canvas hit-test in canvas coordinates.

#include "raylib.h"

// (-1, -1) means no point: the controls read the real mouse.
void setGuiPointer(float x, float y);

// The stored point when its x is 0 or more, else the real mouse.
Vector2 getGuiPointer();
