// Zero-hold taps and clicks on the Linux binary: every one takes effect, one at
// a time and in bursts that reach the game in one poll.

#include "quick_taps.h"
#include "tap_bursts.h"

namespace quick_taps {

class QuickTapsOnTheBinary : public QuickTaps {};

TEST_P(QuickTapsOnTheBinary, TenInARowEachTakeEffect)
{
    runCase(GetParam(), {gameBinary(), "--test-frames", "100000"});
}

INSTANTIATE_TEST_SUITE_P(Taps, QuickTapsOnTheBinary, testing::ValuesIn(tapCases), caseName);

}   // namespace quick_taps

namespace tap_bursts {

class TapBurstsOnTheBinary : public TapBursts {};

TEST_F(TapBurstsOnTheBinary, EveryClickOfEachBurstCountsInOrder)
{
    runBursts({gameBinary(), "--test-frames", "100000"}, {std::begin(burstSizes), std::end(burstSizes)});
}

}   // namespace tap_bursts
