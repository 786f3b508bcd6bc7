// raylib's lines as the game prints them: the same bytes as raylib's own for an
// ordinary line, a control character from a folder's name spelled out, and the
// working directory named in full however long.

#include <gtest/gtest.h>

#ifdef _WIN32
#include <direct.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdarg>
#include <filesystem>
#include <string>

#include "render_and_shell/log.h"
#include "raylib.h"
#include "scratch_files.h"
#include "shell/raylib_lines.h"

namespace fs = std::filesystem;

namespace {

// The line for a message given as raylib's TraceLog takes it.
std::string lineFor(int level, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    RaylibLine line = formatRaylibLine(level, format, arguments);
    va_end(arguments);
    std::string text = line.text != nullptr ? std::string(line.text, line.length) : "<none>";
    freeRaylibLine(line);
    return text;
}

std::string escaped(const std::string& text)
{
    std::string out(4 * text.size() + 1, '\0');
    out.resize(escapeControlCharacters(text.data(), text.size(), out.data()));
    return out;
}

class RaylibLinesInAFolder : public ScratchWorkingDirectory {};

#ifdef _WIN32
// raylib's buffer for a path on this system, and the separator its lookup gives.
constexpr size_t raylibPathBuffer = 256;
constexpr char separator = '\\';
bool makeAndEnter(const std::string& name) { return _mkdir(name.c_str()) == 0 && _chdir(name.c_str()) == 0; }
bool leaveAndRemove(const std::string& name) { return _chdir("..") == 0 && _rmdir(name.c_str()) == 0; }
#else
constexpr size_t raylibPathBuffer = 4096;
constexpr char separator = '/';
bool makeAndEnter(const std::string& name) { return mkdir(name.c_str(), 0755) == 0 && chdir(name.c_str()) == 0; }
bool leaveAndRemove(const std::string& name) { return chdir("..") == 0 && rmdir(name.c_str()) == 0; }
#endif

}  // namespace

TEST(RaylibLines, OrdinaryLinesAreRaylibsOwnBytes)
{
    EXPECT_EQ(lineFor(LOG_INFO, "FILEIO: [%s] Text file saved successfully", "tamsel-save.json"),
              "INFO: FILEIO: [tamsel-save.json] Text file saved successfully\n");
    EXPECT_EQ(lineFor(LOG_WARNING, "GLFW: Error: %i Description: %s", 65544, "X11: no display"),
              "WARNING: GLFW: Error: 65544 Description: X11: no display\n");
    EXPECT_EQ(lineFor(LOG_ERROR, "%s", "boom"), "ERROR: boom\n");
    EXPECT_EQ(lineFor(LOG_DEBUG, "%.2f", 1.5), "DEBUG: 1.50\n");
    EXPECT_EQ(lineFor(LOG_NONE, "plain"), "plain\n");
    EXPECT_EQ(lineFor(LOG_INFO, "    > Display size: %i x %i", 1920, 1080), "INFO:     > Display size: 1920 x 1080\n");
}

TEST(RaylibLines, ControlCharactersInAnArgumentCannotStartALine)
{
    EXPECT_EQ(lineFor(LOG_INFO, "FILEIO: [%s] File loaded successfully", "a\nINFO: FAKE LINE"),
              "INFO: FILEIO: [a\\nINFO: FAKE LINE] File loaded successfully\n");
    EXPECT_EQ(lineFor(LOG_INFO, "[%s]", "\r\t\x1b[31m\x7f\x01"), "INFO: [\\r\\t\\x1b[31m\\x7f\\x01]\n");
}

TEST(RaylibLines, EscapingKeepsPrintableAndUtf8TextAsItIs)
{
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"", ""},
        {"plain/path with spaces\\and backslash", "plain/path with spaces\\and backslash"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"\n\n", "\\n\\n"},
        {"\x1f\x20\x7e\x7f\x80", "\\x1f \x7e\\x7f\x80"},
    };
    for (const Case& c : cases) EXPECT_EQ(escaped(c.text), c.expected) << c.expected;
}

#ifndef _WIN32
// Windows takes no newline in a name.
TEST_F(RaylibLinesInAFolder, TheWorkingDirectoryLineNamesAFolderWithANewline)
{
    const fs::path folder = directory / "a\nINFO: FAKE LINE";
    fs::create_directory(folder);
    fs::current_path(folder);
    const std::string line = lineFor(LOG_INFO, "SYSTEM: Working Directory: %s", "ignored");
    EXPECT_EQ(line, "INFO: SYSTEM: Working Directory: " + directory.string() + "/a\\nINFO: FAKE LINE\n");
    fs::current_path(directory);
}
#endif

TEST_F(RaylibLinesInAFolder, TheWorkingDirectoryLineNamesAFolderLongerThanRaylibsBuffer)
{
    // raylib's own lookup gives up on a path longer than its buffer and hands
    // over a null. The folders are made and left one step at a time, as no
    // call takes the whole path.
    const std::string step(100, 'd');
    std::string folder = directory.string();
    int depth = 0;
    for (; folder.size() < raylibPathBuffer + 200; depth++) {
        ASSERT_TRUE(makeAndEnter(step));
        folder += separator + step;
    }
    const std::string line = lineFor(LOG_INFO, "SYSTEM: Working Directory: %s", static_cast<const char*>(nullptr));
    EXPECT_EQ(line, "INFO: SYSTEM: Working Directory: " + folder + "\n");
    EXPECT_EQ(line.find("(null)"), std::string::npos);
    for (; depth > 0; depth--) ASSERT_TRUE(leaveAndRemove(step));
}
