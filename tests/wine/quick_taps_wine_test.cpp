// Zero-hold taps and clicks on tamsel.exe under wine: every one takes effect,
// as on Linux.

#include "quick_taps.h"
#include "wine_runner.h"

namespace quick_taps {

class QuickTapsOnTamselExe : public QuickTaps {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(QuickTaps::SetUp());
        ASSERT_TRUE(std::filesystem::exists(windowsGameBinary())) << windowsGameBinary() << " is missing: make windows builds it";
        ASSERT_TRUE(wineReady()) << "wine could not make its prefix or start its server";
    }
    void TearDown() override
    {
        EXPECT_EQ(wineOwnLines(gameOutput(game)), "") << "wine itself spoke during the run";
        QuickTaps::TearDown();
    }
};

TEST_P(QuickTapsOnTamselExe, TenInARowEachTakeEffect)
{
    runCase(GetParam(), windowsGameCommand({"--test-frames", "100000"}));
}

INSTANTIATE_TEST_SUITE_P(Taps, QuickTapsOnTamselExe, testing::ValuesIn(tapCases), caseName);

}   // namespace quick_taps
