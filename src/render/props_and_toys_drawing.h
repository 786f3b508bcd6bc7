#pragma once
// The location's props (people, shelter, tree, fountain, birds, leaf pile, train)
// and the toys with the ball's aim preview.

#include "common/ball_aim.h"
#include "render/ui_state.h"
#include "world/world.h"

void drawLocationProps(const World& world);
void drawToys(const World& world, const UiState& ui, const BallAim& aim, float pointerX, float pointerY);
