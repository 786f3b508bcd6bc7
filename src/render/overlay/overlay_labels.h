#pragma once
// The overlay's texts: fixed names and the labels built from numbers, each in a
// buffer of its own with a fixed fallback when it does not fit.

#include <cstdint>

#include "render/overlay/overlay_hit_tests.h"
#include "render/overlay/ui_state.h"
#include "world/world.h"

// The travel rows' own names (shorter than the display names) and descriptions.
inline constexpr const char* travelRowNames[locationCount] = {
    "Public Garden", "The School", "Train Station", "Fisherman's Harbor", "Rooftop Alley", "Bookshop Porch",
};
inline constexpr const char* travelRowDescriptions[locationCount] = {
    "Stone benches, soft lawns & flowers", "Sunny courtyard & bicycle shed",
    "Covered platform & vintage clock",    "Rustic wooden pier & ocean breeze",
    "Terracotta tiles & skyline panorama", "Striped awning, cushion & books",
};

// A tool as the action bar names it and as its popup row names it.
inline constexpr const char* toolBarNames[toolCount] = {"Petting", "Feather Wand", "Bouncy Ball", "Laser Pointer"};
inline constexpr const char* toolRowLabels[toolCount] = {"Gentle Pet", "Feather Wand", "Soft Ball", "Laser Pointer"};

// The location button: the display name and the menu's arrow.
const char* locationButtonLabel(char (&buffer)[48], Location location, bool menuOpen);

// The heart meter's percentage, without decimals.
const char* affectionLabel(char (&buffer)[16], float affection);

// The rations counter; the "/3" stays whatever the count.
const char* rationsLabel(char (&buffer)[32], uint32_t kibblePortions);

// A food-and-care row with its stock count; the water row has no count.
const char* careRowLabel(char (&buffer)[32], CareRow row, const World& world);

// The tool button: the selected tool's bar name and the popup's arrow.
const char* toolButtonLabel(char (&buffer)[48], Tool tool);

// The affection the heart meter shows: the first cat's, 0 with no cat.
float shownAffection(const World& world);

// The width of the heart meter's bar over its 44-pixel track, at least 2.
float heartBarWidth(float affection);
