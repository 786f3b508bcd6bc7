// The work of each cat state step by step, and what ends it: walks, meals, sips,
// grooming, relief, catnip, stalks, pounces, batting and fetches.

#include <gtest/gtest.h>

#include <optional>

#include "cat_lab.h"
#include "world/cat_activity.h"
#include "world/cat_step.h"

// Drives one cat through each state's per-step work with stepCat, checking both what a step
// changes and what ends the state. Each test builds a fresh labWorld, sets up bowls, patches or
// the ball, and puts the cat into a state with enterCatState. Some tests preset stateTimer just
// short of the duration, then take one or more 1/60 s steps. Needs drift on every step alongside a
// state's own gains, so the expected values add both. Where chance is involved, tests set
// world.rng with rngWhoseFirstDraw and count draws with drawsBetween, so the number of random
// draws a step uses is part of what is checked.
TEST(Walking, StepsAtWalkingSpeedAndArrivesWithinThreePixels)
{
    World world = labWorld();
    Cat& cat = world.cats[0];
    // labWorld leaves the cat at x 400, so a target at 300 lies to the left. One step moves it
    // 80/60 px (80 px/s over a 1/60 s step) and turns it to face -1.
    walkCatTo(cat, 300.0f);
    stepCat(world, cat);
    EXPECT_FLOAT_EQ(cat.x, 400.0f - 80.0f / 60.0f);
    EXPECT_EQ(cat.facing, -1);
    EXPECT_EQ(cat.state, CatState::walking);

    // 3 px away the cat arrives: it stands on the target and chooses what next.
    world = labWorld();
    Cat& near = world.cats[0];
    walkCatTo(near, 403.0f);
    stepCat(world, near);
    EXPECT_EQ(near.x, 403.0f);
    EXPECT_NE(near.state, CatState::walking);

    // A little more than 3 px away it walks on, at its speed.
    world = labWorld();
    Cat& short_ = world.cats[0];
    // 403.05 is past the 3 px arrival limit, so the cat takes a full 80/60 px step instead of
    // standing on the target.
    walkCatTo(short_, 403.05f);
    stepCat(world, short_);
    EXPECT_EQ(short_.state, CatState::walking);
    EXPECT_FLOAT_EQ(short_.x, 400.0f + 80.0f / 60.0f);
}

TEST(Walking, ArrivalTakesCatnipThenFoodThenWater)
{
    // One arrival: which items the cat has claimed, where the item lies, and the state, facing and
    // duration the arrival should start.
    struct Case {
        bool catnip;
        bool food;
        bool water;
        float itemX;
        CatState next;
        int32_t facing;
        float duration;
    };
    const Case cases[] = {
        {true, true, true, 430.0f, CatState::catnipJoy, 1, 7.0f},
        {false, true, true, 430.0f, CatState::eating, 1, 6.0f},
        {false, false, true, 380.0f, CatState::drinking, -1, 5.0f},
        {false, true, false, 401.0f, CatState::eating, -1, 6.0f},   // an item right under it counts as left
    };
    for (const Case& c : cases) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        // The same item is copied into all three lists, so only the cat's claims decide the order:
        // catnip before food, food before water.
        const CareItem item{c.itemX, world.groundY, 100.0f, 0.0f, 15.0f, false, false};
        world.foodBowls[0] = item;
        world.waterBowls[0] = item;
        world.catnipPatches[0] = item;
        world.foodBowlCount = world.waterBowlCount = world.catnipPatchCount = 1;
        if (c.catnip) cat.catnipPatch = 0;
        if (c.food) cat.foodBowl = 0;
        if (c.water) cat.waterBowl = 0;
        // The cat already stands at 401, so the walk arrives on its first step. With the item also
        // at 401 the offset is zero, and the last case shows that zero turns the cat to face -1.
        walkCatTo(cat, 401.0f);
        stepCat(world, cat);
        EXPECT_EQ(cat.state, c.next) << tagOf(c.next);
        EXPECT_EQ(cat.facing, c.facing) << tagOf(c.next);
        // The arrival step already counts one 1/60 s step into the new state.
        EXPECT_FLOAT_EQ(cat.stateTimer, 1.0f / 60.0f);
        EXPECT_EQ(cat.stateDuration, c.duration) << tagOf(c.next);
    }

    // An empty item is not live: the cat chooses its next activity instead.
    World world = labWorld();
    Cat& cat = world.cats[0];
    // 0.001 left is treated as empty, so the claimed bowl does not start a meal.
    world.foodBowls[0] = CareItem{430.0f, world.groundY, 0.001f, 0.0f, 15.0f, false, false};
    world.foodBowlCount = 1;
    cat.foodBowl = 0;
    walkCatTo(cat, 401.0f);
    stepCat(world, cat);
    EXPECT_NE(cat.state, CatState::eating);
    EXPECT_NE(cat.state, CatState::walking);
}

