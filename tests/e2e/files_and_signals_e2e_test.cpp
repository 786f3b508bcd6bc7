// The save and the snapshot on the real binary, as a player and an attacker
// would meet them: names planted in the folder, a private save, a read-only
// folder, a full disk and a snapshot that cannot be written; and the system's
// stop signals, which end the run with the normal shutdown.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game_driver.h"
#include "picture_checks.h"
#include "raylib.h"
#include "scratch_files.h"
#include "waiting.h"

namespace fs = std::filesystem;

namespace {

// Canvas points of the settings window's buttons, at full size.
constexpr int saveGameX = 503, buttonRowY = 509;

// The photo counts and the other statistics, in the open journal.
constexpr Rectangle journalStatsBar = {164, 104, 952, 30};

// A file size limit well above the save and the logs, well below a snapshot.
constexpr long long smallDiskBytes = 32 * 1024;

class FilesAndSignalsOnTheBinary : public PlayingTheGame {
protected:
    void TearDown() override
    {
        if (HasFailure() && game.pid > 0) std::cerr << gameLog();
        PlayingTheGame::TearDown();
    }

    std::string gameLog() const { return gameOutput(game); }
    std::string raylibLog() const { return gameOutput(game, GameStream::raylibLines); }
    fs::path inFolder(const std::string& name) const { return fs::path(game.directory) / name; }

    // Waits until the game's standard error or output holds the text `count` times.
    bool waitForLine(const std::string& text, int count = 1, bool onStandardOutput = false) const
    {
        return waitForLog(game, text, count, onStandardOutput ? GameStream::raylibLines : GameStream::ownLines);
    }

    // Opens the settings window and presses "Save Game"; the window stays open.
    void saveThroughTheSettings()
    {
        if (!settingsOpen) {
            ASSERT_NO_FATAL_FAILURE(pressKey("Escape"));
        }
        settingsOpen = true;
        ASSERT_NO_FATAL_FAILURE(clickGuiButton(saveGameX, buttonRowY));
    }

    // Ends the run as the system does: SIGTERM, then the normal shutdown.
    void endWithSigterm()
    {
        ASSERT_TRUE(stillRunning(game)) << gameLog();
        kill(game.pid, SIGTERM);
        ASSERT_TRUE(waitForExit(game, generousSeconds)) << "still running after SIGTERM";
        EXPECT_EQ(game.exitStatus, 0);
        EXPECT_NE(gameLogLines(gameLog()).find("info: Tamsel engine shutdown cleanly after "), std::string::npos);
    }

    bool settingsOpen = false;
};

// The names that the writer left in a folder beside the file itself.
std::string temporaryFilesIn(const fs::path& directory, const std::string& target)
{
    std::string names;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(target + ".", 0) == 0 && name != target + ".tmp") names += name + "\n";
    }
    return names;
}

mode_t permissionsOf(const fs::path& path)
{
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return 0;
    return status.st_mode & 0777;
}

// A small real PNG, as a previous snapshot would be.
void writeSmallPng(const fs::path& path)
{
    Image image = GenImageColor(8, 8, {200, 120, 40, 255});
    ExportImage(image, path.c_str());
    UnloadImage(image);
}

// What an attacker plants at the save's names before the player saves.
enum class Planting { linkAtOldTemporaryName, linkAtTarget, directoryAtOldTemporaryName };

struct PlantingCase {
    Planting planting;
    const char* what;
};

const PlantingCase plantings[] = {
    {Planting::linkAtOldTemporaryName, "a link at tamsel-save.json.tmp"},
    {Planting::linkAtTarget, "a link at tamsel-save.json"},
    {Planting::directoryAtOldTemporaryName, "a directory at tamsel-save.json.tmp"},
};

// The save's text after its timestamp at the start of a run.
const std::string gardenSaveTail =
    R"(,"locationId":"Public Garden","inventory":{"kibblePortions":3,"gourmetCans":0,"catnipTreats":0},"journal":null})";

bool isGardenSave(const std::string& text)
{
    return text.rfind(R"({"version":1,"lastVisitTimestamp":)", 0) == 0 && text.size() > gardenSaveTail.size() &&
           text.substr(text.size() - gardenSaveTail.size()) == gardenSaveTail;
}

}  // namespace

