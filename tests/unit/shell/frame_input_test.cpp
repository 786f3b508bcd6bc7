// From raylib's answers to the frame's input record: every key the game reads
// with its alternates, the mouse button's edges, the limited frame time, the
// pointer through the letterbox and the one reading of the clock.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/clock.h"
#include "shell/frame_input.h"

namespace {

// The flag each thing the keys do sets, read off the record.
enum class Flag { escape, inspector, time, weather, season, photo, journal, melody };
// Must equal the number of Flag values, because the loops reach every flag by casting 0 up to
// flagCount - 1.
constexpr int flagCount = 8;

// Reads the FrameInput field for each flag; the final return is reached only by a value outside
// the enum.
bool flagOf(const FrameInput& input, Flag flag)
{
    switch (flag) {
    case Flag::escape: return input.escapePressed;
    case Flag::inspector: return input.inspectorKeyPressed;
    case Flag::time: return input.timeKeyPressed;
    case Flag::weather: return input.weatherKeyPressed;
    case Flag::season: return input.seasonKeyPressed;
    case Flag::photo: return input.photoKeyPressed;
    case Flag::journal: return input.journalKeyPressed;
    case Flag::melody: return input.melodyKeyPressed;
    }
    return false;
}

// Ties a GameKey slot to the raylib code that gameKeyCodes must hold for it and to the flag it
// must set.
struct KeyCase {
    GameKey key;
    int raylibKey;
    Flag flag;
};

// Every key the game reads, the raylib key behind it and what it does.
const KeyCase keyCases[] = {
    {GameKey::escape, KEY_ESCAPE, Flag::escape}, {GameKey::f3, KEY_F3, Flag::inspector},
    {GameKey::grave, KEY_GRAVE, Flag::inspector}, {GameKey::t, KEY_T, Flag::time},
    {GameKey::w, KEY_W, Flag::weather},           {GameKey::s, KEY_S, Flag::season},
    {GameKey::c, KEY_C, Flag::photo},             {GameKey::j, KEY_J, Flag::journal},
    {GameKey::m, KEY_M, Flag::melody},
};

// A full-size window with nothing pressed.
RawInput quietFrame()
{
    // The frame time is a sixtieth of a second, and the window matches the first pointer case,
    // where the pointer passes through unchanged.
    RawInput raw;
    raw.frameTime = 1.0f / 60.0f;
    raw.windowWidth = 1280.0f;
    raw.windowHeight = 720.0f;
    return raw;
}

}  // namespace

TEST(FrameInputMapping, EachKeySetsOnlyItsOwnFlag)
{
    for (const KeyCase& c : keyCases) {
        SCOPED_TRACE(c.raylibKey);
        // Checks the GameKey-to-raylib table, then that pressing only this key sets only its flag;
        // F3 and the grave key both set the inspector flag.
        EXPECT_EQ(gameKeyCodes[static_cast<int>(c.key)], c.raylibKey);
        RawInput raw = quietFrame();
        raw.keyPressed[static_cast<int>(c.key)] = true;
        const FrameInput input = mapFrameInput(raw);
        for (int flag = 0; flag < flagCount; ++flag)
            EXPECT_EQ(flagOf(input, static_cast<Flag>(flag)), static_cast<Flag>(flag) == c.flag) << "flag " << flag;
    }
}

TEST(FrameInputMapping, NoKeyNoFlagAndBothInspectorKeysAtOnceAreOnePress)
{
    const FrameInput quiet = mapFrameInput(quietFrame());
    for (int flag = 0; flag < flagCount; ++flag) EXPECT_FALSE(flagOf(quiet, static_cast<Flag>(flag)));

    // F3 and the grave key pressed in the same frame still give a single true inspector flag.
    RawInput both = quietFrame();
    both.keyPressed[static_cast<int>(GameKey::f3)] = true;
    both.keyPressed[static_cast<int>(GameKey::grave)] = true;
    EXPECT_TRUE(mapFrameInput(both).inspectorKeyPressed);
}

