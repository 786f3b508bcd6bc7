// A cat's activity state machine: walking to a spot, entering a state, and the
// choice of what to do next with the draws it takes.

#include <gtest/gtest.h>

#include <string>

#include "cat_lab.h"
#include "world/cat_activity.h"

// The lab cat stands at 400, as the cases imply: 500 and 400 turn it right and 399 left, so a
// target level with the cat counts as right.
TEST(CatMoves, WalkCatToFacesTheTargetRightOnATie)
{
    struct Case {
        float target;
        int32_t facing;
    };
    const Case cases[] = {{500.0f, 1}, {400.0f, 1}, {399.0f, -1}};
    for (const Case& c : cases) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        enterCatState(cat, CatState::grooming, 4.0f);
        // A timer partway through grooming, which the walk must restart at 0.
        cat.stateTimer = 2.0f;
        // Facing starts opposite to the expected side, so the check shows that walkCatTo sets it.
        cat.facing = -c.facing;
        walkCatTo(cat, c.target);
        EXPECT_EQ(cat.targetX, c.target);
        EXPECT_EQ(cat.facing, c.facing) << c.target;
        EXPECT_EQ(cat.state, CatState::walking);
        EXPECT_EQ(cat.stateTimer, 0.0f);
        EXPECT_EQ(cat.stateDuration, 4.0f);
    }
}

TEST(CatMoves, EnterCatStateTakesTheDefaultOrTheGivenDuration)
{
    Cat cat;
    cat.stateTimer = 1.0f;
    // With no duration given, sleeping takes its default of 10 s; chooseActivity picks 8 s
    // instead.
    enterCatState(cat, CatState::sleeping);
    EXPECT_EQ(cat.state, CatState::sleeping);
    EXPECT_EQ(cat.stateTimer, 0.0f);
    EXPECT_EQ(cat.stateDuration, 10.0f);
    enterCatState(cat, CatState::sleeping, 8.0f);
    EXPECT_EQ(cat.stateDuration, 8.0f);
}

struct ChoiceCase {
    CatState ending;
    float bladder;
    float cleanliness;
    float p;
    CatState next;
    float duration;
    bool wanders;
};

// chooseActivity takes its one draw p and tries rules in order: bladder, then coat, then the
// ending state. Bladder at 70 or more means relieving whatever p; from 45 it wins only when p is
// below 0.25, and otherwise the later rules use the same p, so sitting at p 0.25 grooms. A coat at
// 40 or less is groomed when p is below 0.6 and otherwise falls through, so idle at p 0.6 sits.
TEST(NextActivity, FirstRuleThatAppliesDecides)
{
    const ChoiceCase cases[] = {
        // An urgent bladder wins over everything; a fairly full one a quarter of the time.
        {CatState::sitting, 70.0f, 85.0f, 0.99f, CatState::relieving, 4.0f, false},
        {CatState::sitting, 69.9f, 85.0f, 0.99f, CatState::idle, 3.5f, false},
        {CatState::sitting, 45.0f, 85.0f, 0.2499f, CatState::relieving, 4.0f, false},
        {CatState::sitting, 45.0f, 85.0f, 0.25f, CatState::grooming, 4.0f, false},
        {CatState::sitting, 44.9f, 85.0f, 0.1f, CatState::grooming, 4.0f, false},
        {CatState::sleeping, 70.0f, 10.0f, 0.1f, CatState::relieving, 4.0f, false},
        // A dirty coat is groomed for 5 s when the draw is below 0.6.
        {CatState::idle, 15.0f, 40.0f, 0.5999f, CatState::grooming, 5.0f, false},
        {CatState::idle, 15.0f, 40.0f, 0.6f, CatState::sitting, 5.0f, false},
        {CatState::idle, 15.0f, 40.1f, 0.1f, CatState::walking, 4.0f, true},
        {CatState::grooming, 15.0f, 0.0f, 0.0f, CatState::grooming, 5.0f, false},
        // By the ending state.
        {CatState::idle, 15.0f, 85.0f, 0.0f, CatState::walking, 4.0f, true},
        {CatState::idle, 15.0f, 85.0f, 0.4499f, CatState::walking, 4.0f, true},
        {CatState::idle, 15.0f, 85.0f, 0.45f, CatState::sitting, 5.0f, false},
        {CatState::idle, 15.0f, 85.0f, 0.7499f, CatState::sitting, 5.0f, false},
        {CatState::idle, 15.0f, 85.0f, 0.75f, CatState::idle, 3.5f, false},
        {CatState::walking, 15.0f, 85.0f, 0.3499f, CatState::grooming, 4.0f, false},
        {CatState::walking, 15.0f, 85.0f, 0.35f, CatState::sitting, 5.0f, false},
        {CatState::walking, 15.0f, 85.0f, 0.65f, CatState::idle, 3.5f, false},
        {CatState::sitting, 15.0f, 85.0f, 0.3999f, CatState::grooming, 4.0f, false},
        {CatState::sitting, 15.0f, 85.0f, 0.4f, CatState::sleeping, 8.0f, false},
        {CatState::sitting, 15.0f, 85.0f, 0.6499f, CatState::sleeping, 8.0f, false},
        {CatState::sitting, 15.0f, 85.0f, 0.65f, CatState::idle, 3.5f, false},
        {CatState::sleeping, 15.0f, 85.0f, 0.0f, CatState::idle, 3.5f, false},
        {CatState::sleeping, 15.0f, 85.0f, 0.99f, CatState::idle, 3.5f, false},
        {CatState::purring, 15.0f, 85.0f, 0.6499f, CatState::sitting, 5.0f, false},
        {CatState::purring, 15.0f, 85.0f, 0.65f, CatState::idle, 3.5f, false},
        {CatState::grooming, 15.0f, 85.0f, 0.0f, CatState::sitting, 5.0f, false},
        {CatState::grooming, 15.0f, 85.0f, 0.99f, CatState::sitting, 5.0f, false},
        // Sheltering and perching end like sitting, a rest.
        {CatState::sheltering, 15.0f, 85.0f, 0.1f, CatState::grooming, 4.0f, false},
        {CatState::perching, 15.0f, 85.0f, 0.5f, CatState::sleeping, 8.0f, false},
        {CatState::perching, 15.0f, 85.0f, 0.9f, CatState::idle, 3.5f, false},
    };
    for (const ChoiceCase& c : cases) {
        Cat cat;
        cat.state = c.ending;
        cat.bladder = c.bladder;
        cat.cleanliness = c.cleanliness;
        const ActivityChoice choice = chooseActivity(cat, c.p);
        const std::string label = "ending " + std::to_string(tagOf(c.ending)) + " bladder " +
                                  std::to_string(c.bladder) + " clean " + std::to_string(c.cleanliness) +
                                  " p " + std::to_string(c.p);
        EXPECT_EQ(choice.state, c.next) << label;
        EXPECT_EQ(choice.duration, c.duration) << label;
        EXPECT_EQ(choice.wanders, c.wanders) << label;
        // wakesRested holds only for a sleeper that chooses idle, never for one sent relieving.
        EXPECT_EQ(choice.wakesRested, c.ending == CatState::sleeping && c.next == CatState::idle) << label;
    }
}

