#pragma once
// Running the cross-built tamsel.exe under wine, in a wine prefix of the test
// run's own (inside the build directory), as a Windows player would run it.

#include <string>
#include <vector>

// Makes the wine prefix if it is not there yet: the slow first start of wine,
// done once before the tests that time their runs. False when wine failed.
bool prepareWine();

// Ends every process of the test run's wine prefix, so that none outlives the tests.
void stopWine();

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
