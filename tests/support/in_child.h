#pragma once
// A check run in a child process of its own (POSIX), for checks that point a
// standard stream elsewhere, set a limit or a signal, or leave a stop asked for.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// Runs the check in a forked child; true when it held there.
inline bool holdsInChild(const std::function<bool()>& check)
{
    const pid_t child = fork();
    if (child == 0) _exit(check() ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
