// A standard stream that takes no writes holds only its writer's thread: the
// line waits for the stream, the lines after it are dropped and counted, and
// the count comes back once the stream has taken the line that waited.
// (POSIX only: each case points standard error at a pipe or a file in a child of its own.)

#ifndef _WIN32

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

#include "in_child.h"
#include "render_and_shell/stream_writer.h"

namespace {

using std::chrono::milliseconds;

// Standard error on a pipe of one page that is full; the pipe's read end, or -1.
int fullPipeAsStandardError()
{
    int ends[2];
    if (pipe(ends) != 0 || fcntl(ends[1], F_SETPIPE_SZ, 4096) <= 0) return -1;
    const int flags = fcntl(ends[1], F_GETFL);
    fcntl(ends[1], F_SETFL, flags | O_NONBLOCK);
    const char filler[512] = {};
    while (write(ends[1], filler, sizeof filler) > 0) {
    }
    fcntl(ends[1], F_SETFL, flags);
    if (dup2(ends[1], STDERR_FILENO) != STDERR_FILENO) return -1;
    close(ends[1]);
    return ends[0];
}

// Reads the pipe until `text` has come, skipping the filler; false when the pipe ended first.
bool readUntil(int readEnd, const std::string& text)
{
    std::string received;
    char chunk[512];
    while (received.find(text) == std::string::npos) {
        const ssize_t got = read(readEnd, chunk, sizeof chunk);
        if (got <= 0) return false;
        for (ssize_t i = 0; i < got; ++i)
            if (chunk[i] != '\0') received += chunk[i];
    }
    return true;
}

// Waits until the writer has taken its waiting line out, and returns the count it then gives.
uint32_t droppedOnceTheStreamMoves(StreamWriter& writer)
{
    for (int attempt = 0; attempt < 3000; ++attempt) {
        const uint32_t dropped = takeDroppedLines(writer);
        if (dropped > 0) return dropped;
        std::this_thread::sleep_for(milliseconds(10));
    }
    return 0;
}

void write(StreamWriter& writer, const std::string& line, milliseconds bound)
{
    writeWithin(writer, line.data(), line.size(), bound);
}

}  // namespace

TEST(StreamWriter, AStuckStreamDropsAndCountsTheLinesAfterTheOneThatWaits)
{
    EXPECT_TRUE(holdsInChild([] {
        const int readEnd = fullPipeAsStandardError();
        if (readEnd < 0) return false;
        StreamWriter& writer = makeStreamWriter(StandardStream::error);
        std::lock_guard<std::mutex> hold(writer.callers);
        // Each returns although the pipe takes nothing.
        write(writer, "waits\n", milliseconds(20));
        write(writer, "dropped one\n", milliseconds(20));
        write(writer, "dropped two\n", milliseconds(20));
        if (takeDroppedLines(writer) != 0) return false;   // not before the waiting line is out
        if (!readUntil(readEnd, "waits\n")) return false;
        if (droppedOnceTheStreamMoves(writer) != 2) return false;
        if (takeDroppedLines(writer) != 0) return false;   // said once, then counted afresh
        write(writer, "taken\n", milliseconds(60000));
        return readUntil(readEnd, "taken\n");
    }));
}

TEST(StreamWriter, TheLastLineStillReachesAStreamThatMovesBeforeTheEnd)
{
    EXPECT_TRUE(holdsInChild([] {
        const int readEnd = fullPipeAsStandardError();
        if (readEnd < 0) return false;
        StreamWriter& writer = makeStreamWriter(StandardStream::error);
        std::lock_guard<std::mutex> hold(writer.callers);
        write(writer, "the last line\n", milliseconds(1));   // still on its way out
        // The reader comes back a little later, as a slow one, or a busy machine, would.
        std::thread reader([readEnd] {
            std::this_thread::sleep_for(milliseconds(100));
            readUntil(readEnd, "the last line\n");
        });
        finishWriting(writer, milliseconds(60000));
        const bool out = [&] {
            std::lock_guard<std::mutex> slot(writer.slotLock);
            return writer.slot == nullptr;
        }();
        reader.join();
        return out;
    }));
}

TEST(StreamWriter, AFileIsWrittenInPlace)
{
    EXPECT_TRUE(holdsInChild([] {
        FILE* file = std::tmpfile();
        if (file == nullptr || dup2(fileno(file), STDERR_FILENO) != STDERR_FILENO) return false;
        StreamWriter& writer = makeStreamWriter(StandardStream::error);
        std::lock_guard<std::mutex> hold(writer.callers);
        // No time to wait at all, and still both lines are there when the calls return.
        write(writer, "one\n", milliseconds(0));
        write(writer, "two\n", milliseconds(0));
        char text[16] = {};
        const ssize_t got = pread(fileno(file), text, sizeof text - 1, 0);
        return got == 8 && std::string(text) == "one\ntwo\n" && takeDroppedLines(writer) == 0;
    }));
}

#endif
