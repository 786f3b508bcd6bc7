#pragma once
// Zero-hold taps and clicks on the real game, as a touchpad's tap-to-click or
// a quick finger sends them: the press and the release together, with no time
// between them, some with the pointer moved on at once. Each of ten in a row
// must take effect, which the test waits for: a log line counted, or the
// window's own pixels showing the next state of what the tap toggles or cycles.

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "game_driver.h"

namespace quick_taps {

inline constexpr int tapsInARow = 10;

// How two looks of an area are told apart.
enum class Look : uint8_t {
    colours,      // the pixels' colours: a window or a panel shown or not
    brightText,   // which pixels are near white: the light text on a dark bar
};

// What a tap does that the test can see.
enum class Effect : uint8_t {
    logLine,        // one more line of the game's log per tap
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
    const char* file;      // fileWritten: the game's file in its folder
    const char* logText;   // logLine: the line each tap adds
    int states;            // pictureCycle: how many looks the area cycles through
    Rectangle area;        // pictureCycle: where the looks differ
    Look look;
    bool cyclesTheTimeOfDay;   // the first step is the automatic time, which looks like one of the phases
    // Where the pointer goes at once after each tap, in the same poll, as a quick
    // tap-and-move does; it comes back before the next. -1: it stays.
    int awayX = -1, awayY = -1;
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
    {"SaveGameButton", heldKey("Escape"), 503, 509, clickTap, heldClick, Effect::logLine, "",
     "info: Game saved to tamsel-save.json\n", 0, {}, Look::colours, false},
    {"SaveGameButtonByXdotoolClick", heldKey("Escape"), 503, 509, {"click", "1"}, heldClick, Effect::logLine, "",
     "info: Game saved to tamsel-save.json\n", 0, {}, Look::colours, false},
    {"SaveGameButtonThenAway", heldKey("Escape"), 503, 509, clickTap, heldClick, Effect::logLine, "",
     "info: Game saved to tamsel-save.json\n", 0, {}, Look::colours, false, 1100, 300},
    // The location pill opens the travel menu and closes it again.
    {"TopBarLocationButton", {}, 100, 23, clickTap, heldClick, Effect::pictureCycle, "", "", 2, {30, 70, 280, 280},
     Look::colours, false},
    {"TopBarLocationButtonThenAway", {}, 100, 23, clickTap, heldClick, Effect::pictureCycle, "", "", 2,
     {30, 70, 280, 280}, Look::colours, false, 1100, 300},
    // The action bar's tool button opens the tools popup and closes it again.
    {"ActionBarToolButton", {}, 551, 682, clickTap, heldClick, Effect::pictureCycle, "", "", 2, {474, 489, 178, 160},
     Look::colours, false},
};

inline std::string caseName(const testing::TestParamInfo<TapCase>& info) { return info.param.name; }
inline void PrintTo(const TapCase& c, std::ostream* out) { *out << c.name; }

// Pixels of the area that are near white in one picture and not in the other:
// the light text changed, whatever the sky behind the bar did.
inline int brightTextDifferences(const Image& a, const Image& b, Rectangle area)
{
    const auto bright = [](Color p) { return p.r >= 200 && p.g >= 200 && p.b >= 200; };
    int count = 0;
    forEachPixel(a, area,
                 [&](int x, int y) { count += bright(GetImageColor(a, x, y)) != bright(GetImageColor(b, x, y)); });
    return count;
}

// The pixels of the case's area that tell two pictures apart; all of them when one is missing or of another size.
inline int lookDifferences(const TapCase& c, const Image& a, const Image& b)
{
    if (a.data == nullptr || b.data == nullptr || a.width != b.width || a.height != b.height)
        return static_cast<int>(c.area.width * c.area.height);
    return c.look == Look::brightText ? brightTextDifferences(a, b, c.area) : strongDifferences(a, b, c.area, 60);
}

// Whether two pictures show the same look of the case's area, allowing for a few stray pixels.
inline bool sameLook(const TapCase& c, const Image& a, const Image& b)
{
    const int tolerance = static_cast<int>(c.area.width * c.area.height) / (c.look == Look::brightText ? 500 : 8);
    return lookDifferences(c, a, b) <= tolerance;
}

// The day phase the game's automatic time follows: that of the hour of the clock (UTC).
inline int clockPhaseNow()
{
    const double hour = static_cast<double>(std::time(nullptr) % 86400) / 3600.0;
    if (hour >= 5.0 && hour < 8.0) return 0;    // dawn
    if (hour >= 8.0 && hour < 17.0) return 1;   // day
    if (hour >= 17.0 && hour < 20.0) return 2;  // dusk
    return 3;                                   // night
}

// The suite: the shared driver under a private Xvfb, the game started by a command of the platform's.
class QuickTaps : public PlayingTheGame, public testing::WithParamInterface<TapCase> {
protected:
    void TearDown() override
    {
        for (Image& look : looks) UnloadImage(look);
        looks.clear();
        PlayingTheGame::TearDown();
    }

