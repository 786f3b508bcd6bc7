/*
 * Steps a single lab cat through each activity and stimulus rule and checks the exact numbers they
 * produce. labWorld leaves one cat at x 400 in the harbor with factors of 1, and the helpers put
 * the ball, wand, laser or birds into a known state before stepCat advances timers and needs,
 * reacts to stimuli and carries out the current state. rngWhoseFirstDraw fixes the outcome of a
 * chance, and drawsBetween counts the uniform draws a step took, so the tests also pin how much
 * randomness each path spends. stepWorld is used where the order of cats within a step matters,
 * and applyTrainToCats is called on its own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "moment_now.h"
#include "world/cat_activity.h"
#include "world/cat_step.h"
#include "world/cat_train_watching.h"
#include "world/location_setup.h"
#include "world/world_step.h"

namespace {

// One cat alone at a location without props, with round factors: reaches of
// 85 (ball), 75 (wand) and 90 (laser), 80 px/s walking, appetite and trust 1.
World labWorld()
{
    World world;
    world.seasonSetting = SeasonSetting::summer;
    setupLocation(world, Location::harbor);
    // Counts one cat, so cats[1], though set up by the location, stays out of the world step until
    // a test raises the count.
    world.catCount = 1;
    Cat& cat = world.cats[0];
    // Standing at 400 with its target there, so no walk is under way when a test begins.
    cat.x = 400.0f;
    cat.targetX = 400.0f;
    cat.playfulnessFactor = 1.0f;
    cat.appetiteFactor = 1.0f;
    cat.sociabilityFactor = 1.0f;
    cat.walkSpeed = 80.0f;
    return world;
}

// A generator whose first uniform draw satisfies `wanted`.
template <typename Wanted>
Rng rngWhoseFirstDraw(Wanted wanted)
{
    // Tries seeds 1, 2, … and probes each on a copy, returning the generator before its first
    // draw; the loop has no end if no seed satisfies `wanted`.
    for (uint64_t seed = 1;; ++seed) {
        const Rng rng = seededRng(seed);
        Rng probe = rng;
        if (wanted(drawUniform(probe))) return rng;
    }
}

// How many uniform draws took `before` to `after` (up to a small limit).
int drawsBetween(Rng before, const Rng& after)
{
    // Draws on its own copy of `before` and compares all four state words after 0 to 7 draws; a
    // larger count, or a state never reached, gives -1.
    for (int n = 0; n < 8; ++n) {
        bool same = true;
        for (int k = 0; k < 4; ++k) same = same && before.state[k] == after.state[k];
        if (same) return n;
        drawUniform(before);
    }
    return -1;
}

// A ball rolling past on the ground with the given velocity.
void rollBall(World& world, float x, Vec2 vel)
{
    // Resting on the floor: the centre sits one radius above floorY.
    world.ball.pos = {x, world.ball.floorY - world.ball.radius};
    world.ball.vel = vel;
    world.ball.state = BallState::rolling;
}

// The wand out, its tip at `tip` swinging at `velocity`.
void swingWand(World& world, Vec2 tip, Vec2 velocity)
{
    world.wand.active = true;
    // Only the tip point is moved; the speed checks read tipVelocity, so no rope motion is needed.
    world.wand.points[ropePointCount - 1].pos = tip;
    world.wand.tipVelocity = velocity;
}

// The laser on, its dot at `dot` moving at `speed`.
void pointLaser(World& world, Vec2 dot, float speed)
{
    world.laser.active = true;
    world.laser.dot = dot;
    // prevDot equal to dot means the dot has not moved; the speed the cat reacts to is the one
    // given.
    world.laser.prevDot = dot;
    world.laser.speed = speed;
}

// The flock present with one bird in the given state at (x, y); the others perched far away.
void placeBird(World& world, float x, float y, BirdState state)
{
    world.birds.present = true;
    world.birds.count = 3;
    // Every bird is reset, then left perched at x 2000, far beyond sight, so only bird 0 counts
    // unless a test edits the others.
    for (Bird& bird : world.birds.birds) {
        bird = Bird{};
        bird.x = 2000.0f;
        bird.y = 100.0f;
        bird.state = BirdState::perched;
    }
    world.birds.birds[0].x = x;
    world.birds.birds[0].y = y;
    world.birds.birds[0].state = state;
}

}   // namespace

// A target at 400, the cat's own x, faces right; only 399 faces left.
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
        // Grooming with timer 2 shows walkCatTo replaces both: state walking, timer 0, 4 s to
        // walk.
        enterCatState(cat, CatState::grooming, 4.0f);
        cat.stateTimer = 2.0f;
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
    // A nonzero timer shows enterCatState restarts it.
    cat.stateTimer = 1.0f;
    enterCatState(cat, CatState::sleeping);
    EXPECT_EQ(cat.state, CatState::sleeping);
    EXPECT_EQ(cat.stateTimer, 0.0f);
    EXPECT_EQ(cat.stateDuration, 10.0f);
    enterCatState(cat, CatState::sleeping, 8.0f);
    EXPECT_EQ(cat.stateDuration, 8.0f);
}

// One row of the choice table: the ending state, the two needs the rules read, the draw, and the
// expected state, duration and wander flag.
struct ChoiceCase {
    CatState ending;
    float bladder;
    float cleanliness;
    float p;
    CatState next;
    float duration;
    bool wanders;
};

// First match wins. Bladder ≥ 70: relieving for 4 s, whatever p. Bladder ≥ 45 and p < 0.25:
// relieving. Cleanliness ≤ 40 and p < 0.6: grooming for 5 s, even straight after grooming.
// Otherwise by the ending state: idle wanders below 0.45, sits below 0.75, else idles 3.5 s;
// walking grooms 4 s below 0.35, sits below 0.65; sitting, sheltering and perching groom below
// 0.4, sleep 8 s below 0.65; sleeping always idles; purring sits below 0.65; grooming always sits.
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
        // The draw is passed in, so the table tests the rules without a generator.
        const ActivityChoice choice = chooseActivity(cat, c.p);
        const std::string label = "ending " + std::to_string(tagOf(c.ending)) + " bladder " +
                                  std::to_string(c.bladder) + " clean " + std::to_string(c.cleanliness) +
                                  " p " + std::to_string(c.p);
        EXPECT_EQ(choice.state, c.next) << label;
        EXPECT_EQ(choice.duration, c.duration) << label;
        EXPECT_EQ(choice.wanders, c.wanders) << label;
        // Only a sleeper that ends in idle wakes rested; the sleeper sent relieving does not.
        EXPECT_EQ(choice.wakesRested, c.ending == CatState::sleeping && c.next == CatState::idle) << label;
    }
}

TEST(NextActivity, WanderTargetsTheMiddleOfTheCanvas)
{
    // The cases fit a span from 15% to 85% of the width, kept at least 80 px from each edge: 1280
    // gives 192..1088, 400 gives 80..320.
    EXPECT_EQ(wanderTargetX(1280.0f, 0.0f), 192.0f);
    EXPECT_EQ(wanderTargetX(1280.0f, 0.5f), 640.0f);
    // The largest draw below 1 lands on 1088 itself in single precision.
    EXPECT_EQ(wanderTargetX(1280.0f, 0.99999994f), 1088.0f);
    EXPECT_EQ(wanderTargetX(1280.0f, 0.25f), 416.0f);
    // On a narrow canvas the 80-pixel margins bound the walk.
    EXPECT_EQ(wanderTargetX(400.0f, 0.0f), 80.0f);
    EXPECT_EQ(wanderTargetX(400.0f, 0.5f), 200.0f);
}

TEST(NextActivity, TakesOneDrawAlwaysAndOneMoreForAWander)
{
    // An urgent bladder needs no draw to decide, but the draw is taken all the same.
    World world = labWorld();
    Cat& cat = world.cats[0];
    // Bladder 80 is past the urgent mark of 70, yet the generator still advances once.
    cat.bladder = 80.0f;
    cat.state = CatState::sitting;
    Rng before = world.rng;
    chooseNextActivity(cat, world.canvasWidth, world.rng);
    EXPECT_EQ(cat.state, CatState::relieving);
    EXPECT_EQ(drawsBetween(before, world.rng), 1);

    // An idle cat whose first draw is below 0.45 wanders, taking a second draw.
    cat.bladder = 15.0f;
    cat.state = CatState::idle;
    // A first draw below 0.45 makes the idle cat wander; the second draw then places the target,
    // which must fall in 192..1088.
    world.rng = rngWhoseFirstDraw([](float p) { return p < 0.45f; });
    before = world.rng;
    chooseNextActivity(cat, world.canvasWidth, world.rng);
    EXPECT_EQ(cat.state, CatState::walking);
    EXPECT_EQ(cat.stateDuration, 4.0f);
    EXPECT_GE(cat.targetX, 192.0f);
    EXPECT_LE(cat.targetX, 1088.0f);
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
    // Waking adds 25 energy up to 100, so 90 becomes 100; bladder 80 sends the sleeper relieving,
    // and no energy is added.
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

// The step in which each default duration runs out, counting 1/60 s in single precision.
TEST(StateTiming, DefaultDurationsEndOnTheirStep)
{
    struct Case {
        CatState state;
        int endStep;
    };
    // The counts fit duration × 60 or one step more: eating's 6 s ends on step 360, walking's 4 s
    // on 241, pouncing's 0.8 s on 49. The extra step appears where the float sum of 1/60 is still
    // just short of the duration after duration × 60 steps, since a state ends once its timer
    // reaches its duration.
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
        // At appetite 1 a kibble bite takes 0.3 a step and would empty the 100 in about 334 steps,
        // before step 360; the halved factor keeps the bowl from running dry first.
        cat.appetiteFactor = 0.5f;
        // Full food and water bowls in slot 0, referenced below, give eating and drinking
        // something to consume the whole time.
        world.foodBowls[0] = CareItem{500.0f, world.groundY, 100.0f, 0.0f, 15.0f, false, false};
        world.waterBowls[0] = CareItem{500.0f, world.groundY, 100.0f, 0.0f, 20.0f, false, false};
        world.foodBowlCount = 1;
        world.waterBowlCount = 1;
        cat.foodBowl = 0;
        cat.waterBowl = 0;
        enterCatState(cat, c.state);
        for (int step = 1; step < c.endStep; ++step) {
            stepCat(world, cat);
            // ASSERT stops the case at the first step where the state ended or restarted early.
            ASSERT_EQ(cat.state, c.state) << "state " << tagOf(c.state) << " step " << step;
            ASSERT_GT(cat.stateTimer, 0.0f) << "state " << tagOf(c.state) << " step " << step;
        }
        stepCat(world, cat);
        // In the ending step the timer falls to 0: the state chosen next starts from 0.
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

// Per second: fullness −0.025, hydration −0.035, energy −0.015, bladder +0.022, cleanliness
// −0.012, affection unchanged; each step applies a sixtieth.
TEST(CatNeeds, DriftEveryStepWithinBounds)
{
    World world = labWorld();
    Cat& cat = world.cats[0];
    // Sitting does no work on any need, so only drift shows.
    enterCatState(cat, CatState::sitting);
    cat.fullness = 50.0f;
    cat.hydration = 50.0f;
    cat.energy = 50.0f;
    cat.bladder = 50.0f;
    cat.cleanliness = 50.0f;
    cat.affection = 50.0f;
    stepCat(world, cat);
    EXPECT_FLOAT_EQ(cat.fullness, 50.0f - 0.025f / 60.0f);
    EXPECT_FLOAT_EQ(cat.hydration, 50.0f - 0.035f / 60.0f);
    EXPECT_FLOAT_EQ(cat.energy, 50.0f - 0.015f / 60.0f);
    EXPECT_FLOAT_EQ(cat.bladder, 50.0f + 0.022f / 60.0f);
    EXPECT_FLOAT_EQ(cat.cleanliness, 50.0f - 0.012f / 60.0f);
    EXPECT_EQ(cat.affection, 50.0f);

    cat.fullness = 0.0f;
    // 0.0001 is less than the 0.035/60 ≈ 0.00058 a step removes, so hydration is clamped at 0;
    // bladder is held at 100 from above.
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
    // 1000 s keeps the cat sitting through all 600 steps.
    enterCatState(cat, CatState::sitting, 1000.0f);
    cat.fullness = cat.hydration = cat.energy = cat.bladder = cat.cleanliness = cat.affection = 1.5f;
    for (int step = 0; step < 600; ++step) stepCat(world, cat);
    // A tolerance of 2e-4 is about one step's change in the slowest need, cleanliness at 0.012/60.
    EXPECT_NEAR(cat.fullness, 1.5f - 0.25f, 2e-4f);
    EXPECT_NEAR(cat.hydration, 1.5f - 0.35f, 2e-4f);
    EXPECT_NEAR(cat.energy, 1.5f - 0.15f, 2e-4f);
    EXPECT_NEAR(cat.bladder, 1.5f + 0.22f, 2e-4f);
    EXPECT_NEAR(cat.cleanliness, 1.5f - 0.12f, 2e-4f);
    EXPECT_EQ(cat.affection, 1.5f);
}

TEST(Walking, StepsAtWalkingSpeedAndArrivesWithinThreePixels)
{
    World world = labWorld();
    Cat& cat = world.cats[0];
    // 100 px to the left: one step moves 80/60 ≈ 1.33 px and turns the cat to face left.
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
    // Arrival snaps x onto the target, and the same step picks the next activity.
    EXPECT_EQ(near.x, 403.0f);
    EXPECT_NE(near.state, CatState::walking);

    // A little more than 3 px away it walks on, at its speed.
    world = labWorld();
    Cat& short_ = world.cats[0];
    // 0.05 px beyond the 3 px arrival distance.
    walkCatTo(short_, 403.05f);
    stepCat(world, short_);
    EXPECT_EQ(short_.state, CatState::walking);
    EXPECT_FLOAT_EQ(short_.x, 400.0f + 80.0f / 60.0f);
}

TEST(Walking, ArrivalTakesCatnipThenFoodThenWater)
{
    struct Case {
        bool catnip;
        bool food;
        bool water;
        float itemX;
        CatState next;
        int32_t facing;
        float duration;
    };
    // All three items share one x, so only the priority decides. The walk to 401 is 1 px and
    // arrives at once; the cat turns toward the item: 430 right, 380 left, and 401, level with it,
    // left.
    const Case cases[] = {
        {true, true, true, 430.0f, CatState::catnipJoy, 1, 7.0f},
        {false, true, true, 430.0f, CatState::eating, 1, 6.0f},
        {false, false, true, 380.0f, CatState::drinking, -1, 5.0f},
        {false, true, false, 401.0f, CatState::eating, -1, 6.0f},   // an item right under it counts as left
    };
    for (const Case& c : cases) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        const CareItem item{c.itemX, world.groundY, 100.0f, 0.0f, 15.0f, false, false};
        world.foodBowls[0] = item;
        world.waterBowls[0] = item;
        world.catnipPatches[0] = item;
        world.foodBowlCount = world.waterBowlCount = world.catnipPatchCount = 1;
        if (c.catnip) cat.catnipPatch = 0;
        if (c.food) cat.foodBowl = 0;
        if (c.water) cat.waterBowl = 0;
        walkCatTo(cat, 401.0f);
        stepCat(world, cat);
        EXPECT_EQ(cat.state, c.next) << tagOf(c.next);
        EXPECT_EQ(cat.facing, c.facing) << tagOf(c.next);
        // The state entered on arrival is already timed for this step, unlike a state chosen when
        // a timer runs out.
        EXPECT_FLOAT_EQ(cat.stateTimer, 1.0f / 60.0f);
        EXPECT_EQ(cat.stateDuration, c.duration) << tagOf(c.next);
    }

    // An empty item is not live: the cat chooses its next activity instead.
    World world = labWorld();
    Cat& cat = world.cats[0];
    // 0.001 left counts as empty, the same threshold eating and drinking use.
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
    // 241 steps end the 4 s walk; at 80 px/s it covers about 320 px, leaving the cat near 720.
    for (int step = 0; step < 241; ++step) stepCat(world, cat);
    EXPECT_NE(cat.state, CatState::walking);
    EXPECT_LT(cat.x, 800.0f);
    // Running out of time keeps the food reference, so a later arrival still knows the bowl.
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
    struct Case {
        bool gourmet;
        float amount;
        float bite;
        float affectionGain;
    };
    // Kibble bites 0.3 a step and gourmet 0.39. Fullness gains half a kibble bite, 0.15, or 0.7 of
    // a gourmet one, about 0.273; the bladder gains a fifth of that, and trust grows 0.8/s on
    // kibble and 2/s on gourmet.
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
        enterCatState(cat, CatState::eating, 6.0f);
        stepCat(world, cat);
        // What the bite adds to fullness; drift is added separately in the expectations.
        const float gain = c.bite * (c.gourmet ? 0.7f : 0.5f);
        EXPECT_FLOAT_EQ(world.foodBowls[0].amount, c.amount - c.bite);
        EXPECT_FLOAT_EQ(cat.fullness, 50.0f - 0.025f / 60.0f + gain);
        EXPECT_FLOAT_EQ(cat.bladder, 20.0f + 0.022f / 60.0f + 0.2f * gain);
        EXPECT_FLOAT_EQ(cat.affection, 20.0f + c.affectionGain);
        // The bowl at 300 lies left of the cat at 400.
        EXPECT_EQ(cat.facing, -1);
        EXPECT_EQ(cat.state, CatState::eating);
    }
}

TEST(Eating, AMealEndsWithATrustBonusUnlessTheBowlIsGone)
{
    struct Case {
        const char* how;
        bool hasBowl;
        bool gourmet;
        float amount;
        float timer;
        float affectionAfter;
        float timerAfter;
    };
    // A meal ends in sitting for 5 s with the reference cleared. The bonus is 3 for kibble and 8
    // for gourmet, paid when the bowl is found empty or time runs out, but not when the cat holds
    // no bowl. An empty bowl ends the meal before any bite, so no bite trust is added; time up at
    // 5.99 still takes its bite, hence 23 + 0.8/60.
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
        cat.stateTimer = c.timer;
        stepCat(world, cat);
        EXPECT_EQ(cat.state, CatState::sitting) << c.how;
        EXPECT_EQ(cat.stateDuration, 5.0f) << c.how;
        EXPECT_EQ(cat.stateTimer, c.timerAfter) << c.how;
        EXPECT_FLOAT_EQ(cat.affection, c.affectionAfter) << c.how;
        EXPECT_FALSE(cat.foodBowl.has_value()) << c.how;
    }
}

// Each step sips 1/3 (20/s) and gives half of it, 1/6, as hydration; the bladder takes 0.35 of
// that hydration, and trust grows 0.4/s. The bowl at 450 lies to the right.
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
    enterCatState(cat, CatState::drinking, 5.0f);
    stepCat(world, cat);
    EXPECT_FLOAT_EQ(world.waterBowls[0].amount, 100.0f - 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(cat.hydration, 50.0f - 0.035f / 60.0f + 1.0f / 6.0f);
    EXPECT_FLOAT_EQ(cat.bladder, 20.0f + 0.022f / 60.0f + 0.35f / 6.0f);
    EXPECT_FLOAT_EQ(cat.affection, 20.0f + 0.4f / 60.0f);
    EXPECT_EQ(cat.facing, 1);

    // An empty bowl ends the drink in this step: sitting from 0, reference dropped, and no bonus
    // added.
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
    // No sip is taken from the 0.001 left.
    EXPECT_EQ(world.waterBowls[0].amount, 0.001f);
}

TEST(Grooming, CleansUpToAHundred)
{
    World world = labWorld();
    Cat& cat = world.cats[0];
    enterCatState(cat, CatState::grooming, 4.0f);
    cat.cleanliness = 50.0f;
    stepCat(world, cat);
    // Grooming adds 10 a second on top of drift.
    EXPECT_FLOAT_EQ(cat.cleanliness, 50.0f - 0.012f / 60.0f + 10.0f / 60.0f);
    cat.cleanliness = 99.95f;
    stepCat(world, cat);
    // 99.95 plus about 0.167 is clamped to 100.
    EXPECT_EQ(cat.cleanliness, 100.0f);
}

TEST(Relieving, EmptiesTheBladderLateAndWalksTowardTheMiddle)
{
    World world = labWorld();
    Cat& cat = world.cats[0];
    enterCatState(cat, CatState::relieving, 4.0f);
    cat.bladder = 80.0f;
    // Timers of 3.19 and 3.2 straddle the point where the bladder empties, 3.2 being 80% of the 4
    // s.
    cat.stateTimer = 3.19f;
    stepCat(world, cat);
    EXPECT_GT(cat.bladder, 80.0f);
    cat.stateTimer = 3.2f;
    stepCat(world, cat);
    EXPECT_EQ(cat.bladder, 0.0f);

    struct Case {
        float x;
        float target;
    };
    // After relief the cat walks 180 px toward the middle of the 1280 canvas: 100 to 280, 1200 to
    // 1020, 20 to 200; a cat at the middle, 640, goes right to 820.
    const Case cases[] = {{100.0f, 280.0f}, {1200.0f, 1020.0f}, {640.0f, 820.0f}, {1150.0f, 970.0f},
                          {20.0f, 200.0f}};
    for (const Case& c : cases) {
        World w = labWorld();
        Cat& relieving = w.cats[0];
        relieving.x = c.x;
        enterCatState(relieving, CatState::relieving, 4.0f);
        relieving.stateTimer = 3.999f;
        relieving.bladder = 60.0f;
        // 3.999 + 1/60 passes 4 s, so this step empties the bladder and ends the state.
        stepCat(w, relieving);
        EXPECT_EQ(relieving.state, CatState::walking) << c.x;
        EXPECT_EQ(relieving.targetX, c.target) << c.x;
        EXPECT_EQ(relieving.bladder, 0.0f) << c.x;
        EXPECT_EQ(relieving.stateTimer, 0.0f) << c.x;
    }

    // A narrow canvas keeps the walk 80 px off its edges.
    World narrow = labWorld();
    // On a 300-wide canvas 100 + 180 = 280 is past 300 − 80, so the target is held at 220.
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
    enterCatState(cat, CatState::catnipJoy, 7.0f);
    stepCat(world, cat);
    // The patch loses 16 a second; trust rises 1.5/s and energy 8/s above drift. The patch at 380
    // lies to the left.
    EXPECT_FLOAT_EQ(world.catnipPatches[0].amount, 100.0f - 16.0f / 60.0f);
    EXPECT_EQ(cat.facing, -1);
    EXPECT_FLOAT_EQ(cat.affection, 20.0f + 1.5f / 60.0f);
    EXPECT_FLOAT_EQ(cat.energy, 50.0f - 0.015f / 60.0f + 8.0f / 60.0f);

    // The patch used up, the joy goes on for its whole 7 s and ends with the bonus.
    world.catnipPatches[0].amount = 0.0f;
    // Restarting the timer makes the 420 steps count from here: 419 keep the joy, the 420th ends
    // it.
    cat.stateTimer = 0.0f;
    const float affection = cat.affection;
    for (int step = 1; step < 420; ++step) stepCat(world, cat);
    EXPECT_EQ(cat.state, CatState::catnipJoy);
    EXPECT_NEAR(cat.affection, affection + 419.0f * 1.5f / 60.0f, 1e-3f);
    stepCat(world, cat);
    EXPECT_EQ(cat.state, CatState::sitting);
    EXPECT_FALSE(cat.catnipPatch.has_value());
    // All 420 steps added trust, then the end added a bonus of 5, though the patch was used up.
    EXPECT_NEAR(cat.affection, affection + 420.0f * 1.5f / 60.0f + 5.0f, 1e-3f);
}

// A ball is noticed only while rolling or flying faster than 10 px/s; (6, 8) is exactly 10. Reach
// is horizontal and includes 85: 485 and 315 pounce, 485.5 stalks. A noticed ball sets toy, clears
// carryingBall and becomes the play point; a pounce lasts 0.8 s, a stalk 3 s.
TEST(Stimuli, BallAboveTenPixelsPerSecondWithHorizontalReach)
{
    struct Case {
        const char* what;
        float ballX;
        Vec2 vel;
        BallState ballState;
        CatState after;
    };
    const Case cases[] = {
        {"10 px/s is not enough", 420.0f, {6.0f, 8.0f}, BallState::rolling, CatState::idle},
        {"just above 10 px/s, in reach", 485.0f, {10.01f, 0.0f}, BallState::rolling, CatState::pouncing},
        {"just out of reach", 485.5f, {0.0f, -200.0f}, BallState::flying, CatState::stalking},
        {"in reach on the left", 315.0f, {-200.0f, 0.0f}, BallState::flying, CatState::pouncing},
        {"a dropped ball at rest", 420.0f, {20.0f, -30.0f}, BallState::resting, CatState::idle},
        {"a carried ball", 420.0f, {300.0f, 0.0f}, BallState::carried, CatState::idle},
    };
    for (const Case& c : cases) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        cat.carryingBall = true;   // a stale flag from an abandoned fetch
        world.ball.pos = {c.ballX, 440.0f};
        world.ball.vel = c.vel;
        world.ball.state = c.ballState;
        stepCat(world, cat);
        EXPECT_EQ(cat.state, c.after) << c.what;
        const bool noticed = c.after != CatState::idle;
        EXPECT_EQ(cat.toy, noticed) << c.what;
        // A ball that is not noticed leaves the stale carrying flag as it was.
        EXPECT_EQ(cat.carryingBall, !noticed) << c.what;
        EXPECT_EQ(cat.playTargetX.has_value(), noticed) << c.what;
        if (noticed) {
            EXPECT_EQ(*cat.playTargetX, c.ballX) << c.what;
            EXPECT_EQ(*cat.playTargetY, 440.0f) << c.what;
            EXPECT_EQ(cat.stateDuration, c.after == CatState::pouncing ? 0.8f : 3.0f) << c.what;
        }
    }
}

// The tip must move at 25 px/s or more: (7, 24) is exactly 25. Reach is a straight distance from
// the head point and must be below 75: 74.9 pounces, 75 stalks. The wand gives a play point but
// never sets toy.
TEST(Stimuli, WandTipAtTwentyFivePixelsPerSecondWithinReachOfTheHead)
{
    struct Case {
        const char* what;
        Vec2 fromHead;   // the tip's place seen from the cat's head point (400, y - 18)
        Vec2 velocity;
        CatState after;
    };
    const Case cases[] = {
        {"24.9 px/s is not enough", {20.0f, 0.0f}, {24.9f, 0.0f}, CatState::idle},
        {"25 px/s, in reach", {74.9f, 0.0f}, {7.0f, 24.0f}, CatState::pouncing},
        {"exactly at reach is out of it", {75.0f, 0.0f}, {0.0f, 25.0f}, CatState::stalking},
        {"straight above the head, in reach", {0.0f, -74.9f}, {0.0f, 30.0f}, CatState::pouncing},
        {"straight above the head, at reach", {0.0f, -75.0f}, {0.0f, 30.0f}, CatState::stalking},
    };
    for (const Case& c : cases) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        swingWand(world, {cat.x + c.fromHead.x, cat.y - 18.0f + c.fromHead.y}, c.velocity);
        stepCat(world, cat);
        EXPECT_EQ(cat.state, c.after) << c.what;
        EXPECT_EQ(cat.playTargetX.has_value(), c.after != CatState::idle) << c.what;
        EXPECT_FALSE(cat.toy) << c.what;
    }

    // A wand that is put away is not seen, however fast its tip was last.
    World world = labWorld();
    swingWand(world, {420.0f, 450.0f}, {500.0f, 0.0f});
    world.wand.active = false;
    stepCat(world, world.cats[0]);
    EXPECT_EQ(world.cats[0].state, CatState::idle);
}

// The laser counts from 2 px/s. Below 90 px the cat pounces and up to 450 it stalks; beyond that
// it only takes the dot as its play point and stays idle.
TEST(Stimuli, LaserFromTwoPixelsPerSecondWithinSight)
{
    struct Case {
        const char* what;
        float dotX;
        float speed;
        CatState after;
        bool followed;
    };
    const Case cases[] = {
        {"1.99 px/s is not enough", 420.0f, 1.99f, CatState::idle, false},
        {"2 px/s, in reach", 489.9f, 2.0f, CatState::pouncing, true},
        {"exactly at reach is out of it", 490.0f, 60.0f, CatState::stalking, true},
        {"450 px away is still stalked", 850.0f, 60.0f, CatState::stalking, true},
        {"451 px away is only watched", 851.0f, 60.0f, CatState::idle, true},
    };
    for (const Case& c : cases) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        // The dot is at the cat's own height, so the distances are horizontal.
        pointLaser(world, {c.dotX, cat.y}, c.speed);
        stepCat(world, cat);
        EXPECT_EQ(cat.state, c.after) << c.what;
        EXPECT_EQ(cat.playTargetX.has_value(), c.followed) << c.what;
        if (c.followed) {
            EXPECT_EQ(*cat.playTargetX, c.dotX) << c.what;
        }
    }

    // A laser switched off is ignored, however fast it last moved.
    World world = labWorld();
    pointLaser(world, {420.0f, 468.0f}, 500.0f);
    world.laser.active = false;
    stepCat(world, world.cats[0]);
    EXPECT_EQ(world.cats[0].state, CatState::idle);
}

// A foraging bird closer than 260 px is stalked, its x becoming stalkTargetX, and the cat turns to
// face it, right on a tie. Perched and flying birds do not count. A batting cat still takes up the
// stalk; a pouncing one does not.
TEST(Stimuli, ForagingBirdWithinTwoHundredSixtyPixels)
{
    struct Case {
        const char* what;
        float birdX;
        BirdState birdState;
        CatState before;
        bool stalks;
        int32_t facing;
    };
    const Case cases[] = {
        {"259.9 px away", 659.9f, BirdState::foraging, CatState::idle, true, 1},
        {"260 px away", 660.0f, BirdState::foraging, CatState::idle, false, 1},
        {"on the left", 200.0f, BirdState::foraging, CatState::sitting, true, -1},
        // Under the bird the stalk turns at once into a pounce, facing right on the tie.
        {"right under it", 400.0f, BirdState::foraging, CatState::idle, true, 1},
        {"a perched bird", 450.0f, BirdState::perched, CatState::idle, false, 1},
        {"a flying bird", 450.0f, BirdState::flying, CatState::idle, false, 1},
        {"a batting cat still stalks", 600.0f, BirdState::foraging, CatState::batting, true, 1},
        {"a pouncing cat ignores birds", 600.0f, BirdState::foraging, CatState::pouncing, false, 1},
    };
    for (const Case& c : cases) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        enterCatState(cat, c.before);
        cat.facing = 1;
        placeBird(world, c.birdX, cat.y, c.birdState);
        stepCat(world, cat);
        if (c.stalks) {
            // At the bird's own x the distance is 0, inside the 70 px pounce range, so the stalk
            // becomes a pounce in the same step.
            EXPECT_EQ(cat.state, c.birdX == 400.0f ? CatState::pouncing : CatState::stalking) << c.what;
            ASSERT_TRUE(cat.stalkTargetX.has_value()) << c.what;
            EXPECT_EQ(*cat.stalkTargetX, c.birdX) << c.what;
        } else {
            EXPECT_FALSE(cat.stalkTargetX.has_value()) << c.what;
            EXPECT_EQ(cat.state, c.before) << c.what;
        }
        EXPECT_EQ(cat.facing, c.facing) << c.what;
    }

    // The first foraging bird in range is the one stalked; a stalker is re-aimed with its timer restarted.
    World world = labWorld();
    Cat& cat = world.cats[0];
    // Bird 0 perched at 300; birds 1 and 2 forage at 620 and 180, both 220 px away, and bird 1,
    // earlier in the list, wins.
    placeBird(world, 300.0f, cat.y, BirdState::perched);
    world.birds.birds[1] = world.birds.birds[0];
    world.birds.birds[1].x = 620.0f;
    world.birds.birds[1].state = BirdState::foraging;
    world.birds.birds[2] = world.birds.birds[1];
    world.birds.birds[2].x = 180.0f;
    enterCatState(cat, CatState::stalking, 3.5f);
    cat.stateTimer = 2.0f;
    // An old target far off; the restart shows in the timer, now just this step's 1/60, while the
    // 3.5 s duration stays.
    cat.stalkTargetX = 900.0f;
    stepCat(world, cat);
    EXPECT_EQ(*cat.stalkTargetX, 620.0f);
    EXPECT_FLOAT_EQ(cat.stateTimer, 1.0f / 60.0f);
    EXPECT_EQ(cat.stateDuration, 3.5f);

    // Without the flock nothing is stalked.
    world = labWorld();
    placeBird(world, 450.0f, world.cats[0].y, BirdState::foraging);
    // With present false even a foraging bird 50 px away goes unseen.
    world.birds.present = false;
    stepCat(world, world.cats[0]);
    EXPECT_EQ(world.cats[0].state, CatState::idle);
}

// A ball rolling at 300 px/s, in reach at 470 (70 px) or out of it at 600. A stalker in reach
// switches to a pounce with a fresh timer; out of reach it stalks on with its old timer. A pouncer
// carries on unchanged. A sleeper and a cat in catnip joy are roused by the ball.
TEST(Stimuli, StalkersPounceInReachAndPouncersCarryOn)
{
    struct Case {
        const char* what;
        CatState before;
        float ballX;
        CatState after;
        bool timerRestarted;
    };
    const Case cases[] = {
        {"stalker, ball in reach", CatState::stalking, 470.0f, CatState::pouncing, true},
        {"stalker, ball out of reach", CatState::stalking, 600.0f, CatState::stalking, false},
        {"pouncer", CatState::pouncing, 470.0f, CatState::pouncing, false},
        {"sleeper, ball out of reach", CatState::sleeping, 600.0f, CatState::stalking, true},
        {"catnip joy, ball in reach", CatState::catnipJoy, 470.0f, CatState::pouncing, true},
    };
    for (const Case& c : cases) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        enterCatState(cat, c.before, 5.0f);
        cat.stateTimer = 0.5f;
        rollBall(world, c.ballX, {300.0f, 0.0f});
        stepCat(world, cat);
        EXPECT_EQ(cat.state, c.after) << c.what;
        if (c.timerRestarted) {
            EXPECT_FLOAT_EQ(cat.stateTimer, 1.0f / 60.0f) << c.what;
        } else {
            EXPECT_FLOAT_EQ(cat.stateTimer, 0.5f + 1.0f / 60.0f) << c.what;
        }
    }
}

// A batting cat ignores a rolling ball 20 px away, leaving toy false and no play point, but it
// still takes the wand tip and then the laser dot as its play point without leaving batting.
TEST(Stimuli, BattingCatsOnlyWatchTheWandAndLaser)
{
    World world = labWorld();
    Cat& cat = world.cats[0];
    enterCatState(cat, CatState::batting, 2.0f);
    rollBall(world, 420.0f, {300.0f, 0.0f});
    stepCat(world, cat);
    EXPECT_EQ(cat.state, CatState::batting);
    EXPECT_FALSE(cat.toy);
    EXPECT_FALSE(cat.playTargetX.has_value());

    swingWand(world, {430.0f, 440.0f}, {100.0f, 0.0f});
    stepCat(world, cat);
    EXPECT_EQ(cat.state, CatState::batting);
    EXPECT_EQ(*cat.playTargetX, 430.0f);

    world.wand.active = false;
    pointLaser(world, {410.0f, 460.0f}, 100.0f);
    stepCat(world, cat);
    EXPECT_EQ(cat.state, CatState::batting);
    EXPECT_EQ(*cat.playTargetX, 410.0f);
    // The laser sets both coordinates of the play point.
    EXPECT_EQ(*cat.playTargetY, 460.0f);
}

// Each of these states is offered every stimulus at once and takes none, not even a bird at the
// cat's feet.
TEST(Stimuli, BusyCatsIgnoreToysAndBirds)
{
    const CatState busy[] = {CatState::eating,  CatState::drinking,   CatState::relieving,
                             CatState::fetching, CatState::sheltering, CatState::perching};
    for (CatState state : busy) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        enterCatState(cat, state);
        rollBall(world, 420.0f, {300.0f, 0.0f});
        swingWand(world, {420.0f, 450.0f}, {100.0f, 0.0f});
        pointLaser(world, {420.0f, 468.0f}, 100.0f);
        placeBird(world, 420.0f, 468.0f, BirdState::foraging);
        stepCat(world, cat);
        EXPECT_FALSE(cat.toy) << tagOf(state);
        EXPECT_FALSE(cat.playTargetX.has_value()) << tagOf(state);
        EXPECT_FALSE(cat.stalkTargetX.has_value()) << tagOf(state);
        EXPECT_NE(cat.state, CatState::stalking) << tagOf(state);
        EXPECT_NE(cat.state, CatState::pouncing) << tagOf(state);
    }
}

TEST(Stimuli, TheSecondCatSeesTheBallAsTheFirstLeftIt)
{
    // The first cat's pounce lands by the resting ball and bats it away; the
    // second cat, stepped after it in the same world step, sees it fly.
    World world = labWorld();
    world.catCount = 2;
    Cat& first = world.cats[0];
    Cat& second = world.cats[1];
    second.x = 700.0f;
    second.playfulnessFactor = 1.0f;
    // The ball rests 20 px from the first cat, close enough to be batted when it lands.
    world.ball.pos = {420.0f, world.ball.floorY - world.ball.radius};
    world.ball.vel = {0.0f, 0.0f};
    world.ball.state = BallState::resting;
    first.toy = true;
    first.affection = 10.0f;
    enterCatState(first, CatState::pouncing, 0.8f);
    // 0.79 + 1/60 reaches the 0.8 s pounce, so cat 0, stepped first, lands and bats the ball.
    first.stateTimer = 0.79f;
    stepWorld(world, momentNow(world));
    EXPECT_EQ(first.state, CatState::batting);
    EXPECT_EQ(world.ball.state, BallState::flying);
    // Cat 1 at 700 is far beyond the 85 px reach of the flying ball, so it stalks.
    EXPECT_EQ(second.state, CatState::stalking);
    EXPECT_TRUE(second.toy);

    // Without the bat the second cat would have let the resting ball lie.
    World quiet = labWorld();
    quiet.catCount = 2;
    quiet.cats[1].x = 700.0f;
    quiet.ball.pos = {420.0f, quiet.ball.floorY - quiet.ball.radius};
    quiet.ball.state = BallState::resting;
    // Nobody bats here, and a resting ball is not a stimulus, so cat 1 stays idle.
    stepWorld(quiet, momentNow(quiet));
    EXPECT_EQ(quiet.cats[1].state, CatState::idle);
}

// Stalking a bird creeps 55 px/s toward its x. Under 70 px it becomes a pounce without moving:
// 69.9 pounces, 70 creeps on.
TEST(Stalking, CreepsTowardTheBirdAndPouncesWithinSeventy)
{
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
        enterCatState(cat, CatState::stalking, 3.5f);
        cat.stalkTargetX = c.targetX;
        // Facing starts opposite, so each case shows the stalk turns the cat toward its target.
        cat.facing = -c.facing;
        stepCat(world, cat);
        EXPECT_EQ(cat.state, c.after) << c.targetX;
        EXPECT_FLOAT_EQ(cat.x, c.xAfter) << c.targetX;
        EXPECT_EQ(cat.facing, c.facing) << c.targetX;
        EXPECT_EQ(cat.stateDuration, c.after == CatState::pouncing ? 0.8f : 3.5f) << c.targetX;
    }
}

// Without a bird the stalk creeps 50 px/s, toward the ball when toy is set and otherwise toward
// the play point. A pounce needs under 70 px in both x and y: (450, 420) is 50 by 48 and pounces,
// (450, 300) is 168 above and creeps. With no point the cat aims at its own place and pounces at
// once.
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
    for (const Case& c : cases) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        // The ball at 520 lies 120 px right, so the toy case walks right although the play point
        // lies left.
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
        cat.playTargetX = cat.x;
        // Exactly 70 px above with dx 0 is not under 70, so no pounce; x level with the target
        // turns the cat right, and it takes no step.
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
    // 3.49 + 1/60 passes the 3.5 s duration.
    cat.stateTimer = 3.49f;
    stepCat(world, cat);
    EXPECT_EQ(cat.state, CatState::sitting);
    EXPECT_FALSE(cat.stalkTargetX.has_value());
}

// A pounce leaps 4 px a step toward the bird first, else the ball if toy is set, else the play
// point. A bird within 6 px or a play point within 8 px stops the leap, and the next target is not
// tried: the bird at 406 keeps the cat still despite the ball and play point.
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
    for (const Case& c : cases) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        // The ball rests at 300, left of the cat, so a leap toward it lands at 396.
        world.ball.pos = {300.0f, world.ball.floorY - world.ball.radius};
        enterCatState(cat, CatState::pouncing, 0.8f);
        cat.stalkTargetX = c.stalkX;
        cat.toy = c.toy;
        cat.playTargetX = c.playX;
        stepCat(world, cat);
        EXPECT_FLOAT_EQ(cat.x, c.xAfter) << c.what;
    }
}

TEST(Pouncing, LandingMissesCatchesOrBatsTheBallAway)
{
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
    // Landing with no toy, or with the ball 60 px off, only bats, with no draw. At 30 px a cat
    // with trust of 40 or more takes one draw: below 0.75 it catches and fetches. Otherwise, as
    // for a cat under 40, the ball is knocked away, using two more draws.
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
        cat.stateTimer = 0.79f;
        const bool below = c.drawBelowThreeQuarters;
        world.rng = rngWhoseFirstDraw([below](float p) { return (p < 0.75f) == below; });
        const Rng before = world.rng;
        stepCat(world, cat);
        EXPECT_EQ(cat.state, c.after) << c.what;
        EXPECT_EQ(world.ball.state, c.ballAfter) << c.what;
        EXPECT_EQ(drawsBetween(before, world.rng), c.draws) << c.what;
        if (c.after == CatState::fetching) {
            EXPECT_TRUE(cat.carryingBall) << c.what;
            // A catch sets the drop point to 640, the middle of the 1280 canvas, stops the ball
            // and gives the fetch 3.5 s.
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

// A ball carried by a fetching cat can be neither caught nor batted, and no draw is taken. Once
// the carrier is only walking, the same carried ball is caught.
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
    // The ball rides 24 px ahead of the carrier and 14 px above it, 44 px from where the pouncer
    // lands.
    world.ball.pos = {444.0f, carrier.y - 14.0f};
    world.ball.vel = {0.0f, 0.0f};
    world.ball.state = BallState::carried;

    pouncer.toy = true;
    pouncer.affection = 10.0f;
    pouncer.stalkTargetX = pouncer.x;
    enterCatState(pouncer, CatState::pouncing, 0.8f);
    pouncer.stateTimer = 0.79f;
    const Rng before = world.rng;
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
    // A bat needs the timer past 0.6 s, the ball under 50 px away and slower than 40 px/s, toy set
    // and carryingBall clear. Trust rises 0.5/s whether or not it hits. A hit takes two draws for
    // a velocity of 180..260 px/s in x, rightward here, and 140..200 upward.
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
        EXPECT_FLOAT_EQ(cat.affection, 20.0f + 0.5f / 60.0f) << c.what;
        EXPECT_EQ(world.ball.state == BallState::flying, c.hits) << c.what;
        EXPECT_EQ(drawsBetween(before, world.rng), c.hits ? 2 : 0) << c.what;
        if (c.hits) {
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
    // 1.99 + 1/60 ends the 2 s: the step's batting trust, a bonus of 1, then sitting.
    cat.stateTimer = 1.99f;
    stepCat(world, cat);
    EXPECT_EQ(cat.state, CatState::sitting);
    EXPECT_FLOAT_EQ(cat.affection, 20.0f + 0.5f / 60.0f + 1.0f);
}

// Fetching walks toward the drop point at 90 px/s (1.5 px a step, 700 to 698.5) and keeps the ball
// 24 px ahead on the side faced, 14 px above the cat's y.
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
    EXPECT_FLOAT_EQ(cat.affection, 53.0f);
    EXPECT_EQ(world.ball.state, BallState::rolling);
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
    // 15.2 px away still walks a step; 15 px drops. Walking back from beyond turns the cat left,
    // and the ball is carried on that side.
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
    // 3.49 + 1/60 ends the 3.5 s; the cat has already stepped to 201.5, and the ball falls 22 px
    // ahead of it, at 223.5.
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
    // Without carryingBall the drop is skipped and the ball keeps its resting state.
    other.fetchDropX = 1000.0f;
    stepCat(empty, other);
    EXPECT_EQ(other.state, CatState::sitting);
    EXPECT_EQ(empty.ball.state, BallState::resting);
}

// The ball is flying, not carried, though the cat's flag says it holds it: the fetch ends, the
// flag clears and the flight is left alone.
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
        // 0.01 s left, less than a step, so this step ends the state; the cat does not move and
        // picks a rest's next activity.
        cat.stateTimer = cat.stateDuration - 0.01f;
        stepCat(world, cat);
        EXPECT_EQ(cat.x, x);
        EXPECT_TRUE(cat.state == CatState::grooming || cat.state == CatState::sleeping ||
                    cat.state == CatState::idle)
            << tagOf(state) << " became " << tagOf(cat.state);
    }
}

// The train's front is trainX + 800. While the train arrives or dwells, cats in watching states
// turn toward it and sleepers wake to sitting for 5 s; eating, stalking and sheltering cats keep
// facing left.
TEST(Train, CatsAtRestTurnToTheTrainAndSleepersWake)
{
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
    const TrainState trainStates[] = {TrainState::arriving, TrainState::dwelling};
    for (TrainState trainState : trainStates) {
        for (const Case& c : cases) {
            World world = labWorld();
            world.station.present = true;
            world.station.state = trainState;
            world.station.trainX = 600.0f;
            Cat& cat = world.cats[0];
            enterCatState(cat, c.before);
            cat.stateTimer = 1.0f;
            cat.facing = -1;
            applyTrainToCats(world);
            EXPECT_EQ(cat.state, c.after) << tagOf(c.before);
            EXPECT_EQ(cat.facing, c.facing) << tagOf(c.before);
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
    world.station.trainX = -400.0f;   // front at 400, level with the cat
    applyTrainToCats(world);
    // Level counts as left: only a front strictly right of the cat turns it right.
    EXPECT_EQ(world.cats[0].facing, -1);
    world.station.state = TrainState::parked;
    world.station.trainX = 600.0f;
    enterCatState(world.cats[0], CatState::sleeping);
    // A parked train does not wake the sleeper, and neither does a dwelling one once the station
    // is absent.
    applyTrainToCats(world);
    EXPECT_EQ(world.cats[0].state, CatState::sleeping);
    world.station.state = TrainState::dwelling;
    world.station.present = false;
    applyTrainToCats(world);
    EXPECT_EQ(world.cats[0].state, CatState::sleeping);
}

TEST(Train, EachStateWatchesOrNotAndTheTurnIsAtTheTrainsFront)
{
    // Which of the sixteen states look up at the train, in tag order.
    const bool watches[catStateCount] = {true,  true,  true,  true,  false, false, true,  true,
                                         false, false, false, false, false, true,  false, false};
    // Each of the sixteen states with a 9 s duration and timer 2: watchers turn right, the rest
    // keep facing left, and only sleeping changes state.
    for (int s = 0; s < catStateCount; ++s) {
        const CatState state = static_cast<CatState>(s);
        World world = labWorld();
        world.station.present = true;
        world.station.state = TrainState::arriving;
        world.station.trainX = 600.0f;   // front at 1400, right of the cat
        Cat& cat = world.cats[0];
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
    // Dwelling at 192 puts the front at 992: the cat at 991.9 turns right, the one at 992.1 left.
    // Departing and parked trains leave both facing and sleep alone.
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
        // A facing of 0 in a case means no turn is expected; the cat then starts facing right.
        const int32_t before = c.facing == 0 ? 1 : -c.facing;
        cat.facing = before;
        applyTrainToCats(world);
        EXPECT_EQ(cat.facing, c.facing == 0 ? before : c.facing) << c.what;
        EXPECT_EQ(cat.state, c.wakes ? CatState::sitting : CatState::sleeping) << c.what;
    }
}

// Straight-line distance from the cat's feet decides, above or below alike, and 260 itself is out
// both straight up and along the diagonal.
TEST(Stimuli, BirdSightIsTheStraightDistanceFromTheCatsFeet)
{
    struct Case {
        const char* what;
        float dx;
        float dy;   // the bird above the cat's feet when negative
        bool stalks;
    };
    // 156 and 208 make a 260 px diagonal.
    const Case cases[] = {
        {"straight above, 259.9 px", 0.0f, -259.9f, true},
        {"straight above, 260 px", 0.0f, -260.0f, false},
        {"diagonal just inside", 155.9f, -207.9f, true},
        {"diagonal at 260 px", 156.0f, -208.0f, false},
        {"diagonal to the left beyond reach", -156.1f, -208.1f, false},
        {"below the feet, 259.9 px", 0.0f, 259.9f, true},
    };
    for (const Case& c : cases) {
        World world = labWorld();
        Cat& cat = world.cats[0];
        cat.facing = -1;
        placeBird(world, cat.x + c.dx, cat.y + c.dy, BirdState::foraging);
        stepCat(world, cat);
        EXPECT_EQ(cat.stalkTargetX.has_value(), c.stalks) << c.what;
        EXPECT_EQ(cat.state == CatState::stalking || cat.state == CatState::pouncing, c.stalks) << c.what;
    }
}
