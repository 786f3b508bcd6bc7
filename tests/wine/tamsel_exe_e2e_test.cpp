// The Windows build, tamsel.exe, as a Windows player meets it: run under wine
// on a private Xvfb, with the same command line, log lines, save file and
// pictures as the Linux build.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "background_game.h"
#include "game_driver.h"
#include "picture_checks.h"
#include "process_harness.h"
#include "raylib.h"
#include "waiting.h"
#include "wine_runner.h"

namespace fs = std::filesystem;

namespace {

const std::string banner = "Tamsel Native Engine v0.1.5-native\n";
const std::string startLine = "info: Initialized Tamsel v0.1.5-native window (1280x720 @ 60 FPS)\n";

// One line of the save file around a timestamp in whole seconds, as milliseconds.
::testing::AssertionResult isGardenSave(const std::string& text)
{
    const std::string head = R"({"version":1,"lastVisitTimestamp":)";
    const std::string tail =
        R"(,"locationId":"Public Garden","inventory":{"kibblePortions":3,"gourmetCans":0,"catnipTreats":0},"journal":null})";
    if (text.rfind(head, 0) != 0 || text.size() <= head.size() + tail.size() ||
        text.substr(text.size() - tail.size()) != tail)
        return ::testing::AssertionFailure() << "save text: " << text;
    const std::string stamp = text.substr(head.size(), text.size() - head.size() - tail.size());
    if (stamp.find_first_not_of("0123456789") != std::string::npos || stamp.size() < 4 ||
        stamp.substr(stamp.size() - 3) != "000")
        return ::testing::AssertionFailure() << "timestamp: " << stamp;
    // the Windows clock is the same clock: within a minute of the Linux one
    const long long seconds = std::stoll(stamp) / 1000;
    const long long now = std::chrono::duration_cast<std::chrono::seconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    if (seconds < now - 60 || seconds > now + 60) return ::testing::AssertionFailure() << "timestamp far from now: " << stamp;
    return ::testing::AssertionSuccess();
}

// What a planted link points at: a file the game must never write.
const std::string bait = "not the game's to write";

fs::path plantBait(const fs::path& path)
{
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    std::fputs(bait.c_str(), file);
    std::fclose(file);
    return path;
}

}  // namespace

class TamselExeUnderWine : public PlayingTheGame {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PlayingTheGame::SetUp());
        ASSERT_TRUE(fs::exists(windowsGameBinary())) << windowsGameBinary() << " is missing: make windows builds it";
        ASSERT_TRUE(wineReady()) << "wine could not make its prefix or start its server";
    }

    static std::vector<std::string> onDisplay(std::vector<std::string> environment = {})
    {
        environment.push_back("DISPLAY=" + display.name);
        return environment;
    }

    // Runs tamsel.exe to its end with its output on pipes; a failure of wine itself is told as
    // wine's, and its lines are not left in the game's standard error.
    static ProcessResult runExe(const std::vector<std::string>& words, const std::string& scratch,
                                const std::vector<std::string>& environment = {})
    {
        ProcessResult result =
            runProcess(windowsGameCommand(words), onDisplay(environment), makeScratchDirectory(scratch), 120.0);
        EXPECT_EQ(wineOwnLines(result.standardError), "") << "wine itself failed the run";
        result.standardError = withoutWineLines(result.standardError);
        return result;
    }

    // What wine itself said in the game's standard error, for a game started in the background.
    std::string wineSaid() const { return wineOwnLines(gameOutput(game)); }

    // Starts tamsel.exe in a visible window, after `prepare` has set up its folder.
    void launchExe(const std::string& scratch, const std::function<void(const fs::path&)>& prepare = {})
    {
        const fs::path directory = makeScratchDirectory(scratch);
        if (prepare) prepare(directory);
        ASSERT_NO_FATAL_FAILURE(launchCommand(directory.string(), windowsGameCommand({"--test-frames", "20000"})));
        ASSERT_TRUE(waitForLog(game, startLine)) << gameOutput(game);
        EXPECT_EQ(wineSaid(), "") << "wine itself spoke at the start";
    }

    // Esc opens the settings window, and its "Save Game" button saves.
    void saveFromTheSettings()
    {
        ASSERT_NO_FATAL_FAILURE(pressKey("Escape"));
        ASSERT_NO_FATAL_FAILURE(clickGuiButton(503, 509));
    }

    std::string savedText() const { return waitForFile(fs::path(game.directory) / "tamsel-save.json"); }

    // "Quit" in the settings window: the normal end, status 0.
    void quit()
    {
        ASSERT_NO_FATAL_FAILURE(clickGuiButton(776, 509));
        ASSERT_TRUE(waitForExit(game, generousSeconds)) << "still running after Quit";
        EXPECT_EQ(game.exitStatus, 0);
        EXPECT_NE(gameLogLines(gameOutput(game)).find("info: Tamsel engine shutdown cleanly after "),
                  std::string::npos);
        EXPECT_EQ(wineSaid(), "") << "wine itself spoke during the run";
    }
};

