// Zero-hold taps and clicks on the Linux binary: every one takes effect.

#include "quick_taps.h"

namespace quick_taps {

class QuickTapsOnTheBinary : public QuickTaps {};

TEST_P(QuickTapsOnTheBinary, TenInARowEachTakeEffect)
{
    runCase(GetParam(), {gameBinary(), "--test-frames", "100000"});
}

INSTANTIATE_TEST_SUITE_P(Taps, QuickTapsOnTheBinary, testing::ValuesIn(tapCases), caseName);

}   // namespace quick_taps
