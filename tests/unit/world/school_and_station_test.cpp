/*
 * Tests the school yard and train station scenes, each advanced one 1/60 s step at a time by
 * stepSchoolYard or stepTrainStation on a World set up by placeSchoolYard, placeTrainStation or
 * setupLocation. The yard keeps a pedestrian array with a count and three countdown timers: the
 * bell, the cyclist and arrivals. These add people and raise flags that last a single step, while
 * people walk, wait, leave, and are removed once past the edges. The station's train runs parked,
 * arriving, dwelling, departing and back to parked, releasing passengers at its stop and clearing
 * them when it has gone. The last tests reach both scenes through setupLocation and stepWorld.
 */
#include <gtest/gtest.h>

#include <vector>

#include "moment_now.h"
#include "world/location_setup.h"
#include "world/school_and_station.h"
#include "world/world.h"
#include "world/world_step.h"

namespace {

// The school's ground line on the 1280 x 720 canvas.
constexpr float schoolGroundY = 720.0f * 0.62f;

// The ground line is set before placeSchoolYard, since the people it places stand at offsets from
// it, such as 28 px above for the first walker.
World schoolWorld()
{
    World world;
    world.groundY = schoolGroundY;
    placeSchoolYard(world);
    return world;
}

World stationWorld()
{
    World world;
    world.groundY = schoolGroundY;
    placeTrainStation(world);
    return world;
}

// y and targetY are equal, so the person only moves sideways; facing starts at -1 and the phases
// keep their defaults.
Pedestrian personAt(float x, float y, float targetX, PedestrianState state, float speed = 50.0f)
{
    Pedestrian person;
    person.x = x;
    person.y = person.targetY = y;
    person.targetX = targetX;
    person.speed = speed;
    person.facing = -1;
    person.state = state;
    return person;
}

// Fills the yard up to `count` people who stand waiting for a long while.
void fillYard(SchoolYard& yard, uint64_t count)
{
    // Places the people 20 px apart from x 300, replacing the two set up by placeSchoolYard. A
    // 1000 s wait keeps them standing through any test, so new arrivals are the only movement.
    for (uint64_t i = 0; i < count; ++i) {
        yard.pedestrians[i] = personAt(300.0f + 20.0f * static_cast<float>(i), 420.0f, 0.0f, PedestrianState::waiting);
        yard.pedestrians[i].waitTimer = 1000.0f;
    }
    yard.pedestrianCount = count;
}

// Steps the station until its train changes state; returns the number of steps taken.
int stepsUntilTrainLeaves(World& world, TrainState state)
{
    // The 100000-step cap ends the loop if the train never leaves the state; the count includes
    // the step in which the state changed.
    int steps = 0;
    while (world.station.state == state && steps < 100000) {
        stepTrainStation(world);
        ++steps;
    }
    return steps;
}

}  // namespace

TEST(SchoolYard, SetUpPutsTwoPeopleInTheYard)
{
    const World world = schoolWorld();
    const SchoolYard& yard = world.school;
    EXPECT_TRUE(yard.present);
    EXPECT_EQ(yard.spawnX, 1280.0f);
    EXPECT_EQ(yard.spawnY, schoolGroundY);
    EXPECT_EQ(yard.shedX, 64.0f);
    EXPECT_EQ(yard.arrivalTimer, 4.0f);
    EXPECT_EQ(yard.cyclistTimer, 15.0f);
    EXPECT_EQ(yard.bellTimer, 35.0f);
    EXPECT_FALSE(yard.bellRang || yard.bicycleBellRang);
    ASSERT_EQ(yard.pedestrianCount, 2u);

    const Pedestrian& crossing = yard.pedestrians[0];
    EXPECT_EQ(crossing.state, PedestrianState::walking);
    EXPECT_EQ(crossing.x, 832.0f);
    EXPECT_FLOAT_EQ(crossing.targetX, 448.0f);
    EXPECT_EQ(crossing.y, schoolGroundY - 28.0f);
    EXPECT_EQ(crossing.targetY, crossing.y);
    EXPECT_EQ(crossing.speed, 52.0f);
    EXPECT_EQ(crossing.facing, -1);

    const Pedestrian& waiting = yard.pedestrians[1];
    EXPECT_EQ(waiting.state, PedestrianState::waiting);
    // 998.4 is 0.78 of 1280; a waiting person's target is where it stands.
    EXPECT_FLOAT_EQ(waiting.x, 998.4f);
    EXPECT_EQ(waiting.targetX, waiting.x);
    EXPECT_EQ(waiting.y, schoolGroundY - 24.0f);
    EXPECT_EQ(waiting.targetY, waiting.y);
    EXPECT_EQ(waiting.speed, 48.0f);
    EXPECT_EQ(waiting.waitTimer, 12.0f);
    for (const Pedestrian& person : {crossing, waiting}) {
        EXPECT_EQ(person.walkPhase, 0.0f);
        EXPECT_EQ(person.pedalPhase, 0.0f);
    }
}

