// The standard streams on POSIX systems: closed ones opened on the null device, broken pipes ignored.

#include "platform/standard_streams.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

// Whether this descriptor number is free for the next file opened.
static bool descriptorClosed(int fd)
{
    return fcntl(fd, F_GETFD) == -1 && errno == EBADF;
}

void openClosedStandardStreams()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; fd++) {
        if (!descriptorClosed(fd)) continue;
        // The lowest free number is this one, as every lower one is open by now.
        const int opened = open("/dev/null", O_RDWR);
        if (opened < 0) return;
        if (opened != fd) {
            dup2(opened, fd);
            close(opened);
        }
    }
}

void ignoreBrokenPipes()
{
    signal(SIGPIPE, SIG_IGN);
}
