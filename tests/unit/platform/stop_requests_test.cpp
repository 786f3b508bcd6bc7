// The stop signals are noted, not fatal; a signal ignored by whoever started
// the game stays ignored; a file size limit fails a write instead of killing.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <string>

#include "platform/stop_requests.h"

namespace {

// Runs the check in a child of its own, since a noted stop cannot be taken
// back; the child's exit status is 0 when the check held.
int statusOfChild(const std::function<bool()>& check)
{
    const pid_t child = fork();
    if (child == 0) _exit(check() ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

class StopSignal : public testing::TestWithParam<int> {};

}  // namespace

TEST_P(StopSignal, IsNotedAndTheProcessLivesOn)
{
    const int signalNumber = GetParam();
    const int status = statusOfChild([signalNumber] {
        installStopRequestHandlers();
        if (stopRequested()) return false;
        raise(signalNumber);
        return stopRequested();
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// Whichever stop signal the starter ignored stays ignored, and the other two still stop the game.
TEST_P(StopSignal, IgnoredByTheStarterStaysIgnoredAndTheOthersStillStop)
{
    const int ignored = GetParam();
    for (const int other : {SIGTERM, SIGINT, SIGHUP}) {
        if (other == ignored) continue;
        const int status = statusOfChild([ignored, other] {
            std::signal(ignored, SIG_IGN);
            installStopRequestHandlers();
            raise(ignored);
            if (stopRequested()) return false;
            raise(other);
            return stopRequested();
        });
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << sigabbrev_np(ignored) << " ignored, then " << sigabbrev_np(other) << ": status " << status;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StopSignal, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& param) { return std::string(sigabbrev_np(param.param)); });

TEST(StopSignals, AFileSizeLimitFailsTheWriteInsteadOfKilling)
{
    const int status = statusOfChild([] {
        installStopRequestHandlers();
        const rlimit limit = {16, 16};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
        char name[] = "/tmp/tamsel-limit-XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0) return false;
        unlink(name);
        const char bytes[64] = {};
        const bool failed = write(fd, bytes, sizeof bytes) == 16 && write(fd, bytes, sizeof bytes) < 0 && errno == EFBIG;
        close(fd);
        return failed;
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}
