// The file writer: a failure leaves the old file whole and no temporary file
// behind, no link or planted name redirects the write, and the file keeps its mode.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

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
bool holdsInChild(const std::function<bool()>& check)
{
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
        return holdsInChild([&] {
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
    if (what == AtTheName::fifoWithoutReader || what == AtTheName::fifoWithReader) ASSERT_EQ(mkfifo("out.json", 0666), 0);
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

TEST_F(FileReplace, AFifoSwappedInAfterTheLookIsNeitherWaitedOnNorWritten)
{
    // The folder's owner swaps a FIFO and the save back and forth while the
    // player saves: whichever the writer opens, it neither blocks in the open
    // nor writes into the FIFO; the save is the old or the new text.
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to swap names in a folder the writer may not change";
    closeTheFolderAround(directory, "out.json", "old save");
    fs::permissions(directory, static_cast<fs::perms>(0755));
    ASSERT_EQ(mkfifo("spare", 0666), 0);
    ASSERT_EQ(chown("out.json", 65534, 65534), 0);
    ASSERT_EQ(chown("spare", 65534, 65534), 0);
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
    while (waitpid(writer, &status, WNOHANG) == 0) {
        if (renameat2(AT_FDCWD, "out.json", AT_FDCWD, "spare", RENAME_EXCHANGE) == 0) swaps++;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_GT(swaps, 0);
    const std::string text = fs::is_regular_file("out.json") ? readFile("out.json") : readFile("spare");
    EXPECT_TRUE(text == "old save" || text == "new save") << text;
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

// Sets or clears the folder's immutable flag; false where the file system or the process cannot.
bool makeImmutable(const fs::path& folder, bool immutable)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
    return done;
}

}  // namespace

TEST_F(FileReplace, AnImmutableFolderRewritesTheFileInPlaceAndAddsNoName)
{
    // A folder that nobody, root included, may add a name to refuses with EPERM
    // rather than EACCES; the file already in it may still be written.
    writeFile("out.json", "an old save, longer than the new");
    const ino_t inode = inodeOf("out.json");
    if (!makeImmutable(directory, true)) GTEST_SKIP() << "no immutable folders here (needs root on ext4 or alike)";
    const bool rewritten = succeeded(replaceWith("out.json", "new save"));
    const bool newNameRefused = failedWith(replaceWith("other.json", "new save"), EPERM);
    ASSERT_TRUE(makeImmutable(directory, false));
    EXPECT_TRUE(rewritten);
    EXPECT_TRUE(newNameRefused);
    EXPECT_EQ(readFile("out.json"), "new save");
    EXPECT_EQ(inodeOf("out.json"), inode);
    EXPECT_FALSE(fs::exists("other.json"));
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
