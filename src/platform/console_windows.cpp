// The console on Windows: whether standard error takes colour, and writing all of a text to it.

#include "platform/console.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

static HANDLE handleOf(StandardStream stream)
{
    return GetStdHandle(stream == StandardStream::output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
}

// Only a real console shows colours, and only once it has been told to read the
// escape codes: a file, a pipe or an older console gets plain text.
bool standardErrorTakesColour()
{
    const HANDLE console = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (console == nullptr || console == INVALID_HANDLE_VALUE || !GetConsoleMode(console, &mode)) return false;
    if ((mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0) return true;
    return SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

// WriteFile, not the C runtime's text mode: the bytes go out as they are, with
// the same line ends as on Linux. One call may take only part of the text.
void writeAllToStandardStream(StandardStream stream, const char* text, size_t length)
{
    const HANDLE target = handleOf(stream);
    if (target == nullptr || target == INVALID_HANDLE_VALUE) return;
    while (length > 0) {
        const DWORD chunk = length > 0x10000000u ? 0x10000000u : static_cast<DWORD>(length);
        DWORD written = 0;
        if (!WriteFile(target, text, chunk, &written, nullptr) || written == 0) return;
        text += written;
        length -= written;
    }
}

// A console or a pipe can stop taking writes (a selection in the console
// window, a reader that stops reading); a file on disk cannot.
bool standardStreamIsFile(StandardStream stream)
{
    const HANDLE target = handleOf(stream);
    return target != nullptr && target != INVALID_HANDLE_VALUE && GetFileType(target) == FILE_TYPE_DISK;
}
