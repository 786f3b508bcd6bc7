// raylib's own log lines, formatted for standard output.

#include "shell/raylib_lines.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "render_and_shell/log.h"
#include "platform/working_directory.h"
#include "raylib.h"

// raylib's level words, indexed by its TraceLogLevel; the levels that are
// only thresholds print none.
static constexpr const char* raylibLevelWords[] = {"", "TRACE: ", "DEBUG: ", "INFO: ", "WARNING: ", "ERROR: ", "FATAL: ", ""};

// raylib's start-up line naming the working directory, whose argument is
// null when the path is longer than raylib's buffer.
static constexpr const char workingDirectoryFormat[] = "SYSTEM: Working Directory: %s";

// Named when even the system cannot name the folder.
static constexpr const char unnamedFolder[] = "(unknown)";

static const char* levelWord(int level)
{
    const int count = static_cast<int>(sizeof raylibLevelWords / sizeof raylibLevelWords[0]);
    return level >= 0 && level < count ? raylibLevelWords[level] : "";
}

// The formatted text in a block of its own size, however long; nullptr when out of memory.
static char* formatWhole(const char* format, va_list arguments, size_t& length)
{
    va_list measuring;
    va_copy(measuring, arguments);
    const int needed = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (needed < 0) return nullptr;
    char* text = static_cast<char*>(std::malloc(static_cast<size_t>(needed) + 1));
    if (text == nullptr) return nullptr;
    std::vsnprintf(text, static_cast<size_t>(needed) + 1, format, arguments);
    length = static_cast<size_t>(needed);
    return text;
}

// formatWhole with the arguments given here.
static char* formatWholeOf(size_t& length, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    char* text = formatWhole(format, arguments, length);
    va_end(arguments);
    return text;
}

// The working-directory line with the folder looked up in full, since
// raylib's own lookup gives up on a long path.
static char* formatWorkingDirectoryMessage(va_list arguments, size_t& length)
{
    va_list reading;
    va_copy(reading, arguments);
    const char* raylibsFolder = va_arg(reading, const char*);
    va_end(reading);
    char* folder = copyWorkingDirectory();
    const char* named = folder != nullptr ? folder : raylibsFolder != nullptr ? raylibsFolder : unnamedFolder;
    char* text = formatWholeOf(length, workingDirectoryFormat, named);
    std::free(folder);
    return text;
}

RaylibLine formatRaylibLine(int level, const char* format, va_list arguments)
{
    size_t messageLength = 0;
    char* message = std::strcmp(format, workingDirectoryFormat) == 0
                        ? formatWorkingDirectoryMessage(arguments, messageLength)
                        : formatWhole(format, arguments, messageLength);
    if (message == nullptr) return RaylibLine{};
    const char* word = levelWord(level);
    const size_t wordLength = std::strlen(word);
    RaylibLine line;
    line.text = static_cast<char*>(std::malloc(wordLength + 4 * messageLength + 2));
    if (line.text != nullptr) {
        std::memcpy(line.text, word, wordLength);
        line.length = wordLength + escapeControlCharacters(message, messageLength, line.text + wordLength);
        line.text[line.length++] = '\n';
        line.text[line.length] = '\0';
    }
    std::free(message);
    return line;
}

void freeRaylibLine(RaylibLine& line)
{
    std::free(line.text);
    line = RaylibLine{};
}

// On standard output, written whole as the game's own lines are: the same
// bytes and line ends on every system, and a stream that takes no writes drops
// the line instead of holding the game.
static void printRaylibLine(int level, const char* format, va_list arguments)
{
    RaylibLine line = formatRaylibLine(level, format, arguments);
    if (line.text == nullptr) return;
    writeToStandardOutput(line.text, line.length);
    freeRaylibLine(line);
}

void routeRaylibLines()
{
    SetTraceLogCallback(printRaylibLine);
}
