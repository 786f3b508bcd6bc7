/*
 * Starts a program as a child process in its own process group and working folder, with standard
 * output and error sent to files there or to descriptors the options name, and tracks it by the
 * pid in RunningGame. stillRunning looks at the child without reaping it, waitForExit reaps it and
 * records its status, and stopGame kills the whole group. Both set pid to -1, after which
 * stillRunning and stopGame treat the game as gone. fileText and gameLogLines read the captured
 * output back for checks.
 */
#include "background_game.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "process_harness.h"

RunningGame startGame(const std::string& directory, const std::vector<std::string>& environment, unsigned frameLimit)
{
    GameStartOptions options;
    options.frameLimit = frameLimit;
    return startGame(directory, environment, options);
}

void defaultStopSignals()
{
    // Signals ignored in the parent stay ignored across exec, so each is set back to its default
    // explicitly.
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP, SIGPIPE}) signal(signalNumber, SIG_DFL);
}

// In the child before exec: the limits and the user the options ask for, and the
// stop signals at their defaults.
static bool applyStartOptions(const GameStartOptions& options)
{
    defaultStopSignals();
    if (options.fileSizeLimit >= 0) {
        const rlimit limit = {static_cast<rlim_t>(options.fileSizeLimit), static_cast<rlim_t>(options.fileSizeLimit)};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
    }
    // Only root can switch users, so elsewhere this option has no effect. Groups and gid are set
    // before uid, because once root is dropped those calls would fail.
    if (options.asOrdinaryUser && geteuid() == 0) {
        const gid_t groups[] = {options.sharedGroup};
        // A sharedGroup of 0 passes an empty supplementary group list.
        if (setgroups(options.sharedGroup != 0 ? 1 : 0, groups) != 0 || setgid(options.ordinaryUser) != 0 ||
            setuid(options.ordinaryUser) != 0)
            return false;
    }
    return true;
}

RunningGame startGame(const std::string& directory, const std::vector<std::string>& environment,
                      const GameStartOptions& options)
{
    return startProgram(directory, {gameBinary(), "--test-frames", std::to_string(options.frameLimit)}, environment,
                        options);
}

RunningGame startProgram(const std::string& directory, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment, const GameStartOptions& options)
{
    RunningGame game;
    game.directory = directory;
    const pid_t child = fork();
    if (child == 0) {
        // A group of its own lets stopGame's kill of the negative pid reach every process the game
        // started.
        setpgid(0, 0);
        // Exit codes 126 and 125 tell apart the setup steps that failed; waitForExit records them
        // as the exit status.
        if (chdir(directory.c_str()) != 0) _exit(126);
        // A pipe, when a file size limit would cut a log file as it cuts the game's own files.
        const int outTo = options.outputDescriptor >= 0 ? options.outputDescriptor : options.logDescriptor;
        const int errTo = options.errorDescriptor >= 0 ? options.errorDescriptor : options.logDescriptor;
        // Relative to the game's folder, since the chdir above already ran.
        const int out = outTo < 0 ? open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644) : outTo;
        const int err = errTo < 0 ? open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644) : errTo;
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        if (!applyStartOptions(options)) _exit(125);
        becomeProgram(arguments, environment, "");
    }
    // A failed fork leaves -1 here, which the other functions treat as no running game.
    game.pid = child;
    return game;
}

bool stillRunning(const RunningGame& game)
{
    // looked at without reaping, so that waitForExit still finds the status
    siginfo_t info = {};
    // WNOWAIT keeps the child waitable; si_pid stays 0 while no exit has happened.
    return game.pid > 0 && waitid(P_PID, static_cast<id_t>(game.pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == 0;
}

bool waitForExit(RunningGame& game, double timeoutSeconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (game.pid > 0 && waitpid(game.pid, &status, WNOHANG) == game.pid) {
            // A signal death maps to 128 plus its number, e.g. SIGKILL (9) gives 137.
            game.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            game.pid = -1;
            return true;
        }
        pause(0.05);
    }
    return false;
}

void stopGame(RunningGame& game)
{
    if (game.pid <= 0) return;
    kill(-game.pid, SIGKILL);
    // Reaped at once so no zombie remains.
    waitpid(game.pid, nullptr, 0);
    game.pid = -1;
}

std::string fileText(const std::string& path)
{
    std::string text;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        size_t count = 0;
        while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, count);
        std::fclose(file);
    }
    return text;
}

std::string gameLogLines(const std::string& standardError)
{
    std::string lines;
    std::istringstream stream(standardError);
    std::string line;
    while (std::getline(stream, line)) {
        // rfind from position 0 is a prefix test: "info: x" is kept, while "ALSA info: x" is
        // dropped.
        if (line.rfind("info: ", 0) == 0 || line.rfind("warning: ", 0) == 0 || line.rfind("error: ", 0) == 0)
            lines += line + "\n";
    }
    return lines;
}

void pause(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}
