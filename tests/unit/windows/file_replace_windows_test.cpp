// The Windows file writer on a real (wine) file system: whole replacement,
// names it must never write through, and the reasons it gives when it cannot.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "platform/file_replace.h"
#include "scratch_files.h"

namespace fs = std::filesystem;

namespace {

// A fresh empty folder of the test's own.
fs::path scratchFolder(const std::string& name)
{
    const fs::path folder = fs::temp_directory_path() / ("tamsel-replace-" + std::to_string(GetCurrentProcessId())) / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// The temporary name this process tries at a given attempt.
fs::path temporaryName(const fs::path& target, int attempt)
{
    return target.string() + "." + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(attempt) + ".tmp";
}

// An old target and files planted at the first `count` temporary names.
void plantBeside(const fs::path& target, int count)
{
    writeFile(target, "old");
    for (int attempt = 0; attempt < count; ++attempt) writeFile(temporaryName(target, attempt), "planted");
}

std::optional<FileWriteError> replaceWith(const fs::path& target, const std::string& text)
{
    const std::u8string name = target.u8string();
    return replaceFileContents(reinterpret_cast<const char*>(name.c_str()), text.data(), text.size());
}

}  // namespace

struct ReplaceCase {
    const char* name;
    bool existing;
    std::string before;
    std::string after;
};

// The bytes land exactly, whatever was there, with nothing left beside them.
TEST(FileReplaceOnWindows, WritesExactlyTheBytesAndLeavesNothingBeside)
{
    const ReplaceCase cases[] = {
        {"new-file", false, "", R"({"version":1,"journal":null})"},
        {"longer-by-shorter", true, std::string(5000, 'x'), "short"},
        {"shorter-by-longer", true, "a", std::string(70000, 'y')},
        {"emptied", true, "something", ""},
        {"line-ends-kept", false, "", "one\ntwo\r\nthree\n"},
        {"zero-bytes-kept", false, "", std::string("a\0b", 3)},
    };
    for (const ReplaceCase& c : cases) {
        const fs::path folder = scratchFolder(c.name);
        const fs::path target = folder / "tamsel-save.json";
        if (c.existing) writeFile(target, c.before);
        EXPECT_FALSE(replaceWith(target, c.after).has_value()) << c.name;
        EXPECT_EQ(readFile(target), c.after) << c.name;
        EXPECT_EQ(namesIn(folder), std::set<std::string>{"tamsel-save.json"}) << c.name;
    }
}

// A name outside ASCII reaches the system as the same name, not as its bytes
// read in the local code page.
TEST(FileReplaceOnWindows, TakesUtf8Names)
{
    const fs::path folder = scratchFolder("utf8");
    const fs::path target = folder / fs::path(L"caf\u00e9-\u732b.json");
    ASSERT_FALSE(replaceWith(target, "meow").has_value());
    EXPECT_TRUE(fs::exists(target));
    EXPECT_EQ(readFile(target), "meow");
    EXPECT_EQ(namesIn(folder).size(), 1u);
}

// Files planted at the temporary names are skipped, never opened: they keep
// what they held, and the target still gets the new bytes.
TEST(FileReplaceOnWindows, PlantedTemporaryNamesAreNeverWrittenThrough)
{
    const fs::path folder = scratchFolder("planted");
    const fs::path target = folder / "tamsel-save.json";
    plantBeside(target, 5);
    fs::create_directory(temporaryName(target, 5));

    ASSERT_FALSE(replaceWith(target, "new").has_value());
    EXPECT_EQ(readFile(target), "new");
    for (int attempt = 0; attempt < 5; ++attempt) EXPECT_EQ(readFile(temporaryName(target, attempt)), "planted");
    EXPECT_TRUE(fs::is_directory(temporaryName(target, 5)));
    EXPECT_EQ(namesIn(folder).size(), 7u);
}

// Every temporary name taken: the write fails as "File exists" and the old
// file is untouched.
TEST(FileReplaceOnWindows, AFolderFullOfPlantedNamesFailsAndKeepsTheOldFile)
{
    const fs::path folder = scratchFolder("all-planted");
    const fs::path target = folder / "tamsel-save.json";
    plantBeside(target, 64);

    const std::optional<FileWriteError> error = replaceWith(target, "new");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->errorNumber, EEXIST);
    EXPECT_EQ(readFile(target), "old");
    EXPECT_EQ(namesIn(folder).size(), 65u);
}

struct RefusalCase {
    const char* name;
    int errorNumber;
    const char* words;
};

// Targets that cannot be replaced: the reason in Linux's words, the old state
// kept, and no temporary file left.
TEST(FileReplaceOnWindows, RefusalsGiveTheirReasonAndLeaveNoTrace)
{
    const RefusalCase cases[] = {
        {"a-folder-in-the-way", EISDIR, "Is a directory"},
        {"read-only-file", EACCES, "Permission denied"},
        {"missing-folder", ENOENT, "No such file or directory"},
    };
    for (const RefusalCase& c : cases) {
        const fs::path folder = scratchFolder(c.name);
        fs::path target = folder / "tamsel-save.json";
        const std::string name = c.name;
        if (name == "a-folder-in-the-way") fs::create_directory(target);
        if (name == "read-only-file") {
            writeFile(target, "old");
            ASSERT_TRUE(SetFileAttributesW(target.wstring().c_str(), FILE_ATTRIBUTE_READONLY));
        }
        if (name == "missing-folder") target = folder / "gone" / "tamsel-save.json";
        const std::set<std::string> before = namesIn(folder);

        const std::optional<FileWriteError> error = replaceWith(target, "new");
        ASSERT_TRUE(error.has_value()) << c.name;
        EXPECT_EQ(error->errorNumber, c.errorNumber) << c.name;
        EXPECT_STREQ(fileWriteErrorText(*error), c.words) << c.name;
        EXPECT_EQ(namesIn(folder), before) << c.name;
        if (name == "read-only-file") {
            EXPECT_EQ(readFile(target), "old");
            SetFileAttributesW(target.wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
        }
    }
}

// A hidden file stays hidden after it is replaced, as a file's mode is kept on Linux.
TEST(FileReplaceOnWindows, ReplacementKeepsTheHiddenAttribute)
{
    const fs::path folder = scratchFolder("hidden");
    const fs::path target = folder / "tamsel-save.json";
    writeFile(target, "old");
    ASSERT_TRUE(SetFileAttributesW(target.wstring().c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_FALSE(replaceWith(target, "new").has_value());
    EXPECT_EQ(readFile(target), "new");
    EXPECT_NE(GetFileAttributesW(target.wstring().c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
}

// The Windows runtime words some reasons differently from Linux; the log lines
// must not, so these come from the writer's own table.
TEST(FileReplaceOnWindows, ReasonsReadAsOnLinux)
{
    const RefusalCase cases[] = {
        {"no-space", ENOSPC, "No space left on device"},
        {"no-memory", ENOMEM, "Cannot allocate memory"},
        {"name-too-long", ENAMETOOLONG, "File name too long"},
        {"read-only-disk", EROFS, "Read-only file system"},
        {"exists", EEXIST, "File exists"},
        {"io", EIO, "Input/output error"},
    };
    for (const RefusalCase& c : cases) EXPECT_STREQ(fileWriteErrorText(FileWriteError{c.errorNumber}), c.words) << c.name;
}
