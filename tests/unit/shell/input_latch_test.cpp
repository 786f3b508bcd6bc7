// The input latch against a stand-in for raylib's key, button and pointer
// state: each frame copies the current states to the previous ones, takes one
// poll's events through the latch, hands over what is due at the frame start,
// and then sees a press where a state went up, a release where it went down,
// and the pointer where raylib was last told it is.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/input_latch.h"

namespace {

constexpr int keyC = 67, keyT = 84, keyEscape = 256, leftButton = 0, rightButton = 1;

InputEvent down(int key) { return {InputSource::key, InputAction::press, key, key + 1000, 0, {}}; }
InputEvent up(int key) { return {InputSource::key, InputAction::release, key, key + 1000, 0, {}}; }
InputEvent repeat(int key) { return {InputSource::key, InputAction::repeat, key, key + 1000, 0, {}}; }
InputEvent clickDown(int button = leftButton)
{
    return {InputSource::mouseButton, InputAction::press, button, 0, 0, {}};
}
InputEvent clickUp(int button = leftButton)
{
    return {InputSource::mouseButton, InputAction::release, button, 0, 0, {}};
}
InputEvent move(double x, double y) { return {InputSource::pointerMove, InputAction::press, 0, 0, 0, {x, y}}; }

// A readable name of an event's key or button.
std::string nameOf(InputSource source, int code)
{
    if (source == InputSource::mouseButton)
        return code == leftButton ? "Left" : code == rightButton ? "Right" : "Button";
    switch (code) {
    case keyC: return "C";
    case keyT: return "T";
    case keyEscape: return "Esc";
    default: return std::to_string(code);
    }
}

bool sameEvent(const InputEvent& a, const InputEvent& b)
{
    return a.source == b.source && a.action == b.action && a.code == b.code && a.scancode == b.scancode &&
           a.mods == b.mods && a.pointer == b.pointer;
}

// The key and button events of the polls as raylib must get them: each button's
// with the pointer where the move before it left it.
std::vector<InputEvent> asSent(const std::vector<std::vector<InputEvent>>& polls)
{
    std::vector<InputEvent> sent;
    PointerPosition pointer;
    for (const auto& poll : polls) {
        for (InputEvent event : poll) {
            if (event.source == InputSource::pointerMove) {
                pointer = event.pointer;
                continue;
            }
            if (event.source == InputSource::mouseButton) event.pointer = pointer;
            sent.push_back(event);
        }
    }
    return sent;
}

// raylib's side: the states it keeps, the pointer, and every key and button event it was given, in order.
struct FakeRaylib {
    bool keyDown[latchedKeyLimit] = {};
    bool keyWasDown[latchedKeyLimit] = {};
    bool buttonDown[latchedButtonLimit] = {};
    bool buttonWasDown[latchedButtonLimit] = {};
    PointerPosition pointer;
    std::vector<InputEvent> received;
    int heldPastTheirPoll = 0;   // events that reached raylib only after their own poll
};

void give(FakeRaylib& raylib, const InputEvent& event)
{
    if (event.source == InputSource::pointerMove) {
        raylib.pointer = event.pointer;
        return;
    }
    raylib.received.push_back(event);
    if (event.action == InputAction::repeat || event.code < 0) return;   // as raylib skips them
    bool* state = event.source == InputSource::key ? raylib.keyDown : raylib.buttonDown;
    state[event.code] = event.action == InputAction::press;
}

// Hands raylib what is due now.
void giveWhatIsDue(InputLatch& latch, FakeRaylib& raylib)
{
    InputEvent event;
    while (takeDueInputEvent(latch, event)) give(raylib, event);
}

// One change a frame saw.
struct SeenChange {
    InputSource source;
    int code;
    bool down;
};

// What one frame saw: its changes, keys first, and the pointer.
struct FrameView {
    std::vector<SeenChange> changes;
    PointerPosition pointer;
};

FrameView seenByFrame(const FakeRaylib& raylib)
{
    FrameView view;
    for (int key = 0; key < latchedKeyLimit; ++key)
        if (raylib.keyDown[key] != raylib.keyWasDown[key])
            view.changes.push_back({InputSource::key, key, raylib.keyDown[key]});
    for (int button = 0; button < latchedButtonLimit; ++button)
        if (raylib.buttonDown[button] != raylib.buttonWasDown[button])
            view.changes.push_back({InputSource::mouseButton, button, raylib.buttonDown[button]});
    view.pointer = raylib.pointer;
    return view;
}

// "+C" for a press of C, "-Left" for a release of the left button.
std::string changesText(const FrameView& view)
{
    std::string text;
    for (const SeenChange& change : view.changes) {
        if (!text.empty()) text += ' ';
        text += (change.down ? "+" : "-") + nameOf(change.source, change.code);
    }
    return text;
}

// The changes and then where the pointer is: "+Left @100,20".
std::string changesAndPointer(const FrameView& view)
{
    std::string text = changesText(view);
    if (!text.empty()) text += ' ';
    return text + "@" + std::to_string(static_cast<int>(view.pointer.x)) + "," +
           std::to_string(static_cast<int>(view.pointer.y));
}

// Runs one frame per poll, then empty frames until the latch is empty and the
// pointer has caught up; what each frame saw.
std::vector<FrameView> runFrames(InputLatch& latch, FakeRaylib& raylib,
                                 const std::vector<std::vector<InputEvent>>& polls)
{
    std::vector<FrameView> frames;
    int sent = 0;
    for (size_t frame = 0; frame < polls.size() || latch.count > 0 || raylib.pointer != latch.latestPointer; ++frame) {
        for (int k = 0; k < latchedKeyLimit; ++k) raylib.keyWasDown[k] = raylib.keyDown[k];
        for (int b = 0; b < latchedButtonLimit; ++b) raylib.buttonWasDown[b] = raylib.buttonDown[b];
        const int sentBefore = sent;
        if (frame < polls.size()) {
            for (const InputEvent& event : polls[frame]) {
                if (event.source == InputSource::pointerMove) {
                    admitPointerMove(latch, event.pointer);
                } else {
                    admitInputEvent(latch, event);
                    sent += 1;
                }
                giveWhatIsDue(latch, raylib);
            }
        }
        raylib.heldPastTheirPoll += sent - std::max(static_cast<int>(raylib.received.size()), sentBefore);
        giveWhatIsDue(latch, raylib);
        beginInputWindow(latch);
        frames.push_back(seenByFrame(raylib));
    }
    return frames;
}

// raylib got every key and button event once, in the order of the polls, each button's where it happened.
void expectEveryEventOnceInOrder(const FakeRaylib& raylib, const std::vector<std::vector<InputEvent>>& polls)
{
    const std::vector<InputEvent> sent = asSent(polls);
    ASSERT_EQ(raylib.received.size(), sent.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        ASSERT_TRUE(sameEvent(raylib.received[i], sent[i])) << "event " << i;
    }
}

// A tap of C whose release waits, then presses of as many other keys: all of
// them are due together at the next frame start.
std::vector<InputEvent> aTapThenManyPresses()
{
    std::vector<InputEvent> poll = {down(keyC), up(keyC)};
    for (int key = 300; key < 500; ++key) poll.push_back(down(key));
    return poll;
}

struct LatchCase {
    const char* name;
    std::vector<std::vector<InputEvent>> polls;   // the events of each poll, one poll per frame
    std::vector<std::string> frames;              // what each frame sees
    int heldEvents;                               // how many reach raylib only after their own poll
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
     1},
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
    {"everything behind a held release is handed over at one frame start", {aTapThenManyPresses()}, {"+C", "-C"}, 201},
};

}  // namespace