    // Runs xdotool words on the suite's display; whether they were all sent.
    static bool sent(const std::vector<std::string>& words) { return xdo(words).exitStatus == 0; }

    // A tap of the case, with the moves onto its point and away after it when it has them, all in one go.
    std::vector<std::string> tapWords(const TapCase& c, const std::vector<std::string>& tap) const
    {
        if (c.awayX < 0) return tap;
        const auto moveWords = [&](int x, int y) {
            return std::vector<std::string>{"mousemove", "--window", game.window, std::to_string(x), std::to_string(y)};
        };
        std::vector<std::string> words = moveWords(c.pointerX, c.pointerY);
        words.insert(words.end(), tap.begin(), tap.end());
        const std::vector<std::string> away = moveWords(c.awayX, c.awayY);
        words.insert(words.end(), away.begin(), away.end());
        return words;
    }

    // How often the game's log holds the text.
    int linesInLog(const TapCase& c) const { return occurrences(gameOutput(game), c.logText); }

    // Ten taps, each one more line in the log and no more; one held tap after them
    // is the eleventh line, so that a late double would show.
    void tapsAddLines(const TapCase& c)
    {
        const int before = linesInLog(c);
        for (int tap = 1; tap <= tapsInARow; ++tap) {
            ASSERT_TRUE(sent(tapWords(c, c.tap)));
            ASSERT_TRUE(waitForLog(game, c.logText, before + tap))
                << "tap " << tap << " of " << tapsInARow << " had no effect";
            EXPECT_EQ(linesInLog(c), before + tap) << "tap " << tap;
        }
        ASSERT_TRUE(sent(tapWords(c, c.heldTap)));
        ASSERT_TRUE(waitForLog(game, c.logText, before + tapsInARow + 1));
        EXPECT_EQ(linesInLog(c), before + tapsInARow + 1);
    }

    // Ten taps, each writing the file again once the test has removed it.
    void tapsWriteTheFile(const TapCase& c)
    {
        const std::filesystem::path file = std::filesystem::path(game.directory) / c.file;
        for (int tap = 1; tap <= tapsInARow; ++tap) {
            std::filesystem::remove(file);
            ASSERT_TRUE(sent(tapWords(c, c.tap)));
            ASSERT_FALSE(waitForFile(file).empty()) << "tap " << tap << " of " << tapsInARow << " had no effect";
        }
    }

    // The phase a step of the time of day shows: the automatic one for the first step.
    int phaseOfStep(int step) const { return step == 0 ? automaticPhase : step - 1; }

    // Whether two steps of the cycle look the same, so that the step between them
    // cannot be seen: only the automatic time beside the phase it shows, which is
    // the one last seen or, once the clock has passed into the next, that one.
    bool looksAlike(const TapCase& c, int step, int other) const
    {
        if (step == other) return true;
        if (!c.cyclesTheTimeOfDay || (step != 0 && other != 0)) return false;
        const int phase = phaseOfStep(step == 0 ? other : step);
        return phase == automaticPhase || phase == clockPhaseNow();
    }

    // The phase whose learned look the picture shows; -1 for none.
    int phaseShownBy(const TapCase& c, const Image& picture) const
    {
        for (int phase = 0; phase + 1 < c.states; ++phase)
            if (sameLook(c, picture, looks[static_cast<size_t>(phase) + 1])) return phase;
        return -1;
    }

    // Waits until the area shows the look of a step. The automatic time may show
    // the phase the clock has passed into since it was seen; that phase is then
    // the automatic one.
    bool waitForStep(const TapCase& c, int step)
    {
        if (!c.cyclesTheTimeOfDay || step != 0)
            return waitForPicture([&](const Image& now) { return sameLook(c, now, looks[static_cast<size_t>(step)]); });
        return waitForPicture([&](const Image& now) {
            const int shown = phaseShownBy(c, now);
            if (shown < 0 || (shown != automaticPhase && shown != clockPhaseNow())) return false;
            automaticPhase = shown;
            return true;
        });
    }

    // Waits until the area has left the look of a step and settled on a new one; that picture.
    Image waitForNewLook(const TapCase& c, const Image& previous)
    {
        Image now = {};
        const bool changed = waitUntil([&] {
            UnloadImage(now);
            now = windowPicture();
            if (now.data == nullptr || sameLook(c, now, previous)) return false;
            Image again = windowPicture();
            const bool settled = sameLook(c, again, now);
            UnloadImage(again);
            return settled;
        });
        if (changed) return now;
        UnloadImage(now);
        return Image{};
    }

