// One cat's step: when a state's time runs out, and how its needs drift meanwhile.

#include <gtest/gtest.h>

#include "cat_lab.h"
#include "world/cat_activity.h"
#include "world/cat_step.h"

// The step in which each default duration runs out, counting 1/60 s in single precision.
TEST(StateTiming, DefaultDurationsEndOnTheirStep)
{
    // endStep is the step whose advance first brings the timer to the state's default duration.
    struct Case {
        CatState state;
        int endStep;
    };
    // A duration that 1/60 s steps reach exactly in single precision ends on its multiple, as
    // sitting's 5 s on step 300. Others end one step later, as walking's 4 s on step 241 instead
    // of 240.
    const Case cases[] = {
        {CatState::idle, 211},     {CatState::walking, 241},   {CatState::sitting, 300},
        {CatState::sleeping, 600}, {CatState::eating, 360},    {CatState::drinking, 300},
        {CatState::purring, 151},  {CatState::grooming, 270},  {CatState::relieving, 241},
        {CatState::stalking, 181}, {CatState::pouncing, 49},   {CatState::batting, 121},
        {CatState::fetching, 211}, {CatState::catnipJoy, 420}, {CatState::sheltering, 721},
        {CatState::perching, 600},
    };
    for (const Case& c : cases) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        // Far targets, so that no state ends by its work before its time.
        cat.targetX = 1200.0f;
        cat.playTargetX = 1200.0f;
        cat.fetchDropX = 1200.0f;
        cat.appetiteFactor = 0.5f;
        // Full claimed bowls keep eating and drinking from ending on an empty bowl before their
        // time.
        world.foodBowls[0] = CareItem{500.0f, world.groundY, 100.0f, 0.0f, 15.0f, false, false};
        world.waterBowls[0] = CareItem{500.0f, world.groundY, 100.0f, 0.0f, 20.0f, false, false};
        world.foodBowlCount = 1;
        world.waterBowlCount = 1;
        cat.foodBowl = 0;
        cat.waterBowl = 0;
        enterCatState(cat, c.state);
        for (int step = 1; step < c.endStep; ++step) {
            stepCat(world, cat);
            ASSERT_EQ(cat.state, c.state) << "state " << tagOf(c.state) << " step " << step;
            // Each earlier step must stay in the same state with time still running.
            ASSERT_GT(cat.stateTimer, 0.0f) << "state " << tagOf(c.state) << " step " << step;
        }
        stepCat(world, cat);
        // The ending step resets stateTimer to zero, whatever state follows.
        EXPECT_EQ(cat.stateTimer, 0.0f) << "state " << tagOf(c.state) << " did not end on step " << c.endStep;
    }
}

TEST(StateTiming, AStateEndsInTheStepItsTimerReachesItsDuration)
{
    World world = labWorld();
    Cat& cat = world.cats[0];
    enterCatState(cat, CatState::sitting, 1.0f / 60.0f);   // one step's advance reaches it exactly
    stepCat(world, cat);
    EXPECT_NE(cat.state, CatState::sitting);
    EXPECT_EQ(cat.stateTimer, 0.0f);
}

TEST(CatNeeds, DriftEveryStepWithinBounds)
{
    World world = labWorld();
    Cat& cat = world.cats[0];
    enterCatState(cat, CatState::sitting);
    cat.fullness = 50.0f;
    cat.hydration = 50.0f;
    cat.energy = 50.0f;
    cat.bladder = 50.0f;
    cat.cleanliness = 50.0f;
    cat.affection = 50.0f;
    // Sitting drifts each need by its per-second rate over 1/60 s; trust does not drift.
    stepCat(world, cat);
    EXPECT_FLOAT_EQ(cat.fullness, 50.0f - 0.025f / 60.0f);
    EXPECT_FLOAT_EQ(cat.hydration, 50.0f - 0.035f / 60.0f);
    EXPECT_FLOAT_EQ(cat.energy, 50.0f - 0.015f / 60.0f);
    EXPECT_FLOAT_EQ(cat.bladder, 50.0f + 0.022f / 60.0f);
    EXPECT_FLOAT_EQ(cat.cleanliness, 50.0f - 0.012f / 60.0f);
    EXPECT_EQ(cat.affection, 50.0f);

    // Values at the bounds stay there, and a hydration of 0.0001, which one step's 0.035/60 would
    // push below zero, is clamped to 0.
    cat.fullness = 0.0f;
    cat.hydration = 0.0001f;
    cat.energy = 0.0f;
    cat.bladder = 100.0f;
    cat.cleanliness = 0.0f;
    stepCat(world, cat);
    EXPECT_EQ(cat.fullness, 0.0f);
    EXPECT_EQ(cat.hydration, 0.0f);
    EXPECT_EQ(cat.energy, 0.0f);
    EXPECT_EQ(cat.bladder, 100.0f);
    EXPECT_EQ(cat.cleanliness, 0.0f);
}

// Ten seconds of drift from 1.5, where single precision keeps every step's small change.
TEST(CatNeeds, DriftRatesPerSecondOverTenSeconds)
{
    World world = labWorld();
    Cat& cat = world.cats[0];
    // 1000 s keeps the cat sitting through all 600 steps, ten seconds, so each expected change is
    // ten times its per-second rate.
    enterCatState(cat, CatState::sitting, 1000.0f);
    cat.fullness = cat.hydration = cat.energy = cat.bladder = cat.cleanliness = cat.affection = 1.5f;
    for (int step = 0; step < 600; ++step) stepCat(world, cat);
    EXPECT_NEAR(cat.fullness, 1.5f - 0.25f, 2e-4f);
    EXPECT_NEAR(cat.hydration, 1.5f - 0.35f, 2e-4f);
    EXPECT_NEAR(cat.energy, 1.5f - 0.15f, 2e-4f);
    EXPECT_NEAR(cat.bladder, 1.5f + 0.22f, 2e-4f);
    EXPECT_NEAR(cat.cleanliness, 1.5f - 0.12f, 2e-4f);
    EXPECT_EQ(cat.affection, 1.5f);
}
