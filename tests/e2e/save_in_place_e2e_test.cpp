// The save written in place on the real binary, as a shared or closed folder
// makes it: a file size limit below the save keeps the old one whole, a link,
// a second name or a FIFO at the name is neither written nor waited on, a
// sticky folder takes the save, root saving over another user's save leaves
// it theirs, a nearly full copy-on-write disk keeps the old file or takes the
// new one whole, and an append-only folder is left with no temporary file.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "copy_on_write_disk.h"
#include "game_driver.h"
#include "scratch_files.h"

namespace fs = std::filesystem;

namespace {

constexpr uid_t nobody = 65534;
// Canvas point of the settings window's "Save Game" button, at full size.
constexpr int saveGameX = 503, buttonRowY = 509;
// Named in the snapshot's log line, written or not.
const std::string snapshotName = "tamsel-snapshot.png";

// The save's text at the start of a run, around its 13-digit timestamp.
const std::string gardenSaveHead = R"({"version":1,"lastVisitTimestamp":)";
const std::string gardenSaveTail =
    R"(,"locationId":"Public Garden","inventory":{"kibblePortions":3,"gourmetCans":0,"catnipTreats":0},"journal":null})";
const size_t gardenSaveLength = gardenSaveHead.size() + 13 + gardenSaveTail.size();

bool isGardenSave(const std::string& text)
{
    return text.size() == gardenSaveLength && text.rfind(gardenSaveHead, 0) == 0 &&
           text.substr(text.size() - gardenSaveTail.size()) == gardenSaveTail;
}

// An older save of the same game, shorter than the new one.
const std::string olderSave = R"({"version":1,"lastVisitTimestamp":1700000000000,"locationId":"Harbor"})";

struct StatusOf {
    uid_t owner = 0;
    ino_t inode = 0;
    mode_t permissions = 0;
};

StatusOf statusOf(const fs::path& path)
{
    struct stat status {};
    lstat(path.c_str(), &status);
    return StatusOf{status.st_uid, status.st_ino, status.st_mode & 0777};
}

struct SaveStart {
    long long fileSizeLimit = -1;   // -1: none
    bool asNobody = true;           // only when the tests run as root
};

class SavingInPlaceOnTheBinary : public PlayingTheGame {
protected:
    void TearDown() override
    {
        if (HasFailure()) std::cerr << log;
        if (logReader >= 0) close(logReader);
        PlayingTheGame::TearDown();
    }

    // Starts the game in the folder, both its streams into one pipe, since a
    // file size limit would cut a log file as it cuts the save.
    void startSaving(const fs::path& directory, const SaveStart& start)
    {
        int ends[2];
        ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
        GameStartOptions options;
        options.fileSizeLimit = start.fileSizeLimit;
        options.asOrdinaryUser = start.asNobody;
        options.logDescriptor = ends[1];
        game = startGame(directory.string(), {"DISPLAY=" + display.name}, options);
        close(ends[1]);
        logReader = ends[0];
        fcntl(logReader, F_SETFL, O_NONBLOCK);
        ASSERT_NO_FATAL_FAILURE(findTheWindow()) << readLog();
        // raylib's sound set-up, whichever way it goes, comes right before the first frame.
        ASSERT_TRUE(waitForText("AUDIO: ")) << readLog();
        ASSERT_NO_FATAL_FAILURE(meetTheGame()) << readLog();
        // The game is drawn by now: the keys reach it once a snapshot key has
        // been seen, whether or not the folder takes the picture.
        ASSERT_NO_FATAL_FAILURE(pressKey("c"));
        ASSERT_TRUE(waitForText(snapshotName)) << "the game never saw a key";
    }

    // All the game has written so far.
    const std::string& readLog()
    {
        char buffer[4096];
        ssize_t count = 0;
        while ((count = read(logReader, buffer, sizeof buffer)) > 0) log.append(buffer, static_cast<size_t>(count));
        return log;
    }

    // How many times the game has written the text so far.
    int timesWritten(const std::string& text) { return occurrences(readLog(), text); }

    // Waits until the game has written the text `count` times.
    bool waitForText(const std::string& text, int count = 1, double seconds = generousSeconds)
    {
        return waitUntil([&] { return timesWritten(text) >= count; }, seconds);
    }

