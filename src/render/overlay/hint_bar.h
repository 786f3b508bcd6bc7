#pragma once
// The hint bar with the keys and the current time, weather and season settings.

#include <cstddef>
#include <cstdint>

#include "world/world.h"

// `now` is the frame's reading of the system clock, shown as the time.
void drawHintBar(const World& world, int64_t now);

// The buffer the hint bar's text is composed in.
inline constexpr size_t hintBarTextCapacity = 160;

// Composes the hint text for the World at system-clock time t into the buffer and
// returns it, or returns the fixed fallback text when the pieces do not fit.
const char* hintBarText(const World& world, int64_t t, char* buffer, size_t capacity);
