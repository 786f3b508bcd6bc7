// The real binary started as an unlucky user or an attacker would start it:
// standard streams closed, a reader that goes away, a stop in the first
// moments, links planted at the names raylib's own screen capture used, and a
// folder whose name holds a newline or is longer than raylib's buffer.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game_driver.h"
#include "scratch_files.h"

namespace fs = std::filesystem;

namespace {

class StartingTheBinary : public PlayingTheGame {
protected:
    // Starts the binary for a short run in `directory`, its standard streams as
    // `arrange` leaves them in the child just before the program starts.
    // `descend` are folders entered one at a time below `directory`.
    RunningGame startArranged(const std::string& directory, const std::function<void()>& arrange,
                              unsigned frames = 30, const std::vector<std::string>& descend = {})
    {
        RunningGame started;
        started.directory = directory;
        const pid_t child = fork();
        if (child == 0) {
            setpgid(0, 0);
            if (chdir(directory.c_str()) != 0) _exit(126);
            defaultStopSignals();
            arrange();
            for (const std::string& step : descend)
                if (chdir(step.c_str()) != 0) _exit(126);
            becomeProgram({gameBinary(), "--test-frames", std::to_string(frames)}, {"DISPLAY=" + display.name}, "");
        }
        started.pid = child;
        return started;
    }

    // The run has ended by itself with status 0.
    void expectCleanEnd(RunningGame& run, const std::string& what)
    {
        ASSERT_TRUE(waitForExit(run, generousSeconds)) << what << ": still running";
        EXPECT_EQ(run.exitStatus, 0) << what;
    }
};

// Sends a stream to a file of the folder the child stands in.
void sendToFile(int fd, const char* name)
{
    const int file = open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(file, fd);
    close(file);
}

struct ClosedStreamsCase {
    const char* name;
    bool closeInput, closeOutput, closeError;
    bool outputToNull;
};

void PrintTo(const ClosedStreamsCase& c, std::ostream* out)
{
    *out << c.name;
}

class ClosedStreamsOnTheBinary : public StartingTheBinary, public testing::WithParamInterface<ClosedStreamsCase> {};

}  // namespace

