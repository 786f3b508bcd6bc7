// The system clock in whole seconds, from the C library's time.

#include "platform/clock.h"

#include <ctime>

// time_t is 64 bits wide on every system the game is built for.
int64_t platformClockSeconds()
{
    return static_cast<int64_t>(std::time(nullptr));
}
