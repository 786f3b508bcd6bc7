#include "shell/step_driver.h"

#include <cmath>

#include "world/world.h"

// A stall (a dragged window, a breakpoint) never makes the world race to catch up.
static constexpr float frameTimeLimit = 0.1f;

float limitFrameTime(float frameTime)
{
    if (std::isnan(frameTime) || frameTime > frameTimeLimit) return frameTimeLimit;
    if (frameTime < 0.0f) return 0.0f;
    return frameTime;
}

bool takeFixedStep(float& accumulator)
{
    if (accumulator < worldStepSeconds) return false;
    accumulator -= worldStepSeconds;
    return true;
}
