// The system clock in whole seconds, from the C runtime's 64-bit clock.

#include "platform/clock.h"

#include <time.h>

// The C runtime's 64-bit clock, so that the seconds go on past 2038.
int64_t platformClockSeconds()
{
    return static_cast<int64_t>(_time64(nullptr));
}
