// The real binary ending when asked whatever the desktop around it does: a
// sound server killed or stopped during the run, a standard stream that takes
// no writes (a full pipe nobody reads, a terminal whose output is stopped),
// and no sound server at all, where the sound libraries would speak on the
// game's standard error.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "full_pipe.h"
#include "game_driver.h"
#include "sound_server.h"
#include "waiting.h"
#include "window_close.h"

namespace {

const std::string shutdownLine = "info: Tamsel engine shutdown cleanly after ";

// Seconds since `start`, for the figures the suite prints.
double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// How the run is asked to end.
enum class Ending { sigterm, windowClose };

struct GoneServerCase {
    const char* name;
    int serverSignal;   // SIGKILL: the server is gone; SIGSTOP: it hangs
    Ending ending;
};

void PrintTo(const GoneServerCase& c, std::ostream* out)
{
    *out << c.name;
}

class SoundServerGoneOnTheBinary : public PlayingTheGame, public testing::WithParamInterface<GoneServerCase> {
protected:
    void TearDown() override
    {
        if (server.pid > 0) kill(server.pid, SIGCONT);
        endChild(server.pid, SIGKILL);
        PlayingTheGame::TearDown();
    }

    PulseServer server;
};

}  // namespace

TEST_P(SoundServerGoneOnTheBinary, TheGameRunsOnSilentlyAndEndsNormally)
{
    const GoneServerCase& c = GetParam();
    server = startPulseServer();
    if (server.address.empty()) GTEST_SKIP() << "no PulseAudio server here";
    ASSERT_NO_FATAL_FAILURE(launch(std::string("server-gone-") + c.name, {"PULSE_SERVER=" + server.address}));
    ASSERT_TRUE(waitForLog(game, "AUDIO: Device initialized successfully", 1, GameStream::raylibLines));

    kill(server.pid, c.serverSignal);
    // Played on: a sound with no server to take it, then a photo, which shows the frames go on.
    ASSERT_NO_FATAL_FAILURE(pressKey("m"));
    Image photo = takePhoto();
    EXPECT_NE(photo.data, nullptr) << "no frame ran after the server went";
    UnloadImage(photo);

    const auto asked = std::chrono::steady_clock::now();
    if (c.ending == Ending::sigterm) kill(game.pid, SIGTERM);
    else ASSERT_TRUE(requestWindowClose(display.name, game.window));
    ASSERT_TRUE(waitForExit(game, generousSeconds)) << "still running after the request to end";
    std::cout << c.name << ": ended " << secondsSince(asked) << " s after the request\n";
    EXPECT_EQ(game.exitStatus, 0);
    const std::string log = gameLogLines(gameOutput(game));
    EXPECT_NE(log.find(shutdownLine), std::string::npos) << log;
    // The device either closed in time or is said not to have.
    const bool closed = gameOutput(game, GameStream::raylibLines).find("AUDIO: Device closed successfully") !=
                        std::string::npos;
    const bool saidSo = log.find("warning: Audio device did not close within 2 seconds; shutting down without it.\n") !=
                        std::string::npos;
    EXPECT_TRUE(closed || saidSo) << log;
    EXPECT_LT(log.find(shutdownLine), log.find("warning: Audio device")) << "the shutdown line comes first";
    EXPECT_NE(gameOutput(game, GameStream::raylibLines).find("INFO: Window closed successfully"), std::string::npos)
        << "the shutdown went on past the audio device";
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundServerGoneOnTheBinary,
                         testing::Values(GoneServerCase{"KilledThenSigterm", SIGKILL, Ending::sigterm},
                                         GoneServerCase{"KilledThenWindowClose", SIGKILL, Ending::windowClose},
                                         GoneServerCase{"StoppedThenSigterm", SIGSTOP, Ending::sigterm},
                                         GoneServerCase{"StoppedThenWindowClose", SIGSTOP, Ending::windowClose}),
                         [](const testing::TestParamInfo<GoneServerCase>& param) { return param.param.name; });

