#pragma once
// Playing the real binary as a player would: the game runs in the background
// under a private Xvfb, driven by xdotool with real pointer moves, presses and
// releases, and checked on what its window shows, the snapshots and the files it
// writes and its log lines. The same driver plays the Linux build and tamsel.exe
// under wine.
//
// The game sees a key or button only when it is still down when a frame reads
// its input, so a press is held until the game has shown that it read a later
// event, and released only then; and the next press waits until a frame has seen
// the release. What the game shows is the proof: a button's pressed look, a
// menu that opened, a file, or the hover look of a bar button under a pointer
// moved there after the press.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "background_game.h"
#include "picture_checks.h"
#include "process_harness.h"
#include "raylib.h"
#include "waiting.h"
#include "window_picture.h"

inline const char* const xdotoolBinary = "/usr/bin/xdotool";

// A canvas point, for the pointer.
struct CanvasPoint {
    int x = -1;
    int y = -1;
    bool operator==(const CanvasPoint&) const = default;
};

// Where the driver shows itself that a frame has read its input: the tool
// button's right end, whose fill turns darker under the pointer and which
// nothing of the world is drawn over; and a place of the top bar with no look
// of its own where the pointer rests in between.
inline constexpr CanvasPoint fenceHover = {615, 682};
inline constexpr CanvasPoint pointerRest = {265, 23};
inline constexpr Rectangle fenceArea = {604, 674, 22, 18};
// The food button's right end: the same fill, never under the driver's pointer,
// and dimmed or flashed with the tool button by whatever lies over both.
inline constexpr Rectangle fenceReference = {785, 674, 22, 18};

// A stretch of the hint bar left of its text: dark, unless the photo flash whitens it.
inline constexpr Rectangle hintBarEdge = {17, 46, 5, 20};

// The vivid fill of a raygui button while it is held down.
inline constexpr Color guiButtonPressed = {16, 185, 129, 255};

// The scenery above and below the band where the cats walk with their names
// over them: nothing of the world moves there but a bird or two.
inline constexpr Rectangle sceneryAboveTheCats = {0, 70, 1280, 300};
inline constexpr Rectangle sceneryBelowTheCats = {0, 480, 1280, 170};
inline constexpr int sceneryPixels = 1280 * (300 + 170);

// Pixels of that scenery whose colour moved by more than `threshold` between two pictures.
inline int sceneryDifferences(const Image& a, const Image& b, int threshold)
{
    return strongDifferences(a, b, sceneryAboveTheCats, threshold) +
           strongDifferences(a, b, sceneryBelowTheCats, threshold);
}

