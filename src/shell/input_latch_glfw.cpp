// The input latch's GLFW glue: callbacks in front of raylib's, handing the
// latched events on at each poll and at the start of each frame.

#include "shell/input_latch_glfw.h"

#define GLFW_INCLUDE_NONE   // raylib brings its own OpenGL loader
#include <GLFW/glfw3.h>
#include "shell/input_latch.h"

// GLFW's callbacks take no pointer of ours, so the latch and the raylib callbacks
// it hands on to live here, for the window's life.
struct LatchHooks {
    InputLatch latch;
    GLFWwindow* window = nullptr;
    GLFWkeyfun raylibKeyCallback = nullptr;
    GLFWmousebuttonfun raylibButtonCallback = nullptr;
    GLFWcursorposfun raylibCursorCallback = nullptr;
};
static LatchHooks hooks;

// Gives one event to raylib's own callback for it.
static void handToRaylib(const InputEvent& event)
{
    const int action = static_cast<int>(event.action);
    switch (event.source) {
    case InputSource::key:
        if (hooks.raylibKeyCallback != nullptr)
            hooks.raylibKeyCallback(hooks.window, event.code, event.scancode, action, event.mods);
        break;
    case InputSource::mouseButton:
        if (hooks.raylibButtonCallback != nullptr)
            hooks.raylibButtonCallback(hooks.window, event.code, action, event.mods);
        break;
    case InputSource::pointerMove:
        if (hooks.raylibCursorCallback != nullptr)
            hooks.raylibCursorCallback(hooks.window, event.pointer.x, event.pointer.y);
        break;
    }
}

// Gives raylib every event that is due now, in order.
static void handDueEventsToRaylib()
{
    InputEvent event;
    while (takeDueInputEvent(hooks.latch, event)) handToRaylib(event);
}

// GLFW's action number as the latch's action; anything unknown counts as a press.
static InputAction inputActionOf(int action)
{
    if (action == GLFW_RELEASE) return InputAction::release;
    if (action == GLFW_REPEAT) return InputAction::repeat;
    return InputAction::press;
}

// A key event from the poll, through the latch.
static void latchKey(GLFWwindow*, int key, int scancode, int action, int mods)
{
    admitInputEvent(hooks.latch, {InputSource::key, inputActionOf(action), key, scancode, mods, {}});
    handDueEventsToRaylib();
}

// A mouse-button event from the poll, through the latch, which notes where the pointer was.
static void latchButton(GLFWwindow*, int button, int action, int mods)
{
    admitInputEvent(hooks.latch, {InputSource::mouseButton, inputActionOf(action), button, 0, mods, {}});
    handDueEventsToRaylib();
}

// A move of the pointer from the poll, through the latch.
static void latchCursor(GLFWwindow*, double x, double y)
{
    admitPointerMove(hooks.latch, {x, y});
    handDueEventsToRaylib();
}

void installInputLatch()
{
    hooks = LatchHooks{};
    // raylib's window handle is the system's; its GLFW window is the one whose context it made current.
    hooks.window = glfwGetCurrentContext();
    if (hooks.window == nullptr) return;
    hooks.raylibKeyCallback = glfwSetKeyCallback(hooks.window, latchKey);
    hooks.raylibButtonCallback = glfwSetMouseButtonCallback(hooks.window, latchButton);
    hooks.raylibCursorCallback = glfwSetCursorPosCallback(hooks.window, latchCursor);
}

void releaseLatchedInput()
{
    handDueEventsToRaylib();
    beginInputWindow(hooks.latch);
}
