// SIGTERM, SIGINT and SIGHUP ask the game to stop; the handler only notes it,
// and the frame loop ends after its frame.

#include "platform/stop_requests.h"

#include <signal.h>

static volatile sig_atomic_t stopSignalSeen = 0;

// All a handler may safely do: set the flag.
static void noteStopRequest(int)
{
    stopSignalSeen = 1;
}

// Handles the signal unless whoever started the game chose to ignore it (nohup).
static void handleUnlessIgnored(int signalNumber)
{
    struct sigaction current {};
    if (sigaction(signalNumber, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = noteStopRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signalNumber, &action, nullptr);
}

void installStopRequestHandlers()
{
    handleUnlessIgnored(SIGTERM);
    handleUnlessIgnored(SIGINT);
    handleUnlessIgnored(SIGHUP);
    // A file that grows past the size limit is a failed write (EFBIG) that the
    // game reports and survives, not a reason to kill it.
    signal(SIGXFSZ, SIG_IGN);
}

bool stopRequested()
{
    return stopSignalSeen != 0;
}

// Nothing holds the process open here: a signal's handler returns at once.
void shutdownFinished() {}
