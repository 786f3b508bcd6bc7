// The save and the snapshot on the real binary, as a player and an attacker
// would meet them: names planted in the folder, a private save, a save with an
// access control list, a colleague's save in a shared group folder, a
// read-only folder, a full disk, a snapshot that cannot be written and a
// working directory whose name would break the log's lines; and the system's
// stop signals, which end the run with the normal shutdown.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game_driver.h"
#include "picture_checks.h"
#include "process_harness.h"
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

// A file's access control list as getfacl writes it, without the header that names the file.
std::string accessListOf(const fs::path& path)
{
    return runProcess({"/usr/bin/getfacl", "--omit-header", path.string()}, {}, "", 30.0).standardOutput;
}

}  // namespace

TEST_F(FilesAndSignalsOnTheBinary, ASaveKeepsItsAccessList)
{
    // One more user may write the save and the group only read it; saved
    // without its list, the file's group would take the list's mask, and the write with it.
    const fs::path directory = makeScratchDirectory("files-access-list");
    const fs::path save = directory / "tamsel-save.json";
    writeFile(save, "an older save");
    fs::permissions(save, static_cast<fs::perms>(0640));
    if (!fs::exists("/usr/bin/setfacl")) GTEST_SKIP() << "no setfacl here (the acl package)";
    const ProcessResult set = runProcess({"/usr/bin/setfacl", "-m", "u:4242:rw-", save.string()}, {}, "", 30.0);
    if (set.exitStatus != 0) GTEST_SKIP() << "no access control lists on this file system: " << set.standardError;
    const std::string before = accessListOf(save);
    const mode_t mode = permissionsOf(save);
    ASSERT_NE(before.find("user:4242:rw-"), std::string::npos) << before;
    ASSERT_NO_FATAL_FAILURE(launchIn(directory.string(), {}));
    ASSERT_NO_FATAL_FAILURE(saveThroughTheSettings());
    ASSERT_TRUE(waitForLine("info: Game saved to tamsel-save.json\n"));
    EXPECT_TRUE(isGardenSave(fileText(save)));
    EXPECT_EQ(accessListOf(save), before);
    EXPECT_EQ(permissionsOf(save), mode);
    EXPECT_EQ(temporaryFilesIn(directory, "tamsel-save.json"), "");
    endWithSigterm();
}

TEST_F(FilesAndSignalsOnTheBinary, ASaveOverAColleaguesInASharedGroupFolderKeepsItsGroup)
{
    // A folder open to its group, without the set-group bit; the player, one of
    // the group, saves over a colleague's save. The owner cannot be given
    // away, the group can: the save stays the group's.
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to play two users of one group";
    constexpr uid_t player = 4242, colleague = 4244;
    constexpr gid_t shared = 4243;
    const fs::path directory = makeScratchDirectory("files-shared-group");
    const fs::path save = directory / "tamsel-save.json";
    writeFile(save, "the colleague's save");
    fs::permissions(save, static_cast<fs::perms>(0664));
    ASSERT_EQ(chown(save.c_str(), colleague, shared), 0);
    ASSERT_EQ(chown(directory.c_str(), 0, shared), 0);
    fs::permissions(directory, static_cast<fs::perms>(0775));
    GameStartOptions asPlayer;
    asPlayer.asOrdinaryUser = true;
    asPlayer.ordinaryUser = player;
    asPlayer.sharedGroup = shared;
    ASSERT_NO_FATAL_FAILURE(launchIn(directory.string(), asPlayer));
    ASSERT_NO_FATAL_FAILURE(saveThroughTheSettings());
    ASSERT_TRUE(waitForLine("info: Game saved to tamsel-save.json\n"));
    EXPECT_TRUE(isGardenSave(fileText(save)));
    struct stat after {};
    ASSERT_EQ(lstat(save.c_str(), &after), 0);
    EXPECT_EQ(after.st_gid, shared);
    EXPECT_EQ(after.st_uid, player);
    EXPECT_EQ(after.st_mode & 0777, 0664u);
    EXPECT_EQ(temporaryFilesIn(directory, "tamsel-save.json"), "");
    endWithSigterm();
}

namespace {

// Where a byte of a log would break its line or be misread: anything but
// printable ASCII and the line ends, since none of the game's or raylib's
// lines carries other text once escaped. "" when there is none.
std::string troubleIn(const std::string& log)
{
    for (size_t i = 0; i < log.size(); i++) {
        const unsigned char byte = static_cast<unsigned char>(log[i]);
        if (byte != '\n' && (byte < 0x20 || byte >= 0x7f))
            return "byte " + std::to_string(byte) + " at " + std::to_string(i) + " in: " + log;
    }
    return "";
}

}  // namespace

TEST_F(FilesAndSignalsOnTheBinary, AWorkingDirectoryOfEveryTroublesomeByteIsEscapedOnOneLine)
{
    // C0 controls, DEL, raw C1 bytes, C1 controls in UTF-8 (NEL, CSI, OSC), the
    // line and paragraph separators, invalid UTF-8, a backslash that reads as
    // an escape, and a newline, each with a forged line after it.
    const std::string name = std::string("a\x01") + "b\x1b[31m" + "c\x7f" + "d\x85" + "e\x9b" + "f\xc2\x85" +
                             "INFO: FAKE g\xc2\x9b" + "h\xc2\x9d" + "i\xe2\x80\xa8" + "INFO: FAKE j\xe2\x80\xa9" +
                             "k\xff" + "l\\nm\nINFO: FAKE n";
    const std::string escaped = "a\\x01b\\x1b[31mc\\x7fd\\x85e\\x9bf\\u0085INFO: FAKE g\\u009bh\\u009di\\u2028"
                                "INFO: FAKE j\\u2029k\\xffl\\\\nm\\nINFO: FAKE n";
    const std::string parent = makeScratchDirectory("files-troublesome-folder");
    const fs::path directory = fs::path(parent) / name;
    ASSERT_TRUE(fs::create_directory(directory));
    ASSERT_NO_FATAL_FAILURE(launchIn(directory.string(), {}));
    ASSERT_NO_FATAL_FAILURE(pressKey("c"));
    ASSERT_TRUE(waitForLine("] Screenshot taken successfully\n", 1, true)) << raylibLog();
    ASSERT_NO_FATAL_FAILURE(saveThroughTheSettings());
    ASSERT_TRUE(waitForLine("info: Game saved to tamsel-save.json\n"));
    endWithSigterm();

    const std::string raylibs = raylibLog();
    EXPECT_NE(raylibs.find("INFO: SYSTEM: Working Directory: " + parent + "/" + escaped + "\n"), std::string::npos)
        << raylibs;
    const std::string snapshotLine = "/tamsel-snapshot.png] Screenshot taken successfully\n";
    EXPECT_NE(raylibs.find("INFO: SYSTEM: [" + parent + "/" + escaped + snapshotLine), std::string::npos) << raylibs;
    EXPECT_EQ(troubleIn(raylibs), "");
    EXPECT_EQ(troubleIn(gameLog()), "");
    for (const std::string& log : {raylibs, gameLog()}) {
        EXPECT_EQ(("\n" + log).find("\nINFO: FAKE"), std::string::npos) << log;
    }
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