    // Opens the settings window once and presses "Save Game".
    void pressSave()
    {
        if (!settingsOpen) pressKey("Escape");
        settingsOpen = true;
        clickGuiButton(saveGameX, buttonRowY);
    }

    void endWithSigterm()
    {
        ASSERT_TRUE(stillRunning(game)) << readLog();
        kill(game.pid, SIGTERM);
        ASSERT_TRUE(waitForExit(game, generousSeconds)) << "still running after SIGTERM";
        EXPECT_EQ(game.exitStatus, 0);
        EXPECT_TRUE(waitForText("info: Tamsel engine shutdown cleanly after "));
    }

    // A folder closed to the player around a save that is open to them.
    fs::path closedFolderAround(const std::string& name, const std::string& saveText)
    {
        const fs::path directory = makeScratchDirectory(name);
        writeFile(directory / "tamsel-save.json", saveText);
        fs::permissions(directory / "tamsel-save.json", static_cast<fs::perms>(0644));
        if (geteuid() == 0) chown((directory / "tamsel-save.json").c_str(), nobody, nobody);
        fs::permissions(directory, static_cast<fs::perms>(0555));
        return directory;
    }

    int logReader = -1;
    std::string log;
    bool settingsOpen = false;
};

// Limits below the save, around its middle and at its last byte; and the
// save's own length, which takes it.
struct LimitCase {
    const char* name;
    long long bytes;
    bool shortOfTheSave;   // the limit is the save's length less `bytes`
};

void PrintTo(const LimitCase& c, std::ostream* out)
{
    *out << c.name;
}

class FileSizeLimitInPlace : public SavingInPlaceOnTheBinary, public testing::WithParamInterface<LimitCase> {};

}  // namespace

TEST_P(FileSizeLimitInPlace, KeepsTheOldSaveWholeOrWritesTheNewOneWhole)
{
    const LimitCase c = GetParam();
    const long long limit = c.shortOfTheSave ? static_cast<long long>(gardenSaveLength) - c.bytes : c.bytes;
    const fs::path directory = closedFolderAround(std::string("in-place-limit-") + c.name, olderSave);
    ASSERT_NO_FATAL_FAILURE(startSaving(directory, {limit, true}));
    pressSave();
    if (limit >= static_cast<long long>(gardenSaveLength)) {
        EXPECT_TRUE(waitForText("info: Game saved to tamsel-save.json\n"));
        EXPECT_TRUE(isGardenSave(fileText((directory / "tamsel-save.json").string())));
    } else {
        EXPECT_TRUE(waitForText("error: Failed to write tamsel-save.json: File too large\n"));
        EXPECT_EQ(fileText((directory / "tamsel-save.json").string()), olderSave);
    }
    EXPECT_EQ(namesIn(directory), std::set<std::string>{"tamsel-save.json"});
    endWithSigterm();
    fs::permissions(directory, fs::perms::owner_all, fs::perm_options::add);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileSizeLimitInPlace,
                         testing::Values(LimitCase{"Nothing", 0, false}, LimitCase{"OneByte", 1, false},
                                         LimitCase{"AboutHalf", 80, false}, LimitCase{"OneByteShort", 1, true},
                                         LimitCase{"TheWholeSave", 0, true}),
                         [](const testing::TestParamInfo<LimitCase>& param) { return param.param.name; });

TEST_F(SavingInPlaceOnTheBinary, WhatStandsAtTheNameIsNeitherWrittenNorWaitedOn)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to plant names in a folder closed to the game";
    const fs::path directory = closedFolderAround("in-place-planted", olderSave);
    const fs::path elsewhere = makeScratchDirectory("in-place-planted-victim");
    const fs::path victim = elsewhere / "victim.txt";
    writeFile(victim, "not the game's");
    fs::permissions(victim, static_cast<fs::perms>(0666));
    ASSERT_EQ(chown(victim.c_str(), nobody, nobody), 0);
    const fs::path save = directory / "tamsel-save.json";
    ASSERT_NO_FATAL_FAILURE(startSaving(directory, {}));

    enum class Planted { secondName, fifo, link };
    struct Planting {
        Planted planted;
        const char* what;
        const char* reason;
    };
    const Planting plantings[] = {{Planted::secondName, "a second name of another file", "Too many links"},
                                  {Planted::fifo, "a FIFO", "Permission denied"},
                                  {Planted::link, "a link to another file", "Permission denied"}};
    for (const Planting& p : plantings) {
        fs::remove(save);
        if (p.planted == Planted::secondName) fs::create_hard_link(victim, save);
        if (p.planted == Planted::fifo) {
            ASSERT_EQ(mkfifo(save.c_str(), 0666), 0);
        }
        if (p.planted == Planted::link) fs::create_symlink(victim, save);
        const std::string refusal = std::string("error: Failed to write tamsel-save.json: ") + p.reason + "\n";
        const int before = timesWritten(refusal);
        pressSave();
        EXPECT_TRUE(waitForText(refusal, before + 1)) << p.what;
        EXPECT_EQ(fileText(victim.string()), "not the game's") << p.what;
        EXPECT_TRUE(stillRunning(game)) << p.what;
    }
    EXPECT_TRUE(fs::is_symlink(save));
    endWithSigterm();
    fs::permissions(directory, fs::perms::owner_all, fs::perm_options::add);
}

