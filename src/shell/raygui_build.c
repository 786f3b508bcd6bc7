/* raygui's implementation, compiled as C: it does not compile as C++. */
#define RAYGUI_IMPLEMENTATION
#include "raygui.h"
