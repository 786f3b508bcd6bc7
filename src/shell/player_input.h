#pragma once
// The keys (Esc, F3 or grave, T, W, S, C, J, M) and the pointer tools: petting,
// the feather wand, the ball and the laser pointer.

#include "shell/frame_input.h"
#include "shell/game.h"

// One call per frame, before the world steps.
void handlePlayerInput(Game& game, const FrameInput& input);
