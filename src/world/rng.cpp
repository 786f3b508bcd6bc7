// The game's random generator: xoshiro256++ seeded through SplitMix64.

#include "world/rng.h"

#include <bit>

// Left rotation of a 64-bit word.
static uint64_t rotateLeft(uint64_t value, int shift)
{
    // Called with 23 and 45; a shift of 0 or 64 would be undefined.
    return (value << shift) | (value >> (64 - shift));
}

uint64_t drawU64(Rng& rng)
{
    uint64_t* s = rng.state;
    const uint64_t result = rotateLeft(s[0] + s[3], 23) + s[0];
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotateLeft(s[3], 45);
    return result;
}

uint32_t drawU32(Rng& rng)
{
    return static_cast<uint32_t>(drawU64(rng));
}

float uniformFromDraws(uint64_t first, uint64_t second, uint32_t third)
{
    uint32_t zeros = static_cast<uint32_t>(std::countl_zero(first));
    // At 41 zeros only the 23 mantissa bits are left, so the count goes on in the next draw. The
    // mask on third caps the total at 125, which keeps the exponent at least 1.
    if (zeros >= 41) {
        zeros = 41 + static_cast<uint32_t>(std::countl_zero(second));
        if (second == 0) zeros = 105 + static_cast<uint32_t>(std::countl_zero(third | 0x7FFu));
    }
    // For example, 0 leading zeros gives exponent 126, a value in [0.5, 1). 3 zeros gives 123, a
    // value in [1/16, 1/8).
    const uint32_t bits = ((126u - zeros) << 23) | static_cast<uint32_t>(first & 0x7FFFFFu);
    return std::bit_cast<float>(bits);
}

float drawUniform(Rng& rng)
{
    const uint64_t first = drawU64(rng);
    uint64_t second = 1;
    uint32_t third = 0;
    if (std::countl_zero(first) >= 41) {
        second = drawU64(rng);
        if (second == 0) third = drawU32(rng);
    }
    return uniformFromDraws(first, second, third);
}