    // Learns each step's look with held taps, round the whole cycle, each new look
    // waited for; the last tap must bring the first look back.
    void learnTheLooks(const TapCase& c)
    {
        looks.assign(static_cast<size_t>(c.states), Image{});
        looks[0] = windowPicture();
        ASSERT_NE(looks[0].data, nullptr);
        for (int step = 1; step < c.states; ++step) {
            ASSERT_TRUE(sent(tapWords(c, c.heldTap)));
            looks[static_cast<size_t>(step)] = waitForNewLook(c, looks[static_cast<size_t>(step) - 1]);
            ASSERT_NE(looks[static_cast<size_t>(step)].data, nullptr) << "held tap " << step << " changed nothing";
        }
        ASSERT_TRUE(sent(tapWords(c, c.heldTap)));
        ASSERT_TRUE(waitForStep(c, 0)) << "the held taps did not come round the cycle";
    }

    // Learns the time of day's looks with held taps, each seen read by a frame
    // before the picture is taken, so that a tap that leaves the look as it was
    // (the automatic time beside the phase it shows) is known to have counted
    // too. The automatic time is learned last, as the phase it shows, which must
    // be the clock's from before that tap or after it.
    void learnTheTimesOfDay(const TapCase& c)
    {
        looks.assign(static_cast<size_t>(c.states), Image{});
        int clockBefore = -1;
        for (int tap = 1; tap <= c.states; ++tap) {
            clockBefore = clockPhaseNow();
            ASSERT_TRUE(sent(tapWords(c, c.heldTap)));
            ASSERT_TRUE(seeAFrame()) << "no frame read held tap " << tap;
            Image& look = looks[static_cast<size_t>(tap % c.states)];
            look = windowPicture();
            ASSERT_NE(look.data, nullptr);
        }
        for (int step = 2; step < c.states; ++step)
            ASSERT_FALSE(sameLook(c, looks[static_cast<size_t>(step)], looks[static_cast<size_t>(step) - 1]))
                << "held tap " << step << " changed nothing";
        automaticPhase = phaseShownBy(c, looks[0]);
        const int clockAfter = clockPhaseNow();
        ASSERT_TRUE(automaticPhase == clockBefore || automaticPhase == clockAfter)
            << "the automatic time shows phase " << automaticPhase << " (-1: none) where the clock's is "
            << clockAfter;
        moveTo(c.pointerX, c.pointerY);
    }

    // Ten taps, each of which must bring the next step's look; then held taps
    // until one shows its step, so that a last tap that left a look alike to
    // the one before is checked too.
    void tapsCycleThePicture(const TapCase& c)
    {
        if (c.cyclesTheTimeOfDay) {
            ASSERT_NO_FATAL_FAILURE(learnTheTimesOfDay(c));
        } else {
            ASSERT_NO_FATAL_FAILURE(learnTheLooks(c));
        }
        int step = 0;
        for (int tap = 1; tap <= tapsInARow + c.states; ++tap) {
            const bool held = tap > tapsInARow;
            ASSERT_TRUE(sent(tapWords(c, held ? c.heldTap : c.tap)));
            const int next = (step + 1) % c.states;
            const bool alike = looksAlike(c, step, next);
            step = next;
            if (alike) continue;
            ASSERT_TRUE(waitForStep(c, step))
                << "tap " << tap << (held ? ", a held one after the quick ones," : "") << " did not bring step "
                << step << " of " << c.states;
            if (held) break;   // a held tap that showed its step: every tap before it counted
        }
    }

    void runCase(const TapCase& c, const std::vector<std::string>& command)
    {
        ASSERT_NO_FATAL_FAILURE(launchCommand(makeScratchDirectory(std::string("quick-taps-") + c.name), command));
        Image first = windowPicture();
        const bool canvasSized = first.width == 1280 && first.height == 720;
        UnloadImage(first);
        ASSERT_TRUE(canvasSized) << "the window is not 1280 x 720, where the table's points lie";
        if (!c.prepare.empty()) {
            moveTo(1100, 300);
            ASSERT_TRUE(sent(c.prepare));
        }
        moveTo(c.pointerX, c.pointerY);
        switch (c.effect) {
        case Effect::logLine: tapsAddLines(c); break;
        case Effect::fileWritten: tapsWriteTheFile(c); break;
        case Effect::pictureCycle: tapsCycleThePicture(c); break;
        }
        EXPECT_TRUE(stillRunning(game));
    }

    std::vector<Image> looks;   // each step's look, as learned
    int automaticPhase = -1;    // the phase the automatic time was last seen to show
};

}   // namespace quick_taps
