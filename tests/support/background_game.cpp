#include "background_game.h"

#include <fcntl.h>
#include <signal.h>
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
    return startProgram(directory, {gameBinary(), "--test-frames", std::to_string(frameLimit)}, environment);
}

RunningGame startProgram(const std::string& directory, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment)
{
    RunningGame game;
    game.directory = directory;
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        if (chdir(directory.c_str()) != 0) _exit(126);
        const int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        becomeProgram(arguments, environment, "");
    }
    game.pid = child;
    return game;
}

bool stillRunning(const RunningGame& game)
{
    int status = 0;
    return game.pid > 0 && waitpid(game.pid, &status, WNOHANG) == 0;
}

bool waitForExit(RunningGame& game, double timeoutSeconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (game.pid > 0 && waitpid(game.pid, &status, WNOHANG) == game.pid) {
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
        if (line.rfind("info: ", 0) == 0 || line.rfind("warning: ", 0) == 0 || line.rfind("error: ", 0) == 0)
            lines += line + "\n";
    }
    return lines;
}

void pause(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}