TEST(Walking, AWalkThatRunsOutKeepsTheBowlForTheNextArrival)
{
    World world = labWorld();
    Cat& cat = world.cats[0];
    world.foodBowls[0] = CareItem{1100.0f, world.groundY, 100.0f, 0.0f, 15.0f, false, false};
    world.foodBowlCount = 1;
    cat.foodBowl = 0;
    walkCatTo(cat, 1078.0f);   // 678 px: far more than a 4 s walk
    // A default walk runs out on step 241. At 80 px/s that covers about 320 px, so the cat stops
    // near 720, far short of both 1078 and the bowl.
    for (int step = 0; step < 241; ++step) stepCat(world, cat);
    EXPECT_NE(cat.state, CatState::walking);
    EXPECT_LT(cat.x, 800.0f);
    // Running out of time ends the walk but keeps the claim on bowl 0.
    ASSERT_TRUE(cat.foodBowl.has_value());
    EXPECT_EQ(*cat.foodBowl, 0);

    // The next walk that arrives starts the meal where it ends.
    walkCatTo(cat, cat.x + 2.0f);
    stepCat(world, cat);
    EXPECT_EQ(cat.state, CatState::eating);
    EXPECT_EQ(cat.facing, 1);
}

TEST(Eating, BitesRaiseFullnessBladderAndTrust)
{
    // bite is what one step takes from the bowl, and affectionGain is one step of trust: 0.8/s for
    // kibble, 2/s for gourmet.
    struct Case {
        bool gourmet;
        float amount;
        float bite;
        float affectionGain;
    };
    const Case cases[] = {
        {false, 100.0f, 0.3f, 0.8f / 60.0f},
        {true, 100.0f, 0.39f, 2.0f / 60.0f},
        {false, 0.1f, 0.1f, 0.8f / 60.0f},   // the last bite takes what is left
    };
    for (const Case& c : cases) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        world.foodBowls[0] = CareItem{300.0f, world.groundY, c.amount, 0.0f, 15.0f, c.gourmet, false};
        world.foodBowlCount = 1;
        cat.foodBowl = 0;
        cat.fullness = 50.0f;
        cat.bladder = 20.0f;
        cat.affection = 20.0f;
        // Each step takes 0.3 from a kibble bowl or 0.39 from a gourmet bowl, capped at what is
        // left, so a 0.1 bowl gives 0.1 and is emptied.
        enterCatState(cat, CatState::eating, 6.0f);
        stepCat(world, cat);
        // Fullness rises by half the bite for kibble and by 0.7 of it for gourmet, e.g. 0.3 × 0.5
        // = 0.15. The bladder takes a fifth of that gain on top of its 0.022/s drift, while
        // fullness still loses its 0.025/s drift.
        const float gain = c.bite * (c.gourmet ? 0.7f : 0.5f);
        EXPECT_FLOAT_EQ(world.foodBowls[0].amount, c.amount - c.bite);
        EXPECT_FLOAT_EQ(cat.fullness, 50.0f - 0.025f / 60.0f + gain);
        EXPECT_FLOAT_EQ(cat.bladder, 20.0f + 0.022f / 60.0f + 0.2f * gain);
        EXPECT_FLOAT_EQ(cat.affection, 20.0f + c.affectionGain);
        // The bowl at 300 lies left of the cat at 400, so eating turns the cat toward it.
        EXPECT_EQ(cat.facing, -1);
        EXPECT_EQ(cat.state, CatState::eating);
    }
}

TEST(Eating, AMealEndsWithATrustBonusUnlessTheBowlIsGone)
{
    // timer is preset before the step. affectionAfter includes any end bonus: 3 for kibble (20 →
    // 23) and 8 for gourmet (20 → 28).
    struct Case {
        const char* how;
        bool hasBowl;
        bool gourmet;
        float amount;
        float timer;
        float affectionAfter;
        float timerAfter;
    };
    // An emptied bowl ends the meal before any bite, so those cases show no per-step trust. The
    // time-up case gains one step's 0.8/60 and then the bonus. A cleared claim ends with no bonus
    // at all.
    const Case cases[] = {
        {"kibble bowl emptied", true, false, 0.0f, 1.0f, 23.0f, 0.0f},
        {"gourmet bowl emptied", true, true, 0.0005f, 1.0f, 28.0f, 0.0f},
        {"0.001 left counts as empty", true, false, 0.001f, 1.0f, 23.0f, 0.0f},
        {"time up at a kibble bowl", true, false, 50.0f, 5.99f, 23.0f + 0.8f / 60.0f, 0.0f},
        {"bowl removed", false, false, 0.0f, 1.0f, 20.0f, 0.0f},
    };
    for (const Case& c : cases) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        world.foodBowls[0] = CareItem{300.0f, world.groundY, c.amount, 0.0f, 15.0f, c.gourmet, false};
        world.foodBowlCount = 1;
        if (c.hasBowl) cat.foodBowl = 0;
        cat.affection = 20.0f;
        enterCatState(cat, CatState::eating, 6.0f);
        // 5.99 plus one step reaches the 6 s duration. A timer of 1.0 leaves time, so those cases
        // can end only through the bowl.
        cat.stateTimer = c.timer;
        stepCat(world, cat);
        EXPECT_EQ(cat.state, CatState::sitting) << c.how;
        EXPECT_EQ(cat.stateDuration, 5.0f) << c.how;
        EXPECT_EQ(cat.stateTimer, c.timerAfter) << c.how;
        EXPECT_FLOAT_EQ(cat.affection, c.affectionAfter) << c.how;
        // Every ending drops the bowl claim, so a later arrival does not return to it.
        EXPECT_FALSE(cat.foodBowl.has_value()) << c.how;
    }
}

