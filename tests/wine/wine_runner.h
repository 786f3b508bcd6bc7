#pragma once
// Running the cross-built tamsel.exe under wine, in a wine prefix of the test
// run's own (inside the build directory), as a Windows player would run it.

#include <string>
#include <vector>

// Whether the test run's wine server is up: made with its prefix before the
// first test and kept until the last one has ended, then stopped with every
// process on it. False when wine failed.
bool wineReady();

// Wine's own lines in what a program under wine wrote to standard error
// (wine's client and loader speak there too when wine itself fails).
std::string wineOwnLines(const std::string& standardError);

// The rest: what the program itself wrote.
std::string withoutWineLines(const std::string& standardError);

// The command line that runs tamsel.exe with these words under wine.
std::vector<std::string> windowsGameCommand(const std::vector<std::string>& words);

// The path of tamsel.exe under test.
std::string windowsGameBinary();

struct TerminalRun {
    int exitStatus = -1;
    std::string output;   // everything written to the terminal, escape codes included
    bool timedOut = false;
};

// Runs a command on a pseudo-terminal of its own, so that a Windows program gets
// a real console. Once `waitFor` has appeared in the output, `keys` are typed.
TerminalRun runOnTerminal(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                          const std::string& workingDirectory, double timeoutSeconds, const std::string& waitFor = "",
                          const std::string& keys = "");
