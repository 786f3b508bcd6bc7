// The start of a frame without a window: the keys first, then the one moment
// the frame sees, made from what they set, then the world steps at it.

#include <gtest/gtest.h>

#include <memory>

#include "shell/frame_loop.h"

namespace {

struct FrameStartCase {
    const char* what;
    bool timeKey;
    bool seasonKey;
    DayPhase phase;
    float hour;
    SeasonSetting season;
    uint64_t petals;   // falling after the frame's step
};

// Noon on 1 January 1970: the clock alone gives day and winter.
constexpr int64_t januaryNoon = 12 * 3600;

const FrameStartCase frameStartCases[] = {
    {"no key: the clock's own moment", false, false, DayPhase::day, 12.0f, SeasonSetting::winter, 0},
    {"T turns the override on at dawn in this frame", true, false, DayPhase::dawn, 6.5f, SeasonSetting::winter, 0},
    {"S goes from the month's season to spring in this frame", false, true, DayPhase::day, 12.0f,
     SeasonSetting::spring, 30},
};

}  // namespace

TEST(FrameStart, TheMomentFollowsTheKeysOfTheSameFrame)
{
    for (const FrameStartCase& c : frameStartCases) {
        auto game = std::make_unique<Game>();
        FrameInput input;
        input.dt = worldStepSeconds;
        input.wallClock = januaryNoon;
        input.timeKeyPressed = c.timeKey;
        input.seasonKeyPressed = c.seasonKey;
        const FrameStart start = startFrame(*game, input);
        EXPECT_EQ(start.moment.clockSeconds, januaryNoon) << c.what;
        EXPECT_EQ(start.moment.phase, c.phase) << c.what;
        EXPECT_FLOAT_EQ(start.moment.hour, c.hour) << c.what;
        EXPECT_EQ(start.moment.season, c.season) << c.what;
        EXPECT_FLOAT_EQ(game->world.clock, worldStepSeconds) << c.what << ": one step of the frame's time";
        EXPECT_EQ(game->world.seasonEffects.petalCount, c.petals) << c.what << ": the step's season";
    }
}
