#pragma once
// The console the game's log lines go to: standard error for the game's own
// lines, standard output for raylib's.

#include <cstddef>
#include <cstdint>

enum class StandardStream : uint8_t { output, error };

// Whether standard error is a terminal that shows colour codes.
bool standardErrorTakesColour();

// Writes all of the bytes to the stream, giving up on the first failure. It
// waits as long as the stream makes it wait: a reader that stops reading holds it.
void writeAllToStandardStream(StandardStream stream, const char* text, size_t length);

// Whether the stream is a file on disk, whose writes never wait for a reader.
bool standardStreamIsFile(StandardStream stream);
