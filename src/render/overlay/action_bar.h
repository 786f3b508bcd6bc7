#pragma once
// The action bar at the bottom with its tool and "Food & Care" buttons, and the
// popup that either button opens.

#include "raylib.h"
#include "render/overlay/ui_state.h"
#include "world/world.h"

// Draws the open popup, if any: the tools or the food-and-care rows.
void drawOpenPopup(const UiState& ui, const World& world, float px, float py);

// Draws the bar and its two buttons; the tool button shows the selected tool.
void drawActionBar(const UiState& ui, float px, float py);

// One option row with its label; the caller draws the row's icon around it.
Rectangle drawOptionButton(Rectangle rect, float px, float py, bool selected, const char* label);
