// Replays of the world's random choices: from a known seed a subsystem runs a
// step, and a second generator with the same seed, drawing in the order the
// world's rules fix, predicts every drawn value. A swapped, skipped or extra
// draw makes a value or the generator state disagree.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>

#include "world/cat_activity.h"
#include "world/cat_step.h"
#include "world/fountain.h"
#include "world/garden_birds.h"
#include "world/garden_tree.h"
#include "world/location_setup.h"
#include "world/weather_and_seasons.h"
#include "world/world.h"

namespace {

// One world step of 1/60 s; every replayed position assumes the world advances by exactly this
// much per step.
constexpr float dt = 1.0f / 60.0f;
// 2π as a float, for phases and rotations drawn over a full turn.
constexpr float twoPi = 6.28318530718f;

bool sameRng(const Rng& a, const Rng& b)
{
    // Compares the whole generator state, so agreement means both sides consumed the same draws
    // from the same start, even where the returned floats happen to match.
    return std::memcmp(a.state, b.state, sizeof a.state) == 0;
}

// The uniform draw worked out from the generator's raw outputs: leading zeros of
// the first draw set the exponent, extended by a second 64-bit draw from 41 zeros
// on and by a 32-bit draw when that one is 0 as well; the mantissa is the first
// draw's low 23 bits.
float referenceUniform(Rng& rng)
{
    // With 0 leading zeros the exponent field is 126, giving a value in [0.5, 1); each extra zero
    // halves the range, so 40 zeros gives [2^-41, 2^-40).
    const uint64_t first = drawU64(rng);
    int zeros = std::countl_zero(first);
    if (zeros >= 41) {
        const uint64_t second = drawU64(rng);
        zeros = 41 + std::countl_zero(second);
        // OR-ing in the low 11 bits caps that count at 21, so zeros never exceeds 126 and 126 -
        // zeros never goes negative.
        if (second == 0) zeros = 105 + std::countl_zero(drawU32(rng) | 0x7FFu);
    }
    // The mantissa comes from the first draw even when later draws set the exponent.
    const uint32_t bits = (static_cast<uint32_t>(126 - zeros) << 23) | static_cast<uint32_t>(first & 0x7FFFFFu);
    return std::bit_cast<float>(bits);
}

// The first seed from 1 on whose uniform draws satisfy `wanted`.
Rng seedWhere(const std::function<bool(Rng&)>& wanted)
{
    // Each seed's probe is consumed by wanted, so a fresh generator from the winning seed is
    // returned, ready for the code under test to make those same draws.
    for (uint64_t seed = 1;; ++seed) {
        Rng probe = seededRng(seed);
        if (wanted(probe)) return seededRng(seed);
    }
}

}  // namespace

// States built so that the first draw has the given number of leading zeros:
// with s0 = 0 and s3 = k << 41 one xoshiro256++ output is k itself.
TEST(DrawReplay, UniformDrawTakesItsRareExtraDrawsOnlyWhenTheyAreDue)
{
    struct Case {
        const char* name;
        Rng state;
    };
    const Case cases[] = {
        {"40 leading zeros: one draw", {{0, 0x1234ull, 0x5678ull, 1ull}}},
        {"41 leading zeros: a second draw", {{0, 0x1234ull, 0x5678ull, 0x7FFFFFull << 41}}},
        {"63 leading zeros: a second draw", {{0, 0x1234ull, 0x5678ull, 1ull << 41}}},
        // s0 = s3 = 0 makes the output 0, and with s1 = 0 the next output is 0 too.
        {"first and second 0: a 32-bit third draw", {{0, 0, 0x9E3779B97F4A7C15ull, 0}}},
        {"first 0, second not", {{0, 0x1234ull, 0x5678ull, 0}}},
        {"common path", seededRng(12345)},
    };
    for (const Case& c : cases) {
        // Two copies of one state: drawUniform runs on one, the reference rebuild on the other.
        Rng code = c.state;
        Rng reference = c.state;
        // Three draws in a row, so a path that takes one raw draw too many or too few also throws
        // the later draws off.
        for (int draw = 0; draw < 3; ++draw) {
            const float r = drawUniform(code);
            const float expected = referenceUniform(reference);
            EXPECT_EQ(std::bit_cast<uint32_t>(r), std::bit_cast<uint32_t>(expected)) << c.name << ", draw " << draw;
            // The state check catches an extra or missing raw draw even when the two floats are
            // equal.
            EXPECT_TRUE(sameRng(code, reference)) << c.name << ", draw " << draw << ": a different number of draws";
            // Whichever path is taken, the result lies in [0, 1).
            EXPECT_GE(r, 0.0f) << c.name;
            EXPECT_LT(r, 1.0f) << c.name;
        }
    }
}

