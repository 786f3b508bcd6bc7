// The file writer: a failure leaves the old file whole and no temporary file
// behind, no link or planted name redirects the write, and the file keeps its
// mode, its access control list, its owner and its group.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "in_child.h"
#include "copy_on_write_disk.h"
#include "platform/file_replace.h"
#include "scratch_files.h"

namespace fs = std::filesystem;

namespace {

class FileReplace : public ScratchWorkingDirectory {};

// The writer's result for a text, with the reason on failure.
std::optional<FileWriteError> replaceWith(const char* path, const std::string& text)
{
    return replaceFileContents(path, text.data(), text.size());
}

bool succeeded(const std::optional<FileWriteError>& result)
{
    return !result.has_value();
}

bool failedWith(const std::optional<FileWriteError>& result, int errorNumber)
{
    return result.has_value() && result->errorNumber == errorNumber;
}

mode_t permissionsOf(const fs::path& path)
{
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return 0;
    return status.st_mode & 0777;
}

ino_t inodeOf(const fs::path& path)
{
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return 0;
    return status.st_ino;
}

// What an attacker plants beside the save before it is written.
enum class Planted { linkAtTarget, linkAtOldTemporaryName, directoryAtOldTemporaryName };

struct PlantedCase {
    Planted planted;
    const char* name;
};

// Names the case in the test's listing, instead of its bytes.
void PrintTo(const PlantedCase& plantedCase, std::ostream* out)
{
    *out << plantedCase.name;
}

class FileReplacePlanted : public ScratchWorkingDirectory, public testing::WithParamInterface<PlantedCase> {};

}  // namespace

TEST_F(FileReplace, WritesAndReplacesTheWholeFile)
{
    ASSERT_TRUE(succeeded(replaceWith("out.json", "first, longer text")));
    EXPECT_EQ(readFile("out.json"), "first, longer text");
    ASSERT_TRUE(succeeded(replaceWith("out.json", "second")));
    EXPECT_EQ(readFile("out.json"), "second");
    ASSERT_TRUE(succeeded(replaceWith("out.json", "")));
    EXPECT_EQ(readFile("out.json"), "");
    EXPECT_EQ(namesIn(directory), std::set<std::string>{"out.json"});
}

TEST_P(FileReplacePlanted, RedirectsNothingAndBlocksNothing)
{
    writeFile("victim.txt", "not yours");
    writeFile("out.json", "old save");
    const fs::path plantedAt = GetParam().planted == Planted::linkAtTarget ? "out.json" : "out.json.tmp";
    if (GetParam().planted == Planted::linkAtTarget) fs::remove("out.json");
    if (GetParam().planted == Planted::directoryAtOldTemporaryName) fs::create_directory(plantedAt);
    else fs::create_symlink(directory / "victim.txt", plantedAt);

    ASSERT_TRUE(succeeded(replaceWith("out.json", "new save")));
    EXPECT_EQ(readFile("victim.txt"), "not yours");
    EXPECT_FALSE(fs::is_symlink("out.json")) << "the link is replaced by the file";
    EXPECT_TRUE(fs::is_regular_file("out.json"));
    EXPECT_EQ(readFile("out.json"), "new save");
    EXPECT_EQ(namesIn(directory).size(), GetParam().planted == Planted::linkAtTarget ? 2u : 3u);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileReplacePlanted,
                         testing::Values(PlantedCase{Planted::linkAtTarget, "LinkAtTarget"},
                                         PlantedCase{Planted::linkAtOldTemporaryName, "LinkAtOldTemporaryName"},
                                         PlantedCase{Planted::directoryAtOldTemporaryName,
                                                     "DirectoryAtOldTemporaryName"}),
                         [](const testing::TestParamInfo<PlantedCase>& param) { return param.param.name; });

TEST_F(FileReplace, KeepsTheModeOfTheFileItReplaces)
{
    const mode_t previousMask = umask(022);
    struct ModeCase {
        const char* name;
        std::optional<mode_t> before;   // none: there is no file yet
        mode_t after;
    };
    const ModeCase cases[] = {{"private.json", 0600, 0600}, {"shared.json", 0664, 0664}, {"new.json", {}, 0644}};
    for (const ModeCase& c : cases) {
        if (c.before) {
            writeFile(c.name, "old");
            fs::permissions(c.name, static_cast<fs::perms>(*c.before));
        }
        ASSERT_TRUE(succeeded(replaceWith(c.name, "new"))) << c.name;
        EXPECT_EQ(permissionsOf(c.name), c.after) << c.name;
        EXPECT_EQ(readFile(c.name), "new") << c.name;
    }
    umask(previousMask);
}

