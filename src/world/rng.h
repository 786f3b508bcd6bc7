#pragma once
// The game's random generator: xoshiro256++ seeded through SplitMix64.
// Every random choice of the program is a draw from one of these, in a fixed
// order, so a run replays exactly from its seeds.

#include <cstdint>

struct Rng {
    uint64_t state[4];
};

// The SplitMix64 step: advances the seed word and returns its next output.
constexpr uint64_t splitMix64Next(uint64_t& seed)
{
    seed += 0x9E3779B97F4A7C15ull;
    uint64_t z = seed;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// A generator whose four state words are the first four SplitMix64 outputs from the seed.
constexpr Rng seededRng(uint64_t seed)
{
    Rng rng{};
    for (uint64_t& word : rng.state) word = splitMix64Next(seed);
    return rng;
}

// One xoshiro256++ output.
uint64_t drawU64(Rng& rng);

// The low 32 bits of one 64-bit draw.
uint32_t drawU32(Rng& rng);

// A float in [0, 1) whose exponent halves the interval for every leading zero bit:
// the mantissa comes from the first draw, rare extra draws only extend the exponent.
float drawUniform(Rng& rng);

// The uniform draw's arithmetic on raw draws: `first` is the first 64-bit draw,
// `second` the one taken when `first` has 41 or more leading zeros, `third` the
// 32-bit draw taken when `second` is 0 as well. Unused draws are ignored.
float uniformFromDraws(uint64_t first, uint64_t second, uint32_t third);
