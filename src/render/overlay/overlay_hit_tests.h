#pragma once
// What lies under the pointer: the action of a click and the look of each
// control. Pure functions of the UiState, the World and the point.

#include <cstdint>

#include "render/overlay/overlay_layout.h"
#include "render/overlay/ui_state.h"
#include "world/world.h"

// The four rows of the food-and-care popup, top to bottom.
enum class CareRow : uint8_t { kibble, gourmet, catnip, water };
inline constexpr int careRowCount = 4;

inline constexpr UiAction careRowActions[careRowCount] = {
    UiAction::serveKibble, UiAction::serveGourmet, UiAction::placeCatnip, UiAction::refillWater,
};

// Turns a press at (px, py) into an action; changes only which menus are open
// and the selected tool.
UiAction handleOverlayClick(UiState& ui, float px, float py);

// A top-bar pill: normal, under the pointer, or the location button while its
// menu is open. The heart meter and the rations counter only look normal.
enum class PillLook : uint8_t { normal, hovered, menuOpen };
PillLook topBarPillLook(const UiState& ui, TopBarPill pill, float px, float py);

// A travel row: the current location's, under the pointer, or neither.
enum class TravelRowLook : uint8_t { current, hovered, normal };
TravelRowLook travelRowLook(const World& world, Location row, float px, float py);

// A button or option row: active (its popup open, its tool selected) wins over
// the pointer being on it.
enum class ControlLook : uint8_t { active, hovered, normal };
ControlLook controlLook(bool active, Rectangle control, float px, float py);

// The action bar's two buttons, active while their popup is open.
ControlLook toolButtonLook(const UiState& ui, float px, float py);
ControlLook foodButtonLook(const UiState& ui, float px, float py);
