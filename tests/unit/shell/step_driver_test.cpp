// The step driver: how many fixed world steps each frame's time runs, and the
// hearts moving on with those steps.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "shell/particles.h"
#include "shell/step_driver.h"

// Feeds the driver a series of frame times and counts the world steps it runs.
static int countSteps(std::initializer_list<float> frameTimes, float& accumulator)
{
    int steps = 0;
    for (float frameTime : frameTimes) {
        accumulator += limitFrameTime(frameTime);
        while (takeFixedStep(accumulator)) ++steps;
    }
    return steps;
}

struct DriverCase {
    const char* name;
    std::initializer_list<float> frames;
    int steps;
};

TEST(StepDriver, StepsPerFrameTimes)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const DriverCase cases[] = {
        {"0.1 s from empty", {0.1f}, 6},
        {"a stall counts as 0.1 s", {0.25f}, 6},
        {"four frames of 1/120 s", {1.0f / 120, 1.0f / 120, 1.0f / 120, 1.0f / 120}, 2},
        {"no time, no step", {0.0f}, 0},
        {"a NaN counts as 0.1 s", {nan}, 6},
        {"a negative time counts as none", {-0.5f}, 0},
    };
    for (const DriverCase& c : cases) {
        float accumulator = 0.0f;
        EXPECT_EQ(countSteps(c.frames, accumulator), c.steps) << c.name;
        EXPECT_GE(accumulator, 0.0f) << c.name;
        EXPECT_LT(accumulator, 1.0f / 60) << c.name;
    }
}

TEST(StepDriver, SteadySixtyFramesPerSecondRunsOneStepPerFrame)
{
    float accumulator = 0.0f;
    int steps = 0;
    for (int frame = 0; frame < 600; ++frame) steps += countSteps({1.0f / 60}, accumulator);
    EXPECT_EQ(steps, 600);
}

TEST(StepDriver, NeverMoreThanSevenStepsInOneFrame)
{
    float accumulator = 1.0f / 60 - 1e-7f;   // the largest remainder a frame can carry over
    EXPECT_LE(countSteps({10.0f}, accumulator), 7);
}

TEST(StepDriver, FrameTimeLimit)
{
    EXPECT_EQ(limitFrameTime(0.05f), 0.05f);
    EXPECT_EQ(limitFrameTime(0.1f), 0.1f);
    EXPECT_EQ(limitFrameTime(3.0f), 0.1f);
    EXPECT_EQ(limitFrameTime(std::numeric_limits<float>::infinity()), 0.1f);
    EXPECT_EQ(limitFrameTime(std::nanf("")), 0.1f);
    EXPECT_EQ(limitFrameTime(-1.0f), 0.0f);
}

// The hearts live on the world's steps: each step a frame runs moves them on by
// one, and a frame too short for a step leaves them where they are.
TEST(StepDriver, EachWorldStepOfAFrameMovesTheHeartsOnce)
{
    auto game = std::make_unique<Game>();
    Particle& heart = takeParticleSlot(game->particles);
    heart = Particle{100.0f, 200.0f, 6.0f, -60.0f, 0.0f, 1.4f, {244, 63, 94, 255}, true};
    runWorldSteps(*game, 3.5f * worldStepSeconds, momentOf(game->world, 0));
    ASSERT_FLOAT_EQ(game->world.clock, 3.0f * worldStepSeconds) << "three steps";
    EXPECT_FLOAT_EQ(heart.age, 3.0f * worldStepSeconds);
    EXPECT_FLOAT_EQ(heart.x, 100.0f + 3.0f * 6.0f * worldStepSeconds);
    EXPECT_FLOAT_EQ(heart.y, 200.0f - 3.0f * 60.0f * worldStepSeconds);

    runWorldSteps(*game, 0.25f * worldStepSeconds, momentOf(game->world, 0));
    EXPECT_FLOAT_EQ(heart.age, 3.0f * worldStepSeconds) << "no step, no movement";
    runWorldSteps(*game, 0.5f * worldStepSeconds, momentOf(game->world, 0));
    EXPECT_FLOAT_EQ(heart.age, 4.0f * worldStepSeconds) << "the carried-over time makes the fourth step";
}
