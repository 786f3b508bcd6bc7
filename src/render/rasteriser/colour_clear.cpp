// Clearing a framebuffer's colour alone, leaving the depth buffer nothing reads.

#include "render/rasteriser/colour_clear.h"

#include <GLFW/glfw3.h>

#include "rlgl.h"

void clearColourOnly(Color colour)
{
    using ClearFunction = void (*)(unsigned int);
    const auto clear = reinterpret_cast<ClearFunction>(glfwGetProcAddress("glClear"));
    if (clear == nullptr) {
        ClearBackground(colour);
        return;
    }
    rlClearColor(colour.r, colour.g, colour.b, colour.a);
    clear(0x00004000);   // the colour buffer
}
