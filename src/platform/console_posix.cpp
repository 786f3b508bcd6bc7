// The console on POSIX systems: whether standard error takes colour, and writing all of a text to it.

#include "platform/console.h"

#include <sys/stat.h>
#include <unistd.h>

static int descriptorOf(StandardStream stream)
{
    return stream == StandardStream::output ? STDOUT_FILENO : STDERR_FILENO;
}

// Any terminal takes the colour codes; a file or a pipe gets plain text.
bool standardErrorTakesColour()
{
    return isatty(STDERR_FILENO) == 1;
}

// One write() may take only part of the text: go on until all of it is out.
void writeAllToStandardStream(StandardStream stream, const char* text, size_t length)
{
    const int fd = descriptorOf(stream);
    while (length > 0) {
        const ssize_t written = write(fd, text, length);
        if (written <= 0) return;
        text += written;
        length -= static_cast<size_t>(written);
    }
}

// A pipe, a terminal or a socket can stop taking writes; a regular file cannot.
bool standardStreamIsFile(StandardStream stream)
{
    struct stat status {};
    return fstat(descriptorOf(stream), &status) == 0 && S_ISREG(status.st_mode);
}
