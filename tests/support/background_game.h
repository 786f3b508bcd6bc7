#pragma once
// The real game running in the background in a directory of its own, with its
// standard output and error in files there, for tests that play it as a player would.

#include <sys/types.h>

#include <string>
#include <vector>

struct RunningGame {
    pid_t pid = -1;
    std::string directory;
    std::string window;    // the X window id, once found
    int exitStatus = -1;   // once it has ended
};

// Starts the game in `directory` with the extra environment ("NAME=value") and a
// frame limit that only guards against a run that never ends.
RunningGame startGame(const std::string& directory, const std::vector<std::string>& environment,
                      unsigned frameLimit = 100000);

// The same for any command line (program first), such as the Windows build under wine.
RunningGame startProgram(const std::string& directory, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment);

// Whether the game is still running: it has neither crashed nor exited.
bool stillRunning(const RunningGame& game);

// Waits for the game to end and records its status; false when it still runs after the timeout.
bool waitForExit(RunningGame& game, double timeoutSeconds);

// Ends the game and everything it started.
void stopGame(RunningGame& game);

// A whole file's text; empty when it cannot be read.
std::string fileText(const std::string& path);

// The game's own log lines out of its standard error, which the sound libraries
// also write to when there is no sound card.
std::string gameLogLines(const std::string& standardError);

void pause(double seconds);
