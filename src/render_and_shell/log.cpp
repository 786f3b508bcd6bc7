// The game's log lines: their format, the escaping of outside text in them,
// and their way out through the process-wide log lock.

#include "render_and_shell/log.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "platform/console.h"
#include "render_and_shell/stream_writer.h"

// The writers of the two streams. Standard error's lock is the log lock: no two
// lines of the game ever interleave.
static StreamWriter& writerOf(StandardStream stream)
{
    static StreamWriter& output = makeStreamWriter(StandardStream::output);
    static StreamWriter& error = makeStreamWriter(StandardStream::error);
    return stream == StandardStream::output ? output : error;
}

// ANSI colours of the level words: info green, warning yellow, error red.
static constexpr const char* levelColours[] = {"\x1b[1;32m", "\x1b[1;33m", "\x1b[1;31m"};

// The streams as the dropped-lines warning names them, indexed by StandardStream.
static constexpr const char* streamNames[] = {"standard output", "standard error"};

size_t formatDroppedLinesMessage(char* out, size_t capacity, uint32_t count, StandardStream stream)
{
    const int length = std::snprintf(out, capacity, "Dropped %u line%s while %s was blocked.", count,
                                     count == 1 ? "" : "s", streamNames[static_cast<int>(stream)]);
    if (length < 0) return 0;
    return static_cast<size_t>(length) < capacity ? static_cast<size_t>(length) : capacity - 1;
}

// The dropped-lines warning as a whole line of the game's log.
static size_t formatDroppedLinesLine(char* out, size_t capacity, uint32_t count, StandardStream stream)
{
    char message[96];
    formatDroppedLinesMessage(message, sizeof message, count, stream);
    return formatLogLine(out, capacity, LogLevel::warning, message, standardErrorTakesColour());
}

// One whole line through the stream's writer. The first line a stream takes
// after dropping some is preceded on standard error by the warning that says
// how many; for standard output the warning follows on standard error.
static void writeLine(StandardStream stream, const char* text, size_t length)
{
    StreamWriter& writer = writerOf(stream);
    std::unique_lock<std::mutex> hold(writer.callers);
    const uint32_t dropped = takeDroppedLines(writer);
    char warning[192];
    const size_t warningLength = dropped > 0 ? formatDroppedLinesLine(warning, sizeof warning, dropped, stream) : 0;
    if (stream == StandardStream::error) writeWithin(writer, warning, warningLength, lineWriteBound);
    writeWithin(writer, text, length, lineWriteBound);
    hold.unlock();
    if (stream == StandardStream::output && warningLength > 0) writeLine(StandardStream::error, warning, warningLength);
}

void finishLogLines()
{
    finishWriting(writerOf(StandardStream::error), lastLinesBound);
    finishWriting(writerOf(StandardStream::output), lastLinesBound);
}

void writeToStandardError(const char* text, size_t length)
{
    writeLine(StandardStream::error, text, length);
}

void writeToStandardOutput(const char* text, size_t length)
{
    writeLine(StandardStream::output, text, length);
}

size_t formatLogLine(char* out, size_t capacity, LogLevel level, const char* message, bool colour)
{
    const int index = static_cast<int>(level);
    int length = colour ? std::snprintf(out, capacity, "%s%s\x1b[0m\x1b[2;1m: \x1b[0m%s\n", levelColours[index],
                                        logLevelWords[index], message)
                        : std::snprintf(out, capacity, "%s: %s\n", logLevelWords[index], message);
    if (length < 0) length = 0;
    if (static_cast<size_t>(length) >= capacity) {
        out[capacity - 2] = '\n';
        return capacity - 1;
    }
    return static_cast<size_t>(length);
}

void logLine(LogLevel level, const char* format, ...)
{
    char message[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);

    char line[640];
    const size_t length = formatLogLine(line, sizeof line, level, message, standardErrorTakesColour());
    writeToStandardError(line, length);
}

