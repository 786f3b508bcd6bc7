#pragma once
// Playing the real binary as a player would: the game runs in the background
// under a private Xvfb, driven by xdotool with real pointer moves, presses and
// releases, and checked on the snapshots it writes itself.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "background_game.h"
#include "process_harness.h"
#include "raylib.h"

inline const char* const xdotoolBinary = "/usr/bin/xdotool";

// How long a key or button is held: the game sees a press only when it is still
// down at the start of a frame, so a busy machine's slow frames need a long hold.
inline constexpr double holdSeconds = 0.3;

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
    void TearDown() override { stopGame(game); }

    // Runs one xdotool command (or a chain of them) on the suite's display.
    static ProcessResult xdo(const std::vector<std::string>& words)
    {
        std::vector<std::string> arguments = {xdotoolBinary};
        arguments.insert(arguments.end(), words.begin(), words.end());
        return runProcess(arguments, {"DISPLAY=" + display.name}, "", 10.0);
    }

    // Starts the game, waits for its window and puts the pointer and the focus on it.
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
        for (int attempt = 0; attempt < 100 && game.window.empty(); ++attempt) {
            pause(0.2);
            const ProcessResult found = xdo({"search", "--name", "^Tamsel$"});
            if (found.exitStatus == 0) game.window = found.standardOutput.substr(0, found.standardOutput.find('\n'));
        }
        ASSERT_FALSE(game.window.empty()) << fileText(game.directory + "/stderr.txt");
        moveTo(640, 300);
        xdo({"windowfocus", "--sync", game.window});
        pause(1.0);   // let it settle into its frames
    }

    // Moves the pointer to a canvas point: the window is 1280 x 720, so canvas and window agree.
    void moveTo(int x, int y)
    {
        xdo({"mousemove", "--window", game.window, std::to_string(x), std::to_string(y)});
        pause(0.15);
    }

    // A press and a release as two events, as a hand makes them.
    void clickAt(int x, int y, double settle = 0.25)
    {
        moveTo(x, y);
        xdo({"mousedown", "1"});
        pause(holdSeconds);
        xdo({"mouseup", "1"});
        pause(settle);
    }

    void pressKey(const std::string& key)
    {
        xdo({"keydown", key});
        pause(holdSeconds);
        xdo({"keyup", key});
        pause(0.2);
    }

    std::string snapshotPath() const { return game.directory + "/tamsel-snapshot.png"; }

    // Waits for the snapshot the game writes and loads it; an empty image when none came.
    Image loadPhoto()
    {
        Image image = {};
        for (int attempt = 0; attempt < 50 && image.data == nullptr; ++attempt) {
            pause(0.1);
            if (std::filesystem::exists(snapshotPath())) image = LoadImage(snapshotPath().c_str());
        }
        if (image.data != nullptr) ImageFormat(&image, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
        return image;
    }

    // Presses C and loads the new snapshot.
    Image takePhoto()
    {
        std::filesystem::remove(snapshotPath());
        pressKey("c");
        return loadPhoto();
    }

    // A click and, right behind it in one go, a photo: the picture a moment after the click.
    Image clickThenPhoto(int x, int y)
    {
        std::filesystem::remove(snapshotPath());
        xdo({"mousemove", "--window", game.window, std::to_string(x), std::to_string(y), "sleep", "0.15",
             "mousedown", "1", "sleep", "0.3", "mouseup", "1", "keydown", "c", "sleep", "0.3", "keyup", "c"});
        return loadPhoto();
    }

    inline static VirtualDisplay display;
    RunningGame game;
};
