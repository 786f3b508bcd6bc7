// Ending the process at once, on Windows.

#include "platform/process_end.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

// ExitProcess would still call every library's detach code, which may wait for
// a lock the stuck thread holds; TerminateProcess runs none of it.
void endProcessNow(int status)
{
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(status));
    ExitProcess(static_cast<UINT>(status));
}
