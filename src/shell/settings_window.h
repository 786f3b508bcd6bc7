#pragma once
// The settings window (Esc), drawn with raygui over the game picture. Drawing it
// only draws: what the player changed comes back as actions, carried out once
// the frame has been drawn.

#include <cstdint>

#include "shell/game.h"
#include "world/moment.h"

// Each control of the window, and the action of changing it.
enum class SettingsActionKind : uint8_t {
    none,
    close,   // the window's close box or "Close [Esc]"
    saveGame,
    quit,
    setMasterVolume,
    setMusicVolume,
    setSfxVolume,
    setMute,
    setFontStyle,
    setTextSize,
    setAutoBoost,
    setDaySpeed,
};

// One change: the control and the value it now shows (a volume or speed, a
// choice's index, or 0 and 1 for a box).
struct SettingsAction {
    SettingsActionKind kind = SettingsActionKind::none;
    float value = 0.0f;
};

// Room for every control of the window once.
inline constexpr int settingsActionCapacity = 12;

// The changes of one frame in the order the controls were drawn.
struct SettingsActions {
    SettingsAction items[settingsActionCapacity];
    int count = 0;
};

// Draws the window as the game stands and returns what the player changed.
SettingsActions drawSettingsWindow(const Game& game);

// The value a control shows: the field it stands for, as a number.
float settingsControlValue(const Game& game, SettingsActionKind kind);

// Carries out one change on the game; true for "Quit". A save is dated with the frame's moment.
bool carryOutSettingsAction(Game& game, const SettingsAction& action, const Moment& moment);

// Carries out a frame's changes in order; true when one of them was "Quit",
// which ends the frame there.
bool carryOutSettingsActions(Game& game, const SettingsActions& actions, const Moment& moment);

// A 0..1 value as a whole percentage ("80%"), or the fallback when it does not fit.
const char* formatPercentText(float value, char (&buffer)[16], const char* fallback);

// The day speed with two decimals and "x" ("1.00x"), or "1.0x" when it does not fit.
const char* formatDaySpeedText(float speed, char (&buffer)[16]);
