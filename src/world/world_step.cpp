#include "world/world_step.h"

#include "world/care_items.h"
#include "world/cat_step.h"
#include "world/cat_train_watching.h"
#include "world/clock_rules.h"
#include "world/garden_birds.h"
#include "world/leaf_pile.h"
#include "world/school_and_station.h"
#include "world/toys.h"
#include "world/weather_and_seasons.h"
#include "world/winter_shelter.h"

// The season of this step; the system clock is read only when the season follows it.
static SeasonSetting seasonOfStep(const World& world)
{
    if (world.seasonSetting != SeasonSetting::automatic) return world.seasonSetting;
    return effectiveSeason(world.seasonSetting, systemClockSeconds());
}

void stepWorld(World& world)
{
    world.clock += worldStepSeconds;
    const SeasonSetting season = seasonOfStep(world);
    stepFeatherWand(world.wand);
    stepBall(world.ball);
    stepLaserPointer(world.laser);
    expireCareItems(world);
    stepBirdFlock(world);
    stepSchoolYard(world);
    if (world.station.present) {
        stepTrainStation(world);
        applyTrainToCats(world);
    }
    stepLeafPile(world, season);
    stepWinterShelter(world, season);
    for (uint64_t i = 0; i < world.catCount; ++i) stepCat(world, world.cats[i]);
    stepWeather(world);
    stepSeasonalParticles(world, season);
}
