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
};
static LatchHooks hooks;

// Gives the events to raylib's own callbacks, in order.
static void handToRaylib(const InputHandOver& now)
{
    for (int i = 0; i < now.count; ++i) {
        const InputEvent& event = now.events[i];
        const int action = static_cast<int>(event.action);
        if (event.source == InputSource::key) {
            if (hooks.raylibKeyCallback != nullptr)
                hooks.raylibKeyCallback(hooks.window, event.code, event.scancode, action, event.mods);
        } else if (hooks.raylibButtonCallback != nullptr) {
            hooks.raylibButtonCallback(hooks.window, event.code, action, event.mods);
        }
    }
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
    InputHandOver now;
    admitInputEvent(hooks.latch, {InputSource::key, inputActionOf(action), key, scancode, mods}, now);
    handToRaylib(now);
}

// A mouse-button event from the poll, through the latch.
static void latchButton(GLFWwindow*, int button, int action, int mods)
{
    InputHandOver now;
    admitInputEvent(hooks.latch, {InputSource::mouseButton, inputActionOf(action), button, 0, mods}, now);
    handToRaylib(now);
}

void installInputLatch()
{
    hooks = LatchHooks{};
    // raylib's window handle is the system's; its GLFW window is the one whose context it made current.
    hooks.window = glfwGetCurrentContext();
    if (hooks.window == nullptr) return;
    hooks.raylibKeyCallback = glfwSetKeyCallback(hooks.window, latchKey);
    hooks.raylibButtonCallback = glfwSetMouseButtonCallback(hooks.window, latchButton);
}

void releaseLatchedInput()
{
    InputHandOver now;
    releaseDueInputEvents(hooks.latch, now);
    handToRaylib(now);
}
