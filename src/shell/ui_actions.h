#pragma once
// Carries out the overlay UI's action once the frame has been drawn.

#include "render/ui_state.h"
#include "shell/game.h"

void applyUiAction(Game& game, UiAction action, float pointerX, float pointerY);