struct CommandLineCase {
    std::vector<std::string> words;
    int status;
    std::string standardError;
};

// The banner and the command-line errors: the same bytes and statuses as on
// Linux, and no window (raylib says nothing on standard output).
TEST_F(TamselExeUnderWine, BannerAndCommandLineErrors)
{
    const CommandLineCase cases[] = {
        {{"-v"}, 0, banner},
        {{"--headless", "--version"}, 0, banner},
        {{"--test-frames"}, 1, "error: MissingFrameCount\n"},
        {{"--test-frames", "abc"}, 1, "error: InvalidFrameCount\n"},
        {{"--test-frames", "4294967296"}, 1, "error: InvalidFrameCount\n"},
    };
    for (const CommandLineCase& c : cases) {
        std::string line;
        for (const std::string& word : c.words) line += "[" + word + "]";
        const ProcessResult result = runExe(c.words, "wine-command-line");
        EXPECT_EQ(result.exitStatus, c.status) << line;
        EXPECT_EQ(result.standardError, c.standardError) << line;
        EXPECT_EQ(result.standardOutput, "") << line;
        EXPECT_FALSE(result.timedOut) << line;
    }
}

// A frame limit ends the run with exactly the start-up, limit and shutdown
// lines, uncoloured on a pipe.
TEST_F(TamselExeUnderWine, FrameLimitEndsCleanly)
{
    const ProcessResult result = runExe({"--headless", "--test-frames", "5"}, "wine-frame-limit");
    EXPECT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_EQ(gameLogLines(result.standardError),
              startLine + "info: Reached target frame limit (5 frames). Exiting cleanly.\n" +
                  "info: Tamsel engine shutdown cleanly after 5 frames.\n")
        << result.standardError;
    EXPECT_EQ(result.standardError.find('\x1b'), std::string::npos);
    EXPECT_FALSE(result.timedOut);
}

// With wine's sound drivers switched off there is no audio device: the game
// runs silent to its normal end.
TEST_F(TamselExeUnderWine, NoAudioDeviceRunsSilent)
{
    const ProcessResult result = runExe({"--headless", "--test-frames", "30"}, "wine-no-audio",
                                        {"WINEDLLOVERRIDES=winealsa.drv,winepulse.drv,wineoss.drv="});
    EXPECT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_NE(result.standardOutput.find("WARNING: AUDIO: Failed to initialize playback device"), std::string::npos)
        << result.standardOutput;
    EXPECT_EQ(gameLogLines(result.standardError),
              startLine + "info: Reached target frame limit (30 frames). Exiting cleanly.\n" +
                  "info: Tamsel engine shutdown cleanly after 30 frames.\n");
}

