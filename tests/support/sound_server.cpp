/*
 * Runs helper programs as children of the test: spawn forks and execs one with standard output in
 * a file and standard error discarded, and endChild signals and reaps it. startPulseServer builds
 * a scratch root with runtime and home folders, spawns the server on a socket there, and keeps its
 * address only once pactl answers.
 */
#include "sound_server.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "process_harness.h"
#include "waiting.h"

pid_t spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            const std::string& outputFile)
{
    const pid_t child = fork();
    if (child == 0) {
        // The child leads its own process group, so a signal sent to the negative id reaches it
        // and whatever it starts.
        setpgid(0, 0);
        const int out = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(out, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        for (const std::string& entry : environment) {
            const size_t equals = entry.find('=');
            setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
        }
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails; the child must not run on as a copy of the test.
        _exit(127);
    }
    return child;
}

void endChild(pid_t& pid, int signal)
{
    if (pid <= 0) return;
    kill(pid, signal);
    waitpid(pid, nullptr, 0);
    // After the reap the id is marked spent, so a second call returns at once.
    pid = -1;
}

PulseServer startPulseServer()
{
    PulseServer server;
    if (!std::filesystem::exists(pulseaudioBinary) || !std::filesystem::exists(parecBinary)) return server;
    const std::string root = makeScratchDirectory("pulse-server");
    const std::string runtime = root + "/run";
    const std::string home = root + "/home";
    std::filesystem::create_directories(runtime);
    std::filesystem::create_directories(home);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    const std::string socket = root + "/native";
    server.pid = spawn({pulseaudioBinary, "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                        "--use-pid-file=no", "--disable-shm", "--log-target=stderr",
                        std::string("--load=module-null-sink sink_name=") + sinkName,
                        "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket},
                       {"HOME=" + home, "XDG_RUNTIME_DIR=" + runtime}, root + "/server-output.txt");
    const std::string address = "unix:" + socket;
    const bool up = waitUntil([&] {
        return std::filesystem::exists(socket) &&
               runProcess({pactlBinary, "--server=" + address, "info"}, {}, "", 5.0).exitStatus == 0;
    });
    // A server that never answered within the wait is ended, leaving pid -1 and the address empty.
    if (up) server.address = address;
    else endChild(server.pid, SIGTERM);
    return server;
}