TEST(SchoolYard, BellCyclistAndArrivalsComeOnTime)
{
    // Each timer counts down in 1/60 s steps and fires at or below 0. The
    // single-precision count falls a hair short of each whole second, so the
    // 35 s bell rings in step 2101 and every 2401 steps after; 10 s happens to
    // come out even.
    struct Event {
        const char* name;
        int first;
        int period;
    };
    // The periods are the reload values plus the one-step shortfall: 40 s for the bell, 28 s for
    // the cyclist and 10 s for arrivals, the last coming out at exactly 600 steps. The first
    // events fall at 35, 15 and 4 s.
    const Event events[] = {{"school bell", 2101, 2401}, {"cyclist", 901, 1681}, {"arrival", 241, 600}};

    World world = schoolWorld();
    std::vector<int> seen[3];
    // 200 s of steps. The flags are read after each step, since each pulse lasts only that step.
    for (int step = 1; step <= 60 * 200; ++step) {
        stepSchoolYard(world);
        const SchoolYard& yard = world.school;
        if (yard.bellRang) seen[0].push_back(step);
        if (yard.bicycleBellRang) seen[1].push_back(step);
        // A newcomer from the left stands where it entered, unmoved, until the next step.
        for (uint64_t i = 0; i < yard.pedestrianCount; ++i) {
            const Pedestrian& p = yard.pedestrians[i];
            // These three values hold together only in the step a left-side arrival is added, so
            // each arrival is counted once.
            if (p.x == -40.0f && p.facing == 1 && p.walkPhase == 0.0f) seen[2].push_back(step);
        }
    }
    for (int e = 0; e < 3; ++e) {
        std::vector<int> expected;
        for (int step = events[e].first; step <= 60 * 200; step += events[e].period) expected.push_back(step);
        EXPECT_EQ(seen[e], expected) << events[e].name;
    }
}

TEST(SchoolYard, TimersThatRunOutExactlyInTheStepFire)
{
    const float dt = 1.0f / 60.0f;
    World world = schoolWorld();
    SchoolYard& yard = world.school;
    // Each timer is set to exactly one step, so reaching 0, not only going below it, must fire it.
    yard.bellTimer = dt;
    yard.cyclistTimer = dt;
    yard.arrivalTimer = dt;
    stepSchoolYard(world);
    EXPECT_TRUE(yard.bellRang);
    EXPECT_TRUE(yard.bicycleBellRang);
    // The arrival timer reloads to 10 s, not to the 4 s it started from.
    EXPECT_EQ(yard.arrivalTimer, 10.0f);
    // Two set-up people, two from the bell, one cyclist and one arrival.
    EXPECT_EQ(yard.pedestrianCount, 2u + 2u + 1u + 1u);

    World station = stationWorld();
    // Parked with one step left, the train starts arriving in that step; dwelling at the stop with
    // one step left, it departs.
    station.station.stateTimer = dt;
    stepTrainStation(station);
    EXPECT_EQ(station.station.state, TrainState::arriving);
    station.station.state = TrainState::dwelling;
    station.station.trainX = station.station.stopX;
    station.station.stateTimer = dt;
    stepTrainStation(station);
    EXPECT_EQ(station.station.state, TrainState::departing);
}

TEST(SchoolYard, BellSendsTwoPeopleOutOfTheDoor)
{
    World world = schoolWorld();
    SchoolYard& yard = world.school;
    fillYard(yard, 3);
    // 0.01 s is under one 1/60 s step, so the bell fires in the first step.
    yard.bellTimer = 0.01f;
    stepSchoolYard(world);
    EXPECT_TRUE(yard.bellRang);
    EXPECT_EQ(yard.bellTimer, 40.0f);
    // The three waiting people stay, and the bell's two are appended at slots 3 and 4.
    ASSERT_EQ(yard.pedestrianCount, 5u);
    struct Expected {
        float x, y, speed;
    };
    // Both come out beyond the 1280 px right edge, 40 px apart, and walk left to -50.
    const Expected out[] = {{1320.0f, schoolGroundY - 30.0f, 60.0f}, {1360.0f, schoolGroundY - 22.0f, 70.0f}};
    for (int i = 0; i < 2; ++i) {
        const Pedestrian& person = yard.pedestrians[3 + i];
        EXPECT_EQ(person.state, PedestrianState::walking);
        EXPECT_EQ(person.x, out[i].x);
        EXPECT_EQ(person.y, out[i].y);
        EXPECT_EQ(person.targetX, -50.0f);
        EXPECT_EQ(person.targetY, out[i].y);
        EXPECT_EQ(person.speed, out[i].speed);
        EXPECT_EQ(person.facing, -1);
        EXPECT_EQ(person.waitTimer, 0.0f);
    }
}