TEST_P(ClosedStreamsOnTheBinary, TheRunEndsByItselfWithStatusZero)
{
    const ClosedStreamsCase c = GetParam();
    const std::string directory = makeScratchDirectory(std::string("streams-closed-") + c.name);
    game = startArranged(directory, [c] {
        sendToFile(STDOUT_FILENO, "stdout.txt");
        sendToFile(STDERR_FILENO, "stderr.txt");
        if (c.outputToNull) sendToFile(STDOUT_FILENO, "/dev/null");
        if (c.closeInput) close(STDIN_FILENO);
        if (c.closeOutput) close(STDOUT_FILENO);
        if (c.closeError) close(STDERR_FILENO);
    });
    ASSERT_NO_FATAL_FAILURE(expectCleanEnd(game, c.name));
    // What stayed open still has the whole run; the display connection got none of it.
    if (!c.closeError) {
        EXPECT_NE(gameOutput(game).find("info: Tamsel engine shutdown cleanly after 30 frames."), std::string::npos);
    }
    if (!c.closeOutput && !c.outputToNull) {
        EXPECT_NE(gameOutput(game, GameStream::raylibLines).find("INFO: SYSTEM: Working Directory: "),
                  std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ClosedStreamsOnTheBinary,
                         testing::Values(ClosedStreamsCase{"Error", false, false, true, false},
                                         ClosedStreamsCase{"Output", false, true, false, false},
                                         ClosedStreamsCase{"OutputAndError", false, true, true, false},
                                         ClosedStreamsCase{"OutputToNullErrorClosed", false, false, true, true},
                                         ClosedStreamsCase{"Input", true, false, false, false},
                                         ClosedStreamsCase{"All", true, true, true, false}),
                         [](const testing::TestParamInfo<ClosedStreamsCase>& param) { return param.param.name; });

namespace {

struct GoneReaderCase {
    const char* name;
    int pipedStream;   // the stream whose reader goes away after one line
};

void PrintTo(const GoneReaderCase& c, std::ostream* out)
{
    *out << c.name;
}

class GoneReaderOnTheBinary : public StartingTheBinary, public testing::WithParamInterface<GoneReaderCase> {};

}  // namespace

TEST_P(GoneReaderOnTheBinary, ALineToAClosedPipeIsDroppedAndTheRunGoesOn)
{
    const GoneReaderCase c = GetParam();
    const std::string directory = makeScratchDirectory(std::string("streams-gone-reader-") + c.name);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    game = startArranged(
        directory,
        [&] {
            sendToFile(STDOUT_FILENO, "stdout.txt");
            sendToFile(STDERR_FILENO, "stderr.txt");
            dup2(ends[1], c.pipedStream);
            close(ends[0]);
            close(ends[1]);
        },
        120);
    close(ends[1]);
    // One line, as `| head -n 1` reads it, and the reader is gone.
    std::string first;
    char byte = 0;
    while (read(ends[0], &byte, 1) == 1 && byte != '\n') first += byte;
    close(ends[0]);
    EXPECT_FALSE(first.empty());
    ASSERT_NO_FATAL_FAILURE(expectCleanEnd(game, c.name));
    if (c.pipedStream == STDOUT_FILENO) {
        EXPECT_NE(gameOutput(game).find("info: Tamsel engine shutdown cleanly after 120 frames."), std::string::npos);
    } else {
        EXPECT_NE(gameOutput(game, GameStream::raylibLines).find("INFO: Window closed successfully"),
                  std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GoneReaderOnTheBinary,
                         testing::Values(GoneReaderCase{"Output", STDOUT_FILENO}, GoneReaderCase{"Error", STDERR_FILENO}),
                         [](const testing::TestParamInfo<GoneReaderCase>& param) { return param.param.name; });

namespace {

// Where in its start the game is when the stop comes.
struct EarlyStopCase {
    const char* name;
    const char* file;   // the output that tells the point is reached; null: the handler itself
    const char* text;
};

// ctest lists the case by its name, not by its bytes.
void PrintTo(const EarlyStopCase& c, std::ostream* out)
{
    *out << c.name;
}

class EarlyStopOnTheBinary : public StartingTheBinary, public testing::WithParamInterface<EarlyStopCase> {};

// Whether the process has a handler of its own for the signal, as its status file tells.
bool catchesSignal(pid_t pid, int signalNumber)
{
    const std::string status = fileText("/proc/" + std::to_string(pid) + "/status");
    const size_t at = status.find("SigCgt:");
    if (at == std::string::npos) return false;
    const unsigned long long caught = std::stoull(status.substr(at + 7), nullptr, 16);
    return (caught >> (signalNumber - 1)) & 1u;
}

}  // namespace

TEST_P(EarlyStopOnTheBinary, EndsInTheNormalShutdown)
{
    const EarlyStopCase& c = GetParam();
    const std::string directory = makeScratchDirectory(std::string("streams-early-stop-") + c.name);
    // The program's start is the moment its exec closes this pipe's end.
    int started[2];
    ASSERT_EQ(pipe2(started, O_CLOEXEC), 0);
    game = startArranged(
        directory,
        [&] {
            close(started[0]);
            sendToFile(STDOUT_FILENO, "stdout.txt");
            sendToFile(STDERR_FILENO, "stderr.txt");
        },
        100000);
    close(started[1]);
    char byte = 0;
    ASSERT_EQ(read(started[0], &byte, 1), 0);
    close(started[0]);
    // Before its handler is in place the system loader is still at work, whose time
    // a busy machine stretches; from then on every stop must end the run normally.
    ASSERT_TRUE(waitUntil([&] { return catchesSignal(game.pid, SIGTERM) || !stillRunning(game); }));
    // Then the stop comes at the point of the start that is the case.
    if (c.file != nullptr) {
        const std::string output = directory + "/" + c.file;
        ASSERT_TRUE(waitUntil([&] {
            return fileText(output).find(c.text) != std::string::npos || !stillRunning(game);
        })) << c.name;
    }
    kill(game.pid, SIGTERM);
    ASSERT_TRUE(waitForExit(game, generousSeconds)) << "still running after SIGTERM";
    EXPECT_EQ(game.exitStatus, 0);
    const std::string log = gameLogLines(gameOutput(game));
    EXPECT_NE(log.find("info: Tamsel engine shutdown cleanly after "), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EarlyStopOnTheBinary,
    testing::Values(EarlyStopCase{"HandlerInPlace", nullptr, nullptr},
                    EarlyStopCase{"WindowOpen", "stderr.txt", "info: Initialized Tamsel"},
                    EarlyStopCase{"SoundSetUp", "stdout.txt", "AUDIO: "}),
    [](const testing::TestParamInfo<EarlyStopCase>& param) { return std::string(param.param.name); });

namespace {

class FoldersOnTheBinary : public StartingTheBinary {
protected:
    std::string raylibLog() const { return gameOutput(game, GameStream::raylibLines); }
};

}  // namespace

TEST_F(FoldersOnTheBinary, F12WritesNothingThroughLinksAtTheScreenshotNames)
{
    const std::string directory = makeScratchDirectory("streams-f12-links");
    const fs::path elsewhere = makeScratchDirectory("streams-f12-links-victim");
    writeFile(elsewhere / "victim.txt", "not the game's");
    fs::permissions(elsewhere / "victim.txt", static_cast<fs::perms>(0600));
    fs::create_symlink(elsewhere / "victim.txt", fs::path(directory) / "screenshot000.png");
    fs::create_symlink(elsewhere / "made-outside.png", fs::path(directory) / "screenshot001.png");
    ASSERT_NO_FATAL_FAILURE(launchIn(directory, {}));

    pressKey("F12");
    pressKey("F12");
    // The game's own photo, taken after the presses, shows that their frames have passed.
    Image photo = takePhoto();
    ASSERT_NE(photo.data, nullptr);
    UnloadImage(photo);
    EXPECT_TRUE(fileText((elsewhere / "victim.txt").string()) == "not the game's") << "the link's target was written";
    EXPECT_FALSE(fs::exists(elsewhere / "made-outside.png")) << "a file was made through the dangling link";
    EXPECT_TRUE(fs::is_symlink(fs::path(directory) / "screenshot000.png"));
    EXPECT_TRUE(fs::is_symlink(fs::path(directory) / "screenshot001.png"));
    EXPECT_FALSE(fs::exists(fs::path(directory) / "screenshot002.png"));
    EXPECT_EQ(raylibLog().find("screenshot0"), std::string::npos) << raylibLog();
    stopGame(game);
}

TEST_F(FoldersOnTheBinary, AFolderNameWithANewlineForgesNoLine)
{
    const std::string directory = makeScratchDirectory("streams-newline-folder");
    const std::string folderName = "x\nINFO: FAKE LINE";
    fs::create_directory(fs::path(directory) / folderName);
    game = startArranged(directory, [] {
        sendToFile(STDOUT_FILENO, "stdout.txt");
        sendToFile(STDERR_FILENO, "stderr.txt");
    }, 30, {folderName});
    ASSERT_NO_FATAL_FAILURE(expectCleanEnd(game, "newline folder"));
    const std::string log = raylibLog();
    EXPECT_NE(log.find("INFO: SYSTEM: Working Directory: " + directory + "/x\\nINFO: FAKE LINE\n"), std::string::npos)
        << log;
    EXPECT_EQ(log.find("\nINFO: FAKE LINE"), std::string::npos) << log;
}

TEST_F(FoldersOnTheBinary, AFolderLongerThanRaylibsBufferIsNamedInFull)
{
    const std::string directory = makeScratchDirectory("streams-long-folder");
    // Made one step at a time, as no call takes the whole path.
    const std::string step(200, 'd');
    std::vector<std::string> steps;
    std::string folder = directory;
    {
        const fs::path previous = fs::current_path();
        ASSERT_EQ(chdir(directory.c_str()), 0);
        while (folder.size() < 5041) {
            ASSERT_EQ(mkdir(step.c_str(), 0755), 0);
            ASSERT_EQ(chdir(step.c_str()), 0);
            steps.push_back(step);
            folder += "/" + step;
        }
        fs::current_path(previous);
    }
    game = startArranged(directory, [] {
        sendToFile(STDOUT_FILENO, "stdout.txt");
        sendToFile(STDERR_FILENO, "stderr.txt");
    }, 30, steps);
    ASSERT_NO_FATAL_FAILURE(expectCleanEnd(game, "long folder"));
    const std::string log = raylibLog();
    EXPECT_NE(log.find("INFO: SYSTEM: Working Directory: " + folder + "\n"), std::string::npos);
    EXPECT_EQ(log.find("(null)"), std::string::npos) << log;
    // Left one step at a time too, for the same reason.
    const fs::path previous = fs::current_path();
    ASSERT_EQ(chdir(directory.c_str()), 0);
    for (size_t depth = 0; depth < steps.size(); depth++) ASSERT_EQ(chdir(step.c_str()), 0);
    for (size_t depth = steps.size(); depth > 0; depth--) {
        ASSERT_EQ(chdir(".."), 0);
        ASSERT_EQ(rmdir(step.c_str()), 0);
    }
    fs::current_path(previous);
}
