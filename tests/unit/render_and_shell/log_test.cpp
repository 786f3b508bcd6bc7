/*
 * Checks the log line formatter and the dropped-lines notice. A log line is the level word, a
 * colon and the message, ended by a newline; with colour on, escape codes wrap the level word and
 * the colon, and the message stays plain. A message too long for the buffer is cut so that the
 * line still ends in its one newline. The notice names the count, in the singular for one, and
 * names the stream. When its buffer is too small, it keeps a terminated start.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "render_and_shell/log.h"

// Formats into 128 bytes and checks that the returned length matches the terminated text, so
// callers compare only the text.
static std::string format(LogLevel level, const char* message, bool colour)
{
    char line[128];
    const size_t length = formatLogLine(line, sizeof line, level, message, colour);
    EXPECT_EQ(length, std::strlen(line));
    return line;
}

TEST(Log, PlainLinesCarryNoColour)
{
    EXPECT_EQ(format(LogLevel::info, "Hello", false), "info: Hello\n");
    EXPECT_EQ(format(LogLevel::warning, "Careful", false), "warning: Careful\n");
    EXPECT_EQ(format(LogLevel::error, "MissingFrameCount", false), "error: MissingFrameCount\n");
}

TEST(Log, TerminalLinesColourOnlyTheLevelWord)
{
    EXPECT_EQ(format(LogLevel::info, "Hi", true), "\x1b[1;32minfo\x1b[0m\x1b[2;1m: \x1b[0mHi\n");
    EXPECT_EQ(format(LogLevel::warning, "Hi", true), "\x1b[1;33mwarning\x1b[0m\x1b[2;1m: \x1b[0mHi\n");
    EXPECT_EQ(format(LogLevel::error, "Hi", true), "\x1b[1;31merror\x1b[0m\x1b[2;1m: \x1b[0mHi\n");
}

TEST(Log, TooLongMessageIsCutButStaysOneLine)
{
    // Sixteen bytes hold 15 characters and the terminator: "info: " (6) plus "a messag" (8) plus
    // the newline make 15, so the cut falls on the message, never the newline.
    char line[16];
    const size_t length = formatLogLine(line, sizeof line, LogLevel::info, "a message far longer than the buffer", false);
    EXPECT_EQ(length, sizeof line - 1);
    EXPECT_EQ(std::string(line), "info: a messag\n");
}

TEST(Log, DroppedLinesMessageNamesTheCountAndTheStream)
{
    struct Case {
        uint32_t count;
        StandardStream stream;
        const char* message;
    };
    const Case cases[] = {
        {1, StandardStream::error, "Dropped 1 line while standard error was blocked."},
        {2, StandardStream::output, "Dropped 2 lines while standard output was blocked."},
        {4294967295u, StandardStream::error, "Dropped 4294967295 lines while standard error was blocked."},
    };
    for (const Case& c : cases) {
        char message[96];
        const size_t length = formatDroppedLinesMessage(message, sizeof message, c.count, c.stream);
        EXPECT_EQ(std::string(message, length), c.message);
    }
    // A buffer too small keeps a terminated start.
    char small[8];
    // Eight bytes keep the seven characters "Dropped" and the terminator, and the returned length
    // counts only those seven.
    EXPECT_EQ(formatDroppedLinesMessage(small, sizeof small, 3, StandardStream::error), sizeof small - 1);
    EXPECT_EQ(std::string(small), "Dropped");
}
