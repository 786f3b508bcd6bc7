// One fixed step of the whole world, its sub-steps in their fixed order.

#include "world/world_step.h"

#include "world/care_items.h"
#include "world/cat_step.h"
#include "world/cat_train_watching.h"
#include "world/garden_birds.h"
#include "world/leaf_pile.h"
#include "world/school_and_station.h"
#include "world/toys.h"
#include "world/weather_and_seasons.h"
#include "world/winter_shelter.h"

void stepWorld(World& world, const Moment& moment)
{
    // The clock moves first, so every sub-step below sees this step's time.
    world.clock += worldStepSeconds;
    const SeasonSetting season = moment.season;
    stepFeatherWand(world.wand);
    stepBall(world.ball);
    stepLaserPointer(world.laser);
    expireCareItems(world);
    stepBirdFlock(world);
    stepSchoolYard(world);
    // Only a world with a station steps its train, and the train acts on the cats only after the
    // station has stepped.
    if (world.station.present) {
        stepTrainStation(world);
        applyTrainToCats(world);
    }
    stepLeafPile(world, season);
    stepWinterShelter(world, season);
    // Cats step after every toy, care item and place above has stepped, in array order up to
    // catCount.
    for (uint64_t i = 0; i < world.catCount; ++i) stepCat(world, world.cats[i]);
    stepWeather(world);
    stepSeasonalParticles(world, season);
}