// The reference draws in the order the weather step makes them: the new drop's speed, x, y and
// alpha, then the lightning's next timer, then one depth draw for each of the 102 drops, the new
// one included.
TEST(DrawReplay, RainTopUpThenLightningThenOneDepthDrawPerDrop)
{
    World world;
    world.weatherEffects.weather = Weather::rain;
    world.rng = seededRng(2718);
    WeatherEffects& effects = world.weatherEffects;
    // 101 drops high up that cannot end in this step: one new drop is due, and the
    // lightning fires in this step.
    for (int i = 0; i < 101; ++i) effects.raindrops[i] = {300.0f + static_cast<float>(i), 0.0f, 100.0f, 550.0f, 0.6f};
    effects.raindropCount = 101;
    // Half a step left on the timer, so it runs out during this step and the lightning fires.
    effects.lightningTimer = 0.5f * dt;
    stepWeather(world);

    Rng reference = seededRng(2718);
    // Speed 480 to 700; x spans the 1280 px width with 80 px to spare on the left and 40 on the
    // right; y starts 10 to 50 px above the top; alpha 0.45 to 0.8.
    const float speed = 480.0f + 220.0f * drawUniform(reference);
    const float x = (1280.0f + 120.0f) * drawUniform(reference) - 80.0f;
    const float y = -10.0f - 40.0f * drawUniform(reference);
    const float alpha = 0.45f + 0.35f * drawUniform(reference);
    const float timer = 20.0f + 25.0f * drawUniform(reference);
    // These depth draws decide nothing here, since no drop is near the ground, but they must still
    // be made.
    for (int i = 0; i < 102; ++i) drawUniform(reference);

    // A new drop that leaves the screen in its first step is removed and can no longer be checked.
    ASSERT_EQ(effects.raindropCount, 102u) << "the new drop blew off the edge: pick another seed";
    const Raindrop& drop = effects.raindrops[101];
    // Every drop shares one direction: the drawn speed is split into vx and vy by fixed factors.
    const float vx = speed * 0.17902958f;
    const float vy = speed * 0.98384368f;
    EXPECT_FLOAT_EQ(drop.vx, vx);
    EXPECT_FLOAT_EQ(drop.vy, vy);
    // The new drop has already moved one step.
    EXPECT_FLOAT_EQ(drop.x, x + vx * dt);
    EXPECT_FLOAT_EQ(drop.y, y + vy * dt);
    EXPECT_FLOAT_EQ(drop.alpha, alpha);
    // The flash is set to exactly 0.85, so an exact comparison is used.
    EXPECT_EQ(effects.lightningFlash, 0.85f);
    // The next lightning comes 20 to 45 s later.
    EXPECT_FLOAT_EQ(effects.lightningTimer, timer);
    EXPECT_TRUE(sameRng(world.rng, reference));
}

TEST(DrawReplay, EndingDropsDrawForTheirDepthThenForASplashFromTheLastDropDown)
{
    World world;
    world.weatherEffects.weather = Weather::rain;
    world.rng = seededRng(31);
    WeatherEffects& effects = world.weatherEffects;
    // A timer far beyond one step keeps lightning, and its draw, out of this step.
    effects.lightningTimer = 1000.0f;
    const float g = world.groundY;
    // After this step's move every drop lies 40 px below the ground line: it ends
    // when its depth draw is 0.5 or less. Each has an x of its own to tell it by.
    for (int i = 0; i < 102; ++i) {
        // Each drop starts one step of fall above g + 40 with 550 px/s down and no sideways speed,
        // so after the move it sits exactly at g + 40.
        effects.raindrops[i] = {100.0f + 10.0f * static_cast<float>(i), g + 40.0f - 550.0f * dt, 0.0f, 550.0f, 0.6f};
    }
    effects.raindropCount = 102;
    stepWeather(world);

    Rng reference = seededRng(31);
    int remaining = 102;
    RainSplash splashes[splashCapacity];
    int splashCount = 0;
    // Drops are handled from the last index down, as the weather step does, so the splash list
    // fills from index 101 downward.
    for (int i = 101; i >= 0; --i) {
        const float y = (g + 40.0f - 550.0f * dt) + 550.0f * dt;
        // Depth is 0 to 80 px below the ground line; with y at g + 40 the drop ends when depth is
        // 40 or less, a draw of 0.5 or less.
        const float depth = 80.0f * drawUniform(reference);
        // A surviving drop makes no further draws.
        if (y < g + depth) continue;
        --remaining;
        // An ending drop draws its splash chance; 0.6 or more means no splash and no size draw.
        if (drawUniform(reference) >= 0.6f) continue;
        // The size is drawn before the capacity check, so a splash that does not fit still costs
        // its draw.
        const float maxRadius = 6.0f + 4.0f * drawUniform(reference);
        if (splashCount < splashCapacity) {
            // A splash starts at the drop's x with its other fields 0.
            splashes[splashCount++] = {100.0f + 10.0f * static_cast<float>(i), 0.0f, 0.0f, maxRadius, 0.0f};
        }
    }
    // A full list would bring the capacity rule into play, so a seed that fills it must be
    // replaced.
    ASSERT_LT(splashCount, splashCapacity);
    EXPECT_EQ(effects.raindropCount, static_cast<uint64_t>(remaining));
    // ASSERT so the loop below never reads past the splashes made.
    ASSERT_EQ(effects.splashCount, static_cast<uint64_t>(splashCount));
    // Splashes keep the order in which they were made.
    for (int k = 0; k < splashCount; ++k) {
        EXPECT_FLOAT_EQ(effects.splashes[k].x, splashes[k].x) << "splash " << k;
        EXPECT_FLOAT_EQ(effects.splashes[k].maxRadius, splashes[k].maxRadius) << "splash " << k;
    }
    EXPECT_TRUE(sameRng(world.rng, reference));
}

