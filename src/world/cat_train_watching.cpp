// How the cats at the station take the train.

#include "world/cat_train_watching.h"

#include "world/cat_activity.h"

// Whether a cat in this state looks up at the train.
static bool watchesTrain(CatState state)
{
    switch (state) {
    case CatState::idle:
    case CatState::walking:
    case CatState::sitting:
    case CatState::sleeping:
    case CatState::purring:
    case CatState::grooming:
    case CatState::catnipJoy:
        return true;
    default:
        return false;
    }
}

void applyTrainToCats(World& world)
{
    const TrainStation& station = world.station;
    if (!station.present) return;
    if (station.state != TrainState::arriving && station.state != TrainState::dwelling) return;
    for (uint64_t i = 0; i < world.catCount; ++i) {
        Cat& cat = world.cats[i];
        if (!watchesTrain(cat.state)) continue;
        cat.facing = station.trainX + 800.0f > cat.x ? 1 : -1;
        if (cat.state == CatState::sleeping) sitCat(cat);
    }
}
