#pragma once
// The top bar: location button, heart meter, rations counter, shop and mute buttons.

#include "render/overlay/ui_state.h"
#include "world/world.h"

// Draws the five pills with their hover looks; `muted` picks the speaker's icon.
void drawTopBar(const UiState& ui, const World& world, float px, float py, bool muted);
