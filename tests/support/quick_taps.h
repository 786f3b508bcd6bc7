#pragma once
// Zero-hold taps and clicks on the real game, as a touchpad's tap-to-click or
// a quick finger sends them: the press and the release together, with no time
// between them. Each of ten in a row must take effect, which the test waits
// for: a log line counted, or the window's own pixels (read from the X server)
// showing the next state of what the tap toggles or cycles.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "background_game.h"
#include "process_harness.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
// Xlib's short macro names would clash with the test's own.
#undef None
#undef Bool
#undef Status
#undef True
#undef False

namespace quick_taps {

inline const char* const xdotoolBinary = "/usr/bin/xdotool";
inline constexpr int tapsInARow = 10;

// A rectangle of window pixels.
struct Area {
    int x, y, width, height;
};

// The window's pixels, three bytes each, top row first.
struct WindowPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
};

// Reads a window's pixels from the X server; empty when the window cannot be read.
inline WindowPicture readWindow(::Display* x, unsigned long window)
{
    WindowPicture picture;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(x, window, &attributes) == 0) return picture;
    XImage* image = XGetImage(x, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) return picture;
    picture.width = attributes.width;
    picture.height = attributes.height;
    picture.rgb.resize(static_cast<size_t>(picture.width) * picture.height * 3);
    for (int y = 0; y < picture.height; ++y)
        for (int px = 0; px < picture.width; ++px) {
            const unsigned long pixel = XGetPixel(image, px, y);
            uint8_t* out = &picture.rgb[(static_cast<size_t>(y) * picture.width + px) * 3];
            out[0] = static_cast<uint8_t>((pixel & image->red_mask) >> __builtin_ctzl(image->red_mask));
            out[1] = static_cast<uint8_t>((pixel & image->green_mask) >> __builtin_ctzl(image->green_mask));
            out[2] = static_cast<uint8_t>((pixel & image->blue_mask) >> __builtin_ctzl(image->blue_mask));
        }
    XDestroyImage(image);
    return picture;
}

// How two looks of an area are told apart.
enum class Look : uint8_t {
    colours,      // the pixels' colours: a window or a panel shown or not
    brightText,   // which pixels are near white: the light text on a dark bar
};

// The pixels of the area that tell the two pictures apart.
inline int differingPixels(const WindowPicture& a, const WindowPicture& b, Area area, Look look)
{
    if (a.width != b.width || a.height != b.height || a.rgb.empty()) return area.width * area.height;
    int count = 0;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) {
            const uint8_t* p = &a.rgb[(static_cast<size_t>(y) * a.width + x) * 3];
            const uint8_t* q = &b.rgb[(static_cast<size_t>(y) * b.width + x) * 3];
            if (look == Look::brightText) {
                const bool brightP = p[0] >= 200 && p[1] >= 200 && p[2] >= 200;
                const bool brightQ = q[0] >= 200 && q[1] >= 200 && q[2] >= 200;
                if (brightP != brightQ) ++count;
            } else if (std::abs(p[0] - q[0]) > 60 || std::abs(p[1] - q[1]) > 60 || std::abs(p[2] - q[2]) > 60) {
                ++count;
            }
        }
    return count;
}

// The day phase that the game's automatic time shows now: the hour of the clock (UTC).
inline int automaticPhaseNow()
{
    const double hour = static_cast<double>(std::time(nullptr) % 86400) / 3600.0;
    if (hour >= 5.0 && hour < 8.0) return 0;    // dawn
    if (hour >= 8.0 && hour < 17.0) return 1;   // day
    if (hour >= 17.0 && hour < 20.0) return 2;  // dusk
    return 3;                                   // night
}

// What a tap does that the test can see.
enum class Effect : uint8_t {
    logLine,        // one more line of a log per tap
    fileWritten,    // the file written again, once it was removed
    pictureCycle,   // the area goes through `states` looks, one step per tap
};

