#pragma once
// The toys: the feather wand, the laser dot and the ball with its aim preview.

#include <cstdint>

#include "render_and_shell/ball_aim.h"
#include "render/overlay/ui_state.h"
#include "world/world.h"

// `now` is the frame's reading of the system clock, for a night that follows it.
void drawToys(const World& world, const UiState& ui, const BallAim& aim, float pointerX, float pointerY,
              int64_t now);
