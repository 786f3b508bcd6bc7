#include "process_harness.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

// Monotonic seconds, for timeouts.
static double nowSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// Applies "NAME=value" (or "NAME=" to unset) in the child before exec.
static void applyEnvironment(const std::vector<std::string>& environment)
{
    for (const std::string& entry : environment) {
        const size_t equals = entry.find('=');
        const std::string name = entry.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : entry.substr(equals + 1);
        if (value.empty()) unsetenv(name.c_str());
        else setenv(name.c_str(), value.c_str(), 1);
    }
}

void becomeProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                   const std::string& workingDirectory)
{
    applyEnvironment(environment);
    if (!workingDirectory.empty() && chdir(workingDirectory.c_str()) != 0) _exit(126);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

bool processEnded(int pid)
{
    siginfo_t info = {};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

// The exit code, or 128 + the signal that ended the process.
static int exitStatusOf(int status)
{
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// Moves what is readable on an open stream into its sink; false once the stream is at its end.
static bool readSome(int fd, std::string& sink)
{
    char buffer[4096];
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count > 0) sink.append(buffer, static_cast<size_t>(count));
    return count > 0 || (count < 0 && errno == EINTR);
}

// Everything already in the pipe, without waiting for a writer: a process's
// writes are in the pipe by the time it has ended.
static void drainPipe(int fd, std::string& sink)
{
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    char buffer[4096];
    ssize_t count = 0;
    while ((count = read(fd, buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR))
        if (count > 0) sink.append(buffer, static_cast<size_t>(count));
}

ProcessResult runProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                         const std::string& workingDirectory, double timeoutSeconds)
{
    ProcessResult result;
    int outPipe[2];
    int errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return result;

    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        dup2(outPipe[1], STDOUT_FILENO);
        dup2(errPipe[1], STDERR_FILENO);
        close(outPipe[0]);
        close(errPipe[0]);
        close(outPipe[1]);
        close(errPipe[1]);
        becomeProgram(arguments, environment, workingDirectory);
    }
    close(outPipe[1]);
    close(errPipe[1]);

    // The reading ends when the program ends, not when the pipes close: what it
    // started may hold them open long after (wine's server and services do).
    // (by number: the C library's own declaration is not C++-ready)
    const int ended = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    const double deadline = nowSeconds() + timeoutSeconds;
    pollfd fds[3] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}, {ended, POLLIN, 0}};
    std::string* sinks[2] = {&result.standardOutput, &result.standardError};
    while (!processEnded(child)) {
        const double left = deadline - nowSeconds();
        if (left <= 0) {
            result.timedOut = true;
            kill(-child, SIGKILL);
            break;
        }
        // without a pidfd (an old kernel) the end is looked for every 50 ms
        const int wait = static_cast<int>(std::min(left, ended < 0 ? 0.05 : left) * 1000) + 1;
        if (poll(fds, 3, wait) < 0 && errno != EINTR) break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            if (!readSome(fds[i].fd, *sinks[i])) {
                close(fds[i].fd);
                fds[i].fd = -1;
            }
        }
    }
    for (int i = 0; i < 2; ++i) {
        if (fds[i].fd < 0) continue;
        drainPipe(fds[i].fd, *sinks[i]);
        close(fds[i].fd);
    }
    if (ended >= 0) close(ended);

    int status = 0;
    waitpid(child, &status, 0);
    result.exitStatus = exitStatusOf(status);
    return result;
}

VirtualDisplay startVirtualDisplay(bool sharedMemory)
{
    VirtualDisplay display;
    int ready[2];
    if (pipe(ready) != 0) return display;
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        const std::string fd = std::to_string(ready[1]);
        std::vector<const char*> arguments = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                                              "1920x1080x24", "-nolisten",  "tcp",      "+extension", "GLX",
                                              "-noreset"};
        if (!sharedMemory) arguments.insert(arguments.end(), {"-extension", "MIT-SHM"});
        arguments.push_back(nullptr);
        execvp("Xvfb", const_cast<char* const*>(arguments.data()));
        _exit(127);
    }
    close(ready[1]);
    // Xvfb writes the display number it chose once it accepts connections.
    std::string number;
    pollfd fd = {ready[0], POLLIN, 0};
    const double deadline = nowSeconds() + 20.0;
    while (nowSeconds() < deadline && poll(&fd, 1, 200) >= 0) {
        if (fd.revents == 0) continue;
        char c = 0;
        if (read(ready[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(ready[0]);
    if (number.empty()) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return display;
    }
    display.pid = child;
    display.name = ":" + number;
    return display;
}

void stopVirtualDisplay(VirtualDisplay& display)
{
    if (display.pid > 0) {
        kill(display.pid, SIGTERM);
        waitpid(display.pid, nullptr, 0);
    }
    display = {};
}

std::string makeScratchDirectory(const std::string& name)
{
    const std::filesystem::path path = std::filesystem::path(TAMSEL_ARTEFACT_DIR) / name;
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path.string();
}

std::string gameBinary()
{
    return TAMSEL_BINARY;
}
