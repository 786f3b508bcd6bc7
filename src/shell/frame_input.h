#pragma once
// Everything the frame reads of raylib's input and the system clock, once, at
// its start: the logic that follows takes this record, so that it can be tested
// without a window. Reading is split from the mapping, so that the mapping can
// be tested with made-up readings.

#include <cstdint>

#include "raylib.h"
#include "shell/letterbox.h"

// The keys the game reads; some have two raylib keys.
enum class GameKey : uint8_t { escape, f3, grave, t, w, s, c, j, m };
inline constexpr int gameKeyCount = 9;

// raylib's key for each GameKey.
inline constexpr int gameKeyCodes[gameKeyCount] = {KEY_ESCAPE, KEY_F3, KEY_GRAVE, KEY_T, KEY_W,
                                                   KEY_S,      KEY_C,  KEY_J,     KEY_M};

// raylib's answers for one frame, as they were read.
struct RawInput {
    float frameTime = 0.0f;
    float windowWidth = 0.0f;
    float windowHeight = 0.0f;
    Vector2 mouse = {0.0f, 0.0f};   // window pixels
    bool leftDown = false;
    bool leftPressed = false;
    bool leftReleased = false;
    bool keyPressed[gameKeyCount] = {};   // went down this frame, by GameKey
    int64_t wallClock = 0;                // the system clock in whole seconds
};

struct FrameInput {
    float dt = 0.0f;   // the frame time, limited to 0.1 s
    float windowWidth = 0.0f;
    float windowHeight = 0.0f;
    Letterbox letterbox;
    Vector2 pointer = {0.0f, 0.0f};   // the mouse in canvas pixels
    bool leftDown = false;
    bool leftPressed = false;
    bool leftReleased = false;
    // Keys that went down this frame.
    bool escapePressed = false;
    bool inspectorKeyPressed = false;   // F3 or the grave accent
    bool timeKeyPressed = false;        // T
    bool weatherKeyPressed = false;     // W
    bool seasonKeyPressed = false;      // S
    bool photoKeyPressed = false;       // C
    bool journalKeyPressed = false;     // J
    bool melodyKeyPressed = false;      // M
    // The system clock, read once: the frame's moment is made from it, so the
    // keys, the world step, every layer of the picture and the save see the same second.
    int64_t wallClock = 0;
};

// Reads this frame's time, window, mouse, keys and the system clock from raylib.
RawInput readRawInput();

// The frame's input from raylib's answers: the limited frame time, the
// letterbox, the pointer in canvas pixels and one flag per thing the keys do.
FrameInput mapFrameInput(const RawInput& raw);

// Both of the above: what the frame loop calls once a frame.
FrameInput readFrameInput();