TEST(SchoolYard, TheCyclistAndTheArrivalStartWhereTheYardSendsThem)
{
    struct Case {
        const char* what;
        bool cyclist;
        PedestrianState state;
        Vec2 from;
        Vec2 to;
        float speed;
        int32_t facing;
    };
    const float g = schoolGroundY;
    const Case cases[] = {
        {"the cyclist from the door side to the shed", true, PedestrianState::cycling, {1330.0f, g - 18.0f},
         {64.0f + 60.0f, g - 18.0f}, 120.0f, -1},
        {"a walker in from the left", false, PedestrianState::walking, {-40.0f, g - 28.0f}, {512.0f, g - 28.0f}, 50.0f,
         1},
    };
    for (const Case& c : cases) {
        World world = schoolWorld();
        SchoolYard& yard = world.school;
        fillYard(yard, 3);
        // The other timers are pushed to 1000 s, so only the chosen event adds a fourth person at
        // slot 3.
        yard.bellTimer = 1000.0f;
        yard.cyclistTimer = c.cyclist ? 0.01f : 1000.0f;
        yard.arrivalTimer = c.cyclist ? 1000.0f : 0.01f;
        stepSchoolYard(world);
        ASSERT_EQ(yard.pedestrianCount, 4u) << c.what;
        const Pedestrian& person = yard.pedestrians[3];
        EXPECT_EQ(person.state, c.state) << c.what;
        EXPECT_FLOAT_EQ(person.x, c.from.x) << c.what;
        EXPECT_FLOAT_EQ(person.y, c.from.y) << c.what;
        EXPECT_FLOAT_EQ(person.targetX, c.to.x) << c.what;
        EXPECT_FLOAT_EQ(person.targetY, c.to.y) << c.what;
        EXPECT_EQ(person.speed, c.speed) << c.what;
        EXPECT_EQ(person.facing, c.facing) << c.what;
        EXPECT_EQ(person.walkPhase, 0.0f) << c.what;
        EXPECT_EQ(person.pedalPhase, 0.0f) << c.what;
        EXPECT_EQ(person.waitTimer, 0.0f) << c.what;
        // The bicycle bell rings in the step the cyclist is added, and not for a walker.
        EXPECT_EQ(yard.bicycleBellRang, c.cyclist) << c.what;
    }
}

TEST(SchoolYard, FullYardRingsButLetsNobodyIn)
{
    struct Case {
        uint64_t people;
        uint64_t afterBell;
        uint64_t afterCyclist;
        uint64_t afterArrival;
        bool bicycleBell;
    };
    // The bell always rings; with one free place only the first of its two comes out.
    const Case cases[] = {{10, 10, 10, 10, false}, {9, 10, 10, 10, false}, {8, 10, 10, 10, false}, {7, 9, 10, 10, true}};
    for (const Case& c : cases) {
        World world = schoolWorld();
        SchoolYard& yard = world.school;
        fillYard(yard, c.people);

        yard.bellTimer = 0.01f;
        stepSchoolYard(world);
        EXPECT_TRUE(yard.bellRang);
        EXPECT_EQ(yard.pedestrianCount, c.afterBell) << c.people << " people";

        yard.cyclistTimer = 0.01f;
        stepSchoolYard(world);
        // The bell flag from the previous step is already cleared.
        EXPECT_FALSE(yard.bellRang);
        EXPECT_EQ(yard.bicycleBellRang, c.bicycleBell) << c.people << " people";
        // The cyclist timer reloads to 28 s whether or not the cyclist got in; the arrival timer
        // likewise reloads to 10 s below.
        EXPECT_EQ(yard.cyclistTimer, 28.0f);
        EXPECT_EQ(yard.pedestrianCount, c.afterCyclist) << c.people << " people";

        yard.arrivalTimer = 0.01f;
        stepSchoolYard(world);
        EXPECT_FALSE(yard.bicycleBellRang);
        EXPECT_EQ(yard.arrivalTimer, 10.0f);
        EXPECT_EQ(yard.pedestrianCount, c.afterArrival) << c.people << " people";
    }
}

