// The school yard's people and the station's train with its passengers.

#include "world/school_and_station.h"

#include <algorithm>
#include <cmath>

#include "world/world.h"

// A walker or rider this close to its target, or closer than one step, arrives.
static constexpr float arrivalDistance = 4.0f;
// Someone who arrives this far past an edge has left; on the way out, a little farther.
static constexpr float leftAtArrivalMargin = 60.0f;
static constexpr float leftOnTheWayMargin = 100.0f;
static constexpr float yardWaitSeconds = 6.0f;
static constexpr float bellInterval = 40.0f;
static constexpr float cyclistInterval = 28.0f;
static constexpr float arrivalInterval = 10.0f;
static constexpr float offScreenTrainX = -1500.0f;
static constexpr float parkedSeconds = 12.0f;
static constexpr float dwellSeconds = 14.0f;
static constexpr float doorStep = 1.0f / 30.0f;
static constexpr float trainDepartSpeed = 350.0f;
static constexpr float trainMinArrivalSpeed = 120.0f;

// Moves a figure one step toward its target; true when it arrived there instead.
// On arrival the figure stands on the target; otherwise it faces the way it went.
static bool moveFigure(float& x, float& y, float targetX, float targetY, float speed, int32_t& facing)
{
    const float dx = targetX - x;
    const float dy = targetY - y;
    const float length = std::sqrt(dx * dx + dy * dy);
    const float step = speed * worldStepSeconds;
    if (length <= arrivalDistance || length <= step) {
        x = targetX;
        y = targetY;
        return true;
    }
    x += dx / length * step;
    y += dy / length * step;
    facing = dx >= 0.0f ? 1 : -1;
    return false;
}

// Whether x lies beyond either edge of a width by more than the margin.
static bool beyondEdges(float x, float width, float margin)
{
    return x < -margin || x > width + margin;
}

void placeSchoolYard(World& world)
{
    const float w = world.canvasWidth;
    const float g = world.groundY;
    SchoolYard& yard = world.school;
    yard = SchoolYard{};
    yard.spawnX = w;
    yard.spawnY = g;
    yard.shedX = 0.05f * w;

    Pedestrian& crossing = yard.pedestrians[0];
    crossing.x = 0.65f * w;
    crossing.y = crossing.targetY = g - 28.0f;
    crossing.targetX = 0.35f * w;
    crossing.speed = 52.0f;
    crossing.facing = -1;
    crossing.state = PedestrianState::walking;

    Pedestrian& waiting = yard.pedestrians[1];
    waiting.x = waiting.targetX = 0.78f * w;
    waiting.y = waiting.targetY = g - 24.0f;
    waiting.speed = 48.0f;
    waiting.facing = -1;
    waiting.waitTimer = 12.0f;
    waiting.state = PedestrianState::waiting;

    yard.pedestrianCount = 2;
    yard.arrivalTimer = 4.0f;
    yard.cyclistTimer = 15.0f;
    yard.bellTimer = 35.0f;
    yard.present = true;
}

// Appends a person heading for a point, when the yard has room.
static bool addPedestrian(SchoolYard& yard, PedestrianState state, Vec2 from, Vec2 to, float speed, int32_t facing)
{
    if (yard.pedestrianCount >= pedestrianCapacity) return false;
    Pedestrian& person = yard.pedestrians[yard.pedestrianCount];
    person = Pedestrian{};
    person.x = from.x;
    person.y = from.y;
    person.targetX = to.x;
    person.targetY = to.y;
    person.speed = speed;
    person.facing = facing;
    person.state = state;
    ++yard.pedestrianCount;
    return true;
}

// A waiting person's time is up: off toward the nearer side of the yard.
static void stopWaiting(const SchoolYard& yard, Pedestrian& person)
{
    person.waitTimer -= worldStepSeconds;
    if (person.waitTimer > 0.0f) return;
    person.state = PedestrianState::walking;
    person.targetX = person.x > 0.5f * yard.spawnX ? yard.spawnX + 80.0f : -80.0f;
    person.facing = person.targetX > person.x ? 1 : -1;
}