TEST_F(SavingInPlaceOnTheBinary, AStickyFolderTakesTheSaveOverAnotherUsersWritableFile)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to hand the save to another user";
    const fs::path directory = makeScratchDirectory("in-place-sticky");
    const fs::path save = directory / "tamsel-save.json";
    writeFile(save, olderSave);
    fs::permissions(save, static_cast<fs::perms>(0666));
    ASSERT_EQ(chown(save.c_str(), 1, 1), 0);
    fs::permissions(directory, static_cast<fs::perms>(01777));
    const StatusOf before = statusOf(save);
    ASSERT_NO_FATAL_FAILURE(startSaving(directory, {}));
    pressSave();
    EXPECT_TRUE(waitForText("info: Game saved to tamsel-save.json\n"));
    EXPECT_TRUE(isGardenSave(fileText(save.string())));
    EXPECT_EQ(statusOf(save).inode, before.inode);
    EXPECT_EQ(statusOf(save).owner, 1u);
    EXPECT_EQ(namesIn(directory), (std::set<std::string>{snapshotName, "tamsel-save.json"}));
    endWithSigterm();
}

TEST_F(SavingInPlaceOnTheBinary, RootSavingOverAnotherUsersSaveLeavesItTheirs)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root";
    const fs::path directory = makeScratchDirectory("in-place-root-over-theirs");
    const fs::path save = directory / "tamsel-save.json";
    writeFile(save, olderSave);
    fs::permissions(save, static_cast<fs::perms>(0600));
    ASSERT_EQ(chown(save.c_str(), nobody, nobody), 0);
    ASSERT_NO_FATAL_FAILURE(startSaving(directory, {-1, false}));
    pressSave();
    EXPECT_TRUE(waitForText("info: Game saved to tamsel-save.json\n"));
    EXPECT_TRUE(isGardenSave(fileText(save.string())));
    EXPECT_EQ(statusOf(save).owner, nobody);
    EXPECT_EQ(statusOf(save).permissions, 0600u);
    endWithSigterm();
}

namespace {

class SavingOnANearlyFullDisk : public SavingInPlaceOnTheBinary {
protected:
    void TearDown() override
    {
        // The game leaves the disk first, which cannot be unmounted while it is in there.
        SavingInPlaceOnTheBinary::TearDown();
        removeCopyOnWriteDisk(disk);
    }
    CopyOnWriteDisk disk;
};

}  // namespace