struct TapCase {
    const char* name;
    std::vector<std::string> prepare;   // xdotool words run once first, with holds
    int pointerX, pointerY;             // where the pointer rests, in window pixels
    std::vector<std::string> tap;       // the tap, with no hold
    std::vector<std::string> heldTap;   // the same tap as a hand holds it
    Effect effect;
    const char* logFile;   // logLine, fileWritten: the game's file in its folder
    const char* logText;   // logLine: the line each tap adds
    int states;            // pictureCycle: how many looks the area cycles through
    Area area;             // pictureCycle: where the looks differ
    Look look;
    bool cyclesTheTimeOfDay;   // the automatic time looks like the phase of the clock
};

inline std::vector<std::string> keyTap(const char* key) { return {"keydown", key, "keyup", key}; }
inline std::vector<std::string> heldKey(const char* key) { return {"keydown", key, "sleep", "0.3", "keyup", key}; }
inline const std::vector<std::string> clickTap = {"mousedown", "1", "mouseup", "1"};
inline const std::vector<std::string> heldClick = {"mousedown", "1", "sleep", "0.3", "mouseup", "1"};

// Every tap and click of the table, on Linux and under wine alike. Canvas and
// window agree: the window is 1280 x 720.
inline const TapCase tapCases[] = {
    {"PhotoKeyC", {}, 1100, 300, keyTap("c"), heldKey("c"), Effect::fileWritten, "tamsel-snapshot.png", "", 0, {},
     Look::colours, false},
    // The hint bar's "[T] Dawn" and the rest: the phase name in light text.
    {"TimeKeyT", {}, 1100, 300, keyTap("t"), heldKey("t"), Effect::pictureCycle, "", "", 5, {20, 46, 80, 20},
     Look::brightText, true},
    {"EscapeOpensAndClosesTheSettings", {}, 1100, 300, keyTap("Escape"), heldKey("Escape"), Effect::pictureCycle, "",
     "", 2, {450, 120, 380, 380}, Look::colours, false},
    {"SaveGameButton", heldKey("Escape"), 503, 509, clickTap, heldClick, Effect::logLine, "stderr.txt",
     "info: Game saved to tamsel-save.json\n", 0, {}, Look::colours, false},
    {"SaveGameButtonByXdotoolClick", heldKey("Escape"), 503, 509, {"click", "1"}, heldClick, Effect::logLine,
     "stderr.txt", "info: Game saved to tamsel-save.json\n", 0, {}, Look::colours, false},
    // The location pill opens the travel menu and closes it again.
    {"TopBarLocationButton", {}, 100, 23, clickTap, heldClick, Effect::pictureCycle, "", "", 2, {30, 70, 280, 280},
     Look::colours, false},
    // The action bar's tool button opens the tools popup and closes it again.
    {"ActionBarToolButton", {}, 551, 682, clickTap, heldClick, Effect::pictureCycle, "", "", 2, {474, 489, 178, 160},
     Look::colours, false},
};

inline std::string caseName(const testing::TestParamInfo<TapCase>& info) { return info.param.name; }
inline void PrintTo(const TapCase& c, std::ostream* out) { *out << c.name; }

// Ignores the errors of a window that went away: the test reports the missing picture itself.
inline int ignoreXError(::Display*, XErrorEvent*) { return 0; }

// The suite: a private Xvfb, the game started by a command of the platform's, xdotool.
class QuickTaps : public testing::TestWithParam<TapCase> {
protected:
    static void SetUpTestSuite()
    {
        display = startVirtualDisplay();
        if (!display.name.empty()) x = XOpenDisplay(display.name.c_str());
        XSetErrorHandler(ignoreXError);
    }
    static void TearDownTestSuite()
    {
        if (x != nullptr) XCloseDisplay(x);
        x = nullptr;
        stopVirtualDisplay(display);
    }
    void SetUp() override
    {
        ASSERT_FALSE(display.name.empty()) << "Xvfb did not start";
        ASSERT_NE(x, nullptr) << "no connection to Xvfb";
        ASSERT_TRUE(std::filesystem::exists(xdotoolBinary)) << "xdotool is needed to play the game";
    }
    void TearDown() override
    {
        if (HasFailure() && game.pid > 0) std::cerr << fileText(game.directory + "/stderr.txt");
        stopGame(game);
    }

