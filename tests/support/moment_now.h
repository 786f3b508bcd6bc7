#pragma once
// The frame's moment for tests that step or draw the World as the game does:
// the system clock as it reads now, under the World's time-of-day and season choices.

#include "platform/clock.h"
#include "world/moment.h"
#include "world/world.h"

// The moment the game's next frame would make for this World.
inline Moment momentNow(const World& world)
{
    return momentOf(world, platformClockSeconds());
}
