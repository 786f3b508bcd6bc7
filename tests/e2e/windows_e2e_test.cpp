// The settings window, the developer inspector and the save file on the real
// binary under Xvfb, driven as a player would with xdotool's keys and clicks.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "background_game.h"
#include "process_harness.h"

namespace fs = std::filesystem;

namespace {

std::string standardError(const RunningGame& game)
{
    return fileText(game.directory + "/stderr.txt");
}

// Waits until the file exists and reads it; empty when it never appeared.
std::string waitForFile(const fs::path& path, double timeoutSeconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (fs::is_regular_file(path)) {
            pause(0.1);
            return fileText(path.string());
        }
        pause(0.05);
    }
    return "";
}

// Waits until the game's standard error holds the text.
bool waitForLog(const RunningGame& game, const std::string& text, double timeoutSeconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (standardError(game).find(text) != std::string::npos) return true;
        pause(0.05);
    }
    return false;
}

// The names of temporary save files left in the folder, one a line.
std::string temporarySaveFiles(const fs::path& directory)
{
    std::string names;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("tamsel-save.json.", 0) == 0) names += name + "\n";
    }
    return names;
}

const std::string saveHead = R"({"version":1,"lastVisitTimestamp":)";

// The save text after the timestamp, for a location and the start's gourmet and catnip.
std::string saveTail(const std::string& location, int kibble)
{
    return R"(,"locationId":")" + location + R"(","inventory":{"kibblePortions":)" + std::to_string(kibble) +
           R"(,"gourmetCans":0,"catnipTreats":0},"journal":null})";
}

// Whether a save text is the whole expected line around a timestamp in whole seconds.
::testing::AssertionResult isSaveLine(const std::string& text, const std::string& tail)
{
    if (text.rfind(saveHead, 0) != 0 || text.size() <= saveHead.size() + tail.size() ||
        text.substr(text.size() - tail.size()) != tail)
        return ::testing::AssertionFailure() << "save text: " << text;
    const std::string stamp = text.substr(saveHead.size(), text.size() - saveHead.size() - tail.size());
    if (stamp.find_first_not_of("0123456789") != std::string::npos || stamp.size() < 4 ||
        stamp.substr(stamp.size() - 3) != "000")
        return ::testing::AssertionFailure() << "timestamp: " << stamp;
    return ::testing::AssertionSuccess();
}

class PlayerAtTheWindows : public testing::Test {
protected:
    static void SetUpTestSuite() { display = startVirtualDisplay(); }
    static void TearDownTestSuite() { stopVirtualDisplay(display); }

    void SetUp() override { ASSERT_FALSE(display.name.empty()) << "Xvfb did not start"; }
    void TearDown() override
    {
        if (HasFailure() && game.pid > 0) std::cerr << standardError(game);
        stopGame(game);
    }

    // Starts the game in a fresh directory and waits for its window.
    void launch(const std::string& scratch)
    {
        const fs::path directory = makeScratchDirectory(scratch);
        prepare(directory);
        game = startGame(directory.string(), {"DISPLAY=" + display.name}, 20000);
        const ProcessResult search =
            xdotool({"search", "--sync", "--onlyvisible", "--name", "^Tamsel$"}, 30.0);
        ASSERT_EQ(search.exitStatus, 0) << search.standardError << standardError(game);
        window = search.standardOutput.substr(0, search.standardOutput.find('\n'));
        ASSERT_FALSE(window.empty());
        ASSERT_TRUE(waitForLog(game, "info: Initialized Tamsel", 20.0)) << standardError(game);
        // Without a window manager the keys go to the window under the pointer.
        moveTo(640, 360);
        pause(0.5);
    }

    virtual void prepare(const fs::path&) {}

    ProcessResult xdotool(const std::vector<std::string>& words, double timeoutSeconds = 10.0)
    {
        std::vector<std::string> arguments = {"xdotool"};
        arguments.insert(arguments.end(), words.begin(), words.end());
        return runProcess({"/bin/sh", "-c", commandLine(arguments)}, {"DISPLAY=" + display.name}, "", timeoutSeconds);
    }

    static std::string commandLine(const std::vector<std::string>& words)
    {
        std::string line = "exec";
        for (const std::string& word : words) line += " '" + word + "'";
        return line;
    }

