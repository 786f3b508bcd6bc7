#pragma once
// The console the game's log lines go to.

#include <cstddef>

// Whether standard error is a terminal that shows colour codes.
bool standardErrorTakesColour();

// Writes all of the bytes to standard error, giving up on the first failure.
void writeAllToStandardError(const char* text, size_t length);
