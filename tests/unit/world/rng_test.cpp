/*
 * Checks the generator. seededRng fills the four-word state from the first four SplitMix64 outputs
 * of the seed, drawU64 steps the state as xoshiro256++, and drawU32 is the low half of that same
 * step. uniformFromDraws builds a float in [0, 1) from up to three raw draws, which drawUniform
 * takes from the generator only as needed. Known reference outputs pin seeding and drawing; the
 * remaining tests check agreement, paths and range.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "world/rng.h"

// The published first outputs of SplitMix64 started at 0.
TEST(Rng, SeedingUsesTheFirstFourSplitMix64Outputs)
{
    const Rng rng = seededRng(0);
    EXPECT_EQ(rng.state[0], 0xE220A8397B1DCDAFull);
    EXPECT_EQ(rng.state[1], 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(rng.state[2], 0x06C45D188009454Full);
    EXPECT_EQ(rng.state[3], 0xF88BB8A8724C81ECull);
}

// The published xoshiro256++ outputs from the state {1, 2, 3, 4}.
TEST(Rng, DrawsMatchTheReferenceSequence)
{
    Rng rng{{1, 2, 3, 4}};
    const uint64_t expected[] = {
        41943041ull,
        58720359ull,
        3588806011781223ull,
        3591011842654386ull,
        9228616714210784205ull,
        9973669472204895162ull,
        14011001112246962877ull,
        12406186145184390807ull,
        15849039046786891736ull,
        10450023813501588000ull,
    };
    for (uint64_t value : expected) EXPECT_EQ(drawU64(rng), value);
}

TEST(Rng, ThirtyTwoBitDrawIsTheLowHalf)
{
    // Copying the state and drawing once from each copy shows that the 32-bit draw advances the
    // state exactly as one 64-bit draw does.
    Rng a{{1, 2, 3, 4}};
    Rng b = a;
    EXPECT_EQ(drawU32(a), static_cast<uint32_t>(drawU64(b)));
    EXPECT_EQ(a.state[0], b.state[0]);
}

TEST(Rng, SameSeedSameSequence)
{
    Rng a = seededRng(12345);
    Rng b = seededRng(12345);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(drawUniform(a), drawUniform(b));
}

struct UniformCase {
    const char* name;
    uint64_t first;
    uint64_t second;
    uint32_t third;
    uint32_t expectedBits;
};

// The exponent halves the interval for every leading zero; the mantissa is
// always the low 23 bits of the first draw.
TEST(Rng, UniformFromDrawsCoversEveryPath)
{
    // Exponent 126 is [0.5, 1). Traced from the cases: with fewer than 41 leading zeros the first
    // draw decides alone. At 41 or more the count stops at 41 and the second draw's leading zeros
    // add on. When both draws are 0 the count is 105, and the third draw's zeros, at most 21, add
    // on.
    const UniformCase cases[] = {
        {"top bit set: [0.5, 1)", 0x8000000000000000ull | 0x123456ull, 99, 99, (126u << 23) | 0x123456u},
        {"all ones: just below 1", ~0ull, 0, 0, (126u << 23) | 0x7FFFFFu},
        {"one leading zero: [0.25, 0.5)", 0x4000000000000000ull, 0, 0, 125u << 23},
        {"40 leading zeros: no second draw", 1ull << 23, 0, 0, (126u - 40u) << 23},
        {"41 leading zeros: second draw counts", 1ull << 22 | 5, 1ull << 63, 0, ((126u - 41u) << 23) | ((1u << 22) | 5u)},
        {"41 leading zeros: the second draw's own zeros add on", 1ull << 22, 1ull << 60, 0, ((126u - 44u) << 23) | (1u << 22)},
        {"first 0, second half", 0, 1ull << 40, 0, (126u - 41u - 23u) << 23},
        {"both 0: third draw, masked", 0, 0, 0, (126u - 105u - 21u) << 23},
        {"both 0: third draw's top bit", 0, 0, 0x80000000u, (126u - 105u) << 23},
    };
    for (const UniformCase& c : cases) {
        EXPECT_EQ(std::bit_cast<uint32_t>(uniformFromDraws(c.first, c.second, c.third)), c.expectedBits) << c.name;
    }
}

TEST(Rng, UniformDrawsStayInTheUnitInterval)
{
    Rng rng = seededRng(12345);
    for (int i = 0; i < 100000; ++i) {
        const float r = drawUniform(rng);
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

TEST(Rng, UniformDrawTakesOneDrawOnTheCommonPath)
{
    Rng a = seededRng(7);
    Rng b = seededRng(7);
    const uint64_t first = drawU64(b);
    // With 41 or more leading zeros, drawUniform would take more draws and the comparison with
    // zero second and third draws would not hold.
    ASSERT_LT(std::countl_zero(first), 41);
    EXPECT_EQ(drawUniform(a), uniformFromDraws(first, 0, 0));
    // Equal next draws show that drawUniform used exactly one.
    EXPECT_EQ(drawU64(a), drawU64(b));
}
