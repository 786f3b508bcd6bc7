// How one clock reading becomes the frame's moment.

#include "world/moment.h"

#include "world/world.h"

Moment momentAt(int64_t clockSeconds, const TimeOfDayOverride& timeOverride, SeasonSetting seasonSetting)
{
    Moment moment;
    moment.clockSeconds = clockSeconds;
    moment.hour = effectiveHour(timeOverride, clockSeconds);
    moment.phase = effectivePhase(timeOverride, clockSeconds);
    // The season comes from the same reading as the hour, so both describe one instant.
    moment.season = effectiveSeason(seasonSetting, clockSeconds);
    return moment;
}

Moment momentOf(const World& world, int64_t clockSeconds)
{
    // Only the player's two choices are read from the World; the clock reading always comes from
    // the caller.
    return momentAt(clockSeconds, world.timeOverride, world.seasonSetting);
}
