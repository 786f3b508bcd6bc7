// The console side of the Windows platform layer, run on a terminal so that the
// program has a real console: the colour switch and the console's stop events.
// (wine sends no Ctrl+Break to a console program, so only Ctrl+C is tried here.)

#include <gtest/gtest.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "platform/console.h"
#include "platform/stop_requests.h"

namespace {

bool onARealConsole()
{
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

// The system runs the handler on a thread of its own: wait a while for it.
bool stopArrives()
{
    for (int attempt = 0; attempt < 300 && !stopRequested(); ++attempt) Sleep(10);
    return stopRequested();
}

// Sends the event to this process and its console, with the game's handlers in place.
void expectTheEventAsksForAStop(DWORD event)
{
    ASSERT_TRUE(onARealConsole()) << "these tests need a terminal: run them under script(1)";
    installStopRequestHandlers();
    EXPECT_FALSE(stopRequested());
    ASSERT_TRUE(GenerateConsoleCtrlEvent(event, 0)) << GetLastError();
    // Still here: the handler took the event instead of the system's, which ends the process.
    EXPECT_TRUE(stopArrives());
    shutdownFinished();
}

}  // namespace

TEST(ConsoleOnWindows, ColourIsSwitchedOnForARealConsole)
{
    ASSERT_TRUE(onARealConsole()) << "these tests need a terminal: run them under script(1)";
    EXPECT_TRUE(standardErrorTakesColour());
    DWORD mode = 0;
    ASSERT_TRUE(GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode));
    EXPECT_NE(mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING, 0u);
    // asked again, the answer stays
    EXPECT_TRUE(standardErrorTakesColour());
}

TEST(StopEventsOnWindows, CtrlCAsksForAStop)
{
    expectTheEventAsksForAStop(CTRL_C_EVENT);
}
