#pragma once
// The overlay UI: the top bar, travel menu and shop, and the action bar with its
// popups. It changes only the UiState and reports everything else as a UiAction.

#include "render/overlay/ui_state.h"
#include "world/world.h"

UiAction drawOverlayUi(UiState& ui, const World& world, float pointerX, float pointerY, bool pressed, bool muted);
