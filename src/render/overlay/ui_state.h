/*
 * Holds the overlay's state between frames (the chosen tool, the open popup and whether the shop
 * or travel menu is open) and names each click's result as a UiAction. The conversions below only
 * add or subtract offsets, so the select and travel members must stay in contiguous runs in Tool's
 * and Location's order.
 */
#pragma once
// What the overlay UI remembers between frames, and the code of the player's click.

#include <cstdint>

#include "world/world_enums.h"

enum class Tool : uint8_t { gentlePet, featherWand, softBall, laserPointer };
inline constexpr int toolCount = 4;

enum class Popup : uint8_t { none, tools, foodCare };

struct UiState {
    Tool tool = Tool::gentlePet;
    Popup popup = Popup::none;
    bool shopOpen = false;
    bool travelOpen = false;
};

// One member per tool and one per location, each group in its enumeration's order.
enum class UiAction : uint8_t {
    none,
    selectGentlePet,
    selectFeatherWand,
    selectSoftBall,
    selectLaserPointer,
    serveKibble,
    serveGourmet,
    placeCatnip,
    refillWater,
    travelToGarden,
    travelToSchool,
    travelToStation,
    travelToHarbor,
    travelToRooftop,
    travelToBookshop,
    toggleMute,
    openShop,
    closeShop,
    restockGourmet,
    restockCatnip,
};

// For example Tool::softBall (2) gives 1 + 2 = 3, which is selectSoftBall.
constexpr UiAction selectToolAction(Tool tool)
{
    return static_cast<UiAction>(static_cast<int>(UiAction::selectGentlePet) + static_cast<int>(tool));
}

// travelToGarden is 9, so a Location with the value 3 gives 12, travelToHarbor.
constexpr UiAction travelToAction(Location location)
{
    return static_cast<UiAction>(static_cast<int>(UiAction::travelToGarden) + static_cast<int>(location));
}

// A plain range check, which works only because the four select members are adjacent.
constexpr bool isSelectToolAction(UiAction action)
{
    return action >= UiAction::selectGentlePet && action <= UiAction::selectLaserPointer;
}

constexpr bool isTravelAction(UiAction action)
{
    return action >= UiAction::travelToGarden && action <= UiAction::travelToBookshop;
}

// The inverse of selectToolAction. It gives a valid Tool only when isSelectToolAction holds;
// locationOfAction likewise needs isTravelAction.
constexpr Tool toolOfAction(UiAction action)
{
    return static_cast<Tool>(static_cast<int>(action) - static_cast<int>(UiAction::selectGentlePet));
}

constexpr Location locationOfAction(UiAction action)
{
    return static_cast<Location>(static_cast<int>(action) - static_cast<int>(UiAction::travelToGarden));
}