// The well-formed UTF-8 sequences, by their first byte: how long each is and
// the range its second byte must lie in, which keeps out overlong forms, the
// surrogates and code points past U+10FFFF. Every later byte is 0x80 to 0xbf.
struct Utf8Lead {
    unsigned char first, last;
    uint8_t length;
    unsigned char secondLow, secondHigh;
};

static constexpr Utf8Lead utf8Leads[] = {
    {0xc2, 0xdf, 2, 0x80, 0xbf}, {0xe0, 0xe0, 3, 0xa0, 0xbf}, {0xe1, 0xec, 3, 0x80, 0xbf},
    {0xed, 0xed, 3, 0x80, 0x9f}, {0xee, 0xef, 3, 0x80, 0xbf}, {0xf0, 0xf0, 4, 0x90, 0xbf},
    {0xf1, 0xf3, 4, 0x80, 0xbf}, {0xf4, 0xf4, 4, 0x80, 0x8f},
};

// The length of the well-formed multibyte sequence at the start of the text,
// or 0 where none starts there (a stray, cut-off or ill-formed byte).
static size_t wellFormedSequenceLength(const unsigned char* text, size_t length)
{
    for (const Utf8Lead& lead : utf8Leads) {
        if (text[0] < lead.first || text[0] > lead.last) continue;
        if (length < lead.length || text[1] < lead.secondLow || text[1] > lead.secondHigh) return 0;
        for (size_t i = 2; i < lead.length; i++)
            if (text[i] < 0x80 || text[i] > 0xbf) return 0;
        return lead.length;
    }
    return 0;
}

// The code point of a well-formed sequence of two or three bytes; the four-byte
// ones lie above every code point that is spelled out.
static uint32_t codePointOf(const unsigned char* text, size_t length)
{
    if (length == 2) return (text[0] & 0x1fu) << 6 | (text[1] & 0x3fu);
    if (length == 3) return (text[0] & 0x0fu) << 12 | (text[1] & 0x3fu) << 6 | (text[2] & 0x3fu);
    return 0x10000;
}

// The C1 controls and the line and paragraph separators: text tools and
// terminals take each of them for a line break or a control sequence.
static bool spelledOutCodePoint(uint32_t codePoint)
{
    return (codePoint >= 0x80 && codePoint <= 0x9f) || codePoint == 0x2028 || codePoint == 0x2029;
}

// Writes the escape of one byte that is not text: a short form for the three
// everyday controls, "\xHH" for the rest. Returns the length written.
static size_t escapeByte(unsigned char byte, char* out)
{
    static const char hexDigits[] = "0123456789abcdef";
    out[0] = '\\';
    if (byte == '\n' || byte == '\r' || byte == '\t' || byte == '\\') {
        out[1] = byte == '\n' ? 'n' : byte == '\r' ? 'r' : byte == '\t' ? 't' : '\\';
        return 2;
    }
    out[1] = 'x';
    out[2] = hexDigits[byte >> 4];
    out[3] = hexDigits[byte & 0xf];
    return 4;
}

// "\\", "\xHH" and "\uHHHH" are the only escapes, so a reader can undo each one:
// "\xHH" is always a single byte, "\uHHHH" always a code point, and a backslash
// of the text itself is always doubled.
size_t escapeControlCharacters(const char* text, size_t length, char* out)
{
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
    size_t written = 0;
    size_t i = 0;
    while (i < length) {
        const unsigned char byte = bytes[i];
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            out[written++] = static_cast<char>(byte);
            i++;
            continue;
        }
        const size_t sequence = byte >= 0x80 ? wellFormedSequenceLength(bytes + i, length - i) : 0;
        if (sequence == 0) {
            written += escapeByte(byte, out + written);
            i++;
            continue;
        }
        const uint32_t codePoint = codePointOf(bytes + i, sequence);
        if (spelledOutCodePoint(codePoint)) {
            written += static_cast<size_t>(std::snprintf(out + written, 7, "\\u%04x", codePoint));
        } else {
            std::memcpy(out + written, bytes + i, sequence);
            written += sequence;
        }
        i += sequence;
    }
    out[written] = '\0';
    return written;
}
