#include "own_window.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3native.h>

// raylib's GLFW window is the one whose context it made current.
std::string ownWindowId()
{
    return std::to_string(glfwGetX11Window(glfwGetCurrentContext()));
}

void waitForServer()
{
    XSync(glfwGetX11Display(), False);
}