TEST(Drinking, SipsAndEndsAtAnEmptyBowl)
{
    World world = labWorld();
    Cat& cat = world.cats[0];
    world.waterBowls[0] = CareItem{450.0f, world.groundY, 100.0f, 0.0f, 20.0f, false, false};
    world.waterBowlCount = 1;
    cat.waterBowl = 0;
    cat.hydration = 50.0f;
    cat.bladder = 20.0f;
    cat.affection = 20.0f;
    // Each step sips 1/3 from the bowl (20/s). Hydration gains half the sip, 1/6, and the bladder
    // gains 0.35 of that, besides their drifts. Trust rises 0.4/s.
    enterCatState(cat, CatState::drinking, 5.0f);
    stepCat(world, cat);
    EXPECT_FLOAT_EQ(world.waterBowls[0].amount, 100.0f - 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(cat.hydration, 50.0f - 0.035f / 60.0f + 1.0f / 6.0f);
    EXPECT_FLOAT_EQ(cat.bladder, 20.0f + 0.022f / 60.0f + 0.35f / 6.0f);
    EXPECT_FLOAT_EQ(cat.affection, 20.0f + 0.4f / 60.0f);
    // The bowl at 450 lies right of the cat at 400.
    EXPECT_EQ(cat.facing, 1);

    // An emptied bowl ends drinking on the next step with no trust bonus, unlike a finished meal.
    world.waterBowls[0].amount = 0.0f;
    stepCat(world, cat);
    EXPECT_EQ(cat.state, CatState::sitting);
    EXPECT_EQ(cat.stateTimer, 0.0f);
    EXPECT_FALSE(cat.waterBowl.has_value());
    EXPECT_FLOAT_EQ(cat.affection, 20.0f + 0.4f / 60.0f);

    // 0.001 left counts as empty too.
    world.waterBowls[0].amount = 0.001f;
    cat.waterBowl = 0;
    enterCatState(cat, CatState::drinking, 5.0f);
    stepCat(world, cat);
    EXPECT_EQ(cat.state, CatState::sitting);
    EXPECT_FALSE(cat.waterBowl.has_value());
    // The near-empty bowl is not sipped from before drinking ends.
    EXPECT_EQ(world.waterBowls[0].amount, 0.001f);
}

TEST(Grooming, CleansUpToAHundred)
{
    World world = labWorld();
    Cat& cat = world.cats[0];
    enterCatState(cat, CatState::grooming, 4.0f);
    cat.cleanliness = 50.0f;
    stepCat(world, cat);
    // Grooming adds 10/s while cleanliness still drifts down 0.012/s.
    EXPECT_FLOAT_EQ(cat.cleanliness, 50.0f - 0.012f / 60.0f + 10.0f / 60.0f);
    // 99.95 plus one step's gain of about 0.167 would pass 100, so the value is clamped there.
    cat.cleanliness = 99.95f;
    stepCat(world, cat);
    EXPECT_EQ(cat.cleanliness, 100.0f);
}

TEST(Relieving, EmptiesTheBladderLateAndWalksTowardTheMiddle)
{
    World world = labWorld();
    Cat& cat = world.cats[0];
    enterCatState(cat, CatState::relieving, 4.0f);
    cat.bladder = 80.0f;
    // With a timer of 3.19 at the step's start the bladder still drifts up; at 3.2 the step
    // empties it in one go.
    cat.stateTimer = 3.19f;
    stepCat(world, cat);
    EXPECT_GT(cat.bladder, 80.0f);
    cat.stateTimer = 3.2f;
    stepCat(world, cat);
    EXPECT_EQ(cat.bladder, 0.0f);

    // x is where the cat stands when relieving ends, and target is where its walk then heads, 180
    // px away. From 640 and below it goes right (100 → 280, 640 → 820); from 1150 and 1200 it goes
    // left (→ 970, 1020).
    struct Case {
        float x;
        float target;
    };
    const Case cases[] = {{100.0f, 280.0f}, {1200.0f, 1020.0f}, {640.0f, 820.0f}, {1150.0f, 970.0f},
                          {20.0f, 200.0f}};
    for (const Case& c : cases) {
        World w = labWorld();
        Cat& relieving = w.cats[0];
        relieving.x = c.x;
        enterCatState(relieving, CatState::relieving, 4.0f);
        // 3.999 plus one step reaches the 4 s duration, so this one step both empties the bladder
        // and starts the walk.
        relieving.stateTimer = 3.999f;
        relieving.bladder = 60.0f;
        stepCat(w, relieving);
        EXPECT_EQ(relieving.state, CatState::walking) << c.x;
        EXPECT_EQ(relieving.targetX, c.target) << c.x;
        EXPECT_EQ(relieving.bladder, 0.0f) << c.x;
        EXPECT_EQ(relieving.stateTimer, 0.0f) << c.x;
    }

    // A narrow canvas keeps the walk 80 px off its edges.
    World narrow = labWorld();
    // On a 300 px canvas, 100 + 180 = 280 is clamped to 300 - 80 = 220.
    narrow.canvasWidth = 300.0f;
    Cat& small = narrow.cats[0];
    small.x = 100.0f;
    enterCatState(small, CatState::relieving, 4.0f);
    small.stateTimer = 3.999f;
    stepCat(narrow, small);
    EXPECT_EQ(small.targetX, 220.0f);
}

TEST(CatnipJoy, LastsItsTimeWithOrWithoutThePatch)
{
    World world = labWorld();
    Cat& cat = world.cats[0];
    world.catnipPatches[0] = CareItem{380.0f, world.groundY, 100.0f, 0.0f, 6.0f, false, false};
    world.catnipPatchCount = 1;
    cat.catnipPatch = 0;
    cat.affection = 20.0f;
    cat.energy = 50.0f;
    // Each step takes 16/s from the patch, turns the cat toward the patch at 380, and raises trust
    // 1.5/s and energy 8/s beyond its 0.015/s drift.
    enterCatState(cat, CatState::catnipJoy, 7.0f);
    stepCat(world, cat);
    EXPECT_FLOAT_EQ(world.catnipPatches[0].amount, 100.0f - 16.0f / 60.0f);
    EXPECT_EQ(cat.facing, -1);
    EXPECT_FLOAT_EQ(cat.affection, 20.0f + 1.5f / 60.0f);
    EXPECT_FLOAT_EQ(cat.energy, 50.0f - 0.015f / 60.0f + 8.0f / 60.0f);

    // The patch used up, the joy goes on for its whole 7 s and ends with the bonus.
    world.catnipPatches[0].amount = 0.0f;
    // Resetting the timer starts a full 7 s, 420 steps, on a patch with nothing left.
    cat.stateTimer = 0.0f;
    const float affection = cat.affection;
    // Steps 1 to 419 keep the joy and its per-step trust even though the patch is empty.
    for (int step = 1; step < 420; ++step) stepCat(world, cat);
    EXPECT_EQ(cat.state, CatState::catnipJoy);
    EXPECT_NEAR(cat.affection, affection + 419.0f * 1.5f / 60.0f, 1e-3f);
    // Step 420 reaches 7 s: that step's trust is added, then the 5 point bonus, and the patch
    // claim is cleared.
    stepCat(world, cat);
    EXPECT_EQ(cat.state, CatState::sitting);
    EXPECT_FALSE(cat.catnipPatch.has_value());
    EXPECT_NEAR(cat.affection, affection + 420.0f * 1.5f / 60.0f + 5.0f, 1e-3f);
}

TEST(Stalking, CreepsTowardTheBirdAndPouncesWithinSeventy)
{
    // targetX is the bird's x. The cat starts at 400 facing away from the bird, so the facing
    // check shows it turns toward the bird.
    struct Case {
        float targetX;
        float xAfter;
        CatState after;
        int32_t facing;
    };
    const Case cases[] = {
        {600.0f, 400.0f + 55.0f / 60.0f, CatState::stalking, 1},
        {200.0f, 400.0f - 55.0f / 60.0f, CatState::stalking, -1},
        {469.9f, 400.0f, CatState::pouncing, 1},
        {330.0f, 400.0f - 55.0f / 60.0f, CatState::stalking, -1},
    };
    for (const Case& c : cases) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        // A stalk creeps at 55 px/s (55/60 per step) while the bird is 70 px or more away. At 69.9
        // px (469.9) it pounces without moving, and at exactly 70 (330) it keeps stalking.
        enterCatState(cat, CatState::stalking, 3.5f);
        cat.stalkTargetX = c.targetX;
        cat.facing = -c.facing;
        stepCat(world, cat);
        EXPECT_EQ(cat.state, c.after) << c.targetX;
        EXPECT_FLOAT_EQ(cat.x, c.xAfter) << c.targetX;
        EXPECT_EQ(cat.facing, c.facing) << c.targetX;
        // A pounce always gets 0.8 s; a stalk keeps the 3.5 s it was given.
        EXPECT_EQ(cat.stateDuration, c.after == CatState::pouncing ? 0.8f : 3.5f) << c.targetX;
    }
}