    // The pointer to a point of the window, in window pixels.
    void moveTo(int x, int y)
    {
        xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y)});
        pause(0.15);
    }

    // A click held long enough for the game to see the button go down and come up.
    void clickAt(int x, int y)
    {
        moveTo(x, y);
        xdotool({"mousedown", "1"});
        pause(0.2);
        xdotool({"mouseup", "1"});
        pause(0.4);
    }

    void pressKey(const std::string& key)
    {
        xdotool({"keydown", key});
        pause(0.2);
        xdotool({"keyup", key});
        pause(0.4);
    }

    // "Quit" ends the run at once, with the shutdown line and status 0.
    void quitAt(int x, int y)
    {
        clickAt(x, y);
        ASSERT_TRUE(waitForExit(game, 20.0)) << "still running after Quit\n" << standardError(game);
        EXPECT_EQ(game.exitStatus, 0);
        const std::string log = gameLogLines(standardError(game));
        EXPECT_NE(log.find("info: Tamsel engine shutdown cleanly after "), std::string::npos) << log;
        EXPECT_EQ(log.find("Reached target frame limit"), std::string::npos) << log;
    }

    static VirtualDisplay display;
    RunningGame game;
    std::string window;
};

VirtualDisplay PlayerAtTheWindows::display;

// Canvas points inside the controls, at full size.
constexpr int saveGameX = 503, buttonRowY = 509;
constexpr int quitX = 776;
constexpr int rooftopX = 750, travelRowY = 359;
constexpr int kibbleRationsX = 785, editRowY = 288;

}  // namespace

TEST_F(PlayerAtTheWindows, SaveGameWritesTheGardenWithThreeRations)
{
    launch("windows-save-garden");
    pressKey("Escape");
    clickAt(saveGameX, buttonRowY);
    const std::string text = waitForFile(fs::path(game.directory) / "tamsel-save.json", 10.0);
    EXPECT_TRUE(isSaveLine(text, saveTail("Public Garden", 3)));
    EXPECT_TRUE(waitForLog(game, "info: Game saved to tamsel-save.json\n", 5.0)) << standardError(game);
    EXPECT_EQ(temporarySaveFiles(game.directory), "");
    quitAt(quitX, buttonRowY);
}

TEST_F(PlayerAtTheWindows, InspectorTravelAndRationsReachTheSave)
{
    launch("windows-inspector-rooftop");
    pressKey("F3");
    clickAt(rooftopX, travelRowY);
    clickAt(kibbleRationsX, editRowY);
    pressKey("Escape");   // closes the inspector
    pressKey("Escape");   // opens the settings window
    clickAt(saveGameX, buttonRowY);
    const std::string text = waitForFile(fs::path(game.directory) / "tamsel-save.json", 10.0);
    EXPECT_TRUE(isSaveLine(text, saveTail("The Rooftop Alley", 8)));
    quitAt(quitX, buttonRowY);
}

TEST_F(PlayerAtTheWindows, ButtonsAnswerWhereTheyAreDrawnInAHalfSizeWindow)
{
    launch("windows-half-size");
    ASSERT_EQ(xdotool({"windowsize", window, "640", "360"}).exitStatus, 0);
    pause(0.8);
    const ProcessResult geometry = xdotool({"getwindowgeometry", window});
    ASSERT_NE(geometry.standardOutput.find("640x360"), std::string::npos) << geometry.standardOutput;

    pressKey("Escape");
    // The canvas is shown at half size: each button is where it is drawn.
    clickAt(saveGameX / 2, buttonRowY / 2);
    const std::string text = waitForFile(fs::path(game.directory) / "tamsel-save.json", 10.0);
    EXPECT_TRUE(isSaveLine(text, saveTail("Public Garden", 3)));
    quitAt(quitX / 2, buttonRowY / 2);
}

namespace {

// A save file that cannot be written: a directory stands in its place.
class PlayerWithBlockedSave : public PlayerAtTheWindows {
protected:
    void prepare(const fs::path& directory) override { fs::create_directory(directory / "tamsel-save.json"); }
};

}  // namespace

TEST_F(PlayerWithBlockedSave, FailedSaveIsLoggedAndTheGameRunsOn)
{
    launch("windows-blocked-save");
    pressKey("Escape");
    clickAt(saveGameX, buttonRowY);
    EXPECT_TRUE(waitForLog(game, "error: Failed to write tamsel-save.json: Is a directory\n", 10.0))
        << standardError(game);
    pause(1.0);
    EXPECT_TRUE(stillRunning(game));
    EXPECT_TRUE(fs::is_directory(fs::path(game.directory) / "tamsel-save.json"));
    EXPECT_EQ(temporarySaveFiles(game.directory), "");
    EXPECT_EQ(gameLogLines(standardError(game)).find("Game saved"), std::string::npos);
    quitAt(quitX, buttonRowY);
}
