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
#include "game_driver.h"
#include "process_harness.h"
#include "waiting.h"

namespace fs = std::filesystem;

namespace {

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

class PlayerAtSettingsAndInspector : public PlayingTheGame {
protected:
    // Starts the game in a fresh directory that `prepare` has set up.
    void launch(const std::string& scratch)
    {
        const fs::path directory = makeScratchDirectory(scratch);
        prepare(directory);
        GameStartOptions options;
        options.frameLimit = 20000;
        ASSERT_NO_FATAL_FAILURE(launchIn(directory.string(), options));
    }

    virtual void prepare(const fs::path&) {}

    // "Quit" ends the run at once, with the shutdown line and status 0.
    void quitAt(int x, int y)
    {
        ASSERT_NO_FATAL_FAILURE(clickGuiButton(x, y));
        ASSERT_TRUE(waitForExit(game, generousSeconds)) << "still running after Quit\n" << gameOutput(game);
        EXPECT_EQ(game.exitStatus, 0);
        const std::string log = gameLogLines(gameOutput(game));
        EXPECT_NE(log.find("info: Tamsel engine shutdown cleanly after "), std::string::npos) << log;
        EXPECT_EQ(log.find("Reached target frame limit"), std::string::npos) << log;
    }

    std::string savedText() const { return waitForFile(fs::path(game.directory) / "tamsel-save.json"); }
};

// Canvas points inside the controls, at full size.
constexpr int saveGameX = 503, buttonRowY = 509;
constexpr int quitX = 776;
constexpr int rooftopX = 750, travelRowY = 359;
constexpr int kibbleRationsX = 785, editRowY = 288;

}  // namespace

TEST_F(PlayerAtSettingsAndInspector, SaveGameWritesTheGardenWithThreeRations)
{
    ASSERT_NO_FATAL_FAILURE(launch("windows-save-garden"));
    ASSERT_NO_FATAL_FAILURE(pressKey("Escape"));
    ASSERT_NO_FATAL_FAILURE(clickGuiButton(saveGameX, buttonRowY));
    EXPECT_TRUE(isSaveLine(savedText(), saveTail("Public Garden", 3)));
    EXPECT_TRUE(waitForLog(game, "info: Game saved to tamsel-save.json\n"));
    EXPECT_EQ(temporarySaveFiles(game.directory), "");
    ASSERT_NO_FATAL_FAILURE(quitAt(quitX, buttonRowY));
}

TEST_F(PlayerAtSettingsAndInspector, InspectorTravelAndRationsReachTheSave)
{
    ASSERT_NO_FATAL_FAILURE(launch("windows-inspector-rooftop"));
    ASSERT_NO_FATAL_FAILURE(pressKey("F3"));
    ASSERT_NO_FATAL_FAILURE(clickGuiButton(rooftopX, travelRowY));
    ASSERT_NO_FATAL_FAILURE(clickGuiButton(kibbleRationsX, editRowY));
    ASSERT_NO_FATAL_FAILURE(pressKey("Escape"));   // closes the inspector
    ASSERT_NO_FATAL_FAILURE(pressKey("Escape"));   // opens the settings window
    ASSERT_NO_FATAL_FAILURE(clickGuiButton(saveGameX, buttonRowY));
    EXPECT_TRUE(isSaveLine(savedText(), saveTail("The Rooftop Alley", 8)));
    ASSERT_NO_FATAL_FAILURE(quitAt(quitX, buttonRowY));
}

TEST_F(PlayerAtSettingsAndInspector, ButtonsAnswerWhereTheyAreDrawnInAHalfSizeWindow)
{
    ASSERT_NO_FATAL_FAILURE(launch("windows-half-size"));
    ASSERT_EQ(xdo({"windowsize", game.window, "640", "360"}).exitStatus, 0);
    EXPECT_TRUE(waitUntil([&] {
        return xdo({"getwindowgeometry", game.window}).standardOutput.find("640x360") != std::string::npos;
    }));
    // The canvas is shown at half size once a frame has drawn it so.
    windowScale = 0.5;
    ASSERT_TRUE(waitForPicture([&](const Image& now) { return now.width == 640 && showsTheActionBar(now); }));

    ASSERT_NO_FATAL_FAILURE(pressKey("Escape"));
    // Each button is where it is drawn.
    ASSERT_NO_FATAL_FAILURE(clickGuiButton(saveGameX / 2, buttonRowY / 2));
    EXPECT_TRUE(isSaveLine(savedText(), saveTail("Public Garden", 3)));
    ASSERT_NO_FATAL_FAILURE(quitAt(quitX / 2, buttonRowY / 2));
}

namespace {

// A save file that cannot be written: a directory stands in its place.
class PlayerWithBlockedSave : public PlayerAtSettingsAndInspector {
protected:
    void prepare(const fs::path& directory) override { fs::create_directory(directory / "tamsel-save.json"); }
};

}  // namespace

TEST_F(PlayerWithBlockedSave, FailedSaveIsLoggedAndTheGameRunsOn)
{
    ASSERT_NO_FATAL_FAILURE(launch("windows-blocked-save"));
    ASSERT_NO_FATAL_FAILURE(pressKey("Escape"));
    ASSERT_NO_FATAL_FAILURE(clickGuiButton(saveGameX, buttonRowY));
    EXPECT_TRUE(waitForLog(game, "error: Failed to write tamsel-save.json: Is a directory\n")) << gameOutput(game);
    // frames go on after the failure
    EXPECT_TRUE(seeAFrame());
    EXPECT_TRUE(stillRunning(game));
    EXPECT_TRUE(fs::is_directory(fs::path(game.directory) / "tamsel-save.json"));
    EXPECT_EQ(temporarySaveFiles(game.directory), "");
    EXPECT_EQ(gameLogLines(gameOutput(game)).find("Game saved"), std::string::npos);
    ASSERT_NO_FATAL_FAILURE(quitAt(quitX, buttonRowY));
}
