// The cost of one world step, for a busy scene and a quiet one.
#include <benchmark/benchmark.h>

#include "platform/clock.h"
#include "world/care_items.h"
#include "world/location_setup.h"
#include "world/world_step.h"

// A garden with its two cats and eight of each care item, stepped for a while
// so that rain, particles and birds are under way.
static World busyGarden(SeasonSetting season, Weather weather)
{
    World world;
    world.seasonSetting = season;
    world.timeOverride.enabled = true;
    world.weatherEffects.weather = weather;
    setupLocation(world, Location::garden);
    world.kibblePortions = 4;
    world.gourmetCans = 4;
    world.catnipTreats = 8;
    for (int i = 0; i < careItemCapacity; ++i) {
        const float x = 120.0f + 140.0f * static_cast<float>(i);
        placeFoodBowl(world, x, i % 2 == 1);
        placeWaterBowl(world, x + 40.0f);
        placeCatnipPatch(world, x + 80.0f);
    }
    const Moment moment = momentOf(world, platformClockSeconds());
    for (int step = 0; step < 120; ++step) stepWorld(world, moment);
    return world;
}

// Steps a copy of `start`, going back to it every minute of world time so the scene stays busy.
static void stepFrom(benchmark::State& state, const World& start)
{
    World world = start;
    int64_t steps = 0;
    // The game makes its moment once a frame, not once a step.
    const Moment moment = momentOf(world, platformClockSeconds());
    for (auto _ : state) {
        stepWorld(world, moment);
        benchmark::DoNotOptimize(world.cats[0].x);
        if (++steps % 3600 == 0) world = start;
    }
    state.SetItemsProcessed(state.iterations());
}

static void BM_StepBusyGarden(benchmark::State& state)
{
    stepFrom(state, busyGarden(SeasonSetting::summer, Weather::clear));
}
BENCHMARK(BM_StepBusyGarden);

static void BM_StepBusyGardenInAutumnRain(benchmark::State& state)
{
    stepFrom(state, busyGarden(SeasonSetting::autumn, Weather::rain));
}
BENCHMARK(BM_StepBusyGardenInAutumnRain);

static void BM_StepQuietHarbor(benchmark::State& state)
{
    World world;
    world.seasonSetting = SeasonSetting::summer;
    setupLocation(world, Location::harbor);
    stepFrom(state, world);
}
BENCHMARK(BM_StepQuietHarbor);