// On a real console the level words are coloured, through the console's own
// handling of the escape codes.
TEST_F(TamselExeUnderWine, LevelWordsAreColouredOnAConsole)
{
    const TerminalRun run = runOnTerminal(windowsGameCommand({"--headless", "--test-frames", "2"}), onDisplay(),
                                          makeScratchDirectory("wine-console"), 120.0);
    EXPECT_EQ(wineOwnLines(run.output), "") << "wine itself failed the run";
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_FALSE(run.timedOut);
    EXPECT_NE(run.output.find("\x1b[1;32minfo\x1b[0m\x1b[2;1m: \x1b[0mInitialized Tamsel v0.1.5-native window "
                              "(1280x720 @ 60 FPS)"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("\x1b[1;32minfo\x1b[0m\x1b[2;1m: \x1b[0mTamsel engine shutdown cleanly after 2 frames."),
              std::string::npos)
        << run.output;
}

// Ctrl+C in the console ends the frame loop, and the normal shutdown runs.
TEST_F(TamselExeUnderWine, CtrlCInTheConsoleEndsWithTheNormalShutdown)
{
    const TerminalRun run = runOnTerminal(windowsGameCommand({"--headless", "--test-frames", "20000"}), onDisplay(),
                                          makeScratchDirectory("wine-ctrl-c"), 120.0, "Initialized Tamsel", "\x03");
    EXPECT_EQ(wineOwnLines(run.output), "") << "wine itself failed the run";
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_FALSE(run.timedOut);
    EXPECT_NE(run.output.find("\x1b[0mTamsel engine shutdown cleanly after "), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Reached target frame limit"), std::string::npos) << run.output;
}

// Esc and "Save Game" write the save file into the working directory.
TEST_F(TamselExeUnderWine, SaveGameWritesTheSaveFile)
{
    ASSERT_NO_FATAL_FAILURE(launchExe("wine-save"));
    ASSERT_NO_FATAL_FAILURE(saveFromTheSettings());
    EXPECT_TRUE(isGardenSave(savedText()));
    EXPECT_TRUE(waitForLog(game, "info: Game saved to tamsel-save.json\n"));
    ASSERT_NO_FATAL_FAILURE(quit());
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(game.directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"stderr.txt", "stdout.txt", "tamsel-save.json"}));
}

// A save that cannot be written is logged, and the game runs on.
TEST_F(TamselExeUnderWine, FailedSaveIsLoggedAndTheGameRunsOn)
{
    ASSERT_NO_FATAL_FAILURE(launchExe("wine-blocked-save", [](const fs::path& directory) {
        fs::create_directory(directory / "tamsel-save.json");
    }));
    ASSERT_NO_FATAL_FAILURE(saveFromTheSettings());
    EXPECT_TRUE(waitForLog(game, "error: Failed to write tamsel-save.json: Is a directory\n"));
    // frames go on after the failure
    EXPECT_TRUE(seeAFrame());
    EXPECT_TRUE(stillRunning(game));
    EXPECT_TRUE(fs::is_directory(fs::path(game.directory) / "tamsel-save.json"));
    EXPECT_EQ(gameOutput(game).find("Game saved"), std::string::npos);
    ASSERT_NO_FATAL_FAILURE(quit());
}

// Links planted at the names a writer might pick for its temporary file never
// carry the save elsewhere: what they point at keeps its bytes.
TEST_F(TamselExeUnderWine, PlantedLinksNeverRedirectTheSave)
{
    fs::path outside;
    ASSERT_NO_FATAL_FAILURE(launchExe("wine-planted", [&](const fs::path& directory) {
        outside = plantBait(directory / "elsewhere.txt");
        fs::create_symlink(outside, directory / "tamsel-save.json.tmp");
        // the first name tried by each process id wine hands out at first
        for (int process = 4; process <= 2048; process += 4)
            fs::create_symlink(outside, directory / ("tamsel-save.json." + std::to_string(process) + "-0.tmp"));
    }));
    ASSERT_NO_FATAL_FAILURE(saveFromTheSettings());
    EXPECT_TRUE(isGardenSave(savedText()));
    EXPECT_TRUE(waitForLog(game, "info: Game saved to tamsel-save.json\n"));
    EXPECT_EQ(fileText(outside.string()), bait);
    EXPECT_TRUE(fs::is_symlink(fs::path(game.directory) / "tamsel-save.json.tmp"));
    EXPECT_FALSE(fs::is_symlink(fs::path(game.directory) / "tamsel-save.json"));
    ASSERT_NO_FATAL_FAILURE(quit());
}

