#include "render_and_shell/log.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "platform/console.h"

// The standard-error lock: no two lines of the game ever interleave.
static std::mutex logLock;

// ANSI colours of the level words: info green, warning yellow, error red.
static constexpr const char* levelColours[] = {"\x1b[1;32m", "\x1b[1;33m", "\x1b[1;31m"};

void writeToStandardError(const char* text, size_t length)
{
    std::lock_guard<std::mutex> hold(logLock);
    writeAllToStandardError(text, length);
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

size_t escapeControlCharacters(const char* text, size_t length, char* out)
{
    static const char hexDigits[] = "0123456789abcdef";
    size_t written = 0;
    for (size_t i = 0; i < length; i++) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte != 0x7f) {
            out[written++] = static_cast<char>(byte);
            continue;
        }
        out[written++] = '\\';
        if (byte == '\n') out[written++] = 'n';
        else if (byte == '\r') out[written++] = 'r';
        else if (byte == '\t') out[written++] = 't';
        else {
            out[written++] = 'x';
            out[written++] = hexDigits[byte >> 4];
            out[written++] = hexDigits[byte & 0xf];
        }
    }
    out[written] = '\0';
    return written;
}