// One drop that ends in this step, processed first as the last of the list: its
// depth draw, then below g + 90 the splash chance, then below 0.6 the splash's size.
TEST(DrawReplay, AnEndingDropSplashesOnlyNearTheGroundAndOnADrawBelowSixTenths)
{
    struct Case {
        const char* what;
        float aboveGround;   // where the drop ends, below the ground line
        float lo;            // the chance draw in [lo, lo + 0.01)
        bool splashes;
    };
    // 90 px down is the deepest an ending drop can be and still draw for a splash; at 90.5 both
    // the chance and size draws are skipped.
    const Case cases[] = {
        {"90 px down, a chance just under 0.6", 90.0f, 0.59f, true},
        {"90 px down, a chance of 0.6", 90.0f, 0.6f, false},
        {"90.5 px down: too deep to splash", 90.5f, 0.0f, false},
    };
    for (const Case& c : cases) {
        World world;
        world.weatherEffects.weather = Weather::rain;
        WeatherEffects& effects = world.weatherEffects;
        effects.lightningTimer = 1000.0f;
        const float g = world.groundY;
        // 101 still drops at the top that do not end; each costs one depth draw, made after the
        // ending drop's draws.
        for (int i = 0; i < 101; ++i) effects.raindrops[i] = {600.0f, 0.0f, 0.0f, 0.0f, 0.6f};
        // Beyond the right edge it ends whatever its depth, and it does not move.
        effects.raindrops[101] = {1310.0f, g + c.aboveGround, 0.0f, 0.0f, 0.6f};
        effects.raindropCount = 102;
        // The seed is chosen on its second draw, the splash chance; the first is the ending drop's
        // depth.
        world.rng = seedWhere([&c](Rng& probe) {
            drawUniform(probe);
            const float chance = drawUniform(probe);
            return chance >= c.lo && chance < c.lo + 0.01f;
        });
        Rng reference = world.rng;
        stepWeather(world);

        // The depth draw, which cannot save a drop beyond the edge.
        drawUniform(reference);
        float maxRadius = 0.0f;
        // Within the 90 px line the chance draw is made, and under 0.6 the size draw follows.
        if (c.aboveGround <= 90.0f && drawUniform(reference) < 0.6f) maxRadius = 6.0f + 4.0f * drawUniform(reference);
        for (int i = 0; i < 101; ++i) drawUniform(reference);
        // The ending drop is gone, and the state check below shows no top-up draw in this step.
        EXPECT_EQ(effects.raindropCount, 101u) << c.what;
        ASSERT_EQ(effects.splashCount, c.splashes ? 1u : 0u) << c.what;
        if (c.splashes) {
            EXPECT_FLOAT_EQ(effects.splashes[0].maxRadius, maxRadius) << c.what;
            EXPECT_EQ(effects.splashes[0].x, 1310.0f) << c.what;
        }
        EXPECT_TRUE(sameRng(world.rng, reference)) << c.what;
    }
}