// At width 1280 targets run 15% in from each edge, 192 to 1088: p 0.25 gives 192 + 0.25 × 896 =
// 416.
TEST(NextActivity, WanderTargetsTheMiddleOfTheCanvas)
{
    EXPECT_EQ(wanderTargetX(1280.0f, 0.0f), 192.0f);
    EXPECT_EQ(wanderTargetX(1280.0f, 0.5f), 640.0f);
    // The largest draw below 1 lands on 1088 itself in single precision.
    EXPECT_EQ(wanderTargetX(1280.0f, 0.99999994f), 1088.0f);
    EXPECT_EQ(wanderTargetX(1280.0f, 0.25f), 416.0f);
    // On a narrow canvas the 80-pixel margins bound the walk.
    EXPECT_EQ(wanderTargetX(400.0f, 0.0f), 80.0f);
    // On 400 the span is 80 to 320, so p 0.5 gives 80 + 0.5 × 240 = 200.
    EXPECT_EQ(wanderTargetX(400.0f, 0.5f), 200.0f);
}

TEST(NextActivity, TakesOneDrawAlwaysAndOneMoreForAWander)
{
    // An urgent bladder needs no draw to decide, but the draw is taken all the same.
    World world = labWorld();
    Cat& cat = world.cats[0];
    cat.bladder = 80.0f;
    cat.state = CatState::sitting;
    Rng before = world.rng;
    chooseNextActivity(cat, world.canvasWidth, world.rng);
    EXPECT_EQ(cat.state, CatState::relieving);
    EXPECT_EQ(drawsBetween(before, world.rng), 1);

    // An idle cat whose first draw is below 0.45 wanders, taking a second draw.
    cat.bladder = 15.0f;
    cat.state = CatState::idle;
    // Searches seeds until the first draw is below 0.45, the idle cut-off for a wander.
    world.rng = rngWhoseFirstDraw([](float p) { return p < 0.45f; });
    before = world.rng;
    chooseNextActivity(cat, world.canvasWidth, world.rng);
    EXPECT_EQ(cat.state, CatState::walking);
    EXPECT_EQ(cat.stateDuration, 4.0f);
    EXPECT_GE(cat.targetX, 192.0f);
    EXPECT_LE(cat.targetX, 1088.0f);
    // A target level with the cat still faces right.
    EXPECT_EQ(cat.facing, cat.targetX >= cat.x ? 1 : -1);
    EXPECT_EQ(drawsBetween(before, world.rng), 2);
}

TEST(NextActivity, WakingFromSleepRestoresEnergy)
{
    struct Case {
        float energy;
        float bladder;
        float after;
    };
    // Waking adds 25 energy, capped at 100; a sleeper with bladder 80 goes relieving and gains
    // none.
    const Case cases[] = {{50.0f, 15.0f, 75.0f}, {90.0f, 15.0f, 100.0f}, {50.0f, 80.0f, 50.0f}};
    for (const Case& c : cases) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        cat.state = CatState::sleeping;
        cat.energy = c.energy;
        cat.bladder = c.bladder;
        chooseNextActivity(cat, world.canvasWidth, world.rng);
        EXPECT_EQ(cat.energy, c.after) << c.energy << " " << c.bladder;
    }
}
