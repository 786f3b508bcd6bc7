// The Esc menu, the F3 inspector and the saves they make, on the real binary
// under Xvfb, driven as a player would with xdotool's keys and clicks.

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

    // A choice in a toggle group, which answers the release over it: the button is
    // held until the toggle looks pressed, then released. A chosen toggle keeps
    // that look, and large text hides the tool button's, so the caller waits for
    // what the choice changes as the proof that a frame read the release.
    void chooseToggle(int x, int y)
    {
        const Rectangle around = {static_cast<float>(x - 20), static_cast<float>(y - 6), 40, 12};
        moveTo(x, y);
        xdo({"mousedown", "1"});
        const bool pressed = waitForPicture([&](const Image& now) {
            return countNear(now, around, guiButtonPressed, 12) >= 150;
        });
        xdo({"mouseup", "1"});
        ASSERT_TRUE(pressed) << "the toggle at " << x << ", " << y << " never looked pressed";
    }
};

// Canvas points inside the controls, at full size.
constexpr int saveGameX = 503, buttonRowY = 509;
constexpr int quitX = 776;
constexpr int rooftopX = 750, travelRowY = 359;
constexpr int kibbleRationsX = 785, editRowY = 288;
// The "Font Style:" label, drawn in the chosen font; and the hint bar under the
// top bar, whose text also takes the chosen size (the windows' own text is set
// back to its size each frame). The garden shows faintly through both, so only
// a text's strong change counts.
constexpr Rectangle fontStyleLabel = {452, 317, 90, 20};
constexpr Rectangle hintBar = {16, 44, 590, 24};
constexpr int textChange = 40;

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

// The text choices of the settings window: a toggle's choice shows at once in
// the texts, and choosing the group's first toggle again brings the first look back.
TEST_F(PlayerAtSettingsAndInspector, TextChoicesChangeTheTextsAndBack)
{
    struct ChoiceCase {
        const char* what;
        int chosenX;   // the toggle chosen
        int firstX;    // the group's first toggle, chosen at the start
        int y;
        Rectangle text;   // where the choice shows
    };
    const ChoiceCase cases[] = {
        {"Nunito (Cozy) then Inter (Crisp)", 739, 612, 328, fontStyleLabel},
        {"136% then 100%", 754, 590, 356, hintBar},
    };
    ASSERT_NO_FATAL_FAILURE(launch("windows-text-choices"));
    ASSERT_NO_FATAL_FAILURE(pressKey("Escape"));
    Image first = windowPicture();
    ASSERT_NE(first.data, nullptr);
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(chooseToggle(c.chosenX, c.y));
        EXPECT_TRUE(waitForPicture([&](const Image& now) {
            return strongDifferences(first, now, c.text, textChange) >= 30;
        })) << "the text never changed its look";
        ASSERT_NO_FATAL_FAILURE(chooseToggle(c.firstX, c.y));
        EXPECT_TRUE(waitForPicture([&](const Image& now) {
            return strongDifferences(first, now, c.text, textChange) == 0;
        })) << "the text never came back to its first look";
    }
    UnloadImage(first);
    ASSERT_NO_FATAL_FAILURE(quitAt(quitX, buttonRowY));
}
