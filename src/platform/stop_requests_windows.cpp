// Stop requests on Windows: the console's Ctrl+C, Ctrl+Break and close events.

#include "platform/stop_requests.h"

#include <atomic>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

// Set by the console's handler thread, read by the frame loop.
static std::atomic<bool> stopAsked{false};
// Signalled once the normal shutdown is done; the close event waits for it.
static HANDLE shutdownDone = nullptr;

// The system ends the process a few seconds after a close event whatever the
// handler does; give up waiting a little before that.
static constexpr DWORD closeWaitMilliseconds = 4000;

// Runs on a thread of its own that the system starts for each console event.
static BOOL WINAPI onConsoleEvent(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        stopAsked = true;
        return TRUE;
    case CTRL_CLOSE_EVENT:
        // Returning lets the system end the process at once: hold it until the
        // frame loop has ended and everything is released.
        stopAsked = true;
        if (shutdownDone != nullptr) WaitForSingleObject(shutdownDone, closeWaitMilliseconds);
        return TRUE;
    default:
        return FALSE;
    }
}

void installStopRequestHandlers()
{
    if (shutdownDone == nullptr) shutdownDone = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

bool stopRequested()
{
    return stopAsked;
}

void shutdownFinished()
{
    if (shutdownDone != nullptr) SetEvent(shutdownDone);
}