TEST(FrameInputMapping, TheMouseButtonsEdgesPassStraightThrough)
{
    struct ButtonCase {
        bool down;
        bool pressed;
        bool released;
    };
    // Down, pressed and released are copied unchanged, including held down without a press and a
    // release while up.
    const ButtonCase cases[] = {
        {true, true, false}, {true, false, false}, {false, false, true}, {false, false, false},
    };
    for (const ButtonCase& c : cases) {
        RawInput raw = quietFrame();
        raw.leftDown = c.down;
        raw.leftPressed = c.pressed;
        raw.leftReleased = c.released;
        const FrameInput input = mapFrameInput(raw);
        EXPECT_EQ(input.leftDown, c.down);
        EXPECT_EQ(input.leftPressed, c.pressed);
        EXPECT_EQ(input.leftReleased, c.released);
    }
}

TEST(FrameInputMapping, TheFrameTimeIsLimited)
{
    struct TimeCase {
        float frameTime;
        float dt;
    };
    // The frame time is limited to the range 0 to 0.1: 0.25 becomes 0.1, -0.5 becomes 0, and NaN
    // and infinity become 0.1.
    const TimeCase cases[] = {
        {1.0f / 60.0f, 1.0f / 60.0f}, {0.1f, 0.1f}, {0.25f, 0.1f}, {-0.5f, 0.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.1f}, {std::numeric_limits<float>::infinity(), 0.1f},
    };
    for (const TimeCase& c : cases) {
        RawInput raw = quietFrame();
        raw.frameTime = c.frameTime;
        EXPECT_EQ(mapFrameInput(raw).dt, c.dt) << c.frameTime;
    }
}

TEST(FrameInputMapping, ThePointerIsInCanvasPixelsThroughTheLetterbox)
{
    struct PointerCase {
        float windowWidth;
        float windowHeight;
        Vector2 mouse;
        Vector2 pointer;
    };
    // A 2560 by 1440 window halves the mouse position. In 1920 by 720 the canvas keeps scale one
    // from x 320, so 320 maps to 0, and (100, 800) is clamped to (0, 720).
    const PointerCase cases[] = {
        {1280.0f, 720.0f, {300.0f, 200.0f}, {300.0f, 200.0f}},
        {2560.0f, 1440.0f, {1280.0f, 720.0f}, {640.0f, 360.0f}},
        // Bars left and right: the canvas is 1280 x 720 from x 320 on.
        {1920.0f, 720.0f, {320.0f, 0.0f}, {0.0f, 0.0f}},
        {1920.0f, 720.0f, {100.0f, 800.0f}, {0.0f, 720.0f}},
    };
    for (const PointerCase& c : cases) {
        RawInput raw = quietFrame();
        raw.windowWidth = c.windowWidth;
        raw.windowHeight = c.windowHeight;
        raw.mouse = c.mouse;
        const FrameInput input = mapFrameInput(raw);
        // The window size is handed on as it was read.
        EXPECT_EQ(input.windowWidth, c.windowWidth);
        EXPECT_EQ(input.windowHeight, c.windowHeight);
        EXPECT_FLOAT_EQ(input.pointer.x, c.pointer.x) << c.windowWidth << " " << c.mouse.x;
        EXPECT_FLOAT_EQ(input.pointer.y, c.pointer.y) << c.windowHeight << " " << c.mouse.y;
    }
}

TEST(FrameInputMapping, TheClockReadingIsHandedOn)
{
    RawInput raw = quietFrame();
    // The clock reading is copied to the record unchanged.
    raw.wallClock = 1767225599;
    EXPECT_EQ(mapFrameInput(raw).wallClock, 1767225599);
}

TEST(FrameInputReading, WithoutAWindowNothingIsPressedAndTheClockIsRead)
{
    // Platform clock readings taken just before and after bracket the clock that readRawInput
    // records.
    const int64_t before = platformClockSeconds();
    const RawInput raw = readRawInput();
    const int64_t after = platformClockSeconds();
    EXPECT_GE(raw.wallClock, before);
    EXPECT_LE(raw.wallClock, after);
    // With no window open, no game key and no mouse edge is reported.
    for (int key = 0; key < gameKeyCount; ++key) EXPECT_FALSE(raw.keyPressed[key]) << key;
    EXPECT_FALSE(raw.leftDown);
    EXPECT_FALSE(raw.leftPressed);
    EXPECT_FALSE(raw.leftReleased);

    // readFrameInput gives the mapped record, whose clock also falls no earlier than the first
    // reading.
    const FrameInput input = readFrameInput();
    EXPECT_GE(input.wallClock, before);
    EXPECT_FALSE(input.escapePressed);
}
