// What a frame reads of raylib's input and the system clock, once, at its start.

#include "shell/frame_input.h"

#include "platform/clock.h"
#include "shell/step_driver.h"

RawInput readRawInput()
{
    RawInput raw;
    raw.frameTime = GetFrameTime();
    raw.windowWidth = static_cast<float>(GetScreenWidth());
    raw.windowHeight = static_cast<float>(GetScreenHeight());
    raw.mouse = GetMousePosition();
    raw.leftDown = IsMouseButtonDown(MOUSE_BUTTON_LEFT);
    raw.leftPressed = IsMouseButtonPressed(MOUSE_BUTTON_LEFT);
    raw.leftReleased = IsMouseButtonReleased(MOUSE_BUTTON_LEFT);
    // The loop index is the GameKey value, since gameKeyCodes lists raylib's keys in the enum's
    // order; adding a key means extending both together.
    for (int key = 0; key < gameKeyCount; ++key) raw.keyPressed[key] = IsKeyPressed(gameKeyCodes[key]);
    // The clock is read here only, so every part of the frame that asks the time sees this one
    // second.
    raw.wallClock = platformClockSeconds();
    return raw;
}

// Whether a key went down in the frame read.
static bool pressed(const RawInput& raw, GameKey key)
{
    return raw.keyPressed[static_cast<int>(key)];
}

FrameInput mapFrameInput(const RawInput& raw)
{
    FrameInput input;
    // The raw frame time is capped before use, so a long stall does not hand the world one
    // oversized step.
    input.dt = limitFrameTime(raw.frameTime);
    input.windowWidth = raw.windowWidth;
    input.windowHeight = raw.windowHeight;
    input.letterbox = computeLetterbox(raw.windowWidth, raw.windowHeight);
    // This depends on the letterbox set just above: the mouse moves from window pixels into canvas
    // pixels by that scale and offset.
    input.pointer = mapPointerToCanvas(input.letterbox, raw.mouse);
    input.leftDown = raw.leftDown;
    input.leftPressed = raw.leftPressed;
    input.leftReleased = raw.leftReleased;
    input.escapePressed = pressed(raw, GameKey::escape);
    // Either key opens or closes the inspector, so their two presses share one flag.
    input.inspectorKeyPressed = pressed(raw, GameKey::f3) || pressed(raw, GameKey::grave);
    input.timeKeyPressed = pressed(raw, GameKey::t);
    input.weatherKeyPressed = pressed(raw, GameKey::w);
    input.seasonKeyPressed = pressed(raw, GameKey::s);
    input.photoKeyPressed = pressed(raw, GameKey::c);
    input.journalKeyPressed = pressed(raw, GameKey::j);
    input.melodyKeyPressed = pressed(raw, GameKey::m);
    input.wallClock = raw.wallClock;
    return input;
}

// The only path that touches raylib; tests can call mapFrameInput with a made-up RawInput instead.
FrameInput readFrameInput()
{
    return mapFrameInput(readRawInput());
}
