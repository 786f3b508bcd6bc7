#pragma once
// The icons of the tools and of the food and care items, drawn around a centre.

#include "raylib.h"
#include "render/overlay/location_icons.h"
#include "render/overlay/ui_state.h"

// The tool's icon (paw, wand, ball or laser) in the colour.
void drawToolIcon(Tool tool, float cx, float cy, Color colour);

// A food bowl whose body and rim take the colour.
void drawBowlIcon(float cx, float cy, Color colour);

// A blue fish with a white eye.
void drawFishIcon(float cx, float cy, IconSize size);

// A cyan water drop.
void drawDropIcon(float cx, float cy);
