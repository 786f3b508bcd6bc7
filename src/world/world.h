#pragma once
// The World: the single record of the whole game state, with the cats and care
// items of the current location and everything that travel keeps.

#include <cstdint>
#include <optional>

#include "world/canvas_size.h"
#include "world/clock_rules.h"
#include "world/fountain.h"
#include "world/garden_birds.h"
#include "world/garden_tree.h"
#include "world/leaf_pile.h"
#include "world/rng.h"
#include "world/school_and_station.h"
#include "world/toys.h"
#include "world/weather_and_seasons.h"
#include "world/winter_shelter.h"
#include "world/world_enums.h"

// A cat's link to one care item: the item's slot in its list, or none.
// Whoever moves or removes an item updates the links that point at it.
using ItemSlot = std::optional<uint8_t>;

// A placed food bowl, water bowl or catnip patch.
struct CareItem {
    float x = 0.0f;
    float y = 0.0f;
    float amount = 0.0f;     // 100 when placed; empty at or below 0.001
    float emptyAge = 0.0f;   // seconds it has stood empty
    float lifetime = 0.0f;   // seconds an empty item stays before removal
    bool gourmet = false;
    bool expired = false;
};

inline constexpr float careItemEmptyAmount = 0.001f;

struct Cat {
    uint32_t id = 0;   // 1 for the first cat spawned at a location, 2 for the second
    const char* name = "";
    Coat coat = Coat::orangeTabby;
    Personality personality = Personality::friendly;
    float appetiteFactor = 0.0f;
    float playfulnessFactor = 0.0f;
    float sociabilityFactor = 0.0f;
    float walkSpeed = 0.0f;   // pixels per second
    float x = 0.0f;           // the middle of the cat
    float y = 0.0f;           // its feet
    float width = 0.0f;
    float height = 0.0f;
    int32_t facing = 1;       // +1 right, -1 left
    float targetX = 0.0f;
    CatState state = CatState::idle;
    float stateTimer = 0.0f;
    float stateDuration = 0.0f;
    // The six needs, each within 0..100.
    float fullness = 0.0f;
    float hydration = 0.0f;
    float energy = 0.0f;
    float bladder = 0.0f;   // high = urgent
    float cleanliness = 0.0f;
    float affection = 0.0f;
    ItemSlot foodBowl;
    ItemSlot waterBowl;
    ItemSlot catnipPatch;
    bool toy = false;   // set once the moving ball caught its eye: it plays with the World's ball
    std::optional<float> stalkTargetX;
    std::optional<float> playTargetX;
    std::optional<float> playTargetY;
    float fetchDropX = 0.0f;
    bool carryingBall = false;
    PetZone lastPetZone = PetZone::backHigh;
};

inline constexpr int catCapacity = 6;
inline constexpr int careItemCapacity = 8;

// The ground line's height as a share of the canvas height, by location.
inline constexpr float groundLineFactors[locationCount] = {0.65f, 0.62f, 0.62f, 0.65f, 0.64f, 0.65f};

// The World as it is built at start-up, before the first location is set up.
struct World {
    Location location = Location::garden;
    float canvasWidth = canvasWidthPixels;
    float canvasHeight = canvasHeightPixels;
    float groundY = canvasHeightPixels * 0.65f;
    float clock = 0.0f;   // grows by 1/60 per step, never reset
    Rng rng = seededRng(12345);

    Cat cats[catCapacity];
    uint64_t catCount = 0;
    CareItem foodBowls[careItemCapacity];
    uint64_t foodBowlCount = 0;
    CareItem waterBowls[careItemCapacity];
    uint64_t waterBowlCount = 0;
    CareItem catnipPatches[careItemCapacity];
    uint64_t catnipPatchCount = 0;

    uint32_t kibblePortions = 3;
    uint32_t gourmetCans = 0;
    uint32_t catnipTreats = 0;

    SchoolYard school;
    TrainStation station;
    BirdFlock birds;
    Fountain fountain;
    GardenTree tree;
    LeafPile leafPile;
    WinterShelter shelter;

    FeatherWand wand;
    Ball ball;
    LaserPointer laser;
    WeatherEffects weatherEffects;
    SeasonEffects seasonEffects;
    SeasonSetting seasonSetting = SeasonSetting::automatic;
    TimeOfDayOverride timeOverride;
};

// The fixed world steps in one second of play. A rate per second becomes a rate per
// step divided by this, which in single precision is not always the same as
// multiplied by the step's length.
inline constexpr float worldStepsPerSecond = 60.0f;

// The length of one fixed world step in seconds (0.016666668 in single precision).
inline constexpr float worldStepSeconds = 1.0f / worldStepsPerSecond;