TEST(Stalking, WithoutABirdFollowsTheBallOrThePlayPoint)
{
    struct Case {
        const char* what;
        bool toy;
        std::optional<float> playX;
        std::optional<float> playY;
        float xAfter;
        CatState after;
    };
    // The ball rests at (520, 457) out of sight; the cat is at (400, 468).
    const Case cases[] = {
        {"the ball it plays with", true, 200.0f, 468.0f, 400.0f + 50.0f / 60.0f, CatState::stalking},
        {"the last play point", false, 200.0f, 468.0f, 400.0f - 50.0f / 60.0f, CatState::stalking},
        {"a point close in both axes", false, 450.0f, 420.0f, 400.0f, CatState::pouncing},
        {"a point far above", false, 450.0f, 300.0f, 400.0f + 50.0f / 60.0f, CatState::stalking},
        {"no point: its own place", false, std::nullopt, std::nullopt, 400.0f, CatState::pouncing},
    };
    // Without a bird the cat creeps at 50 px/s toward the ball when toy is set, otherwise toward
    // its play point. It pounces at a point such as (450, 420), 50 px across and 48 up, but not at
    // one 168 px up. With no play point it takes its own place as the target.
    for (const Case& c : cases) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        world.ball.pos = {520.0f, world.ball.floorY - world.ball.radius};
        enterCatState(cat, CatState::stalking, 3.0f);
        cat.toy = c.toy;
        cat.playTargetX = c.playX;
        cat.playTargetY = c.playY;
        stepCat(world, cat);
        EXPECT_EQ(cat.state, c.after) << c.what;
        EXPECT_FLOAT_EQ(cat.x, c.xAfter) << c.what;
        EXPECT_EQ(cat.stateDuration, c.after == CatState::pouncing ? 0.8f : 3.0f) << c.what;
    }

    // A point straight above at exactly 70 px: not yet a pounce, and level in x counts as right.
    {
        World world = labWorld();
        Cat& cat = world.cats[0];
        enterCatState(cat, CatState::stalking, 3.0f);
        cat.facing = -1;
        // The cat only moves in x, so a target straight above leaves it at 400.
        cat.playTargetX = cat.x;
        cat.playTargetY = cat.y - 70.0f;
        stepCat(world, cat);
        EXPECT_EQ(cat.state, CatState::stalking);
        EXPECT_EQ(cat.facing, 1);
        EXPECT_EQ(cat.x, 400.0f);
    }

    // The end of a stalk forgets the bird and sits.
    World world = labWorld();
    Cat& cat = world.cats[0];
    enterCatState(cat, CatState::stalking, 3.5f);
    cat.stalkTargetX = 1000.0f;
    // 3.49 plus one step reaches 3.5 s, so the stalk ends even though the bird is far away, and
    // the bird's x is cleared with it.
    cat.stateTimer = 3.49f;
    stepCat(world, cat);
    EXPECT_EQ(cat.state, CatState::sitting);
    EXPECT_FALSE(cat.stalkTargetX.has_value());
}

