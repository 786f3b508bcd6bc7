// A closed standard stream is given the null device before anything else can
// take its number, and a write to a reader that has gone fails instead of killing.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "in_child.h"
#include "platform/standard_streams.h"

namespace {

// Whether the descriptor is open on the null device.
bool onTheNullDevice(int fd)
{
    struct stat opened {};
    struct stat null {};
    return fstat(fd, &opened) == 0 && stat("/dev/null", &null) == 0 && opened.st_rdev == null.st_rdev &&
           S_ISCHR(opened.st_mode);
}

struct ClosedCase {
    const char* name;
    std::vector<int> closed;
};

// ctest lists the case by its name, not by its bytes.
void PrintTo(const ClosedCase& c, std::ostream* out)
{
    *out << c.name;
}

class ClosedStandardStreams : public testing::TestWithParam<ClosedCase> {};

}  // namespace

TEST_P(ClosedStandardStreams, AreOpenedOnTheNullDeviceAndTheOthersKept)
{
    const std::vector<int> closed = GetParam().closed;
    EXPECT_TRUE(holdsInChild([&] {
        // The open ones stay what they were: a pipe here.
        int kept[2];
        if (pipe(kept) != 0) return false;
        for (int fd = 0; fd <= 2; fd++) dup2(kept[1], fd);
        for (int fd : closed) close(fd);
        close(kept[1]);
        openClosedStandardStreams();
        for (int fd = 0; fd <= 2; fd++) {
            const bool wasClosed = std::find(closed.begin(), closed.end(), fd) != closed.end();
            if (wasClosed != onTheNullDevice(fd)) return false;
        }
        // The next file opened takes none of the three numbers.
        const int next = open("/dev/null", O_RDONLY);
        return next > 2;
    }));
}

INSTANTIATE_TEST_SUITE_P(Cases, ClosedStandardStreams,
                         testing::Values(ClosedCase{"Input", {0}}, ClosedCase{"Output", {1}}, ClosedCase{"Error", {2}},
                                         ClosedCase{"OutputAndError", {1, 2}}, ClosedCase{"All", {0, 1, 2}},
                                         ClosedCase{"None", {}}),
                         [](const testing::TestParamInfo<ClosedCase>& param) { return param.param.name; });

TEST(BrokenPipes, AWriteToAGoneReaderFailsAndTheProcessLivesOn)
{
    EXPECT_TRUE(holdsInChild([] {
        ignoreBrokenPipes();
        int ends[2];
        if (pipe(ends) != 0) return false;
        close(ends[0]);
        return write(ends[1], "x", 1) == -1 && errno == EPIPE;
    }));
}