namespace {

// Canvas point of the settings window's "Save Game" button, at full size.
constexpr int saveGameX = 503, buttonRowY = 509;

// Which of the game's streams takes no writes, and how.
enum class Stuck { outputPipe, errorPipe, terminal };

struct StuckStreamCase {
    const char* name;
    Stuck stuck;
    bool freedBeforeTheStop;   // the stream takes writes again before SIGTERM
};

void PrintTo(const StuckStreamCase& c, std::ostream* out)
{
    *out << c.name;
}

class StuckStreamOnTheBinary : public PlayingTheGame, public testing::WithParamInterface<StuckStreamCase> {
protected:
    void TearDown() override
    {
        PlayingTheGame::TearDown();
        if (reader.joinable()) reader.join();
        if (readEnd >= 0) close(readEnd);
        if (writeEnd >= 0) close(writeEnd);
    }

    // Starts the game with the case's stream stuck; its other stream goes to its file.
    void startStuck(const StuckStreamCase& c)
    {
        const std::string directory = makeScratchDirectory(std::string("stuck-stream-") + c.name);
        GameStartOptions options;
        if (c.stuck == Stuck::terminal) {
            ASSERT_EQ(openpty(&readEnd, &writeEnd, nullptr, nullptr, nullptr), 0);
            // What Ctrl+S does: the terminal's output stops until Ctrl+Q.
            ASSERT_EQ(tcflow(writeEnd, TCOOFF), 0);
            options.outputDescriptor = writeEnd;
            options.errorDescriptor = writeEnd;
        } else {
            int ends[2];
            filler = makeFullPipe(ends);
            ASSERT_GT(filler, 0);
            readEnd = ends[0];
            writeEnd = ends[1];
            (c.stuck == Stuck::outputPipe ? options.outputDescriptor : options.errorDescriptor) = writeEnd;
        }
        game = startProgram(directory, {gameBinary(), "--test-frames", "100000"}, {"DISPLAY=" + display.name},
                            options);
        // The game keeps the stuck end; the test keeps the terminal's to let its output go again.
        if (c.stuck != Stuck::terminal) {
            close(writeEnd);
            writeEnd = -1;
        }
        // The window shows the game and answers: the start did not wait on the stream.
        ASSERT_NO_FATAL_FAILURE(findTheWindow());
        ASSERT_NO_FATAL_FAILURE(meetTheGame());
    }

    // Lets the stream take writes again, and keeps reading it until the game has ended.
    void freeTheStream(Stuck stuck)
    {
        if (stuck == Stuck::terminal) {
            tcflow(writeEnd, TCOON);
            close(writeEnd);
            writeEnd = -1;
        }
        reader = std::thread([this] {
            char chunk[4096];
            for (ssize_t got; (got = read(readEnd, chunk, sizeof chunk)) > 0;) {
                std::lock_guard<std::mutex> hold(receivedLock);
                received.append(chunk, static_cast<size_t>(got));
            }
        });
    }

    // What the game wrote once the stream was freed, past the bytes it was filled with.
    std::string receivedText()
    {
        std::lock_guard<std::mutex> hold(receivedLock);
        return received.size() > static_cast<size_t>(filler) ? received.substr(filler) : std::string();
    }

    int readEnd = -1;
    int writeEnd = -1;
    ssize_t filler = 0;
    std::thread reader;
    std::mutex receivedLock;
    std::string received;
};

}  // namespace