TEST(Pouncing, LeapsAtTheBirdTheBallOrThePlayPoint)
{
    struct Case {
        const char* what;
        std::optional<float> stalkX;
        bool toy;
        std::optional<float> playX;
        float xAfter;
    };
    // The ball rests at x 300.
    const Case cases[] = {
        {"bird first", 500.0f, true, 350.0f, 404.0f},
        {"bird 6 px away: no leap", 406.0f, true, 350.0f, 400.0f},
        {"bird 6.1 px away", 406.1f, false, std::nullopt, 404.0f},
        {"ball next", std::nullopt, true, 500.0f, 396.0f},
        {"play point last", std::nullopt, false, 403.0f, 400.0f},   // within 8 px
        {"play point 9 px away", std::nullopt, false, 391.0f, 396.0f},
        {"play point 8.5 px away", std::nullopt, false, 408.5f, 404.0f},
        {"play point 8.1 px away", std::nullopt, false, 391.9f, 396.0f},
        {"play point 8 px away: no leap", std::nullopt, false, 408.0f, 400.0f},
        {"nothing: stays", std::nullopt, false, std::nullopt, 400.0f},
    };
    // A pounce leaps 4 px per step toward the first target it has: the bird, then the ball when
    // toy is set, then the play point. It stays put within reach, 6 px of a bird or 8 px of a play
    // point. Just beyond reach, as 8.1 px, it still takes the full 4 px.
    for (const Case& c : cases) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        world.ball.pos = {300.0f, world.ball.floorY - world.ball.radius};
        enterCatState(cat, CatState::pouncing, 0.8f);
        cat.stalkTargetX = c.stalkX;
        cat.toy = c.toy;
        cat.playTargetX = c.playX;
        stepCat(world, cat);
        EXPECT_FLOAT_EQ(cat.x, c.xAfter) << c.what;
    }
}

TEST(Pouncing, TurnsToWhatItLeapsAtButNotWhenItIsAlreadyThere)
{
    struct Case {
        const char* what;
        int32_t facingBefore;
        float playX;
        int32_t facingAfter;
    };
    // 395 is 5 px away, inside the 8 px reach, so facing stays 1 even though the point lies left.
    const Case cases[] = {
        {"a point to its left", 1, 300.0f, -1},
        {"a point to its right", -1, 500.0f, 1},
        {"a point within reach: no turn", 1, 395.0f, 1},
    };
    for (const Case& c : cases) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        enterCatState(cat, CatState::pouncing, 0.8f);
        cat.facing = c.facingBefore;
        cat.playTargetX = c.playX;
        stepCat(world, cat);
        EXPECT_EQ(cat.facing, c.facingAfter) << c.what;
    }
}

