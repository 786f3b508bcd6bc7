#pragma once
// The toys: the feather wand, the laser dot and the ball with its aim preview.

#include "render_and_shell/ball_aim.h"
#include "render/overlay/ui_state.h"
#include "world/moment.h"
#include "world/world.h"

// The toys in the frame's moment, whose night turns the laser dot brighter.
void drawToys(const World& world, const UiState& ui, const BallAim& aim, float pointerX, float pointerY,
              const Moment& moment);
