/* raygui's implementation, compiled as C: it does not compile as C++.
   Every control reads the pointer through the GUI pointer hook instead of
   raylib's mouse, so windows drawn into the canvas hit-test in canvas
   coordinates however the canvas is scaled into the window. */
#include "raylib.h"
#include "render/gui/gui_pointer.h"

/* (-1, -1): no point set. */
static Vector2 guiPointerHook = { -1.0f, -1.0f };

/* Stores the point the GUI controls read. */
void storeGuiPointerHook(float x, float y)
{
    guiPointerHook.x = x;
    guiPointerHook.y = y;
}

/* The stored point when its x is 0 or more; a negative or NaN x means the real mouse. */
Vector2 readGuiPointerHook(void)
{
    if (guiPointerHook.x >= 0.0f) return guiPointerHook;
    return GetMousePosition();
}

/* From here on raygui's every GetMousePosition() call reads the hook. raylib.h
   is already included, so its own declaration is not renamed. */
#define GetMousePosition readGuiPointerHook
#define RAYGUI_IMPLEMENTATION
#include "raygui.h"