TEST(SchoolYard, WaitingPersonLeavesTowardTheNearerSide)
{
    struct Case {
        float x;
        float targetX;
        int32_t facing;
    };
    // Someone at x 640 or less leaves left to -80, and at 650 or more leaves right to 1360; 1279
    // confirms the right side near the edge.
    const Case cases[] = {{700.0f, 1360.0f, 1},  {650.0f, 1360.0f, 1}, {640.0f, -80.0f, -1},
                          {100.0f, -80.0f, -1}, {1279.0f, 1360.0f, 1}};
    for (const Case& c : cases) {
        World world = schoolWorld();
        SchoolYard& yard = world.school;
        yard.pedestrians[0] = personAt(c.x, 420.0f, c.x, PedestrianState::waiting);
        yard.pedestrians[0].waitTimer = 0.01f;
        yard.pedestrianCount = 1;
        stepSchoolYard(world);
        const Pedestrian& person = yard.pedestrians[0];
        EXPECT_EQ(person.state, PedestrianState::walking) << "x " << c.x;
        EXPECT_EQ(person.targetX, c.targetX) << "x " << c.x;
        EXPECT_EQ(person.facing, c.facing) << "x " << c.x;
        EXPECT_EQ(person.x, c.x);   // it sets off in the next step
    }

    // A wait that runs out exactly in this step ends.
    {
        // A wait of exactly one step ends in that step, like the timers above.
        World world = schoolWorld();
        SchoolYard& yard = world.school;
        yard.pedestrians[0] = personAt(700.0f, 420.0f, 700.0f, PedestrianState::waiting);
        yard.pedestrians[0].waitTimer = 1.0f / 60.0f;
        yard.pedestrianCount = 1;
        stepSchoolYard(world);
        EXPECT_EQ(yard.pedestrians[0].state, PedestrianState::walking);
    }

    // With a little of its wait left after the step it stays.
    World world = schoolWorld();
    SchoolYard& yard = world.school;
    yard.pedestrians[0] = personAt(700.0f, 420.0f, 700.0f, PedestrianState::waiting);
    // A wait 0.005 s longer than a step still has time left after it, so the person keeps waiting.
    yard.pedestrians[0].waitTimer = 1.0f / 60.0f + 0.005f;
    yard.pedestrianCount = 1;
    stepSchoolYard(world);
    EXPECT_EQ(yard.pedestrians[0].state, PedestrianState::waiting);
}

TEST(SchoolYard, WalkersArriveWaitOrLeave)
{
    struct Case {
        const char* name;
        float x;
        float targetX;
        float speed;
        uint64_t countAfter;
        PedestrianState state;
        float xAfter;
    };
    // Traced from the cases, a walker arrives when its target is at most 4 px away or within the
    // step's move; it then snaps to the target and waits 6 s, while at 4.05 px it steps 50 / 60 px
    // instead. A target beyond -60 or 1340 removes the person on arrival. Crossing -100 while
    // walking also removes it: -99.5 − 1 = -100.5.
    const Case cases[] = {
        {"arrives within 4 px, waits", 500.0f, 504.0f, 50.0f, 1, PedestrianState::waiting, 504.0f},
        {"4.05 px away walks on", 500.0f, 504.05f, 50.0f, 1, PedestrianState::walking, 500.0f + 50.0f / 60.0f},
        {"arrives within one step, waits", 500.0f, 494.5f, 400.0f, 1, PedestrianState::waiting, 494.5f},
        {"arrives past the left edge, gone", -62.0f, -65.0f, 50.0f, 0, PedestrianState::gone, 0.0f},
        {"arrives past the right edge, gone", 1342.0f, 1345.0f, 50.0f, 0, PedestrianState::gone, 0.0f},
        {"arrives just inside the edge, waits", -58.0f, -60.0f, 50.0f, 1, PedestrianState::waiting, -60.0f},
        {"walks past -100, gone", -99.5f, -200.0f, 60.0f, 0, PedestrianState::gone, 0.0f},
        {"still on the way", 500.0f, 100.0f, 60.0f, 1, PedestrianState::walking, 499.0f},
    };
    for (const Case& c : cases) {
        World world = schoolWorld();
        SchoolYard& yard = world.school;
        yard.pedestrians[0] = personAt(c.x, 420.0f, c.targetX, PedestrianState::walking, c.speed);
        yard.pedestrianCount = 1;
        stepSchoolYard(world);
        ASSERT_EQ(yard.pedestrianCount, c.countAfter) << c.name;
        // A removed person leaves no slot to inspect.
        if (c.countAfter == 0) continue;
        const Pedestrian& person = yard.pedestrians[0];
        EXPECT_EQ(person.state, c.state) << c.name;
        EXPECT_FLOAT_EQ(person.x, c.xAfter) << c.name;
        if (c.state == PedestrianState::waiting) {
            EXPECT_EQ(person.waitTimer, 6.0f) << c.name;
        }
        if (c.state == PedestrianState::walking) {
            // The stride grows by speed / 7 per second, a sixtieth of that per step.
            EXPECT_FLOAT_EQ(person.walkPhase, c.speed / 7.0f / 60.0f) << c.name << ": a stride at speed / 7";
        }
    }
}

