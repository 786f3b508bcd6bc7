#pragma once
// The game's own log lines on standard error: "<level>: <message>", one whole
// line per write under the process-wide log lock. The level word is coloured
// only when standard error is a terminal. Neither stream ever holds the game:
// a line that cannot go out within a short time is dropped, and once the
// stream takes writes again a warning line says how many were.

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "platform/console.h"

enum class LogLevel : uint8_t { info, warning, error };

inline constexpr const char* logLevelWords[] = {"info", "warning", "error"};

// Writes one log line; printf-style formatting into a fixed buffer.
void logLine(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Formats one line with its newline into `out` (always zero-terminated) and returns
// its length. A message too long for the buffer is cut, keeping the newline.
size_t formatLogLine(char* out, size_t capacity, LogLevel level, const char* message, bool colour);

// How long the last line of a run may take to go out before the process ends,
// on each stream: a stuck stream delays the end by no more than that.
inline constexpr std::chrono::milliseconds lastLinesBound{300};

// Lets the lines still on their way out reach their streams, within the bound
// each. Before the process ends.
void finishLogLines();

// Writes text to standard error in one piece while holding the log lock.
void writeToStandardError(const char* text, size_t length);

// The same for standard output, where raylib's lines go.
void writeToStandardOutput(const char* text, size_t length);

// "Dropped <count> line(s) while <stream> was blocked." into `out` (always
// zero-terminated); returns its length.
size_t formatDroppedLinesMessage(char* out, size_t capacity, uint32_t count, StandardStream stream);

// Writes `text` into `out` with everything spelled out that could break or
// colour a line, so that a name from outside reads back as it is and stays on
// its line for every reader: the backslash ("\\"), C0 controls and DEL ("\n",
// "\r", "\t", "\x1b"), bytes that are not well-formed UTF-8 ("\xff"), and the C1
// controls and the line and paragraph separators ("\u0085", "\u2028"). Other
// text, UTF-8 included, is copied as it is. `out` holds 4 bytes per byte of
// text and the terminating zero; returns the length written.
size_t escapeControlCharacters(const char* text, size_t length, char* out);
