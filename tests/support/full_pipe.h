#pragma once
// A pipe that nobody reads and that is full already, as a standard stream the
// game might be given: its next write waits for a reader that never comes.

#include <fcntl.h>
#include <unistd.h>

#include <string>

// A pipe of one page, filled up with 'x'; the number of bytes it was filled with, or -1.
inline ssize_t makeFullPipe(int ends[2])
{
    if (pipe(ends) != 0 || fcntl(ends[1], F_SETPIPE_SZ, 4096) <= 0) return -1;
    const int flags = fcntl(ends[1], F_GETFL);
    fcntl(ends[1], F_SETFL, flags | O_NONBLOCK);
    const std::string filler(4096, 'x');
    ssize_t filled = 0;
    for (ssize_t taken; (taken = write(ends[1], filler.data(), filler.size())) > 0;) filled += taken;
    // Blocking again, as a pipe the game is given is: otherwise its writes only fail.
    return fcntl(ends[1], F_SETFL, flags) == 0 ? filled : -1;
}