// One step of a walker or a cyclist; a cyclist that reaches the shed walks on.
static void movePedestrian(const SchoolYard& yard, Pedestrian& person)
{
    const bool cycling = person.state == PedestrianState::cycling;
    if (moveFigure(person.x, person.y, person.targetX, person.targetY, person.speed, person.facing)) {
        if (cycling) {
            person.state = PedestrianState::walking;
            person.speed = 55.0f;
            person.targetX = 0.45f * yard.spawnX;
            person.facing = person.targetX > person.x ? 1 : -1;
        } else if (beyondEdges(person.x, yard.spawnX, leftAtArrivalMargin)) {
            person.state = PedestrianState::gone;
        } else {
            person.state = PedestrianState::waiting;
            person.waitTimer = yardWaitSeconds;
        }
        return;
    }
    if (cycling) {
        person.pedalPhase += person.speed / 14.0f * worldStepSeconds;
    } else {
        person.walkPhase += person.speed / 7.0f * worldStepSeconds;
    }
    if (beyondEdges(person.x, yard.spawnX, leftOnTheWayMargin)) person.state = PedestrianState::gone;
}

// Moves everyone in the yard; whoever has gone is removed at once.
static void movePedestrians(SchoolYard& yard)
{
    uint64_t i = 0;
    while (i < yard.pedestrianCount) {
        Pedestrian& person = yard.pedestrians[i];
        if (person.state == PedestrianState::waiting) {
            stopWaiting(yard, person);
        } else if (person.state != PedestrianState::gone) {
            movePedestrian(yard, person);
        }
        if (person.state == PedestrianState::gone) {
            person = yard.pedestrians[yard.pedestrianCount - 1];
            --yard.pedestrianCount;
            continue;
        }
        ++i;
    }
}

// The school bell: it rings on time and sends up to two people out of the door.
static void stepSchoolBell(SchoolYard& yard)
{
    yard.bellTimer -= worldStepSeconds;
    if (yard.bellTimer > 0.0f) return;
    yard.bellRang = true;
    const Vec2 first = {yard.spawnX + 40.0f, yard.spawnY - 30.0f};
    const Vec2 second = {yard.spawnX + 80.0f, yard.spawnY - 22.0f};
    if (addPedestrian(yard, PedestrianState::walking, first, {-50.0f, first.y}, 60.0f, -1)) {
        addPedestrian(yard, PedestrianState::walking, second, {-50.0f, second.y}, 70.0f, -1);
    }
    yard.bellTimer = bellInterval;
}

// A cyclist rides in from the door side to the shed, ringing, when there is room.
static void stepCyclist(SchoolYard& yard)
{
    yard.cyclistTimer -= worldStepSeconds;
    if (yard.cyclistTimer > 0.0f) return;
    const float rideY = yard.spawnY - 18.0f;
    if (addPedestrian(yard, PedestrianState::cycling, {yard.spawnX + 50.0f, rideY}, {yard.shedX + 60.0f, rideY},
                      120.0f, -1)) {
        yard.bicycleBellRang = true;
    }
    yard.cyclistTimer = cyclistInterval;
}

// Someone walks in from the left now and then, when there is room.
static void stepArrival(SchoolYard& yard)
{
    yard.arrivalTimer -= worldStepSeconds;
    if (yard.arrivalTimer > 0.0f) return;
    const float walkY = yard.spawnY - 28.0f;
    addPedestrian(yard, PedestrianState::walking, {-40.0f, walkY}, {0.4f * yard.spawnX, walkY}, 50.0f, 1);
    yard.arrivalTimer = arrivalInterval;
}

void stepSchoolYard(World& world)
{
    SchoolYard& yard = world.school;
    if (!yard.present) return;
    yard.bellRang = false;
    yard.bicycleBellRang = false;
    movePedestrians(yard);
    stepSchoolBell(yard);
    stepCyclist(yard);
    stepArrival(yard);
}

void placeTrainStation(World& world)
{
    TrainStation& station = world.station;
    station = TrainStation{};
    station.trainX = offScreenTrainX;
    station.stopX = 0.15f * world.canvasWidth;
    station.stateTimer = parkedSeconds;
    station.refWidth = world.canvasWidth;
    station.refGroundY = world.groundY;
    station.state = TrainState::parked;
    station.present = true;
}

