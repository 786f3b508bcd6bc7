#pragma once
// Clearing a framebuffer to one colour. raylib's clear empties the depth buffer
// too, which nothing of this 2D game reads; on a software rasteriser that second
// clear costs more than the colour one, so only the colour is cleared.

#include "raylib.h"

// Every pixel of the current framebuffer set to the colour; depth and stencil are left alone.
void clearColourOnly(Color colour);
