#pragma once
// raylib tells a press from a release by comparing a key's or a button's state
// at two polls of the window's events, so a press and its release that arrive
// in the same poll cancel out and the press is lost; and it keeps one pointer
// position, so a click judged where the pointer went next is lost too. The
// latch passes the first change of each key and button in a poll at once and
// holds any second change, with everything behind it, for the start of the
// next frame: every press then shows for one frame and its release in the
// next. A button's event carries the pointer where it happened: the frame that
// sees it sees the pointer there, and the pointer's later moves wait until
// then. Nothing is dropped, doubled or reordered, and events that never meet a
// second change pass as they come.
//
// The room: `heldInputLimit` held entries, each one event or a run of taps of
// one key, or of one button at one place (press, release, press, ...), which
// takes a single entry however long it is. Any number of taps of one key or
// button in a row fits, and any mix of up to `heldInputLimit` taps. Only past
// that room is the oldest entry handed over at once, whatever it changes: its
// events still reach raylib once each and in order, but raylib may see a press
// and its release in the same frame.

#include <cstdint>

// Where an event comes from.
enum class InputSource : uint8_t { key, mouseButton, pointerMove };

// What happened, with GLFW's numbers for the three actions; a pointer move has none of them.
enum class InputAction : uint8_t { release = 0, press = 1, repeat = 2 };

// A point in window pixels, as the window system reports the pointer.
struct PointerPosition {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const PointerPosition&) const = default;
};

// One key, mouse-button or pointer event as the window system reports it.
struct InputEvent {
    InputSource source = InputSource::key;
    InputAction action = InputAction::press;
    int code = 0;       // the key or the button
    int scancode = 0;   // keys only
    int mods = 0;
    PointerPosition pointer;   // mouse buttons: where it happened (the latch fills it in); moves: where to
};

inline constexpr int latchedKeyLimit = 512;    // raylib's key table
inline constexpr int latchedButtonLimit = 8;   // raylib's mouse-button table
inline constexpr int heldInputLimit = 2048;

// One held entry: the next event to hand over and how many the entry still
// holds; more than one only for a run, whose events take turns of press and release.
struct HeldInput {
    InputEvent next;
    int events = 1;
};

// The held entries, oldest first; which keys and buttons already changed in the
// current poll window (the poll's events and what the frame start handed over);
// the pointer raylib was last given, and where the latest move left it.
struct InputLatch {
    HeldInput held[heldInputLimit + 1];   // one over the room: the newest while the oldest goes early
    int first = 0;
    int count = 0;
    bool keyChanged[latchedKeyLimit] = {};
    bool buttonChanged[latchedButtonLimit] = {};
    bool pointerFixed = false;   // a button changed in this window: the pointer stays where that happened
    PointerPosition givenPointer;
    PointerPosition latestPointer;
};

// An event from the poll, held behind any others; a button's with the pointer
// where the latest move left it. Take the events that are due after each one.
void admitInputEvent(InputLatch& latch, const InputEvent& event);

// A move of the pointer from the poll. Take the events that are due after it.
void admitPointerMove(InputLatch& latch, PointerPosition to);

// The next event to hand raylib now, oldest first: a held event that changes no
// key or button a second time in this window, led by a move of the pointer to
// where a button's event happened; once nothing is held, the pointer's move to
// where it now is, unless a button already changed in this window. False when
// nothing more is due. Called after each event of the poll and at the start of
// each frame, right after the poll, until it hands nothing.
bool takeDueInputEvent(InputLatch& latch, InputEvent& event);

// At the start of a frame, once nothing more is due: the next poll window begins.
void beginInputWindow(InputLatch& latch);
