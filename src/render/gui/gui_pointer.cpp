// The GUI pointer hook that raygui reads instead of the mouse.

#include "render/gui/gui_pointer.h"

// Stores the point the GUI controls read; (-1, -1) hands them the real mouse again.
void setGuiPointer(float x, float y)
{
    storeGuiPointerHook(x, y);
}

// The stored point when its x is 0 or more (not negative, not NaN), else the real mouse.
Vector2 getGuiPointer()
{
    return readGuiPointerHook();
}
