#pragma once
// Everything the frame reads of raylib's input, once, at its start: the logic
// that follows takes this record, so that it can be tested without a window.

#include "raylib.h"
#include "shell/letterbox.h"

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
};

// Reads this frame's time, window, mouse and keys from raylib.
FrameInput readFrameInput();
