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

// Its signal is what cuts the write short. It runs once the write() it cut short
// has returned, so that the reader starts only then: a pipe drained earlier could
// let that write() take more before it sees the signal.
volatile sig_atomic_t interrupted = 0;
void interrupt(int)
{
    interrupted = 1;
}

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

// What already waits in the pipe when the writer starts: the room left for its
// first write(), which the signal then ends with only that much taken.
struct CutShortCase {
    const char* name;
    int roomLeft;   // 0 for an empty pipe: the whole capacity
};

// A signal that reaches the writer while the pipe is full ends that write() with
// only the first part taken; the rest must still follow, however small that part.
TEST(StandardError, AWriteCutShortBySignalGoesOnWithTheRest)
{
    const CutShortCase cases[] = {
        {"an empty pipe: the first write takes a pipe's worth", 0},
        {"one byte of room: the first write takes a single byte", 1},
    };
    for (const CutShortCase& c : cases) {
        EXPECT_TRUE(holdsInChild([&c] {
            struct sigaction action {};
            action.sa_handler = interrupt;
            sigemptyset(&action.sa_mask);
            if (sigaction(SIGUSR1, &action, nullptr) != 0) return false;
            int ends[2];
            if (pipe(ends) != 0) return false;
            const int capacity = fcntl(ends[1], F_SETPIPE_SZ, 4096);
            if (capacity <= 0 || dup2(ends[1], STDERR_FILENO) != STDERR_FILENO) return false;
            const std::string waiting(c.roomLeft == 0 ? 0 : capacity - c.roomLeft, '.');
            if (write(ends[1], waiting.data(), waiting.size()) != static_cast<ssize_t>(waiting.size())) return false;

            LineWriter writer;
            for (int i = 0; static_cast<int>(writer.text.size()) < 2 * capacity + 100; ++i)
                writer.text += "info: line " + std::to_string(i) + "\n";
            // The system tops up a part-filled page of the pipe only with the text's length
            // beyond whole pages; one byte beyond them fills the one byte of room.
            const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
            writer.text += "info: " + std::string((page + 1 - (writer.text.size() + 7) % page) % page, '.') + "\n";
            writer.writeEnd = ends[1];
            pthread_t thread;
            if (pthread_create(&thread, nullptr, writeLine, &writer) != 0) return false;
            // A full pipe means the writer is inside write() with part of the text taken.
            while (bytesWaiting(ends[0]) < capacity) sched_yield();
            pthread_kill(thread, SIGUSR1);
            while (interrupted == 0) sched_yield();
            const std::string received = readToTheEnd(ends[0]);
            pthread_join(thread, nullptr);
            return received == waiting + writer.text;
        })) << c.name;
    }
}