TEST_F(FileReplace, TargetThatIsADirectoryFails)
{
    fs::create_directory("out.json");
    writeFile("out.json/inside", "kept");
    EXPECT_TRUE(failedWith(replaceWith("out.json", "new save"), EISDIR));
    EXPECT_TRUE(fs::is_directory("out.json"));
    EXPECT_EQ(readFile("out.json/inside"), "kept");
    EXPECT_EQ(namesIn(directory), std::set<std::string>{"out.json"});
}

TEST_F(FileReplace, ReadOnlyFileIsNotReplaced)
{
    writeFile("out.json", "old save");
    fs::permissions("out.json", fs::perms::owner_read);
    const fs::path folder = directory;
    EXPECT_TRUE(holdsAsOrdinaryUser(directory, [&] {
        return failedWith(replaceWith("out.json", "new save"), EACCES) && readFile("out.json") == "old save" &&
               namesIn(folder).size() == 1;
    }));
    EXPECT_EQ(readFile("out.json"), "old save");
}

TEST_F(FileReplace, ReadOnlyFolderRewritesAWritableFileInPlace)
{
    writeFile("out.json", "an old save, longer than the new");
    fs::permissions("out.json", static_cast<fs::perms>(0600));
    const ino_t inode = inodeOf("out.json");
    fs::permissions(directory, fs::perms::owner_read | fs::perms::owner_exec);
    const fs::path folder = directory;
    EXPECT_TRUE(holdsAsOrdinaryUser(directory, [&] {
        return succeeded(replaceWith("out.json", "new save")) && readFile("out.json") == "new save" &&
               namesIn(folder).size() == 1;
    }));
    EXPECT_EQ(readFile("out.json"), "new save");
    EXPECT_EQ(inodeOf("out.json"), inode);
    EXPECT_EQ(permissionsOf("out.json"), 0600u);
}

