// The real binary: its command line, a headless run under Xvfb, and a run with
// no display at all.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "background_game.h"
#include "process_harness.h"

// Runs the game with the given words after its path.
static ProcessResult runGame(const std::vector<std::string>& words, const std::vector<std::string>& environment,
                             const std::string& directory)
{
    // The binary's path goes first, as argv[0], and the case's words follow in their order; each
    // run is bounded by 60 seconds.
    std::vector<std::string> arguments = {gameBinary()};
    arguments.insert(arguments.end(), words.begin(), words.end());
    return runProcess(arguments, environment, directory, 60.0);
}

// One command line that must end before any window opens, with the exit status and the exact text
// it must leave on standard error.
struct NoWindowCase {
    std::vector<std::string> words;
    int status;
    const char* standardError;
};

// The banner and the command-line errors end the run before any window: they
// behave the same with no display at all.
TEST(CommandLineOnTheBinary, BannerAndErrorsOpenNoWindow)
{
    const std::string directory = makeScratchDirectory("command-line");
    const NoWindowCase cases[] = {
        {{"-v"}, 0, "Tamsel Native Engine v0.1.5-native\n"},
        {{"--version"}, 0, "Tamsel Native Engine v0.1.5-native\n"},
        {{"--headless", "-v"}, 0, "Tamsel Native Engine v0.1.5-native\n"},
        {{"-v", "--test-frames", "3"}, 0, "Tamsel Native Engine v0.1.5-native\n"},
        {{"--test-frames"}, 1, "error: MissingFrameCount\n"},
        {{"-v", "--test-frames"}, 1, "error: MissingFrameCount\n"},
        {{"--test-frames", "abc"}, 1, "error: InvalidFrameCount\n"},
        {{"--test-frames", "-1"}, 1, "error: InvalidFrameCount\n"},
        {{"--test-frames", "4294967296"}, 1, "error: InvalidFrameCount\n"},
        {{"--test-frames", " 5"}, 1, "error: InvalidFrameCount\n"},
        {{"--test-frames", "+5"}, 1, "error: InvalidFrameCount\n"},
        {{"--test-frames", "0x10"}, 1, "error: InvalidFrameCount\n"},
        {{"--test-frames", "5x"}, 1, "error: InvalidFrameCount\n"},
        {{"--test-frames", ""}, 1, "error: InvalidFrameCount\n"},
        {{"--test-frames", "--headless"}, 1, "error: InvalidFrameCount\n"},
        {{"--test-frames", "abc", "-v"}, 1, "error: InvalidFrameCount\n"},
    };
    // The cases run one after another in the same scratch folder.
    for (const NoWindowCase& c : cases) {
        std::string line;
        // Each word is bracketed in failure messages, so an empty word shows as [] and " 5" keeps
        // its leading space.
        for (const std::string& word : c.words) line += "[" + word + "]";
        // With DISPLAY set empty there is no X display to reach, so any case that got as far as
        // raylib would print to standard output.
        const ProcessResult result = runGame(c.words, {"DISPLAY="}, directory);
        EXPECT_EQ(result.exitStatus, c.status) << line;
        EXPECT_EQ(result.standardError, c.standardError) << line;
        EXPECT_EQ(result.standardOutput, "") << line << ": raylib says nothing, so no window was opened";
    }
}

TEST(CommandLineOnTheBinary, NoDisplayEndsWithInitWindowAndNoCrash)
{
    const std::string directory = makeScratchDirectory("no-display");
    // Both DISPLAY and WAYLAND_DISPLAY are emptied, so the run does get past the command line and
    // fails only when it opens the window.
    const ProcessResult result = runGame({"--headless", "--test-frames", "1"}, {"DISPLAY=", "WAYLAND_DISPLAY="},
                                         directory);
    EXPECT_EQ(result.exitStatus, 1);
    // gameLogLines keeps only the game's own lines, so this checks that the InitWindow error is
    // the only one and that nothing else is logged before the exit with status 1.
    EXPECT_EQ(gameLogLines(result.standardError), "error: InitWindow\n") << result.standardError;
}

// One Xvfb display is started for the whole suite and shared by its tests.
class HeadlessRun : public testing::Test {
protected:
    static void SetUpTestSuite() { display = startVirtualDisplay(); }
    static void TearDownTestSuite() { stopVirtualDisplay(display); }
    // An empty display name means Xvfb did not start, and each test then fails here instead of
    // running against no display.
    void SetUp() override { ASSERT_FALSE(display.name.empty()) << "Xvfb did not start"; }

    static ProcessResult runHeadless(const std::vector<std::string>& words, const std::string& scratch)
    {
        return runGame(words, {"DISPLAY=" + display.name}, makeScratchDirectory(scratch));
    }

    static VirtualDisplay display;
};

VirtualDisplay HeadlessRun::display;

// Words for a headless run, with the frame-limit line and the shutdown line that must follow the
// window line.
struct FrameLimitCase {
    std::vector<std::string> words;
    const char* limitLine;
    const char* shutdownLine;
};

// The game's own lines are exactly these, with no colour on a pipe.
TEST_F(HeadlessRun, FrameLimitEndsCleanly)
{
    // With a limit of 0, one frame still passes before shutdown. A repeated --test-frames keeps
    // the last value, so 5 then 3 gives 3. Unknown words such as --Version and --headless=1 are
    // passed over without error.
    const FrameLimitCase cases[] = {
        {{"--headless", "--test-frames", "0"}, "info: Reached target frame limit (0 frames). Exiting cleanly.\n",
         "info: Tamsel engine shutdown cleanly after 1 frames.\n"},
        {{"--headless", "--test-frames", "1"}, "info: Reached target frame limit (1 frames). Exiting cleanly.\n",
         "info: Tamsel engine shutdown cleanly after 1 frames.\n"},
        {{"--headless", "--test-frames", "5", "--test-frames", "3"},
         "info: Reached target frame limit (3 frames). Exiting cleanly.\n",
         "info: Tamsel engine shutdown cleanly after 3 frames.\n"},
        {{"--Version", "--headless=1", "--headless", "--test-frames", "2"},
         "info: Reached target frame limit (2 frames). Exiting cleanly.\n",
         "info: Tamsel engine shutdown cleanly after 2 frames.\n"},
    };
    for (const FrameLimitCase& c : cases) {
        const ProcessResult result = runHeadless(c.words, "frame-limit");
        // Every run logs the same window line first, and only the two lines of the case follow it.
        const std::string expected =
            std::string("info: Initialized Tamsel v0.1.5-native window (1280x720 @ 60 FPS)\n") + c.limitLine +
            c.shutdownLine;
        EXPECT_EQ(result.exitStatus, 0) << result.standardError;
        EXPECT_EQ(gameLogLines(result.standardError), expected) << result.standardError;
        // No escape byte means no ANSI colour codes reach standard error when it is a pipe.
        EXPECT_EQ(result.standardError.find('\x1b'), std::string::npos);
        // The run ended within the 60 seconds by itself rather than being stopped by the harness.
        EXPECT_FALSE(result.timedOut);
    }
}
