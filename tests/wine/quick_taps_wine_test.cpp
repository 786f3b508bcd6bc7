// Zero-hold taps and clicks on tamsel.exe under wine: every one takes effect,
// as on Linux, one at a time and in bursts that reach the game in one poll.

#include "quick_taps.h"
#include "tap_bursts.h"
#include "wine_runner.h"

namespace {

// A suite that plays tamsel.exe under the one wine server of the whole program; wine must say nothing.
template <typename Suite>
class UnderWine : public Suite {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Suite::SetUp());
        ASSERT_TRUE(std::filesystem::exists(windowsGameBinary())) << windowsGameBinary() << " is missing: make windows builds it";
        ASSERT_TRUE(wineReady()) << "wine could not make its prefix or start its server";
    }
    void TearDown() override
    {
        EXPECT_EQ(wineOwnLines(gameOutput(this->game)), "") << "wine itself spoke during the run";
        Suite::TearDown();
    }
};

}   // namespace

namespace quick_taps {

class QuickTapsOnTamselExe : public UnderWine<QuickTaps> {};

TEST_P(QuickTapsOnTamselExe, TenInARowEachTakeEffect)
{
    runCase(GetParam(), windowsGameCommand({"--test-frames", "100000"}));
}

INSTANTIATE_TEST_SUITE_P(Taps, QuickTapsOnTamselExe, testing::ValuesIn(tapCases), caseName);

}   // namespace quick_taps

namespace tap_bursts {

class TapBurstsOnTamselExe : public UnderWine<TapBursts> {};

// The smaller bursts: the same latch code as on Linux, which the Linux suite takes through the largest.
TEST_F(TapBurstsOnTamselExe, EveryClickOfEachBurstCountsInOrder)
{
    runBursts(windowsGameCommand({"--test-frames", "100000"}), {33, 64, 100});
}

}   // namespace tap_bursts
