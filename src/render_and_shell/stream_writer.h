#pragma once
// A standard stream's lines written on a thread of their own, so that a stream
// that stops taking writes (a full pipe nobody reads, a terminal stopped with
// Ctrl+S, a console window with a selection in it) never holds the thread that
// logs. A line that is not out within the bound is left to go out whenever the
// stream takes writes again; the lines that come while it waits are dropped,
// and counted so that the log can say how many once the stream moves again.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "platform/console.h"

struct StreamWriter {
    StandardStream stream = StandardStream::error;
    std::mutex callers;                      // one line at a time, in the order they come
    std::mutex slotLock;                     // guards what follows
    std::condition_variable slotChanged;
    char* slot = nullptr;                    // the line on its way out, from malloc; null when the stream is free
    size_t slotLength = 0;
    bool threadStarted = false;
    bool threadFailed = false;               // no thread could be started: lines are written in place
    uint32_t dropped = 0;                    // lines given up since the stream last took one
};

// How long a line may wait for its stream before it is left to go out later.
inline constexpr std::chrono::milliseconds lineWriteBound{250};

// A writer for the stream, made once and never destroyed: its thread may still
// be inside a write when the process ends.
StreamWriter& makeStreamWriter(StandardStream stream);

// Writes the line, waiting at most `bound` for it to go out. A stream still busy
// with an earlier line drops it (counted); a regular file is written in place,
// as its writes never wait for a reader. Hold `writer.callers` around it.
void writeWithin(StreamWriter& writer, const char* text, size_t length, std::chrono::milliseconds bound);

// Waits at most `bound` for the line on its way out, so that the last line of a
// run still reaches a stream that is only slow (or a writer that a busy machine
// was slow to run) before the process ends.
void finishWriting(StreamWriter& writer, std::chrono::milliseconds bound);

// The lines dropped since the stream last took one, once it has taken its last
// line, counting from zero again; 0 while that line is still on its way out.
uint32_t takeDroppedLines(StreamWriter& writer);