TEST(Pouncing, LandingMissesCatchesOrBatsTheBallAway)
{
    // ballX sets the distance from the cat at 400. drawBelowThreeQuarters decides which side of
    // 0.75 the first random draw falls on. draws is how many draws the landing uses.
    struct Case {
        const char* what;
        bool toy;
        float ballX;
        float affection;
        bool drawBelowThreeQuarters;
        CatState after;
        BallState ballAfter;
        int draws;
    };
    // A landing tries for the ball only with toy set and the ball close: 30 px qualifies, 60 px
    // does not. Trust of 40 or more spends one draw: under 0.75 the cat catches the ball;
    // otherwise it fumbles and bats it with two more draws. Below 40 it bats the ball away at once
    // with just those two.
    const Case cases[] = {
        {"no toy", false, 420.0f, 80.0f, true, CatState::batting, BallState::resting, 0},
        {"ball 60 px away", true, 460.0f, 80.0f, true, CatState::batting, BallState::resting, 0},
        {"trusting cat catches", true, 430.0f, 40.0f, true, CatState::fetching, BallState::carried, 1},
        {"trusting cat fumbles", true, 430.0f, 80.0f, false, CatState::batting, BallState::flying, 3},
        {"wary cat bats it away", true, 430.0f, 39.9f, true, CatState::batting, BallState::flying, 2},
    };
    for (const Case& c : cases) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        world.ball.pos = {c.ballX, cat.y};
        world.ball.vel = {0.0f, -30.0f};
        world.ball.state = BallState::resting;
        cat.toy = c.toy;
        cat.affection = c.affection;
        cat.facing = -1;
        cat.stalkTargetX = cat.x;   // pins the leap, so the landing happens where the cat stands
        enterCatState(cat, CatState::pouncing, 0.8f);
        // 0.79 plus one step reaches the 0.8 s pounce, so this step is the landing.
        cat.stateTimer = 0.79f;
        const bool below = c.drawBelowThreeQuarters;
        world.rng = rngWhoseFirstDraw([below](float p) { return (p < 0.75f) == below; });
        // The copy taken before the step lets drawsBetween count the draws the step used.
        const Rng before = world.rng;
        stepCat(world, cat);
        EXPECT_EQ(cat.state, c.after) << c.what;
        EXPECT_EQ(world.ball.state, c.ballAfter) << c.what;
        EXPECT_EQ(drawsBetween(before, world.rng), c.draws) << c.what;
        if (c.after == CatState::fetching) {
            EXPECT_TRUE(cat.carryingBall) << c.what;
            // A catch sets the drop point to 640, gives the fetch 3.5 s and stops the ball dead.
            EXPECT_EQ(cat.fetchDropX, 640.0f) << c.what;
            EXPECT_EQ(cat.stateDuration, 3.5f) << c.what;
            EXPECT_EQ(world.ball.vel.x, 0.0f) << c.what;
            EXPECT_EQ(world.ball.vel.y, 0.0f) << c.what;
        } else {
            EXPECT_EQ(cat.stateDuration, 2.0f) << c.what;
        }
        if (c.ballAfter == BallState::flying) {
            // Facing left, the ball goes left at 220..300 px/s and up at 170..230.
            EXPECT_LE(world.ball.vel.x, -220.0f) << c.what;
            EXPECT_GT(world.ball.vel.x, -300.0f) << c.what;
            EXPECT_LE(world.ball.vel.y, -170.0f) << c.what;
            EXPECT_GT(world.ball.vel.y, -230.0f) << c.what;
            // Knocking the ball away adds 1.5 trust.
            EXPECT_FLOAT_EQ(cat.affection, c.affection + 1.5f) << c.what;
        }
    }
}

TEST(Pouncing, ABallInAnotherCatsMouthIsOutOfReach)
{
    World world = labWorld();
    world.catCount = 2;
    Cat& pouncer = world.cats[0];
    Cat& carrier = world.cats[1];
    carrier.x = 420.0f;
    carrier.toy = true;
    carrier.carryingBall = true;
    carrier.fetchDropX = 1000.0f;
    enterCatState(carrier, CatState::fetching, 3.5f);
    // The ball sits where the fetching carrier holds it, close enough for the pouncer's landing to
    // reach.
    world.ball.pos = {444.0f, carrier.y - 14.0f};
    world.ball.vel = {0.0f, 0.0f};
    world.ball.state = BallState::carried;

    pouncer.toy = true;
    pouncer.affection = 10.0f;
    pouncer.stalkTargetX = pouncer.x;
    enterCatState(pouncer, CatState::pouncing, 0.8f);
    pouncer.stateTimer = 0.79f;
    const Rng before = world.rng;
    // A landing next to a ball that another fetching cat holds neither catches nor bats it, and
    // uses no draws.
    stepCat(world, pouncer);
    EXPECT_EQ(pouncer.state, CatState::batting);
    EXPECT_EQ(world.ball.state, BallState::carried);
    EXPECT_EQ(drawsBetween(before, world.rng), 0);

    // Batting beside it does not knock it out either.
    pouncer.stateTimer = 1.0f;
    world.ball.pos = {420.0f, pouncer.y - 14.0f};
    stepCat(world, pouncer);
    EXPECT_EQ(world.ball.state, BallState::carried);
    EXPECT_EQ(drawsBetween(before, world.rng), 0);

    // A ball left in the carried state by a cat that was sent away is free to take.
    enterCatState(carrier, CatState::walking, 4.0f);
    enterCatState(pouncer, CatState::pouncing, 0.8f);
    pouncer.stateTimer = 0.79f;
    pouncer.affection = 80.0f;
    world.rng = rngWhoseFirstDraw([](float p) { return p < 0.75f; });
    stepCat(world, pouncer);
    EXPECT_EQ(pouncer.state, CatState::fetching);
    EXPECT_TRUE(pouncer.carryingBall);
}

