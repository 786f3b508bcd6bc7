// Whether GL draws on Mesa's software rasteriser.

#include "render/rasteriser/software_rasteriser.h"

#include <GLFW/glfw3.h>

#include <cstring>

bool runsOnSoftwareRasteriser()
{
    using GetStringFunction = const unsigned char* (*)(unsigned int);
    // Looked up through GLFW; without the function, the GPU path is taken.
    const auto getString = reinterpret_cast<GetStringFunction>(glfwGetProcAddress("glGetString"));
    if (getString == nullptr) return false;
    const unsigned char* renderer = getString(0x1F01);   // GL_RENDERER
    // A null renderer string also counts as not the software rasteriser.
    return renderer != nullptr && std::strstr(reinterpret_cast<const char*>(renderer), "llvmpipe") != nullptr;
}