// Moves the passengers off the platform; whoever has gone is removed at once.
static void movePassengers(TrainStation& station)
{
    uint64_t i = 0;
    while (i < station.passengerCount) {
        Passenger& passenger = station.passengers[i];
        if (passenger.state != PedestrianState::gone) {
            if (moveFigure(passenger.x, passenger.y, passenger.targetX, passenger.targetY, passenger.speed,
                           passenger.facing)) {
                if (beyondEdges(passenger.x, station.refWidth, leftAtArrivalMargin)) {
                    passenger.state = PedestrianState::gone;
                }
            } else {
                passenger.walkPhase += passenger.speed / 7.0f * worldStepSeconds;
                if (beyondEdges(passenger.x, station.refWidth, leftOnTheWayMargin)) {
                    passenger.state = PedestrianState::gone;
                }
            }
        }
        if (passenger.state == PedestrianState::gone) {
            passenger = station.passengers[station.passengerCount - 1];
            --station.passengerCount;
            continue;
        }
        ++i;
    }
}

// One passenger steps out of a door, when the platform has room.
static void addPassenger(TrainStation& station, uint8_t kind, float x, float targetY, float speed)
{
    if (station.passengerCount >= passengerCapacity) return;
    Passenger& passenger = station.passengers[station.passengerCount];
    passenger = Passenger{};
    passenger.x = x;
    passenger.y = station.refGroundY - 20.0f;
    passenger.targetX = station.refWidth + 60.0f;
    passenger.targetY = targetY;
    passenger.speed = speed;
    passenger.facing = 1;
    passenger.state = PedestrianState::waiting;
    passenger.kind = kind;
    ++station.passengerCount;
}

// The train brakes toward its stop, never slower than a crawl; there it opens up.
static void stepArrivingTrain(TrainStation& station)
{
    station.trainX += std::max(1.5f * (station.stopX - station.trainX), trainMinArrivalSpeed) * worldStepSeconds;
    if (station.trainX < station.stopX) return;
    station.trainX = station.stopX;
    station.state = TrainState::dwelling;
    station.stateTimer = dwellSeconds;
    addPassenger(station, 0, station.stopX + 180.0f, station.refGroundY - 10.0f, 50.0f);
    addPassenger(station, 1, station.stopX + 340.0f, station.refGroundY - 2.0f, 60.0f);
    addPassenger(station, 2, station.stopX + 500.0f, station.refGroundY + 6.0f, 70.0f);
}

// Standing at the platform: the doors open in the first second and shut in the last 1.5 s.
static void stepDwellingTrain(TrainStation& station)
{
    station.stateTimer -= worldStepSeconds;
    if (station.stateTimer > 13.0f) {
        station.doorOpen = std::min(station.doorOpen + doorStep, 1.0f);
    } else if (station.stateTimer < 1.5f) {
        station.doorOpen = std::max(station.doorOpen - doorStep, 0.0f);
    } else {
        station.doorOpen = 1.0f;
    }
    if (station.stateTimer <= 0.0f) station.state = TrainState::departing;
}

// Pulling out to the right; once well out of sight the station waits for the next train.
static void stepDepartingTrain(TrainStation& station)
{
    station.doorOpen = 0.0f;
    station.trainX += trainDepartSpeed * worldStepSeconds;
    if (station.trainX <= station.refWidth + 800.0f) return;
    station.state = TrainState::parked;
    station.trainX = offScreenTrainX;
    station.stateTimer = parkedSeconds;
    station.passengerCount = 0;
}

void stepTrainStation(World& world)
{
    TrainStation& station = world.station;
    if (!station.present) return;
    movePassengers(station);
    switch (station.state) {
    case TrainState::parked:
        station.stateTimer -= worldStepSeconds;
        if (station.stateTimer <= 0.0f) {
            station.state = TrainState::arriving;
            station.trainX = offScreenTrainX;
        }
        break;
    case TrainState::arriving:
        stepArrivingTrain(station);
        break;
    case TrainState::dwelling:
        stepDwellingTrain(station);
        break;
    case TrainState::departing:
        stepDepartingTrain(station);
        break;
    }
}

bool trainChimeDue(const TrainStation& station)
{
    return station.present && station.state == TrainState::arriving && station.trainX < station.stopX - 300.0f;
}
