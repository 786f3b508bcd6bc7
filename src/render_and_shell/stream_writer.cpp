// One thread per standard stream that writes the lines handed to it, so that
// only that thread ever waits on a stream that takes no writes.

#include "render_and_shell/stream_writer.h"

#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>

StreamWriter& makeStreamWriter(StandardStream stream)
{
    StreamWriter* writer = new StreamWriter;
    writer->stream = stream;
    return *writer;
}

// The writer thread: each line handed over goes out whole, however long the stream makes it wait.
static void writeHandedLines(StreamWriter& writer)
{
    std::unique_lock<std::mutex> slot(writer.slotLock);
    for (;;) {
        writer.slotChanged.wait(slot, [&] { return writer.slot != nullptr; });
        char* text = writer.slot;
        const size_t length = writer.slotLength;
        slot.unlock();
        writeAllToStandardStream(writer.stream, text, length);
        std::free(text);
        slot.lock();
        writer.slot = nullptr;
        writer.slotChanged.notify_all();
    }
}

// Starts the writer thread the first time a line needs it; false when none can be started.
static bool writerThreadRunning(StreamWriter& writer)
{
    if (writer.threadStarted) return true;
    if (writer.threadFailed) return false;
    try {
        std::thread(writeHandedLines, std::ref(writer)).detach();
        writer.threadStarted = true;
    } catch (const std::system_error&) {
        writer.threadFailed = true;
    }
    return writer.threadStarted;
}

// Counts a line that was given up, without ever wrapping to zero.
static void countDropped(StreamWriter& writer)
{
    if (writer.dropped < UINT32_MAX) writer.dropped++;
}

void writeWithin(StreamWriter& writer, const char* text, size_t length, std::chrono::milliseconds bound)
{
    if (length == 0) return;
    if (standardStreamIsFile(writer.stream) || !writerThreadRunning(writer)) {
        writeAllToStandardStream(writer.stream, text, length);
        return;
    }
    std::unique_lock<std::mutex> slot(writer.slotLock);
    if (writer.slot != nullptr) {
        countDropped(writer);
        return;
    }
    char* copy = static_cast<char*>(std::malloc(length));
    if (copy == nullptr) {
        countDropped(writer);
        return;
    }
    std::memcpy(copy, text, length);
    writer.slot = copy;
    writer.slotLength = length;
    writer.slotChanged.notify_all();
    writer.slotChanged.wait_for(slot, bound, [&] { return writer.slot == nullptr; });
}

void finishWriting(StreamWriter& writer, std::chrono::milliseconds bound)
{
    std::unique_lock<std::mutex> slot(writer.slotLock);
    writer.slotChanged.wait_for(slot, bound, [&] { return writer.slot == nullptr; });
}

uint32_t takeDroppedLines(StreamWriter& writer)
{
    std::lock_guard<std::mutex> slot(writer.slotLock);
    if (writer.slot != nullptr) return 0;
    const uint32_t dropped = writer.dropped;
    writer.dropped = 0;
    return dropped;
}
