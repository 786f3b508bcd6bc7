// The ball's aim preview and its shadow, worked out from the ball and the drag.

#include "render/scenery/ball_preview.h"

#include <algorithm>

#include "render/table_primitives.h"

// The preview launches more gently than the throw itself.
static constexpr float aimPreviewLaunchFactor = 2.8f;
static constexpr float aimPreviewStepSeconds = 0.035f;

AimPreview ballAimPreview(const Ball& ball, Vector2 dragStart, float pointerX, float pointerY)
{
    AimPreview preview;
    const float vx = aimPreviewLaunchFactor * (dragStart.x - pointerX);
    float vy = aimPreviewLaunchFactor * (dragStart.y - pointerY);
    float x = ball.pos.x;
    float y = ball.pos.y;
    for (int step = 0; step < aimPreviewCapacity; ++step) {
        vy = vy + ball.gravity * aimPreviewStepSeconds;
        y = y + vy * aimPreviewStepSeconds;
        if (y >= ball.floorY - ball.radius) break;
        x = x + vx * aimPreviewStepSeconds;
        preview.dots[preview.count++] = {x, y};
    }
    return preview;
}

// Heights above the floor at which the shadow has shrunk to its smallest.
static constexpr float shadowFadeHeight = 180.0f;
static constexpr float shadowSmallestShare = 0.1f;

BallShadow ballShadow(const Ball& ball)
{
    const float height = std::max(ball.floorY - ball.pos.y - ball.radius, 0.0f);
    const float share = std::max(1.0f - height / shadowFadeHeight, shadowSmallestShare);
    return {(0.4f * share + 0.8f) * ball.radius, alphaByte(0.25f * share)};
}
