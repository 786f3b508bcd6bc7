#pragma once
// The hint bar with the keys and the current time, weather and season settings.

#include <cstddef>

#include "world/moment.h"
#include "world/world.h"

// The bar in the frame's moment, whose phase and season it names.
void drawHintBar(const World& world, const Moment& moment);

// The buffer the hint bar's text is composed in.
inline constexpr size_t hintBarTextCapacity = 160;

// Composes the hint text for the World in a moment into the buffer and returns
// it, or returns the fixed fallback text when the pieces do not fit.
const char* hintBarText(const World& world, const Moment& moment, char* buffer, size_t capacity);
