#pragma once
// The settings window (Esc) and the developer inspector (F3), drawn with raygui
// over the game picture.

#include <cstdint>

#include "shell/game.h"
#include "world/world.h"

// Draws the settings window and carries out its action; true when "Quit" was pressed.
bool drawSettingsWindow(Game& game);

// Draws the developer inspector and carries out its action.
void drawDevInspector(Game& game);

// The one pending action of the settings window in a frame.
enum class SettingsAction : uint8_t { none, close, saveGame, quit, masterVolumeChanged, muteChanged };

// The one pending action of the inspector in a frame; the value that goes with
// travelTo, setWeather and setDayPhase is in the field of that name.
enum class InspectorActionKind : uint8_t { none, close, travelTo, setWeather, setDayPhase, catEdited, rationsAdded };

struct InspectorAction {
    InspectorActionKind kind = InspectorActionKind::none;
    Location location = Location::garden;
    Weather weather = Weather::clear;
    DayPhase phase = DayPhase::day;
};

// The inspector's names of the cat activities, by CatState tag.
inline constexpr const char* inspectorStateNames[catStateCount] = {
    "Idle",     "Walking",   "Sitting",  "Sleeping", "Eating",   "Drinking",   "Purring",    "Grooming",
    "Relieving", "Stalking", "Pouncing", "Batting",  "Fetching", "Catnip Joy", "Sheltering", "Perching",
};

// A 0..1 value as a whole percentage ("80%"), or the fallback when it does not fit.
const char* formatPercentText(float value, char (&buffer)[16], const char* fallback);

// The day speed with two decimals and "x" ("1.00x"), or "1.0x" when it does not fit.
const char* formatDaySpeedText(float speed, char (&buffer)[16]);

// A 0..100 need as it stands ("42%"), or "0%" when it does not fit.
const char* formatNeedText(float need, char (&buffer)[16]);

// "Cat #1: Socks  |  State: Idle", or "Cat" when it does not fit.
const char* formatInspectorCatLine(uint64_t index, const Cat& cat, char (&buffer)[64]);

// The cat after `current`, wrapping at `count` (which is at least 1).
uint64_t nextInspectedCat(uint64_t current, uint64_t count);

// Five more kibble portions, held at the largest 32-bit count.
uint32_t addKibbleRations(uint32_t portions);

// "Refill Needs": fullness and hydration to 0, energy to 100, bladder to 0.
void refillCatNeeds(Cat& cat);

// Carries out the settings window's pending action; true for "Quit".
bool carryOutSettingsAction(Game& game, SettingsAction action);

// Carries out the inspector's pending action on the World.
void carryOutInspectorAction(World& world, const InspectorAction& action);