TEST(SchoolYard, CyclistRidesToTheShedAndWalksOn)
{
    World world = schoolWorld();
    SchoolYard& yard = world.school;
    yard.pedestrians[0] = personAt(1330.0f, 428.4f, 124.0f, PedestrianState::cycling, 120.0f);
    yard.pedestrianCount = 1;
    yard.cyclistTimer = yard.arrivalTimer = yard.bellTimer = 1000.0f;
    // 1206 px at 2 px per step: 601 moves leave 4 px, close enough to arrive in the next step.
    int steps = 0;
    while (yard.pedestrians[0].state == PedestrianState::cycling && steps < 1000) {
        stepSchoolYard(world);
        ++steps;
    }
    EXPECT_EQ(steps, 602);
    const Pedestrian& person = yard.pedestrians[0];
    EXPECT_EQ(person.state, PedestrianState::walking);
    // On reaching the shed the rider snaps to 124 and walks on to the right toward 576 at 55 px/s
    // with a fresh stride. The pedal phase counts only the 601 moving steps.
    EXPECT_EQ(person.x, 124.0f);
    EXPECT_EQ(person.speed, 55.0f);
    EXPECT_EQ(person.targetX, 576.0f);
    EXPECT_EQ(person.facing, 1);
    EXPECT_EQ(person.walkPhase, 0.0f);
    // The pedals turn at speed / 14 per second.
    EXPECT_NEAR(person.pedalPhase, 120.0f / 14.0f * 601.0f / 60.0f, 0.01f);
}

TEST(SchoolYard, PersonMovedIntoAFreedPlaceStillStepsThisStep)
{
    World world = schoolWorld();
    SchoolYard& yard = world.school;
    // A person already gone is removed in the step. The last person is moved into the freed slot
    // and still takes its step, so both remaining people move 1 px at 60 px/s.
    yard.pedestrians[0] = personAt(500.0f, 420.0f, 0.0f, PedestrianState::gone);
    yard.pedestrians[1] = personAt(-50.0f, 420.0f, -400.0f, PedestrianState::walking, 60.0f);   // gone after 50 steps
    yard.pedestrians[2] = personAt(800.0f, 420.0f, 200.0f, PedestrianState::walking, 60.0f);
    yard.pedestrianCount = 3;
    stepSchoolYard(world);
    ASSERT_EQ(yard.pedestrianCount, 2u);
    EXPECT_EQ(yard.pedestrians[0].x, 799.0f);   // moved from the last place
    EXPECT_EQ(yard.pedestrians[1].x, -51.0f);
}

TEST(SchoolYard, EachPulseLastsOneStep)
{
    World world = schoolWorld();
    SchoolYard& yard = world.school;
    // Both timers fire together, so the next step can check that both flags clear.
    yard.bellTimer = 0.01f;
    yard.cyclistTimer = 0.01f;
    stepSchoolYard(world);
    EXPECT_TRUE(yard.bellRang);
    EXPECT_TRUE(yard.bicycleBellRang);
    stepSchoolYard(world);
    EXPECT_FALSE(yard.bellRang);
    EXPECT_FALSE(yard.bicycleBellRang);
}

TEST(SchoolYard, AbsentYardDoesNothing)
{
    World world = schoolWorld();
    world.school.present = false;
    world.school.bellTimer = 0.01f;
    // A pulse is left set as well, to show that an absent yard does not even clear its flags.
    world.school.bellRang = true;
    stepSchoolYard(world);
    EXPECT_TRUE(world.school.bellRang);
    EXPECT_EQ(world.school.bellTimer, 0.01f);
    // 832 is the set-up walker's starting x, so nobody moved.
    EXPECT_EQ(world.school.pedestrians[0].x, 832.0f);
}

TEST(TrainStation, SetUpParksTheTrainOutOfSight)
{
    const World world = stationWorld();
    const TrainStation& station = world.station;
    EXPECT_TRUE(station.present);
    EXPECT_EQ(station.state, TrainState::parked);
    EXPECT_EQ(station.trainX, -1500.0f);
    EXPECT_EQ(station.stopX, 192.0f);
    EXPECT_EQ(station.stateTimer, 12.0f);
    EXPECT_EQ(station.doorOpen, 0.0f);
    EXPECT_EQ(station.refWidth, 1280.0f);
    EXPECT_EQ(station.refGroundY, schoolGroundY);
    EXPECT_EQ(station.passengerCount, 0u);
}