TEST(DrawReplay, SnowTopUpDrawsEveryFieldOfANewFlakeInOrder)
{
    World world;
    world.weatherEffects.weather = Weather::snow;
    world.rng = seededRng(1618);
    WeatherEffects& effects = world.weatherEffects;
    // Flakes in mid-screen that stay there and make no draws, so every draw belongs to the new
    // flake.
    for (int i = 0; i < 58; ++i) effects.snowflakes[i] = {600.0f, 0.0f, 12.0f, 40.0f, 2.0f, 0.7f, 0.0f, 2.0f};
    // With 58 flakes exactly one new flake is added in this step.
    effects.snowflakeCount = 58;
    stepWeather(world);

    Rng reference = seededRng(1618);
    Snowflake expected;
    // Fields are drawn in declaration order: x over the width with 40 px spare either side, y 10
    // to 40 px above the top, then drift, fall speed, radius, alpha, sway phase and sway speed.
    expected.x = (1280.0f + 80.0f) * drawUniform(reference) - 40.0f;
    expected.y = -10.0f - 30.0f * drawUniform(reference);
    expected.driftX = 12.0f + 15.0f * drawUniform(reference);
    expected.fallSpeed = 35.0f + 30.0f * drawUniform(reference);
    expected.radius = 1.5f + 2.2f * drawUniform(reference);
    expected.alpha = 0.55f + 0.35f * drawUniform(reference);
    expected.swayPhase = twoPi * drawUniform(reference);
    expected.swaySpeed = 1.5f + 2.0f * drawUniform(reference);
    // The new flake moves in the same step: the sway phase advances first, then x takes an 18 px
    // sway plus the drift, then y falls.
    expected.swayPhase += expected.swaySpeed * dt;
    expected.x += (18.0f * std::sin(expected.swayPhase) + expected.driftX) * dt;
    expected.y += expected.fallSpeed * dt;

    ASSERT_EQ(effects.snowflakeCount, 59u) << "the new flake blew off the edge: pick another seed";
    const Snowflake& flake = effects.snowflakes[58];
    EXPECT_FLOAT_EQ(flake.x, expected.x);
    EXPECT_FLOAT_EQ(flake.y, expected.y);
    EXPECT_FLOAT_EQ(flake.driftX, expected.driftX);
    EXPECT_FLOAT_EQ(flake.fallSpeed, expected.fallSpeed);
    EXPECT_FLOAT_EQ(flake.radius, expected.radius);
    EXPECT_FLOAT_EQ(flake.alpha, expected.alpha);
    EXPECT_FLOAT_EQ(flake.swayPhase, expected.swayPhase);
    EXPECT_FLOAT_EQ(flake.swaySpeed, expected.swaySpeed);
    EXPECT_TRUE(sameRng(world.rng, reference));
}

TEST(DrawReplay, PetalsAndLeavesDrawTheirFieldsInOrderWithTheLeafColourBeforeTheRotation)
{
    struct Case {
        const char* name;
        bool isLeaf;
        float sway;
        uint64_t seed;
    };
    // The sway amplitude passed in is 22 for petals and 35 for leaves.
    const Case cases[] = {{"petal", false, 22.0f, 11}, {"leaf", true, 35.0f, 12}, {"another leaf", true, 35.0f, 13}};
    for (const Case& c : cases) {
        SeasonParticle list[seasonParticleCapacity];
        // 29 resting particles well inside the area, so exactly one new particle joins in this
        // step.
        for (int i = 0; i < 29; ++i) {
            list[i] = SeasonParticle{};
            list[i].x = 600.0f;
            list[i].y = 100.0f;
        }
        uint64_t count = 29;
        Rng rng = seededRng(c.seed);
        // The generator is passed in here rather than taken from a world; 1280 is the width the
        // spawn x is drawn across.
        updateSeasonalParticles(list, count, 1280.0f, 468.0f, c.sway, c.isLeaf, rng);

        Rng reference = seededRng(c.seed);
        SeasonParticle e;
        e.x = (1280.0f + 110.0f) * drawUniform(reference) - 55.0f;
        e.y = -20.0f - 35.0f * drawUniform(reference);
        // Leaves and petals take the same draws for motion and size, over different ranges.
        e.vx = c.isLeaf ? 40.0f + 55.0f * drawUniform(reference) : 30.0f + 40.0f * drawUniform(reference);
        e.fallSpeed = c.isLeaf ? 55.0f + 45.0f * drawUniform(reference) : 45.0f + 35.0f * drawUniform(reference);
        e.size = c.isLeaf ? 6.0f + 4.0f * drawUniform(reference) : 4.0f + 3.0f * drawUniform(reference);
        // Only a leaf takes the colour draw, a raw 32-bit value mod 3 between size and rotation; a
        // petal skips it and keeps colour 0, so its later draws come one earlier.
        e.colour = c.isLeaf ? static_cast<uint8_t>(drawU32(reference) % 3u) : 0;
        e.rotation = twoPi * drawUniform(reference);
        // Spin is centred on 0: up to 2 either way for leaves, 1.5 for petals.
        e.spin = (drawUniform(reference) - 0.5f) * (c.isLeaf ? 4.0f : 3.0f);
        e.swayPhase = twoPi * drawUniform(reference);
        e.swaySpeed = 1.9f + 2.4f * drawUniform(reference);
        e.alpha = c.isLeaf ? 0.75f + 0.25f * drawUniform(reference) : 0.65f + 0.25f * drawUniform(reference);
        // As with snow, the new particle moves in its first step, and its rotation advances by its
        // spin.
        e.swayPhase += e.swaySpeed * dt;
        e.x += (c.sway * std::sin(e.swayPhase) + e.vx) * dt;
        e.y += e.fallSpeed * dt;
        e.rotation += e.spin * dt;

        ASSERT_EQ(count, 30u) << c.name << ": the new one left at once, pick another seed";
        const SeasonParticle& p = list[29];
        EXPECT_FLOAT_EQ(p.x, e.x) << c.name;
        EXPECT_FLOAT_EQ(p.y, e.y) << c.name;
        EXPECT_FLOAT_EQ(p.vx, e.vx) << c.name;
        EXPECT_FLOAT_EQ(p.fallSpeed, e.fallSpeed) << c.name;
        EXPECT_FLOAT_EQ(p.size, e.size) << c.name;
        EXPECT_EQ(p.colour, e.colour) << c.name;
        EXPECT_FLOAT_EQ(p.rotation, e.rotation) << c.name;
        EXPECT_FLOAT_EQ(p.spin, e.spin) << c.name;
        EXPECT_FLOAT_EQ(p.swayPhase, e.swayPhase) << c.name;
        EXPECT_FLOAT_EQ(p.swaySpeed, e.swaySpeed) << c.name;
        EXPECT_FLOAT_EQ(p.alpha, e.alpha) << c.name;
        EXPECT_TRUE(sameRng(rng, reference)) << c.name;
    }
}