TEST_F(FileReplace, ReadOnlyFolderWithoutAFileToRewriteFails)
{
    writeFile("victim.txt", "not yours");
    fs::create_symlink(directory / "victim.txt", "linked.json");
    fs::permissions(directory, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_TRUE(holdsAsOrdinaryUser(directory, [] {
        // Neither a missing file nor a link is written through.
        return failedWith(replaceWith("out.json", "new save"), EACCES) &&
               failedWith(replaceWith("linked.json", "new save"), EACCES);
    }));
    EXPECT_FALSE(fs::exists("out.json"));
    EXPECT_EQ(readFile("victim.txt"), "not yours");
    EXPECT_TRUE(fs::is_symlink("linked.json"));
}

TEST_F(FileReplace, AFullDiskKeepsTheOldFileWhole)
{
    // A file size limit fails the write as a full disk would; the child ignores
    // SIGXFSZ, as the game does, so that the write returns EFBIG.
    writeFile("out.json", "old save");
    const fs::path folder = directory;
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit = {1000, 1000};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
        const std::string big(4000, 'x');
        const bool held = failedWith(replaceWith("out.json", big), EFBIG) && readFile("out.json") == "old save" &&
                          namesIn(folder).size() == 1;
        _exit(held ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(readFile("out.json"), "old save");
}

namespace {

// Runs the check in a child that ignores SIGXFSZ, as the game does, so that a
// file size limit fails a write with EFBIG; true when the check held.
bool holdsInChildWithoutSizeSignal(const std::function<bool()>& check)
{
    return holdsInChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        return check();
    });
}

// A soft file size limit, which the same process may lift again.
bool limitFileSize(rlim_t bytes)
{
    rlimit limit {};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
    limit.rlim_cur = bytes;
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// An old save shorter and one longer than the new, so that both the growing
// and the cutting rewrite meet every limit.
struct InPlaceCase {
    const char* name;
    const char* oldText;
};

const InPlaceCase inPlaceCases[] = {
    {"OldShorter", R"({"version":1})"},
    {"OldLonger", R"({"version":1,"lastVisitTimestamp":1700000000000,"locationId":"Cat Cafe Rooftop","inventory":{"kibblePortions":99,"gourmetCans":99,"catnipTreats":99},"journal":null})"},
};

// Names the case in the test's listing, instead of its bytes.
void PrintTo(const InPlaceCase& inPlaceCase, std::ostream* out)
{
    *out << inPlaceCase.name;
}

class FileReplaceInPlace : public ScratchWorkingDirectory, public testing::WithParamInterface<InPlaceCase> {};

const std::string newSave =
    R"({"version":1,"lastVisitTimestamp":1765000000000,"locationId":"Public Garden","inventory":{"kibblePortions":3,"gourmetCans":0,"catnipTreats":0},"journal":null})";

// The folder closed to the writer, the save itself open to it.
void closeTheFolderAround(const fs::path& directory, const char* name, const std::string& text)
{
    writeFile(name, text);
    fs::permissions(name, static_cast<fs::perms>(0644));
    fs::permissions(directory, static_cast<fs::perms>(0555));
}

}  // namespace

TEST_P(FileReplaceInPlace, EveryFileSizeLimitLeavesTheOldOrTheNewFileWhole)
{
    const std::string oldText = GetParam().oldText;
    closeTheFolderAround(directory, "out.json", oldText);
    const fs::path folder = directory;
    EXPECT_TRUE(holdsAsOrdinaryUser(directory, [&] {
        return holdsInChildWithoutSizeSignal([&] {
            for (rlim_t limit = 0; limit <= newSave.size() + 2; limit++) {
                if (!limitFileSize(limit)) return false;
                const std::optional<FileWriteError> result = replaceWith("out.json", newSave);
                const bool fits = newSave.size() <= limit;
                if (!limitFileSize(RLIM_INFINITY)) return false;
                const std::string now = readFile("out.json");
                const bool whole = fits ? succeeded(result) && now == newSave
                                        : failedWith(result, EFBIG) && now == oldText;
                if (!whole || namesIn(folder).size() != 1) {
                    std::fprintf(stderr, "limit %zu: got \"%s\"\n", static_cast<size_t>(limit), now.c_str());
                    return false;
                }
                // The next limit meets the old file again.
                writeFile("out.json", oldText);
            }
            return true;
        });
    }));
}

INSTANTIATE_TEST_SUITE_P(Cases, FileReplaceInPlace, testing::ValuesIn(inPlaceCases),
                         [](const testing::TestParamInfo<InPlaceCase>& param) { return param.param.name; });

TEST_F(FileReplace, InPlaceRewriteTakesAnyWritableFileAndAnyLength)
{
    struct Case {
        const char* name;
        mode_t mode;
        std::string text;
    };
    const Case cases[] = {{"empty.json", 0644, ""}, {"write-only.json", 0200, "new save"}};
    for (const Case& c : cases) {
        writeFile(c.name, "an old save");
        fs::permissions(c.name, static_cast<fs::perms>(c.mode));
    }
    fs::permissions(directory, static_cast<fs::perms>(0555));
    EXPECT_TRUE(holdsAsOrdinaryUser(directory, [&] {
        for (const Case& c : cases)
            if (!succeeded(replaceWith(c.name, c.text))) return false;
        return true;
    }));
    for (const Case& c : cases) {
        EXPECT_EQ(readFile(c.name), c.text) << c.name;
        EXPECT_EQ(permissionsOf(c.name), c.mode) << c.name;
    }
}

// What stands at the name in a folder that takes no new file.
enum class AtTheName { hardLink, fifoWithoutReader, fifoWithReader, linkToAFile };

struct AtTheNameCase {
    AtTheName what;
    const char* name;
    int errorNumber;
};

void PrintTo(const AtTheNameCase& atTheNameCase, std::ostream* out)
{
    *out << atTheNameCase.name;
}

class FileReplaceInPlaceRefusal : public ScratchWorkingDirectory, public testing::WithParamInterface<AtTheNameCase> {};

TEST_P(FileReplaceInPlaceRefusal, WritesNothingAndWaitsForNothing)
{
    writeFile("victim.txt", "not yours");
    const AtTheName what = GetParam().what;
    if (what == AtTheName::hardLink) fs::create_hard_link("victim.txt", "out.json");
    if (what == AtTheName::linkToAFile) fs::create_symlink(directory / "victim.txt", "out.json");
    if (what == AtTheName::fifoWithoutReader || what == AtTheName::fifoWithReader) { ASSERT_EQ(mkfifo("out.json", 0666), 0); }
    fs::permissions("victim.txt", static_cast<fs::perms>(0666));
    fs::permissions(directory, static_cast<fs::perms>(0555));
    const int expected = GetParam().errorNumber;
    const fs::path folder = directory;
    EXPECT_TRUE(holdsAsOrdinaryUser(directory, [&] {
        // A reader that never reads: a write that went into the FIFO would show in it.
        const int reader = what == AtTheName::fifoWithReader ? open("out.json", O_RDONLY | O_NONBLOCK) : -1;
        const bool refused = failedWith(replaceWith("out.json", "new save"), expected);
        char received = 0;
        const bool nothingSent = reader < 0 || read(reader, &received, 1) <= 0;
        if (reader >= 0) close(reader);
        return refused && nothingSent && readFile(folder / "victim.txt") == "not yours";
    }));
    EXPECT_EQ(readFile("victim.txt"), "not yours");
}

INSTANTIATE_TEST_SUITE_P(Cases, FileReplaceInPlaceRefusal,
                         testing::Values(AtTheNameCase{AtTheName::hardLink, "HardLink", EMLINK},
                                         AtTheNameCase{AtTheName::fifoWithoutReader, "FifoWithoutReader", EACCES},
                                         AtTheNameCase{AtTheName::fifoWithReader, "FifoWithReader", EACCES},
                                         AtTheNameCase{AtTheName::linkToAFile, "LinkToAFile", EACCES}),
                         [](const testing::TestParamInfo<AtTheNameCase>& param) { return param.param.name; });

// The modes of the save and of the FIFO swapped in for it.
struct SwappedFifoCase {
    const char* name;
    fs::perms modes;
};

TEST_F(FileReplace, AFifoSwappedInAfterTheLookIsNeitherWaitedOnNorWritten)
{
    // The folder's owner swaps a FIFO and the save back and forth while the
    // player saves: whichever the writer opens, it neither blocks in the open
    // nor writes into the FIFO; the save is the old or the new text. A save the
    // player may only write is opened for writing alone, where a FIFO without a
    // reader would hold a blocking open for ever.
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to swap names in a folder the writer may not change";
    const SwappedFifoCase cases[] = {
        {"read and write", static_cast<fs::perms>(0666)},
        {"write only", static_cast<fs::perms>(0222)},
    };
    for (const SwappedFifoCase& c : cases) {
        fs::permissions(directory, static_cast<fs::perms>(0755));
        fs::remove("out.json");
        fs::remove("spare");
        closeTheFolderAround(directory, "out.json", "old save");
        fs::permissions(directory, static_cast<fs::perms>(0755));
        ASSERT_EQ(mkfifo("spare", 0666), 0) << c.name;
        fs::permissions("out.json", c.modes);
        fs::permissions("spare", c.modes);
        ASSERT_EQ(chown("out.json", 65534, 65534), 0) << c.name;
        ASSERT_EQ(chown("spare", 65534, 65534), 0) << c.name;
        const pid_t writer = fork();
        if (writer == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
            for (int round = 0; round < 3000; round++) {
                const std::optional<FileWriteError> result = replaceWith("out.json", "new save");
                if (result && result->errorNumber != EINVAL && result->errorNumber != EACCES &&
                    result->errorNumber != ENXIO && result->errorNumber != ENOENT)
                    _exit(3);
            }
            _exit(0);
        }
        int status = 0;
        int swaps = 0;
        // A writer that blocked in an open would never end: it is given far longer than its rounds take.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (waitpid(writer, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > giveUp) {
                kill(writer, SIGKILL);
                waitpid(writer, &status, 0);
                break;
            }
            if (renameat2(AT_FDCWD, "out.json", AT_FDCWD, "spare", RENAME_EXCHANGE) == 0) swaps++;
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.name << ": status " << status;
        EXPECT_GT(swaps, 0) << c.name;
        const std::string text = fs::is_regular_file("out.json") ? readFile("out.json") : readFile("spare");
        EXPECT_TRUE(text == "old save" || text == "new save") << c.name << ": " << text;
    }
}

