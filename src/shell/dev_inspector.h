#pragma once
// The developer inspector (F3), drawn with raygui over the game picture. Drawing
// it only draws: what the player changed comes back as actions, carried out once
// the frame has been drawn.

#include <cstdint>

#include "shell/game.h"
#include "world/world.h"

// Each control of the inspector, and the action of using it.
enum class InspectorActionKind : uint8_t {
    none,
    close,   // the window's close box or "Close [F3]"
    travelTo,
    setWeather,
    setDayPhase,
    nextCat,
    setAffection,
    setHunger,
    setThirst,
    maxTrust,
    refillNeeds,
    addRations,
};

// One change. travelTo, setWeather and setDayPhase carry their value in the
// field of that name; the cat controls name the cat they were drawn for and,
// for a need slider, the need's new value.
struct InspectorAction {
    InspectorActionKind kind = InspectorActionKind::none;
    Location location = Location::garden;
    Weather weather = Weather::clear;
    DayPhase phase = DayPhase::day;
    uint64_t cat = 0;
    float value = 0.0f;
};

// Room for every control of the inspector once: a frame's press reaches one.
inline constexpr int inspectorActionCapacity = 16;

// The changes of one frame in the order the controls were drawn.
struct InspectorActions {
    InspectorAction items[inspectorActionCapacity];
    int count = 0;
};

// Draws the inspector as the game stands and returns what the player changed.
InspectorActions drawDevInspector(const Game& game);

// The need a need slider shows (affection, fullness or hydration); 0 for other controls.
float inspectorNeedValue(const Cat& cat, InspectorActionKind kind);

// Carries out one change on the game.
void carryOutInspectorAction(Game& game, const InspectorAction& action);

// Carries out a frame's changes in order.
void carryOutInspectorActions(Game& game, const InspectorActions& actions);

// The inspector's names of the cat activities, by CatState tag.
inline constexpr const char* inspectorStateNames[catStateCount] = {
    "Idle",     "Walking",   "Sitting",  "Sleeping", "Eating",   "Drinking",   "Purring",    "Grooming",
    "Relieving", "Stalking", "Pouncing", "Batting",  "Fetching", "Catnip Joy", "Sheltering", "Perching",
};

// A 0..100 need as it stands ("42%"), or "0%" when it does not fit.
const char* formatNeedText(float need, char (&buffer)[16]);

// "Cat #1: Socks  |  State: Idle", or "Cat" when it does not fit.
const char* formatInspectorCatLine(uint64_t index, const Cat& cat, char (&buffer)[64]);

// The cat after `current`, wrapping at `count` (which is at least 1).
uint64_t nextInspectedCat(uint64_t current, uint64_t count);