TEST_F(SavingOnANearlyFullDisk, KeepsTheOldFilesWholeOrWritesTheNewOnesWhole)
{
    // A copy-on-write file system writes every block over into a fresh one, so
    // a reservation over the old snapshot's blocks sets nothing aside; with
    // less room than a snapshot, its rewrite would stop half-way.
    const std::string missing = makeCopyOnWriteDisk(makeScratchDirectory("in-place-nearly-full"), disk);
    if (!missing.empty()) GTEST_SKIP() << missing;
    const fs::path directory = disk.mountPoint / "game";
    fs::create_directory(directory);
    const fs::path snapshot = directory / snapshotName, save = directory / "tamsel-save.json";
    const std::string oldSnapshot(3 * 1024 * 1024, 'o');
    writeFile(snapshot, oldSnapshot);
    writeFile(save, olderSave);
    for (const fs::path& file : {snapshot, save}) {
        fs::permissions(file, static_cast<fs::perms>(0666));
        ASSERT_EQ(chown(file.c_str(), nobody, nobody), 0);
    }
    fs::permissions(directory, static_cast<fs::perms>(0555));
    constexpr unsigned long long littleRoom = 64 * 1024;
    ASSERT_TRUE(leaveRoom(disk, littleRoom));

    // The first snapshot, taken as the game starts, finds too little room.
    ASSERT_NO_FATAL_FAILURE(startSaving(directory, {}));
    EXPECT_TRUE(waitForText("error: Failed to write tamsel-snapshot.png: No space left on device\n"));
    EXPECT_TRUE(fileText(snapshot.string()) == oldSnapshot) << "the old snapshot changed";
    // The save fits in that room.
    pressSave();
    EXPECT_TRUE(waitForText("info: Game saved to tamsel-save.json\n"));
    EXPECT_TRUE(isGardenSave(fileText(save.string())));
    // With room, the next snapshot is written whole.
    ASSERT_TRUE(leaveRoom(disk, 8 * 1024 * 1024));
    ASSERT_NO_FATAL_FAILURE(pressKey("Escape"));
    settingsOpen = false;
    ASSERT_NO_FATAL_FAILURE(pressKey("c"));
    EXPECT_TRUE(waitForText("] Screenshot taken successfully\n"));
    Image photo = LoadImage(snapshot.c_str());
    EXPECT_EQ(photo.width, 1280);
    EXPECT_EQ(photo.height, 720);
    UnloadImage(photo);
    EXPECT_EQ(namesIn(directory), (std::set<std::string>{snapshotName, "tamsel-save.json"}));
    endWithSigterm();
    fs::permissions(directory, fs::perms::owner_all, fs::perm_options::add);
}

namespace {

class SavingInAnAppendOnlyFolder : public SavingInPlaceOnTheBinary {
protected:
    void TearDown() override
    {
        if (!folder.empty()) setFolderFlag(folder, FS_APPEND_FL, false);
        SavingInPlaceOnTheBinary::TearDown();
    }
    fs::path folder;
};

}  // namespace

TEST_F(SavingInAnAppendOnlyFolder, WritesBothFilesInPlaceAndLeavesNoTemporaryFile)
{
    // A folder that lets no name go: a file made there could never be renamed
    // over the old one nor removed, so every save and snapshot would leave one.
    // A run killed before its TearDown leaves the folder append-only, which no
    // one could then empty or remove: the flag goes first.
    setFolderFlag(fs::path(TAMSEL_ARTEFACT_DIR) / "in-place-append-only", FS_APPEND_FL, false);
    const fs::path directory = makeScratchDirectory("in-place-append-only");
    const fs::path snapshot = directory / snapshotName, save = directory / "tamsel-save.json";
    writeFile(snapshot, "an old snapshot");
    writeFile(save, olderSave);
    const ino_t snapshotInode = statusOf(snapshot).inode, saveInode = statusOf(save).inode;
    if (!setFolderFlag(directory, FS_APPEND_FL, true))
        GTEST_SKIP() << "no append-only folders here (needs root on ext4 or alike)";
    folder = directory;
    ASSERT_NO_FATAL_FAILURE(startSaving(directory, {-1, false}));
    for (int round = 1; round <= 3; round++) {
        pressSave();
        EXPECT_TRUE(waitForText("info: Game saved to tamsel-save.json\n", round));
    }
    ASSERT_NO_FATAL_FAILURE(pressKey("Escape"));
    settingsOpen = false;
    ASSERT_NO_FATAL_FAILURE(pressKey("c"));
    EXPECT_TRUE(waitForText("] Screenshot taken successfully\n", 2));
    EXPECT_EQ(gameLogLines(readLog()).find("error: "), std::string::npos) << readLog();
    EXPECT_EQ(namesIn(directory), (std::set<std::string>{snapshotName, "tamsel-save.json"}));
    EXPECT_TRUE(isGardenSave(fileText(save.string())));
    Image photo = LoadImage(snapshot.c_str());
    EXPECT_EQ(photo.width, 1280);
    UnloadImage(photo);
    EXPECT_EQ(statusOf(snapshot).inode, snapshotInode);
    EXPECT_EQ(statusOf(save).inode, saveInode);
    endWithSigterm();
}