namespace {

// The garden's tree and fountain with one bird of the flock in use.
World oneBirdGarden(const Bird& bird, Rng flockRng)
{
    World world;
    placeGardenTree(world);
    placeFountain(world);
    placeGardenBirds(world, 1);
    // The flock keeps a generator of its own, apart from world.rng.
    world.birds.rng = flockRng;
    world.birds.count = 1;
    world.birds.birds[0] = bird;
    return world;
}

Bird foragingBird(float x, float y, float duration)
{
    Bird bird;
    // Target equal to position, so the bird stays put while it forages, facing right.
    bird.x = bird.targetX = x;
    bird.y = bird.targetY = y;
    bird.facing = 1;
    bird.state = BirdState::foraging;
    bird.stateDuration = duration;
    return bird;
}

}  // namespace

TEST(DrawReplay, ForagingBirdDrawsForItsHeadThenForAHopAtEveryTick)
{
    // A 1000 s forage does not end within the ten minutes run here, so only ticks draw.
    World world = oneBirdGarden(foragingBird(300.0f, 464.0f, 1000.0f), seededRng(4242));
    Bird& bird = world.birds.birds[0];
    Rng reference = world.birds.rng;
    int ticks = 0, headUpTicks = 0, hops = 0, hopsWithHeadUp = 0;
    int lastTick = -1;
    // Ten minutes: a thousand ticks, so that draws fall close to both thresholds.
    for (int step = 0; step < 60 * 600; ++step) {
        const float before = bird.x;
        stepBirdFlock(world);
        // A zeroed tick timer marks a step in which the bird ticked.
        if (bird.tickTimer == 0.0f) {
            // The 36th step's single-precision sum is the first above 0.6 s.
            EXPECT_EQ(step - lastTick, 36) << "tick " << ticks;
            lastTick = step;
            ++ticks;
            // Two draws each tick, head first: head down below 0.65, then a hop below 0.25
            // whatever the head did.
            const bool headDown = drawUniform(reference) < 0.65f;
            const bool hop = drawUniform(reference) < 0.25f;
            EXPECT_EQ(bird.headDown, headDown) << "tick " << ticks;
            // A hop moves the bird 6 px to the right, the way it faces.
            EXPECT_EQ(bird.x, hop ? before + 6.0f : before) << "tick " << ticks;
            headUpTicks += headDown ? 0 : 1;
            hops += hop ? 1 : 0;
            hopsWithHeadUp += hop && !headDown ? 1 : 0;
        } else {
            // Between ticks the bird stays where it is and, by the state check, draws nothing.
            EXPECT_EQ(bird.x, before);
        }
        ASSERT_TRUE(sameRng(world.birds.rng, reference)) << "step " << step;
    }
    // A tick every 0.6 s, with both head positions and hops among them.
    EXPECT_EQ(ticks, 60 * 600 / 36);
    // Each draw must show both outcomes, and hops must occur with the head down as well as up.
    EXPECT_GT(headUpTicks, 0);
    EXPECT_GT(hopsWithHeadUp, 0);
    EXPECT_GT(hops, hopsWithHeadUp);
}

