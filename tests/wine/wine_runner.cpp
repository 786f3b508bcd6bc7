#include "wine_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <regex>

#include "process_harness.h"

namespace {

// One wine server for the whole test program. Each run of wine alone would
// start a server that ends as soon as its last program has; a program started
// just then talks to a server going away and fails with wine's own message.
// The slow first start of the prefix is done here too, before the tests that
// time their runs.
class WineServer : public ::testing::Environment {
public:
    void SetUp() override
    {
        const ProcessResult started =
            runProcess({TAMSEL_WINE_RUNNER, TAMSEL_WINE_FOLDER, "--start-server"}, {}, "", 300.0);
        ready = started.exitStatus == 0;
        if (!ready) std::cerr << "wine could not start its server: " << started.standardError;
    }
    void TearDown() override
    {
        runProcess({TAMSEL_WINE_RUNNER, TAMSEL_WINE_FOLDER, "--stop-server"}, {}, "", 60.0);
        ready = false;
    }
    bool ready = false;
};

WineServer* const wineServer = static_cast<WineServer*>(::testing::AddGlobalTestEnvironment(new WineServer));

// Whether a line of standard error is wine's own: its client, its loader and its server name
// themselves, and its debug channels start with a thread number and the channel's class.
bool isWineLine(const std::string& line)
{
    static const std::regex wines("^(wine:|wine client error|wineserver:|([0-9a-f]+:)?(err|fixme|warn|trace):)");
    return std::regex_search(line, wines);
}

// The lines of `text` that are wine's own (or, with `wines` false, that are not), each with its end.
std::string linesThatAreWines(const std::string& text, bool wines)
{
    std::string kept;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        const size_t next = end == std::string::npos ? text.size() : end + 1;
        const std::string line = text.substr(start, next - start);
        if (isWineLine(line) == wines) kept += line;
        start = next;
    }
    return kept;
}

}  // namespace

bool wineReady()
{
    return wineServer->ready;
}

std::string wineOwnLines(const std::string& standardError)
{
    return linesThatAreWines(standardError, true);
}

std::string withoutWineLines(const std::string& standardError)
{
    return linesThatAreWines(standardError, false);
}

std::vector<std::string> windowsGameCommand(const std::vector<std::string>& words)
{
    std::vector<std::string> command = {TAMSEL_WINE_RUNNER, TAMSEL_WINE_FOLDER, TAMSEL_WINDOWS_BINARY};
    command.insert(command.end(), words.begin(), words.end());
    return command;
}

std::string windowsGameBinary()
{
    return TAMSEL_WINDOWS_BINARY;
}

// How long the terminal must stay quiet after the program has ended for its output to be complete.
constexpr int quietAfterTheEndMilliseconds = 1000;

static double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TerminalRun runOnTerminal(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                          const std::string& workingDirectory, double timeoutSeconds, const std::string& waitFor,
                          const std::string& keys)
{
    TerminalRun run;
    // wide enough that no log line wraps
    winsize size = {};
    size.ws_row = 50;
    size.ws_col = 300;
    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, &size);
    if (child < 0) return run;
    if (child == 0) becomeProgram(arguments, environment, workingDirectory);

    const auto start = std::chrono::steady_clock::now();
    bool typed = keys.empty();
    while (true) {
        if (secondsSince(start) > timeoutSeconds) {
            run.timedOut = true;
            kill(child, SIGKILL);
            break;
        }
        if (!typed && run.output.find(waitFor) != std::string::npos) {
            typed = write(terminal, keys.data(), keys.size()) == static_cast<ssize_t>(keys.size());
        }
        // Wine's server and services keep the terminal open after the program has
        // ended, and the terminal hands on the last bytes a moment after they were
        // written: once the program has ended, a quiet terminal is the end.
        const bool ended = processEnded(child);
        pollfd fd = {terminal, POLLIN, 0};
        const int ready = poll(&fd, 1, ended ? quietAfterTheEndMilliseconds : 100);
        if (ready < 0 && errno != EINTR) break;
        if (ready == 0 && ended) break;
        if ((fd.revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
        char buffer[4096];
        const ssize_t count = read(terminal, buffer, sizeof buffer);
        // the terminal reads as an error once the last program on it has closed it
        if (count <= 0) break;
        run.output.append(buffer, static_cast<size_t>(count));
    }
    close(terminal);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
    else if (WIFSIGNALED(status)) run.exitStatus = 128 + WTERMSIG(status);
    return run;
}
