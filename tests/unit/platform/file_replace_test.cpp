// The file writer: a failure leaves the old file whole and no temporary file
// behind, no link or planted name redirects the write, and the file keeps its mode.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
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

TEST(FileWriteErrorText, GivesTheSystemsWords)
{
    EXPECT_STREQ(fileWriteErrorText(FileWriteError{ENOSPC}), std::strerror(ENOSPC));
}