TEST(DrawReplay, BirdDecisionsDrawInTheirOrder)
{
    // The ground line at 0.65 of the 720 px height, 468 px.
    const float g = 720.0f * 0.65f;
    // Tree perches on the 1280 x 720 garden, by index.
    const Vec2 treePerches[4] = {{242.0f, 372.0f}, {257.6f, 328.0f}, {317.6f, 340.0f}, {291.6f, 304.0f}};

    // A perched bird turns about on a draw below 0.01, every step.
    {
        Bird bird;
        bird.x = bird.targetX = 242.0f;
        bird.y = bird.targetY = 372.0f;
        bird.facing = -1;
        bird.stateDuration = 1000.0f;
        // Wings start open so folding them to 0 is seen.
        bird.wingPhase = 1.0f;
        World world = oneBirdGarden(bird, seededRng(77));
        Rng reference = world.birds.rng;
        int32_t facing = -1;
        int turns = 0;
        for (int step = 0; step < 2000; ++step) {
            stepBirdFlock(world);
            // One draw per step while perched.
            if (drawUniform(reference) < 0.01f) {
                facing = -facing;
                ++turns;
            }
            ASSERT_EQ(world.birds.birds[0].facing, facing) << "step " << step;
            ASSERT_EQ(world.birds.birds[0].wingPhase, 0.0f) << "wings folded while perched";
            ASSERT_TRUE(sameRng(world.birds.rng, reference)) << "step " << step;
        }
        // About 20 turns are expected at 1% over 2000 steps; more than 5 shows the rule is live.
        EXPECT_GT(turns, 5);
    }

    // A forage that is over: one draw r, then the tree perch from the top two bits of a 64-bit draw.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        World world = oneBirdGarden(foragingBird(700.0f, g - 4.0f, 2.0f), seededRng(seed));
        // Half a step short of the 2 s duration, so the forage ends in this step.
        world.birds.birds[0].stateTimer = 2.0f - 0.5f * dt;
        stepBirdFlock(world);
        Rng reference = seededRng(seed);
        drawUniform(reference);
        // The top two bits index the four perches: a draw whose top bits are 10 sends the bird to
        // perch 2 at (317.6, 340).
        const Vec2 perch = treePerches[drawU64(reference) >> 62];
        const Bird& bird = world.birds.birds[0];
        EXPECT_EQ(bird.state, BirdState::flying);
        EXPECT_NEAR(bird.targetX, perch.x, 1e-3f) << "seed " << seed;
        EXPECT_NEAR(bird.targetY, perch.y, 1e-3f) << "seed " << seed;
        EXPECT_TRUE(sameRng(world.birds.rng, reference)) << "seed " << seed;
    }

    // Without a tree a forage that is over heads for the sky: r, then a fresh r places it.
    {
        World world = oneBirdGarden(foragingBird(700.0f, g - 4.0f, 2.0f), seededRng(3));
        // With the tree gone the forage's end must send the bird skyward instead.
        world.tree.present = false;
        world.birds.birds[0].stateTimer = 2.0f - 0.5f * dt;
        stepBirdFlock(world);
        Rng reference = seededRng(3);
        drawUniform(reference);
        // x within 60 px either side of the bird, y fixed at 90.
        EXPECT_FLOAT_EQ(world.birds.birds[0].targetX, 700.0f + 120.0f * drawUniform(reference) - 60.0f);
        EXPECT_EQ(world.birds.birds[0].targetY, 90.0f);
        EXPECT_TRUE(sameRng(world.birds.rng, reference));
    }

    // A perch that is over: after the turn draw, r chooses the lawn below 0.45, the
    // fountain below 0.7, else the tree; on the lawn r' places the spot, kept 80 px
    // inside the edges.
    enum class Goal { lawn, fountain, tree };
    struct PerchCase {
        const char* what;
        float birdX;
        float lo;   // r in [lo, hi)
        float hi;
        float lawnLo;   // r' in [lawnLo, lawnHi)
        float lawnHi;
        Goal goal;
    };
    const PerchCase perchCases[] = {
        {"r just under 0.45: the lawn", 600.0f, 0.445f, 0.45f, 0.0f, 1.0f, Goal::lawn},
        {"r at 0.45: the fountain", 600.0f, 0.45f, 0.455f, 0.0f, 1.0f, Goal::fountain},
        {"r just under 0.7: the fountain", 600.0f, 0.695f, 0.7f, 0.0f, 1.0f, Goal::fountain},
        {"r at 0.7: the tree", 600.0f, 0.7f, 0.705f, 0.0f, 1.0f, Goal::tree},
        {"the lawn held 80 px from the left", 100.0f, 0.0f, 0.45f, 0.0f, 0.3f, Goal::lawn},
        {"the lawn held 80 px from the right", 1250.0f, 0.0f, 0.45f, 0.5f, 1.0f, Goal::lawn},
    };
    const Vec2 fountainPerches[3] = {{962.4f, g - 24.0f}, {1034.4f, g - 24.0f}, {998.4f, g - 52.0f}};
    for (const PerchCase& c : perchCases) {
        // The probe draws as the bird will: the turn draw, then r, then r' for the lawn spot.
        const Rng rng = seedWhere([&c](Rng& probe) {
            drawUniform(probe);
            const float r = drawUniform(probe);
            if (r < c.lo || r >= c.hi) return false;
            const float rLawn = drawUniform(probe);
            return rLawn >= c.lawnLo && rLawn < c.lawnHi;
        });
        Bird bird;
        bird.x = bird.targetX = c.birdX;
        bird.y = bird.targetY = 300.0f;
        bird.facing = 1;
        bird.stateDuration = dt;   // its clock reaches the time exactly in this step
        World world = oneBirdGarden(bird, rng);
        stepBirdFlock(world);
        const Bird& flying = world.birds.birds[0];
        EXPECT_EQ(flying.state, BirdState::flying) << c.what;
        // The flight starts with a 0 timer and a 4.5 s duration.
        EXPECT_EQ(flying.stateTimer, 0.0f) << c.what;
        EXPECT_EQ(flying.stateDuration, 4.5f) << c.what;
        const auto isOneOf = [&flying](const Vec2* perches, int n) {
            for (int k = 0; k < n; ++k) {
                if (std::fabs(flying.targetX - perches[k].x) < 1e-3f && std::fabs(flying.targetY - perches[k].y) < 1e-3f)
                    return true;
            }
            return false;
        };
        switch (c.goal) {
        case Goal::lawn: {
            Rng reference = rng;
            drawUniform(reference);
            drawUniform(reference);
            // The spot lies within 130 px either side of the bird, clamped to 80..1200: a bird at
            // 100 with r' under 0.3 reaches at most 48, held to 80; one at 1250 with r' of 0.5 or
            // more gets at least 1250, held to 1200.
            const float lawnX = std::clamp(c.birdX + 260.0f * drawUniform(reference) - 130.0f, 80.0f, 1200.0f);
            EXPECT_FLOAT_EQ(flying.targetX, lawnX) << c.what;
            // A lawn target lies 4 px above the ground line.
            EXPECT_EQ(flying.targetY, g - 4.0f) << c.what;
            EXPECT_TRUE(sameRng(world.birds.rng, reference)) << c.what;
            break;
        }
        case Goal::fountain:
            // For the fountain and the tree only the goal is checked, not which perch or which
            // draws.
            EXPECT_TRUE(isOneOf(fountainPerches, 3)) << c.what << ": (" << flying.targetX << ", " << flying.targetY << ")";
            break;
        case Goal::tree:
            EXPECT_TRUE(isOneOf(treePerches, 4)) << c.what << ": (" << flying.targetX << ", " << flying.targetY << ")";
            break;
        }
    }

    // Landings: 4 + 5r of perching up high, 3.5 + 4r of foraging lower down.
    struct Landing {
        float targetY;
        BirdState state;
        float base;
        float spread;
    };
    // A target at 80 lands the bird perched; one at the lawn height lands it foraging.
    const Landing landings[] = {{80.0f, BirdState::perched, 4.0f, 5.0f}, {g - 4.0f, BirdState::foraging, 3.5f, 4.0f}};
    for (const Landing& l : landings) {
        Bird bird;
        // 3 px from its target, so the flight ends in this step.
        bird.x = 603.0f;
        bird.y = l.targetY;
        bird.targetX = 600.0f;
        bird.targetY = l.targetY;
        bird.state = BirdState::flying;
        bird.stateDuration = 4.5f;
        World world = oneBirdGarden(bird, seededRng(5));
        stepBirdFlock(world);
        Rng reference = seededRng(5);
        EXPECT_EQ(world.birds.birds[0].state, l.state);
        // A landing makes one draw, for how long the new state lasts.
        EXPECT_FLOAT_EQ(world.birds.birds[0].stateDuration, l.base + l.spread * drawUniform(reference));
        EXPECT_TRUE(sameRng(world.birds.rng, reference));
    }

    // A scare: the flight's length first, then its height.
    Bird bird = foragingBird(500.0f, g - 4.0f, 100.0f);
    Rng rng = seededRng(9);
    // The scare comes from x 450, left of the bird, and the expected target lies right of it, 120
    // to 200 px on, at a height of 60 to 100.
    scareBird(bird, 450.0f, rng);
    Rng reference = seededRng(9);
    EXPECT_FLOAT_EQ(bird.targetX, 500.0f + (120.0f + 80.0f * drawUniform(reference)));
    EXPECT_FLOAT_EQ(bird.targetY, 60.0f + 40.0f * drawUniform(reference));
    EXPECT_TRUE(sameRng(rng, reference));
}

