// The console on POSIX systems: whether standard error takes colour, and writing all of a text to it.

#include "platform/console.h"

#include <unistd.h>

// Any terminal takes the colour codes; a file or a pipe gets plain text.
bool standardErrorTakesColour()
{
    return isatty(STDERR_FILENO) == 1;
}

// One write() may take only part of the text: go on until all of it is out.
void writeAllToStandardError(const char* text, size_t length)
{
    while (length > 0) {
        const ssize_t written = write(STDERR_FILENO, text, length);
        if (written <= 0) return;
        text += written;
        length -= static_cast<size_t>(written);
    }
}
