// The input latch against a stand-in for raylib's key and button tables: each
// frame copies the current states to the previous ones, takes one poll's events
// through the latch, hands over what is due at the frame start, and then sees a
// press where a state went up and a release where it went down.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/input_latch.h"

namespace {

constexpr int keyC = 67, keyT = 84, keyEscape = 256, leftButton = 0;

InputEvent down(int key) { return {InputSource::key, InputAction::press, key, key + 1000, 0}; }
InputEvent up(int key) { return {InputSource::key, InputAction::release, key, key + 1000, 0}; }
InputEvent repeat(int key) { return {InputSource::key, InputAction::repeat, key, key + 1000, 0}; }
InputEvent clickDown() { return {InputSource::mouseButton, InputAction::press, leftButton, 0, 0}; }
InputEvent clickUp() { return {InputSource::mouseButton, InputAction::release, leftButton, 0, 0}; }

// A readable name of an event's key or button.
std::string nameOf(const InputEvent& event)
{
    if (event.source == InputSource::mouseButton) return "Left";
    switch (event.code) {
    case keyC: return "C";
    case keyT: return "T";
    case keyEscape: return "Esc";
    default: return std::to_string(event.code);
    }
}

bool sameEvent(const InputEvent& a, const InputEvent& b)
{
    return a.source == b.source && a.action == b.action && a.code == b.code && a.scancode == b.scancode &&
           a.mods == b.mods;
}

// raylib's side: the states it keeps, and every event it was given, in order.
struct FakeRaylib {
    bool keyDown[latchedKeyLimit] = {};
    bool keyWasDown[latchedKeyLimit] = {};
    bool buttonDown[latchedButtonLimit] = {};
    bool buttonWasDown[latchedButtonLimit] = {};
    std::vector<InputEvent> received;
    int receivedAtFrameStart = 0;
};

void give(FakeRaylib& raylib, const InputHandOver& now)
{
    for (int i = 0; i < now.count; ++i) {
        const InputEvent& event = now.events[i];
        raylib.received.push_back(event);
        if (event.action == InputAction::repeat || event.code < 0) continue;   // as raylib skips them
        bool* state = event.source == InputSource::key ? raylib.keyDown : raylib.buttonDown;
        state[event.code] = event.action == InputAction::press;
    }
}

// What one frame sees: "+C" for a press of C, "-Left" for a release of the left button.
std::string seenByFrame(const FakeRaylib& raylib)
{
    std::string seen;
    const auto note = [&](const char* sign, const std::string& name) {
        if (!seen.empty()) seen += ' ';
        seen += sign + name;
    };
    for (int key : {keyC, keyT, keyEscape}) {
        if (raylib.keyDown[key] && !raylib.keyWasDown[key]) note("+", nameOf(down(key)));
        if (!raylib.keyDown[key] && raylib.keyWasDown[key]) note("-", nameOf(down(key)));
    }
    if (raylib.buttonDown[leftButton] && !raylib.buttonWasDown[leftButton]) note("+", "Left");
    if (!raylib.buttonDown[leftButton] && raylib.buttonWasDown[leftButton]) note("-", "Left");
    return seen;
}

// Runs one frame per poll, then empty frames until the latch is empty; what each frame saw.
std::vector<std::string> runFrames(InputLatch& latch, FakeRaylib& raylib, const std::vector<std::vector<InputEvent>>& polls)
{
    std::vector<std::string> frames;
    for (size_t frame = 0; frame < polls.size() || latch.count > 0; ++frame) {
        for (int k = 0; k < latchedKeyLimit; ++k) raylib.keyWasDown[k] = raylib.keyDown[k];
        for (int b = 0; b < latchedButtonLimit; ++b) raylib.buttonWasDown[b] = raylib.buttonDown[b];
        if (frame < polls.size()) {
            for (const InputEvent& event : polls[frame]) {
                InputHandOver now;
                admitInputEvent(latch, event, now);
                give(raylib, now);
            }
        }
        InputHandOver due;
        releaseDueInputEvents(latch, due);
        raylib.receivedAtFrameStart += due.count;
        give(raylib, due);
        frames.push_back(seenByFrame(raylib));
    }
    return frames;
}

// A tap of C whose release waits, then presses of as many other keys as fill
// the latch: all of them are due together at the next frame start.
std::vector<InputEvent> aFullLatchDueAtOnce()
{
    std::vector<InputEvent> poll = {down(keyC), up(keyC)};
    for (int key = 300; static_cast<int>(poll.size()) < inputLatchCapacity + 1; ++key) poll.push_back(down(key));
    return poll;
}

struct LatchCase {
    const char* name;
    std::vector<std::vector<InputEvent>> polls;   // the events of each poll, one poll per frame
    std::vector<std::string> frames;              // what each frame sees
    int heldEvents;                               // how many reach raylib at a frame start rather than in the poll
};

const LatchCase latchCases[] = {
    {"a tap inside one poll", {{down(keyC), up(keyC)}}, {"+C", "-C"}, 1},
    {"two taps inside one poll",
     {{down(keyC), up(keyC), down(keyC), up(keyC)}},
     {"+C", "-C", "+C", "-C"},
     3},
    {"a press in one poll and its release in the next", {{down(keyC)}, {up(keyC)}, {}}, {"+C", "-C", ""}, 0},
    {"a release and a new press in one poll", {{down(keyT)}, {up(keyT), down(keyT)}, {up(keyT)}, {}},
     {"+T", "-T", "+T", "-T"}, 2},
    {"a click inside one poll", {{clickDown(), clickUp()}, {}}, {"+Left", "-Left"}, 1},
    {"keys and the button interleaved, each pressed once",
     {{down(keyC), clickDown(), up(keyC), clickUp()}},
     {"+C +Left", "-C -Left"},
     2},
    {"a key tap, then a click, in one poll",
     {{down(keyEscape), up(keyEscape), clickDown(), clickUp()}},
     {"+Esc", "-Esc +Left", "-Left"},
     3},
    {"a click held across polls with a key tap inside",
     {{clickDown(), down(keyC), up(keyC)}, {clickUp()}, {}},
     {"+C +Left", "-C -Left", ""},
     2},
    {"different keys in one poll pass at once", {{down(keyC), down(keyT)}, {up(keyT), up(keyC)}, {}},
     {"+C +T", "-C -T", ""}, 0},
    {"repeats pass in order, and wait behind a held release",
     {{down(keyT), repeat(keyT), up(keyT), repeat(keyC)}, {}},
     {"+T", "-T"},
     2},
    {"a key outside raylib's table passes without a frame's wait",
     {{down(-1), up(-1), down(keyC)}, {up(keyC)}},
     {"+C", "-C"},
     0},
    {"a full latch handed over at one frame start", {aFullLatchDueAtOnce()}, {"+C", "-C"}, inputLatchCapacity},
};

}  // namespace