TEST(TrainStation, TrainCallsAtTheStationInItsCycle)
{
    // Parked 12 s, a braking approach of 2.7 s, 14 s at the platform, and
    // (1280 + 800 - 192) / 350 s = 5.4 s to pull out of sight. Single precision
    // puts each timed end one step after its whole second.
    struct Phase {
        TrainState state;
        int steps;
    };
    // Each count includes the step that ends the phase; the last row shows the cycle returns to
    // parked with the same 12 s wait.
    const Phase cycle[] = {
        {TrainState::parked, 721},   {TrainState::arriving, 161}, {TrainState::dwelling, 841},
        {TrainState::departing, 324}, {TrainState::parked, 721},
    };
    World world = stationWorld();
    for (const Phase& phase : cycle) {
        ASSERT_EQ(world.station.state, phase.state);
        EXPECT_EQ(stepsUntilTrainLeaves(world, phase.state), phase.steps) << "state " << tagOf(phase.state);
    }
}

TEST(TrainStation, ArrivingTrainBrakesToItsStop)
{
    World world = stationWorld();
    world.station.stateTimer = 0.01f;
    stepTrainStation(world);
    ASSERT_EQ(world.station.state, TrainState::arriving);
    // The step that ends the parked state does not yet move the train.
    EXPECT_EQ(world.station.trainX, -1500.0f);

    float previousStep = 1e9f;
    float x = world.station.trainX;
    while (world.station.state == TrainState::arriving) {
        stepTrainStation(world);
        const float moved = world.station.trainX - x;
        x = world.station.trainX;
        // The last step puts the train onto the stop and can be shorter than 2 px, so it is left
        // out of the checks.
        if (world.station.state != TrainState::arriving) break;
        // Braking: each move is no longer than the one before, within float slack.
        EXPECT_LE(moved, previousStep + 1e-3f);
        EXPECT_GE(moved, 2.0f - 1e-4f);   // never below 120 px/s
        previousStep = moved;
    }
    EXPECT_EQ(world.station.trainX, 192.0f);
    // Reaching the stop starts the 14 s dwell.
    EXPECT_EQ(world.station.stateTimer, 14.0f);
}

TEST(TrainStation, ThreePassengersStepOutAtTheDoors)
{
    World world = stationWorld();
    stepsUntilTrainLeaves(world, TrainState::parked);
    stepsUntilTrainLeaves(world, TrainState::arriving);
    ASSERT_EQ(world.station.state, TrainState::dwelling);
    // Three passengers are released in the step the train reaches the stop.
    ASSERT_EQ(world.station.passengerCount, 3u);
    struct Expected {
        float x, targetY, speed;
    };
    const float g = schoolGroundY;
    // The doors are 160 px apart from x 372. All three passengers start 20 px above the ground and
    // walk right to 1340, each toward its own height and at its own speed.
    const Expected out[] = {{372.0f, g - 10.0f, 50.0f}, {532.0f, g - 2.0f, 60.0f}, {692.0f, g + 6.0f, 70.0f}};
    for (int i = 0; i < 3; ++i) {
        const Passenger& p = world.station.passengers[i];
        // The kind matches the passenger's place among the three.
        EXPECT_EQ(p.kind, i);
        EXPECT_EQ(p.x, out[i].x);
        EXPECT_EQ(p.y, g - 20.0f);
        EXPECT_EQ(p.targetX, 1340.0f);
        EXPECT_EQ(p.targetY, out[i].targetY);
        EXPECT_EQ(p.speed, out[i].speed);
        EXPECT_EQ(p.facing, 1);
        EXPECT_EQ(p.walkPhase, 0.0f);
        EXPECT_EQ(p.state, PedestrianState::waiting);
    }
}

TEST(TrainStation, FullPlatformTakesOnlyWhatFits)
{
    struct Case {
        uint64_t already;
        uint64_t after;
        uint8_t lastKind;
    };
    // The platform holds 8, and passengers are added in kind order 0, 1, 2 until it is full, so
    // the last slot shows the final kind that fit. With 8 already waiting, the old kind 9 remains.
    const Case cases[] = {{5, 8, 2}, {6, 8, 1}, {7, 8, 0}, {8, 8, 9}};
    for (const Case& c : cases) {
        World world = stationWorld();
        TrainStation& station = world.station;
        for (uint64_t i = 0; i < c.already; ++i) {
            Passenger& p = station.passengers[i];
            p.x = p.targetX = 1340.0f;
            p.y = p.targetY = 400.0f;
            p.state = PedestrianState::waiting;
            p.kind = 9;
        }
        station.passengerCount = c.already;
        station.state = TrainState::arriving;
        // One pixel short of the stop, so the next step arrives and releases passengers.
        station.trainX = 191.0f;
        stepTrainStation(world);
        ASSERT_EQ(station.state, TrainState::dwelling);
        EXPECT_EQ(station.passengerCount, c.after) << c.already << " waiting";
        EXPECT_EQ(station.passengers[7].kind, c.lastKind) << c.already << " waiting";
    }
}

