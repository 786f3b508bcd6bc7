// How the cats at the station take an arriving or dwelling train.

#include <gtest/gtest.h>

#include "cat_lab.h"
#include "world/cat_activity.h"
#include "world/cat_train_watching.h"

// Every case starts cat 0 facing left with its state timer at 1 s and puts the train's front to
// its right, so a cat that watches shows it by facing 1; of these states only sleeping also
// changes, becoming sitting with a fresh timer and a 5 s duration.
TEST(Train, CatsAtRestTurnToTheTrainAndSleepersWake)
{
    // One row: the state entered, the state expected after the train is applied, and the facing
    // expected from a start of -1, so -1 means the cat did not turn.
    struct Case {
        CatState before;
        CatState after;
        int32_t facing;
    };
    // The train's front is at 600 + 800 = 1400, right of every cat.
    const Case cases[] = {
        {CatState::idle, CatState::idle, 1},         {CatState::walking, CatState::walking, 1},
        {CatState::sleeping, CatState::sitting, 1},  {CatState::catnipJoy, CatState::catnipJoy, 1},
        {CatState::grooming, CatState::grooming, 1}, {CatState::eating, CatState::eating, -1},
        {CatState::stalking, CatState::stalking, -1}, {CatState::sheltering, CatState::sheltering, -1},
    };
    // Arriving and dwelling are the train states the cats react to; each is run over the whole
    // table.
    const TrainState trainStates[] = {TrainState::arriving, TrainState::dwelling};
    for (TrainState trainState : trainStates) {
        for (const Case& c : cases) {
            // A new world per run keeps one case's wake-up or turn from carrying into the next.
            World world = labWorld();
            world.station.present = true;
            world.station.state = trainState;
            world.station.trainX = 600.0f;
            Cat& cat = world.cats[0];
            enterCatState(cat, c.before);
            // A nonzero timer makes the reset to 0 on waking visible.
            cat.stateTimer = 1.0f;
            cat.facing = -1;
            applyTrainToCats(world);
            EXPECT_EQ(cat.state, c.after) << tagOf(c.before);
            EXPECT_EQ(cat.facing, c.facing) << tagOf(c.before);
            // Only the woken cat has its timer and duration replaced; the others are checked for
            // state and facing alone.
            if (c.after == CatState::sitting) {
                EXPECT_EQ(cat.stateTimer, 0.0f);
                EXPECT_EQ(cat.stateDuration, 5.0f);
            }
        }
    }

    // A train to the left (or exactly level) turns them left; a parked train or none leaves them be.
    World world = labWorld();
    world.station.present = true;
    world.station.state = TrainState::dwelling;
    // -400 + 800 puts the front at 400, level with the cat; level counts as not to its right, so
    // the expected facing is left.
    world.station.trainX = -400.0f;   // front at 400, level with the cat
    applyTrainToCats(world);
    EXPECT_EQ(world.cats[0].facing, -1);
    // A parked train, even with its front to the right, leaves a sleeping cat asleep.
    world.station.state = TrainState::parked;
    world.station.trainX = 600.0f;
    enterCatState(world.cats[0], CatState::sleeping);
    applyTrainToCats(world);
    EXPECT_EQ(world.cats[0].state, CatState::sleeping);
    // With the station not present nothing changes, even though dwelling is a state the cats react
    // to.
    world.station.state = TrainState::dwelling;
    world.station.present = false;
    applyTrainToCats(world);
    EXPECT_EQ(world.cats[0].state, CatState::sleeping);
}

// Sweeps every cat state against one arriving train, then places the front on either side of the
// cat and at its exact x to find where the turn flips.
TEST(Train, EachStateWatchesOrNotAndTheTurnIsAtTheTrainsFront)
{
    // Which of the sixteen states look up at the train, in tag order.
    const bool watches[catStateCount] = {true,  true,  true,  true,  false, false, true,  true,
                                         false, false, false, false, false, true,  false, false};
    // Relies on the tags running from 0 to catStateCount - 1 in the order of the watches table.
    for (int s = 0; s < catStateCount; ++s) {
        const CatState state = static_cast<CatState>(s);
        World world = labWorld();
        world.station.present = true;
        world.station.state = TrainState::arriving;
        world.station.trainX = 600.0f;   // front at 1400, right of the cat
        Cat& cat = world.cats[0];
        // A 9 s duration and a 2 s timer let the checks below show that states which do not wake
        // keep both untouched.
        enterCatState(cat, state, 9.0f);
        cat.stateTimer = 2.0f;
        cat.facing = -1;
        applyTrainToCats(world);
        EXPECT_EQ(cat.facing, watches[s] ? 1 : -1) << tagOf(state);
        if (state == CatState::sleeping) {
            EXPECT_EQ(cat.state, CatState::sitting);
            EXPECT_EQ(cat.stateTimer, 0.0f);
            EXPECT_EQ(cat.stateDuration, 5.0f);
        } else {
            EXPECT_EQ(cat.state, state) << tagOf(state);
            EXPECT_EQ(cat.stateTimer, 2.0f) << tagOf(state);
            EXPECT_EQ(cat.stateDuration, 9.0f) << tagOf(state);
        }
    }

    struct Case {
        const char* what;
        TrainState trainState;
        float trainX;
        float catX;
        int32_t facing;   // the cat faces the other way before
        bool wakes;
    };
    // With the front at trainX + 800: -400 gives 400, so a cat at 399.9 turns right and one at
    // 400.0 or 400.1 turns left; 192 gives 992, so a cat at 991.9 turns right and one at 992.1
    // left.
    const Case cases[] = {
        {"front just right of the cat", TrainState::arriving, -400.0f, 399.9f, 1, true},
        {"front level with the cat", TrainState::arriving, -400.0f, 400.0f, -1, true},
        {"front just left of the cat", TrainState::dwelling, -400.0f, 400.1f, -1, true},
        {"dwelling at the stop", TrainState::dwelling, 192.0f, 991.9f, 1, true},
        {"dwelling, the cat beyond the front", TrainState::dwelling, 192.0f, 992.1f, -1, true},
        {"a departing train is ignored", TrainState::departing, 600.0f, 400.0f, 0, false},
        {"a parked train is ignored", TrainState::parked, -1500.0f, 400.0f, 0, false},
    };
    for (const Case& c : cases) {
        World world = labWorld();
        world.station.present = true;
        world.station.state = c.trainState;
        world.station.trainX = c.trainX;
        Cat& cat = world.cats[0];
        cat.x = c.catX;
        enterCatState(cat, CatState::sleeping);
        // The cat starts facing away from the expected side so any turn shows; for an ignored
        // train it starts at 1 and must stay there.
        const int32_t before = c.facing == 0 ? 1 : -c.facing;
        cat.facing = before;
        applyTrainToCats(world);
        EXPECT_EQ(cat.facing, c.facing == 0 ? before : c.facing) << c.what;
        EXPECT_EQ(cat.state, c.wakes ? CatState::sitting : CatState::sleeping) << c.what;
    }
}
