#pragma once
// The point the GUI controls read instead of the mouse while it is set, so that
// windows drawn into the canvas hit-test in canvas coordinates.

#include "raylib.h"

#ifdef __cplusplus
// (-1, -1) means no point: the controls read the real mouse.
void setGuiPointer(float x, float y);

// The stored point when its x is 0 or more, else the real mouse.
Vector2 getGuiPointer();

extern "C" {
#endif

// The hook itself lives beside raygui's implementation (raygui_build.c), so that
// every program linking raygui has it; raygui reads its position through
// readGuiPointerHook in place of GetMousePosition.
void storeGuiPointerHook(float x, float y);
Vector2 readGuiPointerHook(void);

#ifdef __cplusplus
}
#endif
