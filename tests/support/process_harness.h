#pragma once
// Runs the real game binary as a child process, and gives it an X display of its
// own (Xvfb), so that end-to-end tests need no display and no sound card.

#include <string>
#include <vector>

struct ProcessResult {
    int exitStatus = -1;   // the exit code, or 128 + signal when killed by a signal
    std::string standardOutput;
    std::string standardError;
    bool timedOut = false;
};

// Runs `arguments` (program first) in `workingDirectory` with the given extra
// environment ("NAME=value"; "NAME=" unsets NAME), waiting at most `timeoutSeconds`.
// The output is what was written until the program ended: what processes it
// left behind write later is not waited for.
ProcessResult runProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                         const std::string& workingDirectory, double timeoutSeconds);

// Whether a child process has ended, looked at without reaping it.
bool processEnded(int pid);

// In a forked child: applies the environment ("NAME=value"; "NAME=" unsets NAME),
// enters the working directory (when not empty) and becomes the program; exits
// with 126 or 127 when it cannot.
[[noreturn]] void becomeProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                                const std::string& workingDirectory);

// A private Xvfb server with one 1920x1080x24 screen.
struct VirtualDisplay {
    int pid = -1;
    std::string name;   // e.g. ":93"
};

// Starts an Xvfb on a free display number, with the shared-memory extension or
// without it; name is empty when it failed.
VirtualDisplay startVirtualDisplay(bool sharedMemory = true);
void stopVirtualDisplay(VirtualDisplay& display);

// A fresh empty directory under the test artefact directory.
std::string makeScratchDirectory(const std::string& name);

// The game binary under test.
std::string gameBinary();
