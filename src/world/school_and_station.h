#pragma once
// The school yard's people and the station's train with its passengers.

#include <cstdint>

enum class PedestrianState : uint8_t { walking, cycling, waiting, gone };

struct Pedestrian {
    float x = 0.0f;   // the figure's feet line
    float y = 0.0f;
    float targetX = 0.0f;
    float targetY = 0.0f;
    float speed = 0.0f;
    int32_t facing = 0;
    float walkPhase = 0.0f;
    float pedalPhase = 0.0f;
    float waitTimer = 0.0f;
    PedestrianState state = PedestrianState::walking;
};

inline constexpr int pedestrianCapacity = 10;

struct SchoolYard {
    uint64_t pedestrianCount = 0;
    float spawnX = 0.0f;   // the school door side of the yard
    float spawnY = 0.0f;
    float shedX = 0.0f;    // the bicycle shed
    Pedestrian pedestrians[pedestrianCapacity];
    float arrivalTimer = 0.0f;
    float cyclistTimer = 0.0f;
    float bellTimer = 0.0f;
    bool bellRang = false;          // set for the one step in which the bell rang
    bool bicycleBellRang = false;   // set for the one step in which a cyclist rang
    bool present = false;
};

enum class TrainState : uint8_t { parked, arriving, dwelling, departing };

struct Passenger {
    float x = 0.0f;
    float y = 0.0f;
    float targetX = 0.0f;
    float targetY = 0.0f;
    float speed = 0.0f;
    int32_t facing = 0;
    float walkPhase = 0.0f;
    PedestrianState state = PedestrianState::walking;
    uint8_t kind = 0;   // 0..2, the body colour
};

inline constexpr int passengerCapacity = 8;

struct TrainStation {
    uint64_t passengerCount = 0;
    float trainX = 0.0f;     // left end of the train
    float stopX = 0.0f;
    float doorOpen = 0.0f;   // 0 shut .. 1 open
    float stateTimer = 0.0f;
    float refWidth = 0.0f;
    float refGroundY = 0.0f;
    Passenger passengers[passengerCapacity];
    TrainState state = TrainState::parked;
    bool present = false;
};

struct World;

// The set-ups of the school and station locations.
void placeSchoolYard(World& world);
void placeTrainStation(World& world);

// One world step of each, when present. The school raises its bell pulses for one step.
void stepSchoolYard(World& world);
void stepTrainStation(World& world);

// The train's chime is due while it is still on its approach, more than 300 px short of its stop.
bool trainChimeDue(const TrainStation& station);