// A suite that plays the game under its own Xvfb.
class PlayingTheGame : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        SetTraceLogLevel(LOG_WARNING);
        display = startVirtualDisplay();
    }
    static void TearDownTestSuite() { stopVirtualDisplay(display); }

    void SetUp() override
    {
        ASSERT_FALSE(display.name.empty()) << "Xvfb did not start";
        ASSERT_TRUE(std::filesystem::exists(xdotoolBinary)) << "xdotool is needed to play the game";
    }
    void TearDown() override
    {
        if (HasFailure() && game.pid > 0) std::cerr << gameOutput(game);
        stopGame(game);
    }

    // Runs one xdotool command (or a chain of them) on the suite's display.
    static ProcessResult xdo(const std::vector<std::string>& words)
    {
        std::vector<std::string> arguments = {xdotoolBinary};
        arguments.insert(arguments.end(), words.begin(), words.end());
        return runProcess(arguments, {"DISPLAY=" + display.name}, "", 30.0);
    }

    // Starts the game in a fresh folder, waits for its window and its first picture.
    void launch(const std::string& scratch, std::vector<std::string> environment = {})
    {
        launchIn(makeScratchDirectory(scratch), {}, std::move(environment));
    }

    // The same in a folder the test has prepared, started as the options ask.
    void launchIn(const std::string& directory, const GameStartOptions& options,
                  std::vector<std::string> environment = {})
    {
        launchCommand(directory, {gameBinary(), "--test-frames", std::to_string(options.frameLimit)},
                      std::move(environment), options);
    }

    // The same for any command line that runs the game, such as the Windows build under wine.
    void launchCommand(const std::string& directory, const std::vector<std::string>& command,
                       std::vector<std::string> environment = {}, const GameStartOptions& options = {})
    {
        environment.push_back("DISPLAY=" + display.name);
        game = startProgram(directory, command, environment, options);
        ASSERT_NO_FATAL_FAILURE(findTheWindow());
        ASSERT_TRUE(waitForLog(game, "info: Initialized Tamsel")) << gameOutput(game);
        ASSERT_NO_FATAL_FAILURE(meetTheGame());
    }

    // Waits for the started game's window; fails when the game ended without one.
    void findTheWindow()
    {
        pointer = {};
        ASSERT_TRUE(waitUntil([&] {
            const ProcessResult found = xdo({"search", "--onlyvisible", "--name", "^Tamsel$"});
            if (found.exitStatus == 0) game.window = found.standardOutput.substr(0, found.standardOutput.find('\n'));
            return !game.window.empty() || !stillRunning(game);
        }));
        ASSERT_FALSE(game.window.empty()) << "no window\n" << gameOutput(game);
    }

    // Gives the found window the focus and waits until it shows the game and answers the pointer.
    void meetTheGame()
    {
        // Without a window manager the keys go to the window with the focus.
        xdo({"windowfocus", "--sync", game.window});
        windowScale = 1.0;
        ASSERT_TRUE(waitForPicture([&](const Image& picture) { return showsTheActionBar(picture); }))
            << "the window never showed the game";
        ASSERT_TRUE(seeAFrame()) << "the game never answered the pointer";
    }

    // What the game's window shows now; an image without data when it cannot be read.
    Image windowPicture() const
    {
        const WindowPixels pixels = readWindowPixels(display.name, game.window);
        if (pixels.rgba.empty()) return Image{};
        Image image = GenImageColor(pixels.width, pixels.height, BLANK);
        std::memcpy(image.data, pixels.rgba.data(), pixels.rgba.size());
        return image;
    }

    // Waits until the window shows a picture for which `shows` holds.
    bool waitForPicture(const std::function<bool(const Image&)>& shows, double timeoutSeconds = generousSeconds) const
    {
        return waitUntil(
            [&] {
                Image picture = windowPicture();
                const bool seen = picture.data != nullptr && shows(picture);
                UnloadImage(picture);
                return seen;
            },
            timeoutSeconds);
    }

    // Waits until the area looks other than it did in `before`, `share` of its pixels changed.
    bool waitForChange(const Image& before, Rectangle area, double share = 0.8) const
    {
        const int wanted = static_cast<int>(area.width * area.height * share);
        return waitForPicture([&](const Image& now) { return differingPixels(before, now, area) >= wanted; });
    }

    // The tool button of the action bar is drawn, in any of its looks.
    bool showsTheActionBar(const Image& picture) const
    {
        const Rectangle area = scaled(fenceArea);
        return countNear(picture, area, {241, 245, 249, 255}, 40) > area.width * area.height / 2;
    }

    // A canvas rectangle in window pixels.
    Rectangle scaled(Rectangle area) const
    {
        const float s = static_cast<float>(windowScale);
        return {area.x * s, area.y * s, area.width * s, area.height * s};
    }

    // Proves that a frame has read every event sent so far: the pointer goes onto the
    // tool button and back to rest, and each time the button's look follows it.
    // False when the look never followed (the tool button hidden or active).
    bool seeAFrame()
    {
        if (pointer == fenceHover && !movedAndSeen(pointerRest)) return false;
        return movedAndSeen(fenceHover) && movedAndSeen(pointerRest);
    }

    // Mean of red, green and blue over a rectangle.
    static double brightness(const Image& picture, Rectangle area)
    {
        double sum = 0;
        int count = 0;
        forEachPixel(picture, area, [&](int x, int y) {
            const Color c = GetImageColor(picture, x, y);
            sum += c.r + c.g + c.b;
            ++count;
        });
        return count > 0 ? sum / count : 0;
    }

    // Whether the tool button shows its hover look: 1 hovered, 0 not, -1 unclear or
    // not to be told (the food button beside it, the reference, is lit by its popup).
    int toolButtonHovered(const Image& picture) const
    {
        const Rectangle reference = scaled(fenceReference);
        if (countNear(picture, reference, guiButtonPressed, 40) > reference.width * reference.height / 2) return -1;
        const double darker = brightness(picture, reference) - brightness(picture, scaled(fenceArea));
        if (darker > 2.5) return 1;
        return darker < 1.0 && darker > -1.0 ? 0 : -1;
    }

    // Moves the pointer and waits until the tool button's look has followed it: the
    // look itself when it can be told, else any change of the button.
    bool movedAndSeen(CanvasPoint to)
    {
        Image before = windowPicture();
        if (before.data == nullptr) return false;
        const bool told = toolButtonHovered(before) >= 0;
        moveTo(static_cast<int>(to.x * windowScale), static_cast<int>(to.y * windowScale));
        pointer = to;
        const int wanted = to == fenceHover ? 1 : 0;
        const bool seen = told ? waitForPicture([&](const Image& now) { return toolButtonHovered(now) == wanted; })
                               : waitForChange(before, scaled(fenceArea));
        UnloadImage(before);
        return seen;
    }

    // Moves the pointer to a point of the window, in window pixels.
    void moveTo(int x, int y)
    {
        xdo({"mousemove", "--window", game.window, std::to_string(x), std::to_string(y)});
        pointer = {};
    }

    // A key pressed and released, each seen by a frame before the driver goes on.
    // C's flash is let fade first, since its fading would look like a frame's answer.
    void pressKey(const std::string& key)
    {
        Image before = key == "c" ? windowPicture() : Image{};
        xdo({"keydown", key});
        const bool pressed = seeAFrame();
        xdo({"keyup", key});
        const bool released = key == "c" ? waitForFlashOver(before) : seeAFrame();
        UnloadImage(before);
        ASSERT_TRUE(pressed) << "no frame read the press of " << key;
        ASSERT_TRUE(released) << "no frame read the release of " << key;
    }

    // A click on a raygui button, which answers the release over it: the button is
    // held until it shows its pressed look, and released until the look is gone.
    void clickGuiButton(int x, int y)
    {
        const Rectangle around = {static_cast<float>(x - 30), static_cast<float>(y - 8), 60, 16};
        const int pressedPixels = 150;
        moveTo(x, y);
        xdo({"mousedown", "1"});
        ASSERT_TRUE(waitForPicture([&](const Image& now) {
            return countNear(now, around, guiButtonPressed, 12) >= pressedPixels;
        })) << "the button at " << x << ", " << y << " never looked pressed";
        xdo({"mouseup", "1"});
        // Quit ends the game in the frame that reads the release
        ASSERT_TRUE(waitUntil([&] {
            if (!stillRunning(game)) return true;
            Image now = windowPicture();
            const bool released = now.data != nullptr && countNear(now, around, guiButtonPressed, 12) < pressedPixels;
            UnloadImage(now);
            return released;
        })) << "the button at " << x << ", " << y << " never came up";
    }

    // Moves the pointer onto a pill of the top bar and waits for its hovered outline.
    bool moveOntoPill(int x, int y, Rectangle pill)
    {
        moveTo(x, y);
        return waitForPicture([&](const Image& now) { return countNear(now, pill, {148, 163, 184, 255}, 10) >= 20; });
    }

    // A click on the game's own overlay, which answers the press: the button is held
    // until `area` of the window changed, and the release is seen before going on.
    void clickUntilChanged(int x, int y, Rectangle area, double share = 0.3)
    {
        if (pointer.x != x || pointer.y != y) moveTo(x, y);
        pointer = {x, y};
        Image before = windowPicture();
        ASSERT_NE(before.data, nullptr);
        xdo({"mousedown", "1"});
        const bool changed = waitForChange(before, area, share);
        UnloadImage(before);
        xdo({"mouseup", "1"});
        ASSERT_TRUE(changed) << "the click at " << x << ", " << y << " changed nothing";
        ASSERT_TRUE(seeAFrame()) << "no frame read the release at " << x << ", " << y;
    }

    std::string snapshotPath() const { return game.directory + "/tamsel-snapshot.png"; }

    // Waits for the snapshot the game writes and loads it; an empty image when none came.
    Image loadPhoto()
    {
        Image image = {};
        if (!waitForFile(snapshotPath()).empty()) image = LoadImage(snapshotPath().c_str());
        if (image.data != nullptr) ImageFormat(&image, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
        return image;
    }

    // C held until the snapshot is there, then released once its flash is over;
    // the pointer rests away from every button, so no hover look is in the picture.
    Image takePhoto()
    {
        std::filesystem::remove(snapshotPath());
        if (pointer != pointerRest && !seeAFrame()) return Image{};
        Image before = windowPicture();
        xdo({"keydown", "c"});
        const bool written = waitUntil([&] { return std::filesystem::exists(snapshotPath()); });
        xdo({"keyup", "c"});
        if (written) waitForFlashOver(before);
        UnloadImage(before);
        return written ? loadPhoto() : Image{};
    }

    // Waits until the hint bar's edge is as dark as in `before`: the photo flash is over.
    bool waitForFlashOver(const Image& before)
    {
        if (before.data == nullptr) return false;
        const bool over = waitForPicture([&](const Image& now) {
            return strongDifferences(before, now, scaled(hintBarEdge), 2) == 0;
        });
        return over && seeAFrame();
    }

    // Keeps a picture of a failing run beside the game's files.
    void keep(const Image& image, const char* name) const
    {
        if (image.data != nullptr) ExportImage(image, (game.directory + "/" + name).c_str());
    }

    inline static VirtualDisplay display;
    RunningGame game;
    CanvasPoint pointer;       // in canvas pixels, as far as the driver put it
    double windowScale = 1.0;  // window pixels per canvas pixel, for a window made smaller
};
