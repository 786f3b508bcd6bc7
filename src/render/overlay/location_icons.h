#pragma once
// The small location icons of the top bar and the travel menu, and the leaf and
// book they share with the shop and the food popup.

#include <cstdint>

#include "raylib.h"
#include "render/palette.h"
#include "world/world_enums.h"

// Each location's own icon colour, as the top bar shows it.
inline constexpr Color locationIconColours[locationCount] = {
    green600, sky600, slate600, sky600, amber600, {133, 77, 14, 255},
};

// Icons come at the rows' size and, in the shop, 8/7 larger.
enum class IconSize : uint8_t { row, shop };

// A location's icon around (cx, cy); `main` takes the place of its own colour.
void drawLocationIcon(Location location, float cx, float cy, Color main);

// A leaf with a white vein around (cx, cy).
void drawLeafIcon(float cx, float cy, IconSize size, Color main);

// An open book around (x, y): two pages in the colour, a dark spine, white lines.
void drawBookIcon(float x, float y, Color colour);