TEST_F(FilesAndSignalsOnTheBinary, NamesPlantedBesideTheSaveRedirectNothing)
{
    const std::string directory = makeScratchDirectory("files-planted-save");
    const fs::path elsewhere = makeScratchDirectory("files-planted-save-victim");
    const fs::path victim = elsewhere / "victim.txt";
    writeFile(victim, "not the game's");
    ASSERT_NO_FATAL_FAILURE(launchIn(directory, {}));

    int saves = 0;
    for (const PlantingCase& c : plantings) {
        fs::remove_all(inFolder("tamsel-save.json.tmp"));
        if (c.planting == Planting::linkAtTarget) {
            fs::remove(inFolder("tamsel-save.json"));
            fs::create_symlink(victim, inFolder("tamsel-save.json"));
        } else if (c.planting == Planting::linkAtOldTemporaryName) {
            fs::create_symlink(victim, inFolder("tamsel-save.json.tmp"));
        } else {
            fs::create_directory(inFolder("tamsel-save.json.tmp"));
        }
        ASSERT_NO_FATAL_FAILURE(saveThroughTheSettings()) << c.what;
        ASSERT_TRUE(waitForLine("info: Game saved to tamsel-save.json\n", ++saves)) << c.what;
        EXPECT_TRUE(fileText(victim) == "not the game's") << "the link's target was written: " << c.what;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(inFolder("tamsel-save.json")))) << c.what;
        EXPECT_TRUE(isGardenSave(fileText(inFolder("tamsel-save.json")))) << c.what;
        EXPECT_EQ(temporaryFilesIn(directory, "tamsel-save.json"), "") << c.what;
    }
    EXPECT_TRUE(waitForLine("INFO: FILEIO: [tamsel-save.json] Text file saved successfully\n", saves, true));
    endWithSigterm();
}

TEST_F(FilesAndSignalsOnTheBinary, APrivateSaveStaysPrivate)
{
    const std::string directory = makeScratchDirectory("files-private-save");
    writeFile(fs::path(directory) / "tamsel-save.json", "an older save");
    fs::permissions(fs::path(directory) / "tamsel-save.json", static_cast<fs::perms>(0600));
    ASSERT_NO_FATAL_FAILURE(launchIn(directory, {}));
    ASSERT_NO_FATAL_FAILURE(saveThroughTheSettings());
    ASSERT_TRUE(waitForLine("info: Game saved to tamsel-save.json\n"));
    EXPECT_TRUE(isGardenSave(fileText(inFolder("tamsel-save.json"))));
    EXPECT_EQ(permissionsOf(inFolder("tamsel-save.json")), 0600u);
    endWithSigterm();
}

TEST_F(FilesAndSignalsOnTheBinary, AReadOnlyFolderWithAWritableSaveIsSavedInPlace)
{
    // A shared save: the folder is closed to the player, the file is not.
    const fs::path directory = makeScratchDirectory("files-read-only-folder");
    writeFile(directory / "tamsel-save.json", "an older save");
    writeFile(directory / "stdout.txt", "");
    writeFile(directory / "stderr.txt", "");
    if (geteuid() == 0) {
        ASSERT_EQ(chown((directory / "tamsel-save.json").c_str(), 65534, 65534), 0);
    }
    fs::permissions(directory, static_cast<fs::perms>(0555));
    GameStartOptions ordinaryUser;
    ordinaryUser.asOrdinaryUser = true;
    ASSERT_NO_FATAL_FAILURE(launchIn(directory.string(), ordinaryUser));

    ASSERT_NO_FATAL_FAILURE(saveThroughTheSettings());
    EXPECT_TRUE(waitForLine("info: Game saved to tamsel-save.json\n"));
    EXPECT_TRUE(isGardenSave(fileText(inFolder("tamsel-save.json"))));
    EXPECT_EQ(temporaryFilesIn(directory, "tamsel-save.json"), "");
    EXPECT_EQ(gameLogLines(gameLog()).find("error:"), std::string::npos);
    endWithSigterm();
    fs::permissions(directory, fs::perms::owner_all, fs::perm_options::add);
}

TEST_F(FilesAndSignalsOnTheBinary, AFullDiskKeepsThePreviousSnapshotAndTheGameRunsOn)
{
    const fs::path directory = makeScratchDirectory("files-full-disk");
    writeSmallPng(directory / "tamsel-snapshot.png");
    const std::string previous = fileText((directory / "tamsel-snapshot.png").string());
    ASSERT_FALSE(previous.empty());
    GameStartOptions smallDisk;
    smallDisk.fileSizeLimit = smallDiskBytes;
    ASSERT_NO_FATAL_FAILURE(launchIn(directory.string(), smallDisk));

    ASSERT_NO_FATAL_FAILURE(pressKey("c"));
    EXPECT_TRUE(waitForLine("error: Failed to write tamsel-snapshot.png: File too large\n"));
    EXPECT_TRUE(fileText(inFolder("tamsel-snapshot.png")) == previous) << "the previous snapshot changed";
    EXPECT_EQ(temporaryFilesIn(directory, "tamsel-snapshot.png"), "");
    EXPECT_EQ(raylibLog().find("Screenshot taken successfully"), std::string::npos);
    // The small save still fits: the game ran on.
    ASSERT_NO_FATAL_FAILURE(saveThroughTheSettings());
    EXPECT_TRUE(waitForLine("info: Game saved to tamsel-save.json\n"));
    endWithSigterm();
}