namespace {

// One cat alone at the harbour with round factors, the ball lying beside it.
World catWithBall(float ballX)
{
    // Summer at the harbour, one cat at 400 with toy set, and the ball at rest level with it.
    World world;
    world.seasonSetting = SeasonSetting::summer;
    setupLocation(world, Location::harbor);
    world.catCount = 1;
    Cat& cat = world.cats[0];
    cat.x = cat.targetX = 400.0f;
    cat.playfulnessFactor = cat.appetiteFactor = cat.sociabilityFactor = 1.0f;
    cat.toy = true;
    world.ball.pos = {ballX, cat.y};
    world.ball.vel = {0.0f, 0.0f};
    world.ball.state = BallState::resting;
    return world;
}

}  // namespace

TEST(DrawReplay, CatsDrawForTheBallAndForWandersInTheirOrder)
{
    enum class Kind { bat, batAway, fumble, catchBall, wander };
    struct Case {
        const char* name;
        Kind kind;
        int32_t facing;
    };
    const Case cases[] = {
        {"a bat to the right", Kind::bat, 1},
        {"a bat to the left", Kind::bat, -1},
        {"a wary cat's landing bats the ball away", Kind::batAway, 1},
        {"a wary cat facing left", Kind::batAway, -1},
        {"a trusting cat fumbles the catch at a draw just over 0.75", Kind::fumble, -1},
        {"a trusting cat catches at a draw just under 0.75", Kind::catchBall, 1},
        {"an idle cat wanders off", Kind::wander, 1},
    };
    for (const Case& c : cases) {
        World world = catWithBall(430.0f);
        Cat& cat = world.cats[0];
        cat.facing = c.facing;
        switch (c.kind) {
        case Kind::bat:
            // The ball is moved 40 px right of the cat for the bat case.
            world.ball.pos.x = 440.0f;
            enterCatState(cat, CatState::batting, 2.0f);
            // 0.61 s into a 2 s bat; this step is expected to strike the ball with two draws.
            cat.stateTimer = 0.61f;
            world.rng = seededRng(21);
            break;
        case Kind::batAway:
        case Kind::fumble:
        case Kind::catchBall: {
            // 39.9 is taken as wary and 80 as trusting: a wary landing bats the ball away with no
            // catch draw, a trusting one draws for the catch first.
            cat.affection = c.kind == Kind::batAway ? 39.9f : 80.0f;
            cat.stalkTargetX = cat.x;   // no leap: the landing is where the cat stands
            enterCatState(cat, CatState::pouncing, 0.8f);
            // Half a step before the pounce's 0.8 s end, so the cat lands in this step.
            cat.stateTimer = 0.8f - 0.5f * dt;
            // The catch draw lies in [0.745, 0.75) for a catch and in [0.75, 0.755) for a fumble.
            const float lo = c.kind == Kind::catchBall ? 0.745f : 0.75f;
            world.rng = seedWhere([lo](Rng& probe) {
                const float p = drawUniform(probe);
                return p >= lo && p < lo + 0.005f;
            });
            break;
        }
        case Kind::wander:
            cat.toy = false;
            enterCatState(cat, CatState::idle, 3.5f);
            cat.stateTimer = 3.5f - 0.5f * dt;
            // A first draw below 0.25 is also below 0.45, so the idle cat sets off walking.
            world.rng = seedWhere([](Rng& probe) { return drawUniform(probe) < 0.25f; });
            break;
        }
        Rng reference = world.rng;
        stepCat(world, cat);

        const Vec2 vel = world.ball.vel;
        const float sign = static_cast<float>(c.facing);
        switch (c.kind) {
        case Kind::bat: {
            const float r1 = drawUniform(reference);
            const float r2 = drawUniform(reference);
            // A bat sends the ball 180 to 260 px/s the way the cat faces and 140 to 200 px/s
            // upward.
            EXPECT_FLOAT_EQ(vel.x, sign * (180.0f + 80.0f * r1)) << c.name;
            EXPECT_FLOAT_EQ(vel.y, -140.0f - 60.0f * r2) << c.name;
            break;
        }
        case Kind::fumble:
            EXPECT_GE(drawUniform(reference), 0.75f);
            // A fumble is the catch draw failing, followed by the same two draws and throw as a
            // wary cat.
            [[fallthrough]];
        case Kind::batAway: {
            const float r1 = drawUniform(reference);
            const float r2 = drawUniform(reference);
            // Batting away is harder than a bat: 220 to 300 px/s out and 170 to 230 up, and the
            // cat goes on batting.
            EXPECT_FLOAT_EQ(vel.x, sign * (220.0f + 80.0f * r1)) << c.name;
            EXPECT_FLOAT_EQ(vel.y, -170.0f - 60.0f * r2) << c.name;
            EXPECT_EQ(cat.state, CatState::batting) << c.name;
            break;
        }
        case Kind::catchBall:
            EXPECT_LT(drawUniform(reference), 0.75f);
            EXPECT_EQ(cat.state, CatState::fetching) << c.name;
            EXPECT_EQ(world.ball.state, BallState::carried) << c.name;
            break;
        case Kind::wander: {
            EXPECT_LT(drawUniform(reference), 0.45f);
            // The walk target lies between 15% and 85% of the 1280 px width, 192 to 1088.
            const float lo = 0.15f * 1280.0f;
            const float hi = 0.85f * 1280.0f;
            EXPECT_EQ(cat.state, CatState::walking) << c.name;
            EXPECT_FLOAT_EQ(cat.targetX, lo + drawUniform(reference) * (hi - lo)) << c.name;
            break;
        }
        }
        // The state check shows the step drew nothing beyond these.
        EXPECT_TRUE(sameRng(world.rng, reference)) << c.name;
    }
}