TEST(InputLatch, EveryPressShowsForOneFrameAndEveryEventArrivesOnceInOrder)
{
    for (const LatchCase& c : latchCases) {
        SCOPED_TRACE(c.name);
        InputLatch latch;
        FakeRaylib raylib;
        const std::vector<std::string> frames = runFrames(latch, raylib, c.polls);
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(raylib.receivedAtFrameStart, c.heldEvents);
        std::vector<InputEvent> sent;
        for (const auto& poll : c.polls) sent.insert(sent.end(), poll.begin(), poll.end());
        ASSERT_EQ(raylib.received.size(), sent.size());
        for (size_t i = 0; i < sent.size(); ++i) EXPECT_TRUE(sameEvent(raylib.received[i], sent[i])) << "event " << i;
    }
}

TEST(InputLatch, AFloodBeyondItsRoomLosesNothingAndKeepsTheOrder)
{
    std::vector<InputEvent> flood;
    for (int tap = 0; tap < inputLatchCapacity; ++tap) {
        flood.push_back(down(keyC));
        flood.push_back(up(keyC));
    }
    InputLatch latch;
    FakeRaylib raylib;
    const std::vector<std::string> frames = runFrames(latch, raylib, {flood});
    ASSERT_EQ(raylib.received.size(), flood.size());
    for (size_t i = 0; i < flood.size(); ++i) EXPECT_TRUE(sameEvent(raylib.received[i], flood[i])) << "event " << i;
    // What did not fit went early; every frame after it still sees one change of C.
    for (size_t frame = 1; frame < frames.size(); ++frame)
        EXPECT_TRUE(frames[frame] == "+C" || frames[frame] == "-C") << "frame " << frame << ": " << frames[frame];
    EXPECT_FALSE(raylib.keyDown[keyC]);
}
