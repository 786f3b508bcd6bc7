#pragma once
// The shop: a dimmed canvas, a panel with two product cards and a Close button.

#include "raylib.h"

// Draws the whole shop over everything drawn before it.
void drawShopPanel(float px, float py);

// One product card with its title and its restock button; returns the card.
Rectangle drawShopCard(Rectangle card, Rectangle button, float px, float py, const char* title, const char* label,
                       float labelOffsetX, int labelBaseSize);
