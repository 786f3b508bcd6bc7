#pragma once
// The system asking the game to stop: SIGTERM, SIGINT and SIGHUP, or on
// Windows the console's Ctrl+C, Ctrl+Break and close events. The frame loop
// ends after the current frame and the normal shutdown runs.

// Installs the handlers; once, at start-up, before the frame loop.
void installStopRequestHandlers();

// Whether a stop was asked for since the handlers were installed.
bool stopRequested();

// Called when the normal shutdown has finished: a handler that must hold the
// process open until then (the console's close event) may let it go.
void shutdownFinished();