TEST_F(FilesAndSignalsOnTheBinary, ALinkAtTheSnapshotIsReplacedNotFollowed)
{
    const std::string directory = makeScratchDirectory("files-linked-snapshot");
    const fs::path elsewhere = makeScratchDirectory("files-linked-snapshot-victim");
    writeFile(elsewhere / "victim.txt", "not the game's");
    fs::create_symlink(elsewhere / "victim.txt", fs::path(directory) / "tamsel-snapshot.png");
    ASSERT_NO_FATAL_FAILURE(launchIn(directory, {}));

    ASSERT_NO_FATAL_FAILURE(pressKey("c"));
    ASSERT_TRUE(waitForLine("] Screenshot taken successfully\n", 1, true)) << raylibLog();
    EXPECT_TRUE(fileText(elsewhere / "victim.txt") == "not the game's") << "the link's target was written";
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(inFolder("tamsel-snapshot.png"))));
    Image photo = LoadImage(snapshotPath().c_str());
    EXPECT_EQ(photo.width, 1280);
    EXPECT_EQ(photo.height, 720);
    UnloadImage(photo);
    endWithSigterm();
}

TEST_F(FilesAndSignalsOnTheBinary, APhotoThatCannotBeWrittenIsNotCounted)
{
    // The journal shows the photo count of the frame before each photo. A first
    // photo of a fresh run shows no photo taken; so must the first written photo
    // of a run whose earlier photo could not be written.
    ASSERT_NO_FATAL_FAILURE(launch("files-counted-photo-reference"));
    ASSERT_NO_FATAL_FAILURE(pressKey("j"));
    Image reference = takePhoto();
    ASSERT_NE(reference.data, nullptr);
    endWithSigterm();

    const std::string directory = makeScratchDirectory("files-uncounted-photo");
    fs::create_directory(fs::path(directory) / "tamsel-snapshot.png");
    ASSERT_NO_FATAL_FAILURE(launchIn(directory, {}));
    ASSERT_NO_FATAL_FAILURE(pressKey("j"));
    ASSERT_NO_FATAL_FAILURE(pressKey("c"));
    EXPECT_TRUE(waitForLine("error: Failed to write tamsel-snapshot.png: Is a directory\n"));
    EXPECT_TRUE(stillRunning(game));
    EXPECT_TRUE(fs::is_directory(inFolder("tamsel-snapshot.png")));
    EXPECT_EQ(raylibLog().find("Screenshot taken successfully"), std::string::npos);
    fs::remove(inFolder("tamsel-snapshot.png"));
    Image afterFailure = takePhoto();
    ASSERT_NE(afterFailure.data, nullptr);

    EXPECT_EQ(differingPixels(reference, afterFailure, journalStatsBar), 0) << "the failed photo was counted";
    if (HasFailure()) {
        ExportImage(reference, (directory + "/reference.png").c_str());
        ExportImage(afterFailure, (directory + "/after-failure.png").c_str());
    }
    UnloadImage(reference);
    UnloadImage(afterFailure);
    endWithSigterm();
}

namespace {

struct StopSignalCase {
    int signalNumber;
    const char* name;
};

// Names the case in the test's listing, instead of its bytes.
void PrintTo(const StopSignalCase& signalCase, std::ostream* out)
{
    *out << signalCase.name;
}

class StopSignalOnTheBinary : public FilesAndSignalsOnTheBinary,
                              public testing::WithParamInterface<StopSignalCase> {};

}  // namespace

TEST_P(StopSignalOnTheBinary, EndsTheRunWithTheNormalShutdown)
{
    ASSERT_NO_FATAL_FAILURE(launch(std::string("files-stop-") + GetParam().name));
    ASSERT_NO_FATAL_FAILURE(pressKey("w"));   // in play
    kill(game.pid, GetParam().signalNumber);
    ASSERT_TRUE(waitForExit(game, generousSeconds)) << "still running after the signal";
    EXPECT_EQ(game.exitStatus, 0);
    const std::string log = gameLogLines(gameLog());
    EXPECT_NE(log.find("info: Tamsel engine shutdown cleanly after "), std::string::npos) << log;
    EXPECT_EQ(log.find("Reached target frame limit"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Cases, StopSignalOnTheBinary,
                         testing::Values(StopSignalCase{SIGTERM, "Sigterm"}, StopSignalCase{SIGINT, "Sigint"},
                                         StopSignalCase{SIGHUP, "Sighup"}),
                         [](const testing::TestParamInfo<StopSignalCase>& param) { return param.param.name; });