TEST(TrainStation, DoorsOpenInTheFirstSecondAndShutInTheLastOneAndAHalf)
{
    World world = stationWorld();
    stepsUntilTrainLeaves(world, TrainState::parked);
    stepsUntilTrainLeaves(world, TrainState::arriving);
    std::vector<float> doors;
    while (world.station.state == TrainState::dwelling) {
        stepTrainStation(world);
        doors.push_back(world.station.doorOpen);
    }
    // The dwell lasts 841 steps, as in the cycle test.
    ASSERT_EQ(doors.size(), 841u);
    // At 2 per second the doors are half open after 15 steps and fully open after 30.
    EXPECT_NEAR(doors[14], 0.5f, 1e-5f);   // 2 per second
    EXPECT_EQ(doors[29], 1.0f);
    for (size_t i = 29; i < 750; ++i) ASSERT_EQ(doors[i], 1.0f) << "step " << i;
    // Closing has begun by step 752, about 1.5 s before the end; from step 751 the doors never
    // open further, and they are shut by step 790.
    EXPECT_LT(doors[752], 1.0f);
    for (size_t i = 751; i < doors.size(); ++i) EXPECT_LE(doors[i], doors[i - 1]);
    EXPECT_EQ(doors[790], 0.0f);
    stepTrainStation(world);
    EXPECT_EQ(world.station.state, TrainState::departing);
    // The doors are shut on departure.
    EXPECT_EQ(world.station.doorOpen, 0.0f);
}

TEST(TrainStation, ChimeHoldsThroughoutTheApproachUntil300PxFromTheStop)
{
    World world = stationWorld();
    stepsUntilTrainLeaves(world, TrainState::parked);
    std::vector<bool> chime;
    while (world.station.state == TrainState::arriving) {
        stepTrainStation(world);
        // This is the test's own chime condition: the train is arriving and more than 300 px short
        // of the stop.
        chime.push_back(world.station.state == TrainState::arriving &&
                        world.station.trainX < world.station.stopX - 300.0f);
    }
    // True from the first approach step, then false for the last stretch only.
    ASSERT_FALSE(chime.empty());
    EXPECT_TRUE(chime.front());
    // Finds the first false entry; every entry after it must be false, and at least one must
    // exist.
    size_t firstFalse = 0;
    while (firstFalse < chime.size() && chime[firstFalse]) ++firstFalse;
    for (size_t i = firstFalse; i < chime.size(); ++i) EXPECT_FALSE(chime[i]) << "step " << i;
    EXPECT_LT(firstFalse, chime.size());
}

TEST(TrainStation, PassengersWaitJustPastTheEdgeUntilTheTrainHasGone)
{
    World world = stationWorld();
    stepsUntilTrainLeaves(world, TrainState::parked);
    stepsUntilTrainLeaves(world, TrainState::arriving);
    // 648 px at 70 px/s: the third passenger is past the edge long before the train leaves.
    for (int step = 0; step < 60 * 12; ++step) stepTrainStation(world);
    ASSERT_EQ(world.station.state, TrainState::dwelling);
    ASSERT_EQ(world.station.passengerCount, 3u);
    const Passenger& third = world.station.passengers[2];
    // The third passenger is stopped at its target of 1340, past the 1280 px edge, at its own
    // height 6 px below the ground line.
    EXPECT_EQ(third.x, 1340.0f);
    EXPECT_EQ(third.y, schoolGroundY + 6.0f);
    EXPECT_EQ(third.state, PedestrianState::waiting);
    // The stride advances by speed / 7 per second over the 648.5 px walked, less the last 4.
    EXPECT_NEAR(third.walkPhase, 10.0f * (648.5f - 4.0f) / 70.0f, 0.2f);

    // Passengers stay through the whole departure. They are all cleared as the train is parked
    // again at -1500 with its 12 s wait.
    stepsUntilTrainLeaves(world, TrainState::dwelling);
    int steps = 0;
    while (world.station.state == TrainState::departing) {
        EXPECT_EQ(world.station.passengerCount, 3u);
        stepTrainStation(world);
        ++steps;
    }
    EXPECT_EQ(world.station.passengerCount, 0u);
    EXPECT_EQ(world.station.state, TrainState::parked);
    EXPECT_EQ(world.station.trainX, -1500.0f);
    EXPECT_EQ(world.station.stateTimer, 12.0f);
}

