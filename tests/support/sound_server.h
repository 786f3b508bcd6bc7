#pragma once
// A PulseAudio server of a test's own, with a null sink whose monitor can be
// recorded, for tests that need an audio device where there is no sound card.

#include <sys/types.h>

#include <string>
#include <vector>

inline const char* const pulseaudioBinary = "/usr/bin/pulseaudio";
inline const char* const parecBinary = "/usr/bin/parec";
inline const char* const pactlBinary = "/usr/bin/pactl";
inline const char* const sinkName = "tamsel_test_sink";

struct PulseServer {
    pid_t pid = -1;
    std::string address;   // "unix:<socket>", empty when it did not start
};

// Forks and execs a program with its output in a file; the child's id, or -1.
pid_t spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            const std::string& outputFile);

// Sends the signal to the child and reaps it.
void endChild(pid_t& pid, int signal);

// Starts a server in a runtime folder of its own and waits until it answers;
// the address is empty where PulseAudio is missing or did not start.
PulseServer startPulseServer();
