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

// How the game's process is started, beyond its folder and environment.
struct GameStartOptions {
    unsigned frameLimit = 100000;   // only guards against a run that never ends
    bool asOrdinaryUser = false;    // as "nobody" when the tests run as root, whom file modes do not bind
    uid_t ordinaryUser = 65534;     // the user (and own group) asOrdinaryUser runs it as
    gid_t sharedGroup = 0;          // a group that user belongs to besides their own; 0: none
    long long fileSizeLimit = -1;   // the largest file it may write, in bytes, as on a full disk; -1: no limit
    int logDescriptor = -1;         // both its streams into this one (a pipe's end) instead of files; -1: files
    int outputDescriptor = -1;      // only standard output into this one; -1: as logDescriptor says
    int errorDescriptor = -1;       // only standard error into this one; -1: as logDescriptor says
};

// In a forked child: the stop signals and SIGPIPE at their defaults, whatever the test runner had set.
void defaultStopSignals();

// Starts the game in `directory` with the extra environment ("NAME=value") and a
// frame limit that only guards against a run that never ends.
RunningGame startGame(const std::string& directory, const std::vector<std::string>& environment,
                      unsigned frameLimit = 100000);
RunningGame startGame(const std::string& directory, const std::vector<std::string>& environment,
                      const GameStartOptions& options);

// The same for any command line (program first), such as the Windows build under
// wine; the command line carries its own frame limit.
RunningGame startProgram(const std::string& directory, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment, const GameStartOptions& options = {});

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