TEST(TrainStation, PassengersBeyondTheEdgesAreGone)
{
    struct Case {
        const char* name;
        float x;
        float targetX;
        uint64_t countAfter;
    };
    // Passengers are kept up to x 1340 and removed beyond it or below -60. The first three cases
    // arrive in this one step. Walking past 1380 removes a passenger before it reaches its target:
    // 1379.5 + 1 = 1380.5.
    const Case cases[] = {
        {"arrives at 1340, stays", 1338.0f, 1340.0f, 1},
        {"arrives at 1341, gone", 1339.0f, 1341.0f, 0},
        {"arrives at -61, gone", -59.0f, -61.0f, 0},
        {"walks past 1380, gone", 1379.5f, 1500.0f, 0},
        {"still walking", 1000.0f, 1340.0f, 1},
    };
    for (const Case& c : cases) {
        World world = stationWorld();
        TrainStation& station = world.station;
        Passenger& p = station.passengers[0];
        p.x = c.x;
        p.targetX = c.targetX;
        p.y = p.targetY = 426.0f;
        p.speed = 60.0f;
        p.state = PedestrianState::waiting;
        station.passengerCount = 1;
        stepTrainStation(world);
        EXPECT_EQ(station.passengerCount, c.countAfter) << c.name;
    }
}

TEST(TrainStation, LeavingMidCycleAndComingBackRestartsFromParked)
{
    World world;
    // Enters the station through setupLocation rather than placeTrainStation.
    setupLocation(world, Location::station);
    stepsUntilTrainLeaves(world, TrainState::parked);
    stepsUntilTrainLeaves(world, TrainState::arriving);
    ASSERT_EQ(world.station.state, TrainState::dwelling);

    // Leaving for the garden marks the station absent; stepping it afterwards leaves its timer at
    // 0, so nothing runs while away.
    setupLocation(world, Location::garden);
    EXPECT_FALSE(world.station.present);
    for (int step = 0; step < 100; ++step) stepTrainStation(world);
    EXPECT_EQ(world.station.stateTimer, 0.0f);

    // Returning starts the cycle afresh from parked, not from the dwell it was left in.
    setupLocation(world, Location::station);
    EXPECT_EQ(world.station.state, TrainState::parked);
    EXPECT_EQ(world.station.trainX, -1500.0f);
    EXPECT_EQ(world.station.stateTimer, 12.0f);
    EXPECT_EQ(world.station.passengerCount, 0u);
    EXPECT_EQ(world.station.doorOpen, 0.0f);
    EXPECT_EQ(stepsUntilTrainLeaves(world, TrainState::parked), 721);
}

TEST(SchoolYard, LeavingAndComingBackRestartsTheYard)
{
    World world;
    setupLocation(world, Location::school);
    for (int step = 0; step < 60 * 50; ++step) stepSchoolYard(world);
    // After 50 s the bell has rung at 35 s and reloaded to 40, so its timer is below 30.
    EXPECT_LT(world.school.bellTimer, 30.0f);   // it has rung

    // Leaving for the harbor empties the yard as well as marking it absent; coming back places the
    // two starting people again.
    setupLocation(world, Location::harbor);
    EXPECT_FALSE(world.school.present);
    EXPECT_EQ(world.school.pedestrianCount, 0u);
    setupLocation(world, Location::school);
    EXPECT_EQ(world.school.pedestrianCount, 2u);
    EXPECT_EQ(world.school.bellTimer, 35.0f);
    EXPECT_EQ(world.school.pedestrians[0].x, 832.0f);
}

TEST(TrainStation, TheTrainStopsThroughTheWorldStep)
{
    World world;
    world.seasonSetting = SeasonSetting::summer;
    setupLocation(world, Location::station);
    int steps = 0;
    // The loop stops at the first dwelling step.
    while (world.station.state != TrainState::dwelling && steps < 5000) {
        // The step count matches the station's own 721 + 161, so each stepWorld call advances the
        // station by exactly one step.
        stepWorld(world, momentNow(world));
        ++steps;
    }
    // 721 steps parked and 161 arriving, as for the station on its own.
    EXPECT_EQ(steps, 882);
    EXPECT_EQ(world.station.trainX, 192.0f);
    ASSERT_EQ(world.station.passengerCount, 3u);
    EXPECT_EQ(world.station.passengers[0].x, 372.0f);
    EXPECT_EQ(world.station.passengers[2].x, 692.0f);
}

TEST(SchoolYard, TheBellRingsThroughTheWorldStep)
{
    World world;
    world.seasonSetting = SeasonSetting::summer;
    setupLocation(world, Location::school);
    int rings = 0;
    int firstRing = 0;
    // 2200 steps run just past the first bell at 2101 and well short of the second at 4502, so
    // exactly one ring is expected.
    for (int step = 1; step <= 2200; ++step) {
        stepWorld(world, momentNow(world));
        if (world.school.bellRang) {
            ++rings;
            if (firstRing == 0) firstRing = step;
        }
    }
    EXPECT_EQ(rings, 1);
    EXPECT_EQ(firstRing, 2101);
}
