// tamsel.exe under wine with a standard stream that nobody reads: the run goes
// on to its frame limit and ends normally, as on Linux. wine's own ALSA driver
// is left out: it writes ALSA's messages to the same standard error with a
// blocking write of its own, which is wine's doing, not the game's.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "background_game.h"
#include "full_pipe.h"
#include "game_driver.h"
#include "waiting.h"
#include "wine_runner.h"

namespace {

struct StuckStreamCase {
    const char* name;
    bool output;   // standard output is the stuck one; otherwise standard error
};

void PrintTo(const StuckStreamCase& c, std::ostream* out)
{
    *out << c.name;
}

class StuckStreamOnTamselExe : public PlayingTheGame, public testing::WithParamInterface<StuckStreamCase> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PlayingTheGame::SetUp());
        ASSERT_TRUE(std::filesystem::exists(windowsGameBinary())) << windowsGameBinary() << " is missing: make windows builds it";
        ASSERT_TRUE(wineReady()) << "wine could not make its prefix or start its server";
    }
};

}  // namespace

TEST_P(StuckStreamOnTamselExe, TheRunGoesOnToItsFrameLimit)
{
    const StuckStreamCase& c = GetParam();
    int ends[2];
    ASSERT_GT(makeFullPipe(ends), 0);
    GameStartOptions options;
    (c.output ? options.outputDescriptor : options.errorDescriptor) = ends[1];
    game = startProgram(makeScratchDirectory(std::string("wine-stuck-") + c.name),
                        windowsGameCommand({"--headless", "--test-frames", "60"}),
                        {"DISPLAY=" + display.name, "WINEDLLOVERRIDES=winealsa.drv="}, options);
    close(ends[1]);
    const bool ended = waitForExit(game, generousSeconds);
    close(ends[0]);
    ASSERT_TRUE(ended) << "still running: the game waits on the stream";
    EXPECT_EQ(game.exitStatus, 0);
    if (c.output) {
        EXPECT_NE(gameOutput(game).find("info: Tamsel engine shutdown cleanly after 60 frames.\n"), std::string::npos)
            << gameOutput(game);
    } else {
        EXPECT_NE(gameOutput(game, GameStream::raylibLines).find("INFO: Window closed successfully"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StuckStreamOnTamselExe,
                         testing::Values(StuckStreamCase{"Output", true}, StuckStreamCase{"Error", false}),
                         [](const testing::TestParamInfo<StuckStreamCase>& param) { return param.param.name; });
