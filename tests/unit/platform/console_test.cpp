// A log line is written whole to standard error, even when the system takes it
// in more than one write.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

#include "in_child.h"
#include "platform/console.h"

namespace {

// The handler only has to exist: its signal is what cuts the write short.
void interrupt(int) {}

struct LineWriter {
    std::string text;
    int writeEnd = -1;
};

// Writes the text to standard error, then closes every write end so that the reader sees its end.
void* writeLine(void* argument)
{
    const LineWriter& writer = *static_cast<LineWriter*>(argument);
    writeAllToStandardStream(StandardStream::error, writer.text.data(), writer.text.size());
    close(STDERR_FILENO);
    close(writer.writeEnd);
    return nullptr;
}

// How many bytes wait in the pipe.
int bytesWaiting(int readEnd)
{
    int waiting = 0;
    return ioctl(readEnd, FIONREAD, &waiting) == 0 ? waiting : -1;
}

// Everything that comes out of the pipe until every write end is closed.
std::string readToTheEnd(int readEnd)
{
    std::string received;
    char chunk[4096];
    for (ssize_t got; (got = read(readEnd, chunk, sizeof chunk)) != 0;) {
        if (got > 0) received.append(chunk, static_cast<size_t>(got));
    }
    return received;
}

}  // namespace

// A signal that reaches the writer while the pipe is full ends that write() with
// only the first part taken; the rest must still follow.
TEST(StandardError, AWriteCutShortBySignalGoesOnWithTheRest)
{
    EXPECT_TRUE(holdsInChild([] {
        struct sigaction action {};
        action.sa_handler = interrupt;
        sigemptyset(&action.sa_mask);
        if (sigaction(SIGUSR1, &action, nullptr) != 0) return false;
        int ends[2];
        if (pipe(ends) != 0) return false;
        const int capacity = fcntl(ends[1], F_SETPIPE_SZ, 4096);
        if (capacity <= 0 || dup2(ends[1], STDERR_FILENO) != STDERR_FILENO) return false;

        LineWriter writer;
        for (int i = 0; static_cast<int>(writer.text.size()) < 2 * capacity + 100; ++i)
            writer.text += "info: line " + std::to_string(i) + "\n";
        writer.writeEnd = ends[1];
        pthread_t thread;
        if (pthread_create(&thread, nullptr, writeLine, &writer) != 0) return false;
        // A full pipe means the writer is inside write() with part of the text taken.
        while (bytesWaiting(ends[0]) < capacity) sched_yield();
        pthread_kill(thread, SIGUSR1);
        const std::string received = readToTheEnd(ends[0]);
        pthread_join(thread, nullptr);
        return received == writer.text;
    }));
}