TEST(Batting, HitsTheBallOnceItLiesCloseAndSlow)
{
    struct Case {
        const char* what;
        float timer;
        float ballX;
        Vec2 vel;
        BallState ballState;
        bool toy;
        bool carrying;
        bool hits;
    };
    // A hit needs toy set, carryingBall clear, a timer past 0.6 at the step's start, the ball 40
    // px away rather than 50, and a speed under 40 px/s. The dropped ball's (0, -30) moves at 30
    // px/s, so it qualifies.
    const Case cases[] = {
        {"close, slow, late enough", 0.61f, 440.0f, {0.0f, 0.0f}, BallState::resting, true, false, true},
        {"too early", 0.6f, 440.0f, {0.0f, 0.0f}, BallState::resting, true, false, false},
        {"50 px away", 0.61f, 450.0f, {0.0f, 0.0f}, BallState::resting, true, false, false},
        {"rolling at 40 px/s", 0.61f, 440.0f, {40.0f, 0.0f}, BallState::rolling, true, false, false},
        {"rolling at 39 px/s", 0.61f, 440.0f, {39.0f, 0.0f}, BallState::rolling, true, false, true},
        {"a dropped ball lying still", 0.61f, 440.0f, {0.0f, -30.0f}, BallState::resting, true, false, true},
        {"never saw the ball", 0.61f, 440.0f, {0.0f, 0.0f}, BallState::resting, false, false, false},
        {"thinks it holds the ball", 0.61f, 440.0f, {0.0f, 0.0f}, BallState::resting, true, true, false},
    };
    for (const Case& c : cases) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        world.ball.pos = {c.ballX, cat.y};
        world.ball.vel = c.vel;
        world.ball.state = c.ballState;
        cat.toy = c.toy;
        cat.carryingBall = c.carrying;
        cat.affection = 20.0f;
        enterCatState(cat, CatState::batting, 2.0f);
        cat.stateTimer = c.timer;
        const Rng before = world.rng;
        stepCat(world, cat);
        // Batting adds 0.5/s of trust whether or not it hits.
        EXPECT_FLOAT_EQ(cat.affection, 20.0f + 0.5f / 60.0f) << c.what;
        EXPECT_EQ(world.ball.state == BallState::flying, c.hits) << c.what;
        EXPECT_EQ(drawsBetween(before, world.rng), c.hits ? 2 : 0) << c.what;
        if (c.hits) {
            // The ball lies right of the cat and leaves to the right at 180..260 px/s and upward
            // at 140..200 px/s.
            EXPECT_GE(world.ball.vel.x, 180.0f) << c.what;
            EXPECT_LT(world.ball.vel.x, 260.0f) << c.what;
            EXPECT_LE(world.ball.vel.y, -140.0f) << c.what;
            EXPECT_GT(world.ball.vel.y, -200.0f) << c.what;
        }
    }

    // The end of batting: a little more trust, then sit.
    World world = labWorld();
    Cat& cat = world.cats[0];
    cat.affection = 20.0f;
    enterCatState(cat, CatState::batting, 2.0f);
    // 1.99 plus one step reaches 2 s: this step's 0.5/60 is added, then a 1 point bonus.
    cat.stateTimer = 1.99f;
    stepCat(world, cat);
    EXPECT_EQ(cat.state, CatState::sitting);
    EXPECT_FLOAT_EQ(cat.affection, 20.0f + 0.5f / 60.0f + 1.0f);
}

TEST(Fetching, CarriesTheBallInItsMouthAndDropsItAtTheMiddle)
{
    World world = labWorld();
    Cat& cat = world.cats[0];
    cat.x = 700.0f;
    cat.toy = true;
    cat.carryingBall = true;
    cat.fetchDropX = 640.0f;
    cat.affection = 50.0f;
    enterCatState(cat, CatState::fetching, 3.5f);
    world.ball.state = BallState::carried;
    // Fetching walks at 90 px/s (1.5 px per step) toward fetchDropX and holds the ball 24 px ahead
    // on the facing side, 14 px above the cat's y.
    stepCat(world, cat);
    EXPECT_FLOAT_EQ(cat.x, 698.5f);
    EXPECT_EQ(cat.facing, -1);
    EXPECT_FLOAT_EQ(world.ball.pos.x, 698.5f - 24.0f);
    EXPECT_FLOAT_EQ(world.ball.pos.y, cat.y - 14.0f);

    // Within 15 px of the drop point it lets go in front of itself.
    cat.x = 655.0f;
    cat.facing = 1;
    stepCat(world, cat);
    EXPECT_EQ(cat.x, 655.0f);
    EXPECT_EQ(cat.state, CatState::sitting);
    EXPECT_EQ(cat.stateTimer, 0.0f);
    EXPECT_FALSE(cat.carryingBall);
    // Dropping the ball at the drop point adds 3 trust.
    EXPECT_FLOAT_EQ(cat.affection, 53.0f);
    EXPECT_EQ(world.ball.state, BallState::rolling);
    // The ball lands 22 px ahead of the cat, which faces 1, on the floor, rolling off at (20,
    // -30).
    EXPECT_FLOAT_EQ(world.ball.pos.x, 677.0f);
    EXPECT_FLOAT_EQ(world.ball.pos.y, world.ball.floorY - world.ball.radius);
    EXPECT_EQ(world.ball.vel.x, 20.0f);
    EXPECT_EQ(world.ball.vel.y, -30.0f);
}