// C writes the window as a 1280 x 720 PNG, and in daylight the start picture
// is the garden's, as the Linux build draws it.
TEST_F(TamselExeUnderWine, SnapshotIsTheGardenAsOnLinux)
{
    ASSERT_NO_FATAL_FAILURE(launchExe("wine-snapshot"));
    // Daylight whatever the clock says: T twice goes dawn, then day.
    ASSERT_NO_FATAL_FAILURE(pressKey("t"));
    ASSERT_NO_FATAL_FAILURE(pressKey("t"));
    Image windows = takePhoto();
    ASSERT_NE(windows.data, nullptr) << "no tamsel-snapshot.png in the working directory";
    EXPECT_EQ(windows.width, 1280);
    EXPECT_EQ(windows.height, 720);
    // The garden's path in daylight, below the fountain's row.
    const Color path = GetImageColor(windows, 640, 640);
    EXPECT_NEAR(path.r, 213, 6);
    EXPECT_NEAR(path.g, 199, 6);
    EXPECT_NEAR(path.b, 179, 6);
    ExportImage(windows, (game.directory + "/windows.png").c_str());
    stopGame(game);

    // The Linux build, played the same way, draws the same scenery.
    ASSERT_NO_FATAL_FAILURE(launch("wine-snapshot-linux"));
    ASSERT_NO_FATAL_FAILURE(pressKey("t"));
    ASSERT_NO_FATAL_FAILURE(pressKey("t"));
    Image linux = takePhoto();
    ASSERT_NE(linux.data, nullptr);
    EXPECT_LT(sceneryDifferences(windows, linux, 60), sceneryPixels / 50);
    UnloadImage(windows);
    UnloadImage(linux);
}

// A link at the snapshot's name is replaced by the picture, never followed.
TEST_F(TamselExeUnderWine, ALinkAtTheSnapshotIsReplacedNotFollowed)
{
    fs::path outside;
    ASSERT_NO_FATAL_FAILURE(launchExe("wine-snapshot-link", [&](const fs::path& directory) {
        outside = plantBait(directory / "elsewhere.png");
        fs::create_symlink(outside, directory / "tamsel-snapshot.png");
    }));
    ASSERT_NO_FATAL_FAILURE(pressKey("c"));
    const fs::path snapshot = fs::path(game.directory) / "tamsel-snapshot.png";
    EXPECT_TRUE(waitUntil([&] { return fs::is_regular_file(fs::symlink_status(snapshot)); }));
    Image photo = LoadImage(snapshot.string().c_str());
    EXPECT_EQ(photo.width, 1280);
    EXPECT_EQ(photo.height, 720);
    UnloadImage(photo);
    EXPECT_EQ(fileText(outside.string()), bait);
    EXPECT_TRUE(stillRunning(game));
}

// A snapshot that cannot be written is logged, and the game runs on.
TEST_F(TamselExeUnderWine, ASnapshotThatCannotBeWrittenIsLogged)
{
    ASSERT_NO_FATAL_FAILURE(launchExe("wine-snapshot-blocked", [](const fs::path& directory) {
        fs::create_directory(directory / "tamsel-snapshot.png");
    }));
    ASSERT_NO_FATAL_FAILURE(pressKey("c"));
    EXPECT_TRUE(waitForLog(game, "error: Failed to write tamsel-snapshot.png: Is a directory\n"));
    // frames go on after the failure
    EXPECT_TRUE(seeAFrame());
    EXPECT_TRUE(stillRunning(game));
    EXPECT_TRUE(fs::is_directory(fs::path(game.directory) / "tamsel-snapshot.png"));
    EXPECT_EQ(fs::directory_iterator(fs::path(game.directory) / "tamsel-snapshot.png"), fs::directory_iterator());
}
