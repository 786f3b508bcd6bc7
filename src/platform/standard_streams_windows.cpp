// The standard streams on Windows: missing handles and runtime streams opened on the null device.

#include "platform/standard_streams.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

// A handle that reads nothing and takes every write.
static HANDLE openNullDevice()
{
    return CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The system's standard handle, given the null device when there is none.
static void fillStandardHandle(DWORD which)
{
    const HANDLE current = GetStdHandle(which);
    if (current != nullptr && current != INVALID_HANDLE_VALUE) return;
    const HANDLE null = openNullDevice();
    if (null != INVALID_HANDLE_VALUE) SetStdHandle(which, null);
}

// The C runtime's stream, bound to the null device when it has no open file
// behind it, so that the runtime's next open file never takes its number.
static void fillRuntimeStream(FILE* stream, const char* mode)
{
    const int fd = _fileno(stream);
    if (fd >= 0 && _get_osfhandle(fd) != -1 && _get_osfhandle(fd) != -2) return;
    (void)std::freopen("NUL", mode, stream);
}

void openClosedStandardStreams()
{
    fillStandardHandle(STD_INPUT_HANDLE);
    fillStandardHandle(STD_OUTPUT_HANDLE);
    fillStandardHandle(STD_ERROR_HANDLE);
    fillRuntimeStream(stdin, "r");
    fillRuntimeStream(stdout, "w");
    fillRuntimeStream(stderr, "w");
}

// Windows has no signal for a write to a closed pipe: the write only fails.
void ignoreBrokenPipes() {}