    // Runs xdotool words on the suite's display and waits for them to be sent.
    static bool xdo(const std::vector<std::string>& words)
    {
        std::vector<std::string> arguments = {xdotoolBinary};
        arguments.insert(arguments.end(), words.begin(), words.end());
        return runProcess(arguments, {"DISPLAY=" + display.name}, "", 30.0).exitStatus == 0;
    }

    // Waits for a condition, checking it often, for at most `seconds`.
    static bool waitFor(const std::function<bool()>& condition, double seconds)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            pause(0.02);
        }
        return true;
    }

    // How often the game's log file holds the text.
    int linesInLog(const char* file, const std::string& text) const
    {
        const std::string log = fileText(game.directory + "/" + file);
        int seen = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++seen;
        return seen;
    }

    WindowPicture window() const { return readWindow(x, std::strtoul(game.window.c_str(), nullptr, 10)); }

    // Whether the game's picture is in the window: the action bar's white pill is there.
    bool gameIsDrawn() const
    {
        const WindowPicture picture = window();
        if (picture.width != 1280 || picture.height != 720) return false;
        int white = 0;
        for (int y = 668; y < 696; ++y)
            for (int px = 480; px < 620; ++px) {
                const uint8_t* p = &picture.rgb[(static_cast<size_t>(y) * picture.width + px) * 3];
                if (std::abs(p[0] - 241) <= 12 && std::abs(p[1] - 245) <= 12 && std::abs(p[2] - 249) <= 12) ++white;
            }
        return white > 2000;
    }

    // Starts the game, waits for its first frames and puts the focus and the pointer on it.
    void launch(const std::string& scratch, const std::vector<std::string>& command, double startSeconds)
    {
        game = startProgram(makeScratchDirectory(scratch), command, {"DISPLAY=" + display.name});
        ASSERT_TRUE(waitFor([&] { return linesInLog("stderr.txt", "Initialized Tamsel") > 0; }, startSeconds))
            << fileText(game.directory + "/stderr.txt");
        ASSERT_TRUE(waitFor(
            [&] {
                const ProcessResult found = runProcess({xdotoolBinary, "search", "--name", "^Tamsel$"},
                                                       {"DISPLAY=" + display.name}, "", 30.0);
                if (found.exitStatus == 0) game.window = found.standardOutput.substr(0, found.standardOutput.find('\n'));
                return !game.window.empty();
            },
            startSeconds));
        ASSERT_TRUE(waitFor([&] { return gameIsDrawn(); }, startSeconds)) << "the game's picture never showed";
        ASSERT_TRUE(xdo({"windowfocus", "--sync", game.window}));
    }

    void movePointer(int px, int py)
    {
        ASSERT_TRUE(xdo({"mousemove", "--window", game.window, std::to_string(px), std::to_string(py)}));
    }

    // Ten taps, each one more line in the log and no more; one held tap after them
    // is the eleventh line, so that a late double would show.
    void tapsAddLines(const TapCase& c)
    {
        const int before = linesInLog(c.logFile, c.logText);
        for (int tap = 1; tap <= tapsInARow; ++tap) {
            ASSERT_TRUE(xdo(c.tap));
            ASSERT_TRUE(waitFor([&] { return linesInLog(c.logFile, c.logText) >= before + tap; }, 30.0))
                << "tap " << tap << " of " << tapsInARow << " had no effect";
            EXPECT_EQ(linesInLog(c.logFile, c.logText), before + tap) << "tap " << tap;
        }
        ASSERT_TRUE(xdo(c.heldTap));
        ASSERT_TRUE(waitFor([&] { return linesInLog(c.logFile, c.logText) >= before + tapsInARow + 1; }, 30.0));
        EXPECT_EQ(linesInLog(c.logFile, c.logText), before + tapsInARow + 1);
    }

    // Ten taps, each writing the file again once the test has removed it.
    void tapsWriteTheFile(const TapCase& c)
    {
        const std::filesystem::path file = std::filesystem::path(game.directory) / c.logFile;
        for (int tap = 1; tap <= tapsInARow; ++tap) {
            std::filesystem::remove(file);
            ASSERT_TRUE(xdo(c.tap));
            ASSERT_TRUE(waitFor([&] { return std::filesystem::exists(file); }, 30.0))
                << "tap " << tap << " of " << tapsInARow << " had no effect";
        }
    }

    // Whether two steps of the cycle look the same: only the automatic time and the phase of the clock.
    static bool looksAlike(const TapCase& c, int state, int other, int automaticPhase)
    {
        if (state == other) return true;
        if (!c.cyclesTheTimeOfDay) return false;
        const auto phaseOf = [&](int s) { return s == 0 ? automaticPhase : s - 1; };
        return phaseOf(state) == phaseOf(other);
    }

    // Waits until the area shows the look of a step; true once it does.
    bool waitForLook(const TapCase& c, const WindowPicture& reference, double seconds)
    {
        const int tolerance = c.area.width * c.area.height / (c.look == Look::brightText ? 500 : 8);
        return waitFor([&] { return differingPixels(window(), reference, c.area, c.look) <= tolerance; }, seconds);
    }

    // Waits until the area has left the look of a step and settled on a new one; that picture.
    WindowPicture waitForNewLook(const TapCase& c, const WindowPicture& previous)
    {
        const int tolerance = c.area.width * c.area.height / (c.look == Look::brightText ? 500 : 8);
        WindowPicture now;
        const bool changed = waitFor(
            [&] {
                now = window();
                if (differingPixels(now, previous, c.area, c.look) <= tolerance) return false;
                return differingPixels(window(), now, c.area, c.look) <= tolerance;
            },
            30.0);
        return changed ? now : WindowPicture{};
    }

    // Learns each step's look with held taps, round the whole cycle; then ten
    // taps, each of which must bring the next step's look; then one held tap
    // more, so that a last tap that left a look alike to the one before is checked too.
    void tapsCycleThePicture(const TapCase& c)
    {
        const int automaticPhase = automaticPhaseNow();
        std::vector<WindowPicture> looks(static_cast<size_t>(c.states));
        looks[0] = window();
        for (int state = 1; state <= c.states; ++state) {
            ASSERT_TRUE(xdo(c.heldTap));
            const int step = state % c.states;
            if (looksAlike(c, state - 1, step, automaticPhase)) {
                if (step != 0) looks[step] = looks[state - 1];
                continue;
            }
            if (step == 0) {
                ASSERT_TRUE(waitForLook(c, looks[0], 30.0)) << "the held taps did not come round the cycle";
                continue;
            }
            looks[step] = waitForNewLook(c, looks[state - 1]);
            ASSERT_FALSE(looks[step].rgb.empty()) << "held tap " << state << " changed nothing";
        }
        int state = 0;
        for (int tap = 1; tap <= tapsInARow + c.states; ++tap) {
            const bool held = tap > tapsInARow;
            ASSERT_TRUE(xdo(held ? c.heldTap : c.tap));
            const int next = (state + 1) % c.states;
            const bool alike = looksAlike(c, state, next, automaticPhase);
            state = next;
            if (alike) continue;
            ASSERT_TRUE(waitForLook(c, looks[state], 30.0))
                << "tap " << tap << (held ? ", a held one after the quick ones," : "") << " did not bring step "
                << state << " of " << c.states;
            if (held) break;   // a held tap that showed its step: every tap before it counted
        }
    }

    void runCase(const TapCase& c, const std::vector<std::string>& command, double startSeconds)
    {
        ASSERT_NO_FATAL_FAILURE(launch(std::string("quick-taps-") + c.name, command, startSeconds));
        if (!c.prepare.empty()) {
            ASSERT_NO_FATAL_FAILURE(movePointer(1100, 300));
            ASSERT_TRUE(xdo(c.prepare));
        }
        ASSERT_NO_FATAL_FAILURE(movePointer(c.pointerX, c.pointerY));
        switch (c.effect) {
        case Effect::logLine: tapsAddLines(c); break;
        case Effect::fileWritten: tapsWriteTheFile(c); break;
        case Effect::pictureCycle: tapsCycleThePicture(c); break;
        }
        EXPECT_TRUE(stillRunning(game));
    }

    inline static VirtualDisplay display;
    inline static ::Display* x = nullptr;
    RunningGame game;
};

}   // namespace quick_taps
