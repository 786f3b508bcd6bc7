// raylib's lines as the game prints them: the same bytes as raylib's own for an
// ordinary line, whatever in a folder's name could break or colour a line
// spelled out so that it reads back as it was, and the working directory named
// in full however long.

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

// A path as the lines spell it: Windows' separators come out doubled.
std::string withBackslashesDoubled(const std::string& path)
{
    std::string out;
    for (const char c : path) out += c == '\\' ? std::string("\\\\") : std::string(1, c);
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

TEST(RaylibLines, EscapingSpellsOutEachByteAndCodePointThatCouldBreakALine)
{
    struct Case {
        const char* what;
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"nothing", "", ""},
        {"an ordinary line", "FILEIO: [tamsel-save.json] Text file saved successfully",
         "FILEIO: [tamsel-save.json] Text file saved successfully"},
        {"printable ASCII", " !\"#$%&'()*+,-./09:;<=>?@AZ[]^_`az{|}~", " !\"#$%&'()*+,-./09:;<=>?@AZ[]^_`az{|}~"},
        {"the backslash", "a\\nb\\x1b\\\\", "a\\\\nb\\\\x1b\\\\\\\\"},
        {"NUL", std::string("nul\0byte", 8), "nul\\x00byte"},
        {"line feed, return, tab", "\n\r\t", "\\n\\r\\t"},
        {"other C0 controls", "\x01\x07\x08\x0b\x0c\x1b[31m\x1f", "\\x01\\x07\\x08\\x0b\\x0c\\x1b[31m\\x1f"},
        {"DEL", "\x7e\x7f", "~\\x7f"},
        {"raw C1 bytes", "\x80\x85\x9b\x9d\x9f", "\\x80\\x85\\x9b\\x9d\\x9f"},
        {"U+0080 to U+009F", "\xc2\x80\xc2\x85\xc2\x9b\xc2\x9d\xc2\x9f", "\\u0080\\u0085\\u009b\\u009d\\u009f"},
        {"U+2028 and U+2029", "a\xe2\x80\xa8" "b\xe2\x80\xa9", "a\\u2028b\\u2029"},
        {"the neighbours of those", "\xc2\xa0\xe2\x80\xa7\xe2\x80\xaa", "\xc2\xa0\xe2\x80\xa7\xe2\x80\xaa"},
        {"valid UTF-8", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\x88", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\x88"},
        {"valid UTF-8 at the edges of the ill-formed", "\xed\x9f\xbf \xee\x80\x80 \xef\xbf\xbf \xf4\x8f\xbf\xbf",
         "\xed\x9f\xbf \xee\x80\x80 \xef\xbf\xbf \xf4\x8f\xbf\xbf"},
        {"bytes that never start UTF-8", "\xc0\xc1\xf5\xfe\xff", "\\xc0\\xc1\\xf5\\xfe\\xff"},
        {"a stray continuation byte", "a\xbf" "b", "a\\xbfb"},
        {"overlong forms", "\xc0\xaf\xe0\x80\xaf\xf0\x80\x80\xaf", "\\xc0\\xaf\\xe0\\x80\\xaf\\xf0\\x80\\x80\\xaf"},
        {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"a sequence cut off by text", "\xe2\x80" "A\xf0\x9f\x90", "\\xe2\\x80A\\xf0\\x9f\\x90"},
        {"a sequence cut off by the end", "\xe2\x80", "\\xe2\\x80"},
        {"a forged line", "x\n\xc2\x85INFO: FAKE\xe2\x80\xa8INFO: FAKE", "x\\n\\u0085INFO: FAKE\\u2028INFO: FAKE"},
    };
    for (const Case& c : cases) EXPECT_EQ(escaped(c.text), c.expected) << c.what;
}

namespace {

// Undoes the escapes as a reader of the log would; "<bad escape>" where a
// backslash starts none of them.
std::string readBack(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        const char kind = i + 1 < text.size() ? text[i + 1] : '\0';
        if (kind == '\\' || kind == 'n' || kind == 'r' || kind == 't') {
            out += kind == 'n' ? '\n' : kind == 'r' ? '\r' : kind == 't' ? '\t' : '\\';
            i += 1;
        } else if (kind == 'x' && i + 3 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else if (kind == 'u' && i + 5 < text.size()) {
            const int codePoint = std::stoi(text.substr(i + 2, 4), nullptr, 16);
            if (codePoint < 0x800) {
                out += static_cast<char>(0xc0 | (codePoint >> 6));
            } else {
                out += static_cast<char>(0xe0 | (codePoint >> 12));
                out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3f));
            }
            out += static_cast<char>(0x80 | (codePoint & 0x3f));
            i += 5;
        } else {
            return "<bad escape>";
        }
    }
    return out;
}

}  // namespace

TEST(RaylibLines, EveryPairOfBytesReadsBackAsItWasAndBreaksNoLine)
{
    // Of two bytes, only a well-formed character other than a C1 control comes
    // out as it is; everything else is plain printable ASCII after escaping.
    for (int first = 0; first < 256; first++) {
        for (int second = 0; second < 256; second++) {
            const std::string text = {static_cast<char>(first), static_cast<char>(second)};
            const std::string out = escaped(text);
            const bool aCharacter = first >= 0xc2 && first <= 0xdf && second >= 0x80 && second <= 0xbf;
            const bool keptAsItIs = aCharacter && !(first == 0xc2 && second <= 0x9f);
            bool plain = true;
            for (const char c : out) plain = plain && c >= 0x20 && c < 0x7f;
            ASSERT_EQ(readBack(out), text) << first << " " << second << ": " << out;
            ASSERT_TRUE(keptAsItIs ? out == text : plain) << first << " " << second << ": " << out;
        }
    }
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
    EXPECT_EQ(line, "INFO: SYSTEM: Working Directory: " + withBackslashesDoubled(folder) + "\n");
    EXPECT_EQ(line.find("(null)"), std::string::npos);
    for (; depth > 0; depth--) ASSERT_TRUE(leaveAndRemove(step));
}

#ifndef _WIN32
// Windows removes no folder that a process stands in.
TEST_F(RaylibLinesInAFolder, TheWorkingDirectoryLineOfARemovedFolderNamesWhatRaylibGaveElseUnknown)
{
    // Where the folder was removed under the game, the system's lookup names
    // nothing; raylib's own answer is taken then, and "(unknown)" where it has none.
    struct Case {
        const char* what;
        const char* raylibsFolder;
        const char* named;
    };
    const Case cases[] = {
        {"raylib named it", "/where/raylib/stood", "/where/raylib/stood"},
        {"raylib named nothing", nullptr, "(unknown)"},
    };
    const fs::path folder = directory / "removed";
    fs::create_directory(folder);
    fs::current_path(folder);
    fs::remove(folder);
    for (const Case& c : cases) {
        EXPECT_EQ(lineFor(LOG_INFO, "SYSTEM: Working Directory: %s", c.raylibsFolder),
                  std::string("INFO: SYSTEM: Working Directory: ") + c.named + "\n")
            << c.what;
    }
    fs::current_path(directory);
}
#endif
