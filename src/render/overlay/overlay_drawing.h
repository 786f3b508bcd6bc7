#pragma once
// Drawing steps of the overlay's parts beyond the table primitives.

#include "raylib.h"

// A rounded rectangle, filled and then outlined with the same roundness and segments.
void drawRoundedPanel(Rectangle rect, float roundness, int segments, Color fill, Color outline);