TEST_P(StuckStreamOnTheBinary, TheGameRunsItsFramesAndSigtermEndsItNormally)
{
    const StuckStreamCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(startStuck(c));
    // A save through the settings window: the frames go on, and its line is one
    // the stream cannot take while the start-up line still waits.
    ASSERT_NO_FATAL_FAILURE(pressKey("Escape"));
    ASSERT_NO_FATAL_FAILURE(clickGuiButton(saveGameX, buttonRowY));
    EXPECT_FALSE(waitForFile(game.directory + "/tamsel-save.json").empty()) << "the frames did not go on";
    if (c.freedBeforeTheStop) {
        freeTheStream(c.stuck);
        // The line that waited goes out first, before anything is said about the dropped ones.
        ASSERT_TRUE(waitUntil([&] { return receivedText().find('\n') != std::string::npos; }));
        // Then a line of the game's own, which the warning precedes. The stream may
        // look free a moment before its writer knows; a save that came in that
        // moment is dropped too, and the next one goes out.
        bool saved = c.stuck == Stuck::outputPipe;
        for (int attempt = 0; attempt < 5 && !saved; ++attempt) {
            ASSERT_NO_FATAL_FAILURE(clickGuiButton(saveGameX, buttonRowY));
            saved = waitUntil([&] { return receivedText().find("Game saved to") != std::string::npos; }, 10.0);
        }
        ASSERT_TRUE(saved) << receivedText();
    }

    const auto asked = std::chrono::steady_clock::now();
    kill(game.pid, SIGTERM);
    ASSERT_TRUE(waitForExit(game, generousSeconds)) << "still running after SIGTERM";
    std::cout << c.name << ": ended " << secondsSince(asked) << " s after SIGTERM\n";
    EXPECT_EQ(game.exitStatus, 0);
    if (!c.freedBeforeTheStop) freeTheStream(c.stuck);
    if (reader.joinable()) reader.join();

    // Where the game's own lines went, and what the freed stream got.
    const std::string ownLines = c.stuck == Stuck::outputPipe ? gameOutput(game) : receivedText();
    if (c.stuck == Stuck::outputPipe || c.freedBeforeTheStop) {
        EXPECT_NE(ownLines.find("Tamsel engine shutdown cleanly after "), std::string::npos) << ownLines;
    }
    if (c.freedBeforeTheStop) {
        const std::string stream = c.stuck == Stuck::errorPipe ? "standard error" : "standard output";
        const std::string warning = " while " + stream + " was blocked.";
        EXPECT_NE(ownLines.find("Dropped "), std::string::npos) << ownLines;
        EXPECT_NE(ownLines.find(warning), std::string::npos) << ownLines;
        if (c.stuck == Stuck::errorPipe) {
            EXPECT_LT(ownLines.find(warning), ownLines.find("Game saved to"))
                << "the warning comes before the first line the stream takes again";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StuckStreamOnTheBinary,
    testing::Values(StuckStreamCase{"OutputPipeFull", Stuck::outputPipe, false},
                    StuckStreamCase{"OutputPipeFullThenRead", Stuck::outputPipe, true},
                    StuckStreamCase{"ErrorPipeFull", Stuck::errorPipe, false},
                    StuckStreamCase{"ErrorPipeFullThenRead", Stuck::errorPipe, true},
                    StuckStreamCase{"TerminalStopped", Stuck::terminal, false},
                    StuckStreamCase{"TerminalStoppedThenResumed", Stuck::terminal, true}),
    [](const testing::TestParamInfo<StuckStreamCase>& param) { return param.param.name; });

namespace {

class NoSoundServerOnTheBinary : public PlayingTheGame {};

}  // namespace

// The audio layer then tries ALSA, whose library writes its own errors to
// standard error unless the game silences them.
TEST_F(NoSoundServerOnTheBinary, StandardErrorHoldsOnlyTheGamesLines)
{
    const std::string directory = makeScratchDirectory("no-sound-server");
    const ProcessResult result =
        runProcess({gameBinary(), "--headless", "--test-frames", "30"},
                   {"DISPLAY=" + display.name, "PULSE_SERVER=unix:" + directory + "/no-server-here"}, directory,
                   generousSeconds);
    EXPECT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_NE(result.standardError.find(shutdownLine + "30 frames.\n"), std::string::npos) << result.standardError;
    std::istringstream lines(result.standardError);
    std::set<std::string> seen;
    for (std::string line; std::getline(lines, line);) {
        EXPECT_TRUE(line.rfind("info: ", 0) == 0 || line.rfind("warning: ", 0) == 0 || line.rfind("error: ", 0) == 0)
            << "not a line of the game's: " << line;
        EXPECT_TRUE(seen.insert(line).second) << "said twice: " << line;
    }
    EXPECT_EQ(result.standardError.find("ALSA"), std::string::npos) << result.standardError;
}
