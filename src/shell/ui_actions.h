#pragma once
// Carries out the overlay UI's action once the frame has been drawn.

#include <cstdint>

#include "render/ui_state.h"
#include "shell/game.h"

void applyUiAction(Game& game, UiAction action, float pointerX, float pointerY);

// Adds to a stock count, holding it at the largest count instead of wrapping.
uint32_t addToStock(uint32_t stock, uint32_t added);
