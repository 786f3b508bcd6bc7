#pragma once
// raylib tells a press from a release by comparing a key's or a button's state
// at two polls of the window's events, so a press and its release that arrive
// in the same poll cancel out and the press is lost. The latch passes the first
// change of each key and button in a poll at once and holds any second change,
// with everything behind it, for the start of the next frame: every press then
// shows for one frame and its release in the next. Nothing is dropped, doubled
// or reordered, and events that never meet a second change pass as they come.

#include <cstdint>

// Where an event comes from.
enum class InputSource : uint8_t { key, mouseButton };

// What happened, with GLFW's numbers for the three actions.
enum class InputAction : uint8_t { release = 0, press = 1, repeat = 2 };

// One key or mouse-button event as the window system reports it.
struct InputEvent {
    InputSource source = InputSource::key;
    InputAction action = InputAction::press;
    int code = 0;       // the key or the button
    int scancode = 0;   // keys only
    int mods = 0;
};

inline constexpr int latchedKeyLimit = 512;    // raylib's key table
inline constexpr int latchedButtonLimit = 8;   // raylib's mouse-button table
inline constexpr int inputLatchCapacity = 64;

// The held events, oldest first, and which keys and buttons already changed in
// the current poll window (the poll's events and what the frame start handed over).
struct InputLatch {
    InputEvent held[inputLatchCapacity];
    int first = 0;
    int count = 0;
    bool keyChanged[latchedKeyLimit] = {};
    bool buttonChanged[latchedButtonLimit] = {};
};

// The events to hand to raylib now, in this order.
struct InputHandOver {
    InputEvent events[inputLatchCapacity + 1];
    int count = 0;
};

// An event from the poll: appended to `now` when it may pass at once, else held.
// A full latch hands its oldest event over early rather than drop one.
void admitInputEvent(InputLatch& latch, const InputEvent& event, InputHandOver& now);

// At the start of a frame, right after the poll: hands over the held events that
// are due, oldest first, up to the first that would change a key or button a
// second time; then the next poll window begins.
void releaseDueInputEvents(InputLatch& latch, InputHandOver& now);