TEST_F(FileReplace, AStickyFolderRewritesAnotherUsersWritableFileInPlace)
{
    // A shared folder such as /tmp: anyone may add a file, nobody may replace
    // another user's; the save is another user's, but open to the player.
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to hand the save to another user";
    writeFile("out.json", "an old save, longer than the new");
    fs::permissions("out.json", static_cast<fs::perms>(0666));
    ASSERT_EQ(chown("out.json", 1, 1), 0);
    fs::permissions(directory, static_cast<fs::perms>(01777));
    const ino_t inode = inodeOf("out.json");
    const fs::path folder = directory;
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
        const bool held = succeeded(replaceWith("out.json", "new save")) && readFile("out.json") == "new save" &&
                          namesIn(folder).size() == 1;
        _exit(held ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(readFile("out.json"), "new save");
    EXPECT_EQ(inodeOf("out.json"), inode);
}

namespace {

// A folder flag that only root may set, and why the folder refuses what it refuses.
struct FolderFlagCase {
    int flag;
    const char* name;
};

void PrintTo(const FolderFlagCase& flagCase, std::ostream* out)
{
    *out << flagCase.name;
}

class FileReplaceInAFlaggedFolder : public ScratchWorkingDirectory,
                                    public testing::WithParamInterface<FolderFlagCase> {};

}  // namespace

TEST_P(FileReplaceInAFlaggedFolder, RewritesTheFileInPlaceAndLeavesNoOtherName)
{
    // An immutable folder takes no name from anyone, root included, and says
    // EPERM rather than EACCES. An append-only one takes a new file but could
    // never rename it over the old one nor remove it again, so nothing may be
    // made there. In both, the file already there may still be written.
    const int flag = GetParam().flag;
    writeFile("out.json", "an old save, longer than the new");
    const ino_t inode = inodeOf("out.json");
    if (!setFolderFlag(directory, flag, true)) GTEST_SKIP() << "no such folders here (needs root on ext4 or alike)";
    const bool rewritten = succeeded(replaceWith("out.json", "new save"));
    const bool newNameRefused = failedWith(replaceWith("other.json", "new save"), EPERM);
    const std::set<std::string> names = namesIn(directory);
    ASSERT_TRUE(setFolderFlag(directory, flag, false));
    EXPECT_TRUE(rewritten);
    EXPECT_TRUE(newNameRefused);
    EXPECT_EQ(names, std::set<std::string>{"out.json"});
    EXPECT_EQ(readFile("out.json"), "new save");
    EXPECT_EQ(inodeOf("out.json"), inode);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileReplaceInAFlaggedFolder,
                         testing::Values(FolderFlagCase{FS_IMMUTABLE_FL, "Immutable"},
                                         FolderFlagCase{FS_APPEND_FL, "AppendOnly"}),
                         [](const testing::TestParamInfo<FolderFlagCase>& param) { return param.param.name; });

namespace {

// The bytes of a file's access control list; empty when it has none.
std::string accessListOf(const fs::path& path)
{
    char list[4096];
    const ssize_t size = lgetxattr(path.c_str(), "system.posix_acl_access", list, sizeof list);
    return size > 0 ? std::string(list, static_cast<size_t>(size)) : std::string();
}

}  // namespace

TEST_F(FileReplace, AnAccessListIsCarriedOverWithTheModeItShows)
{
    // One more user may write the save; the group only read it. Without its
    // list the file's group would take the list's mask, and with it the write.
    writeFile("out.json", "old save");
    fs::permissions("out.json", static_cast<fs::perms>(0640));
    if (std::system("setfacl -m u:4242:rw- out.json 2>/dev/null") != 0)
        GTEST_SKIP() << "no setfacl here (acl), or no access control lists on this file system";
    const std::string list = accessListOf("out.json");
    const mode_t mode = permissionsOf("out.json");
    ASSERT_FALSE(list.empty());
    ASSERT_TRUE(succeeded(replaceWith("out.json", "new save")));
    EXPECT_EQ(readFile("out.json"), "new save");
    EXPECT_EQ(accessListOf("out.json"), list);
    EXPECT_EQ(permissionsOf("out.json"), mode);
    EXPECT_EQ(namesIn(directory), std::set<std::string>{"out.json"});
}

TEST_F(FileReplace, AColleaguesFileInASharedGroupFolderKeepsItsGroup)
{
    // A folder open to its group, without the set-group bit: the player, one of
    // the group, saves over a colleague's save. The owner cannot be given, the
    // group can and must.
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to play two users of one group";
    constexpr uid_t player = 4242, colleague = 4244;
    constexpr gid_t shared = 4243;
    writeFile("out.json", "the colleague's save");
    fs::permissions("out.json", static_cast<fs::perms>(0664));
    ASSERT_EQ(chown("out.json", colleague, shared), 0);
    ASSERT_EQ(chown(directory.c_str(), 0, shared), 0);
    fs::permissions(directory, static_cast<fs::perms>(0775));
    const pid_t child = fork();
    if (child == 0) {
        const gid_t groups[] = {shared};
        if (setgroups(1, groups) != 0 || setgid(player) != 0 || setuid(player) != 0) _exit(2);
        _exit(succeeded(replaceWith("out.json", "the player's save")) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    struct stat after {};
    ASSERT_EQ(lstat("out.json", &after), 0);
    EXPECT_EQ(readFile("out.json"), "the player's save");
    EXPECT_EQ(after.st_gid, shared);
    EXPECT_EQ(after.st_uid, player);
    EXPECT_EQ(after.st_mode & 0777, 0664u);
    EXPECT_EQ(namesIn(directory), std::set<std::string>{"out.json"});
}

namespace {

class FileReplaceOnANearlyFullDisk : public ScratchWorkingDirectory {
protected:
    void TearDown() override
    {
        removeCopyOnWriteDisk(disk);
        ScratchWorkingDirectory::TearDown();
    }
    CopyOnWriteDisk disk;
};

}  // namespace

TEST_F(FileReplaceOnANearlyFullDisk, TheInPlaceRewriteKeepsTheOldFileOrWritesTheNewOneWhole)
{
    // A copy-on-write file system writes every block over into a fresh one:
    // the reservation over blocks that hold data sets nothing aside, and the
    // rewrite of a larger text would stop where the disk ran out.
    const std::string missing = makeCopyOnWriteDisk(directory / "disk", disk);
    if (!missing.empty()) GTEST_SKIP() << missing;
    const fs::path folder = disk.mountPoint / "game";
    fs::create_directory(folder);
    const std::string oldText(300000, 'o'), newText(100000, 'n');
    writeFile(folder / "out.json", oldText);
    fs::permissions(folder / "out.json", static_cast<fs::perms>(0666));
    fs::permissions(folder, static_cast<fs::perms>(0555));
    struct Case {
        unsigned long long room;
        bool fits;
    };
    const Case cases[] = {{16 * 1024, false}, {newText.size() + 1024 * 1024, true}};
    for (const Case& c : cases) {
        ASSERT_TRUE(leaveRoom(disk, c.room))
            << "the disk never showed " << c.room << " bytes free, but " << freeBytesOn(disk.mountPoint);
        ASSERT_EQ(freeBytesOn(disk.mountPoint) >= newText.size(), c.fits);
        const fs::path save = folder / "out.json";
        EXPECT_TRUE(holdsAsOrdinaryUser(folder, [&] {
            const std::optional<FileWriteError> result = replaceWith(save.c_str(), newText);
            const std::string now = readFile(save);
            const bool whole =
                c.fits ? succeeded(result) && now == newText : failedWith(result, ENOSPC) && now == oldText;
            if (!whole)
                std::fprintf(stderr, "room %llu: %zu bytes, starting \"%.8s\"\n", c.room, now.size(), now.c_str());
            return whole;
        })) << "room " << c.room;
        EXPECT_EQ(namesIn(folder), std::set<std::string>{"out.json"});
    }
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
}

TEST_F(FileReplace, RootReplacingAnotherUsersFileLeavesItTheirs)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to save over another user's file";
    writeFile("out.json", "their save");
    fs::permissions("out.json", static_cast<fs::perms>(0600));
    ASSERT_EQ(chown("out.json", 65534, 65534), 0);
    ASSERT_TRUE(succeeded(replaceWith("out.json", "new save")));
    struct stat status {};
    ASSERT_EQ(lstat("out.json", &status), 0);
    EXPECT_EQ(status.st_uid, 65534u);
    EXPECT_EQ(status.st_gid, 65534u);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_TRUE(holdsAsOrdinaryUser(directory, [] { return readFile("out.json") == "new save"; }));
}

TEST(FileWriteErrorText, GivesTheSystemsWords)
{
    EXPECT_STREQ(fileWriteErrorText(FileWriteError{ENOSPC}), std::strerror(ENOSPC));
}