TEST(Fetching, TheBallRidesOnTheSideItFacesAndIsDroppedWithinFifteenPixels)
{
    struct Case {
        const char* what;
        float x;        // the drop point is at 640
        float xAfter;
        int32_t facing;
        bool drops;
    };
    // 15.2 px from the drop point is still too far, so the cat steps 1.5 px and keeps the ball; at
    // 15 px it drops the ball in place.
    const Case cases[] = {
        {"carrying it right", 600.0f, 601.5f, 1, false},
        {"15.2 px short: one more step", 624.8f, 626.3f, 1, false},
        {"15.2 px beyond: one more step back", 655.2f, 653.7f, -1, false},
        {"15 px short: dropped", 625.0f, 625.0f, 1, true},
    };
    for (const Case& c : cases) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        cat.x = c.x;
        cat.facing = -c.facing;
        cat.toy = true;
        cat.carryingBall = true;
        cat.fetchDropX = 640.0f;
        enterCatState(cat, CatState::fetching, 3.5f);
        world.ball.state = BallState::carried;
        stepCat(world, cat);
        EXPECT_FLOAT_EQ(cat.x, c.xAfter) << c.what;
        EXPECT_EQ(cat.carryingBall, !c.drops) << c.what;
        if (c.drops) {
            EXPECT_EQ(world.ball.state, BallState::rolling) << c.what;
            continue;
        }
        EXPECT_EQ(cat.facing, c.facing) << c.what;
        EXPECT_EQ(world.ball.state, BallState::carried) << c.what;
        // The ball rides on the side the cat now faces.
        EXPECT_FLOAT_EQ(world.ball.pos.x, c.xAfter + 24.0f * static_cast<float>(c.facing)) << c.what;
        EXPECT_FLOAT_EQ(world.ball.pos.y, cat.y - 14.0f) << c.what;
    }
}

TEST(Fetching, TimeUpDropsTheBallWhereTheCatIs)
{
    World world = labWorld();
    Cat& cat = world.cats[0];
    cat.x = 200.0f;
    cat.toy = true;
    cat.carryingBall = true;
    cat.fetchDropX = 640.0f;
    enterCatState(cat, CatState::fetching, 3.5f);
    // 3.49 plus one step ends the 3.5 s fetch. The cat still takes its 1.5 px step to 201.5, then
    // drops the ball 22 px ahead.
    cat.stateTimer = 3.49f;
    world.ball.state = BallState::carried;
    stepCat(world, cat);
    EXPECT_EQ(cat.state, CatState::sitting);
    EXPECT_EQ(world.ball.state, BallState::rolling);
    EXPECT_FLOAT_EQ(world.ball.pos.x, 201.5f + 22.0f);

    // Time up without the ball: just sit.
    World empty = labWorld();
    Cat& other = empty.cats[0];
    enterCatState(other, CatState::fetching, 3.5f);
    other.stateTimer = 3.49f;
    // With carryingBall clear, the end only sits and leaves the ball resting.
    other.fetchDropX = 1000.0f;
    stepCat(empty, other);
    EXPECT_EQ(other.state, CatState::sitting);
    EXPECT_EQ(empty.ball.state, BallState::resting);
}

TEST(Fetching, ABallThrownFromItsMouthStaysInFlight)
{
    World world = labWorld();
    Cat& cat = world.cats[0];
    cat.x = 650.0f;
    cat.toy = true;
    cat.carryingBall = true;
    cat.fetchDropX = 640.0f;
    enterCatState(cat, CatState::fetching, 3.5f);
    world.ball.pos = {100.0f, 300.0f};
    world.ball.vel = {200.0f, -100.0f};
    // A flying ball has left the mouth: the cat stops carrying and sits, and the ball's position
    // and speed are left alone.
    world.ball.state = BallState::flying;
    stepCat(world, cat);
    EXPECT_EQ(cat.state, CatState::sitting);
    EXPECT_FALSE(cat.carryingBall);
    EXPECT_EQ(world.ball.state, BallState::flying);
    EXPECT_EQ(world.ball.pos.x, 100.0f);
    EXPECT_EQ(world.ball.vel.x, 200.0f);
}

TEST(RestingStates, ShelteringAndPerchingEndByTheirTimer)
{
    const CatState states[] = {CatState::sheltering, CatState::perching};
    for (CatState state : states) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        enterCatState(cat, state);
        const float x = cat.x;
        // With the default duration and the timer 0.01 short, the next step ends the state.
        cat.stateTimer = cat.stateDuration - 0.01f;
        stepCat(world, cat);
        EXPECT_EQ(cat.x, x);
        // Neither state moves the cat, and each is followed by grooming, sleeping or idle.
        EXPECT_TRUE(cat.state == CatState::grooming || cat.state == CatState::sleeping ||
                    cat.state == CatState::idle)
            << tagOf(state) << " became " << tagOf(cat.state);
    }
}