TEST(InputLatch, EveryPressShowsForOneFrameAndEveryEventArrivesOnceInOrder)
{
    for (const LatchCase& c : latchCases) {
        SCOPED_TRACE(c.name);
        InputLatch latch;
        FakeRaylib raylib;
        std::vector<std::string> frames;
        for (const FrameView& view : runFrames(latch, raylib, c.polls)) {
            // the presses of keys 300 and on are not named
            std::string text = changesText(view);
            frames.push_back(text.substr(0, text.find(" +3")));
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(raylib.heldPastTheirPoll, c.heldEvents);
        expectEveryEventOnceInOrder(raylib, c.polls);
    }
}

namespace {

struct PointerCase {
    const char* name;
    std::vector<std::vector<InputEvent>> polls;
    std::vector<std::string> frames;   // what each frame sees, and where the pointer is
};

const PointerCase pointerCases[] = {
    {"a click, then a move away, in one poll",
     {{move(100, 20), clickDown(), clickUp(), move(900, 400)}},
     {"+Left @100,20", "-Left @100,20", "@900,400"}},
    {"a move onto a button, a click and a move away in one poll, after a rest elsewhere",
     {{move(900, 400)}, {move(100, 20), clickDown(), clickUp(), move(900, 400)}},
     {"@900,400", "+Left @100,20", "-Left @100,20", "@900,400"}},
    {"a press and a move in one poll, the release in the next",
     {{move(100, 20), clickDown(), move(300, 40)}, {clickUp()}},
     {"+Left @100,20", "-Left @300,40"}},
    {"a drag: the moves after the press wait a frame, then follow as they come",
     {{move(100, 20), clickDown(), move(200, 30), move(300, 40)}, {move(400, 50)}, {move(500, 60)}, {clickUp()}},
     {"+Left @100,20", "@400,50", "@500,60", "-Left @500,60"}},
    {"two clicks at two places in one poll",
     {{move(100, 20), clickDown(), clickUp(), move(500, 300), clickDown(), clickUp(), move(900, 400)}},
     {"+Left @100,20", "-Left @100,20", "+Left @500,300", "-Left @500,300", "@900,400"}},
    {"another button's press at another place waits a frame",
     {{move(100, 20), clickDown(), move(500, 300), clickDown(rightButton)}, {clickUp(), clickUp(rightButton)}},
     {"+Left @100,20", "-Left +Right @500,300", "-Right @500,300"}},
    {"another button at the same place shows in the same frame",
     {{move(100, 20), clickDown(), clickDown(rightButton)}, {clickUp(), clickUp(rightButton)}},
     {"+Left +Right @100,20", "-Left -Right @100,20"}},
    {"a key tap and a move: the move waits behind the held release",
     {{move(100, 20), down(keyC), up(keyC), move(900, 400)}},
     {"+C @100,20", "-C @900,400"}},
    {"moves with nothing held pass at once", {{move(100, 20), move(200, 30)}, {move(300, 40)}},
     {"@200,30", "@300,40"}},
    {"a click before any move is where the pointer was", {{clickDown(), clickUp()}}, {"+Left @0,0", "-Left @0,0"}},
};

}  // namespace

TEST(InputLatch, EachFrameSeesTheButtonsWhereTheyChangedAndThenThePointerMovesOn)
{
    for (const PointerCase& c : pointerCases) {
        SCOPED_TRACE(c.name);
        InputLatch latch;
        FakeRaylib raylib;
        std::vector<std::string> frames;
        for (const FrameView& view : runFrames(latch, raylib, c.polls)) frames.push_back(changesAndPointer(view));
        EXPECT_EQ(frames, c.frames);
        expectEveryEventOnceInOrder(raylib, c.polls);
    }
}

namespace {

// What a burst taps.
enum class Burst {
    oneKey,           // C again and again
    oneButtonPlace,   // the left button at one place
    keysByTurns,      // C and T by turns
    twoPlaces,        // the left button at two places by turns, a move before each tap
    mixed,            // two taps at one place, one at another, then a key tap, over and over
};

// A burst of taps in one poll.
std::vector<InputEvent> burstOf(Burst burst, int taps)
{
    std::vector<InputEvent> poll;
    const auto click = [&](double x, double y, bool moveFirst) {
        if (moveFirst) poll.push_back(move(x, y));
        poll.push_back(clickDown());
        poll.push_back(clickUp());
    };
    const auto keyTap = [&](int key) {
        poll.push_back(down(key));
        poll.push_back(up(key));
    };
    for (int tap = 0; tap < taps; ++tap) {
        switch (burst) {
        case Burst::oneKey: keyTap(keyC); break;
        case Burst::oneButtonPlace: click(100, 20, tap == 0); break;
        case Burst::keysByTurns: keyTap(tap % 2 == 0 ? keyC : keyT); break;
        case Burst::twoPlaces: click(tap % 2 == 0 ? 100 : 500, tap % 2 == 0 ? 20 : 300, true); break;
        case Burst::mixed:
            if (tap % 4 == 3) keyTap(keyT);
            else click(tap % 4 == 2 ? 500 : 100, tap % 4 == 2 ? 300 : 20, tap % 4 != 1);
            break;
        }
    }
    return poll;
}

// Each key's and button's changes, "+" or "-", with the pointer's x for a button's.
using ChangesByCode = std::vector<std::string>;

void note(ChangesByCode& byCode, InputSource source, int code, bool down, double x)
{
    const bool button = source == InputSource::mouseButton;
    std::string& changes = byCode[static_cast<size_t>(code + (button ? latchedKeyLimit : 0))];
    changes += down ? '+' : '-';
    if (button) changes += std::to_string(static_cast<int>(x)) + ' ';
}

// The changes as the frames saw them, in frame order, at the frame's pointer.
ChangesByCode changesOfEachCode(const std::vector<FrameView>& frames)
{
    ChangesByCode byCode(latchedKeyLimit + latchedButtonLimit);
    for (const FrameView& frame : frames)
        for (const SeenChange& change : frame.changes)
            note(byCode, change.source, change.code, change.down, frame.pointer.x);
    return byCode;
}

// The changes as the events sent them.
ChangesByCode changesOfEachCode(const std::vector<InputEvent>& sent)
{
    ChangesByCode byCode(latchedKeyLimit + latchedButtonLimit);
    for (const InputEvent& event : sent)
        note(byCode, event.source, event.code, event.action == InputAction::press, event.pointer.x);
    return byCode;
}

struct BurstCase {
    Burst burst;
    int taps;
};

const BurstCase burstCases[] = {
    {Burst::oneKey, 33},           {Burst::oneKey, 64},           {Burst::oneKey, 100},
    {Burst::oneKey, 1000},         {Burst::oneKey, 10000},        {Burst::oneButtonPlace, 33},
    {Burst::oneButtonPlace, 100},  {Burst::oneButtonPlace, 1000}, {Burst::oneButtonPlace, 10000},
    {Burst::keysByTurns, 33},      {Burst::keysByTurns, 64},      {Burst::keysByTurns, 1000},
    {Burst::keysByTurns, heldInputLimit},                         {Burst::twoPlaces, 33},
    {Burst::twoPlaces, 64},        {Burst::twoPlaces, 100},       {Burst::twoPlaces, 1000},
    {Burst::twoPlaces, heldInputLimit},                           {Burst::mixed, 100},
    {Burst::mixed, 1000},
};

}  // namespace

TEST(InputLatch, EveryTapOfABurstInOnePollShowsInOrderWhereItHappened)
{
    for (const BurstCase& c : burstCases) {
        SCOPED_TRACE("burst " + std::to_string(static_cast<int>(c.burst)) + " of " + std::to_string(c.taps) + " taps");
        const std::vector<std::vector<InputEvent>> polls = {burstOf(c.burst, c.taps)};
        InputLatch latch;
        FakeRaylib raylib;
        const std::vector<FrameView> frames = runFrames(latch, raylib, polls);
        ASSERT_NO_FATAL_FAILURE(expectEveryEventOnceInOrder(raylib, polls));
        // Every press and release shows, each in a frame of its own and at its place.
        EXPECT_EQ(changesOfEachCode(frames), changesOfEachCode(asSent(polls)));
        EXPECT_FALSE(raylib.keyDown[keyC] || raylib.keyDown[keyT] || raylib.buttonDown[leftButton]);
    }
}

TEST(InputLatch, PastItsRoomOnlyTheOldestGoEarlyAndEveryEventStillArrivesOnceInOrder)
{
    constexpr int overflow = 5;
    const std::vector<std::vector<InputEvent>> polls = {burstOf(Burst::keysByTurns, heldInputLimit + overflow)};
    InputLatch latch;
    FakeRaylib raylib;
    const std::vector<FrameView> frames = runFrames(latch, raylib, polls);
    ASSERT_NO_FATAL_FAILURE(expectEveryEventOnceInOrder(raylib, polls));
    // The oldest taps went in the poll with their presses, where raylib sees
    // them cancel out; every later one shows, none twice.
    int pressesSeen = 0;
    for (const FrameView& frame : frames)
        for (const SeenChange& change : frame.changes) pressesSeen += change.down;
    EXPECT_EQ(pressesSeen, heldInputLimit);
    EXPECT_FALSE(raylib.keyDown[keyC] || raylib.keyDown[keyT]);
}
