#pragma once
// The system clock.

#include <cstdint>

// Whole seconds since 1970-01-01 00:00 UTC.
int64_t platformClockSeconds();
