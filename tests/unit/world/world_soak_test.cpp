/*
 * Drives one garden world through a million random frames and checks after every one that its
 * state still keeps the rules a maintainer relies on: counts within capacity, needs and item
 * amounts finite in 0..100, references on live slots, and positions, timers and velocities finite.
 * Each frame runs playAtRandom, then stepWorld, then brokenInvariant, so a failure points at the
 * step that caused it. A Player carries its own seeded generator, separate from world.rng, and the
 * badge stats that strokes update.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "moment_now.h"
#include "world/care_items.h"
#include "world/location_setup.h"
#include "world/petting.h"
#include "world/toys.h"
#include "world/world_step.h"

namespace {

// Inclusive at both ends: 0 and 100 pass, 100.001 and NaN fail.
bool isFiniteWithin(float value, float lo, float hi)
{
    return std::isfinite(value) && value >= lo && value <= hi;
}

// A reference that is none or points at a live slot of its list.
bool validReference(ItemSlot slot, uint64_t count)
{
    // An empty slot passes whatever the count; slot 2 with count 2 fails, since live slots run
    // 0..count-1.
    return !slot || *slot < count;
}

// The first invariant the world breaks, or nullptr when it keeps them all.
const char* brokenInvariant(const World& world)
{
    // The counts are checked before any loop below, so an over-capacity count returns here and
    // never drives indexing past an array.
    if (world.catCount > catCapacity) return "cat count";
    if (world.foodBowlCount > careItemCapacity || world.waterBowlCount > careItemCapacity ||
        world.catnipPatchCount > careItemCapacity)
        return "care item count";
    if (world.birds.count > birdCapacity) return "bird count";
    if (world.school.pedestrianCount > pedestrianCapacity) return "pedestrian count";
    if (world.station.passengerCount > passengerCapacity) return "passenger count";
    const WeatherEffects& weather = world.weatherEffects;
    if (weather.raindropCount > raindropCapacity || weather.splashCount > splashCapacity ||
        weather.snowflakeCount > snowflakeCapacity)
        return "weather count";
    if (world.seasonEffects.petalCount > 30 || world.seasonEffects.leafCount > 30) return "season particle count";

    for (uint64_t i = 0; i < world.catCount; ++i) {
        const Cat& cat = world.cats[i];
        // Copying the six needs into one array lets a single loop apply the same 0..100 bound to
        // each.
        const float needs[] = {cat.fullness, cat.hydration, cat.energy, cat.bladder, cat.cleanliness, cat.affection};
        for (float need : needs) {
            if (!isFiniteWithin(need, 0.0f, 100.0f)) return "a need left 0..100";
        }
        // Positions need only be finite; no range is kept for them.
        if (!std::isfinite(cat.x) || !std::isfinite(cat.y) || !std::isfinite(cat.targetX)) return "cat position";
        if (!std::isfinite(cat.stateTimer) || !std::isfinite(cat.stateDuration)) return "cat timer";
        // The optional targets are checked only while they are set.
        if (cat.stalkTargetX && !std::isfinite(*cat.stalkTargetX)) return "stalk target";
        if (cat.playTargetX && !std::isfinite(*cat.playTargetX)) return "play target";
        if (cat.playTargetY && !std::isfinite(*cat.playTargetY)) return "play target";
        // Catches a state value that lies outside the enumeration.
        if (tagOf(cat.state) >= catStateCount) return "cat state";
        // A facing of 0 fails here just as 2 does.
        if (cat.facing != 1 && cat.facing != -1) return "facing";
        if (!validReference(cat.foodBowl, world.foodBowlCount)) return "food bowl reference";
        if (!validReference(cat.waterBowl, world.waterBowlCount)) return "water bowl reference";
        if (!validReference(cat.catnipPatch, world.catnipPatchCount)) return "catnip patch reference";
    }

    // The two arrays are index-aligned: counts[l] is the length of lists[l].
    const CareItem* lists[] = {world.foodBowls, world.waterBowls, world.catnipPatches};
    const uint64_t counts[] = {world.foodBowlCount, world.waterBowlCount, world.catnipPatchCount};
    for (int l = 0; l < 3; ++l) {
        for (uint64_t i = 0; i < counts[l]; ++i) {
            const CareItem& item = lists[l][i];
            if (!isFiniteWithin(item.amount, 0.0f, 100.0f)) return "item amount";
            // A standing item must have its empty age below its lifetime and must not be marked
            // expired.
            if (!std::isfinite(item.emptyAge) || item.emptyAge >= item.lifetime) return "item age";
            if (item.expired) return "an expired item still stands";
        }
    }

    const Ball& ball = world.ball;
    if (!std::isfinite(ball.pos.x) || !std::isfinite(ball.pos.y) || !std::isfinite(ball.vel.x) ||
        !std::isfinite(ball.vel.y))
        return "ball";
    const FeatherWand& wand = world.wand;
    // The rope is checked whether or not the wand is active.
    for (const RopePoint& point : wand.points) {
        if (!std::isfinite(point.pos.x) || !std::isfinite(point.pos.y)) return "wand rope";
    }
    if (!std::isfinite(world.laser.speed)) return "laser speed";
    // The extra bound keeps the loop inside the array on its own.
    for (uint64_t i = 0; i < world.birds.count && i < birdCapacity; ++i) {
        if (!std::isfinite(world.birds.birds[i].x) || !std::isfinite(world.birds.birds[i].y)) return "bird";
    }
    return nullptr;
}

// The player's hand, driven by a generator of the test's own.
struct Player {
    // A fixed seed makes every soak run the same sequence of player actions.
    Rng rng = seededRng(2024);
    BadgeStats badges;   // what the strokes count
};

float uniformIn(Player& player, float lo, float hi)
{
    // For example, a draw of 0.25 with lo 20 and hi 1260 gives 20 + 0.25 * 1240 = 330.
    return lo + drawUniform(player.rng) * (hi - lo);
}

bool chance(Player& player, float p)
{
    // With uniform draws on 0..1, p = 1/400 fires on average once per 400 calls.
    return drawUniform(player.rng) < p;
}

// One frame's worth of random play: travel, care items, toys, weather, petting.
void playAtRandom(World& world, Player& player)
{
    // Placements keep 20 px inside each canvas edge.
    const float w = world.canvasWidth;
    // At 1/20000 this relocates about 50 times over a million steps.
    if (chance(player, 1.0f / 20000.0f)) {
        // The modulo keeps the cast inside the Location range.
        setupLocation(world, static_cast<Location>(drawU32(player.rng) % locationCount));
    }
    if (chance(player, 1.0f / 3000.0f)) {
        // About 333 restocks over a million steps.
        world.kibblePortions += 2;
        world.gourmetCans += 1;
        world.catnipTreats += 1;
    }
    if (chance(player, 1.0f / 400.0f)) placeFoodBowl(world, uniformIn(player, 20.0f, w - 20.0f), chance(player, 0.3f));
    if (chance(player, 1.0f / 400.0f)) placeWaterBowl(world, uniformIn(player, 20.0f, w - 20.0f));
    if (chance(player, 1.0f / 500.0f)) placeCatnipPatch(world, uniformIn(player, 20.0f, w - 20.0f));
    if (chance(player, 1.0f / 300.0f)) {
        // y runs from 100 down to 11 px above floorY, with y growing downward toward the floor.
        world.ball.pos = {uniformIn(player, 20.0f, w - 20.0f), uniformIn(player, 100.0f, world.ball.floorY - 11.0f)};
        // Since y grows downward, this vertical range favours upward throws.
        world.ball.vel = {uniformIn(player, -900.0f, 900.0f), uniformIn(player, -900.0f, 300.0f)};
        world.ball.state = BallState::flying;
    }
    if (chance(player, 1.0f / 1500.0f)) {
        // Switching the wand also switches the laser off; a newly active rope is laid out as a
        // straight vertical chain 18 px apart below the anchor.
        world.wand.active = !world.wand.active;
        world.laser.active = false;
        if (world.wand.active) {
            for (int k = 0; k < ropePointCount; ++k) {
                world.wand.points[k].pos = {world.wand.anchor.x, world.wand.anchor.y + 18.0f * static_cast<float>(k)};
                world.wand.points[k].prev = world.wand.points[k].pos;
            }
        }
    }
    if (world.wand.active) {
        // A random walk of the anchor, clamped to 0..w by 48..655; for example x = 5 with a step
        // of -25 clamps to 0.
        world.wand.anchor.x = std::fmin(std::fmax(world.wand.anchor.x + uniformIn(player, -25.0f, 25.0f), 0.0f), w);
        world.wand.anchor.y = std::fmin(std::fmax(world.wand.anchor.y + uniformIn(player, -15.0f, 15.0f), 48.0f), 655.0f);
    }
    if (chance(player, 1.0f / 1500.0f)) {
        world.laser.active = !world.laser.active;
        world.wand.active = false;
        // Setting prevDot to dot means the first measured movement starts from the current dot,
        // not a stale one.
        world.laser.prevDot = world.laser.dot;
    }
    if (world.laser.active) {
        const float dx = uniformIn(player, -12.0f, 12.0f);
        const float dy = uniformIn(player, -6.0f, 6.0f);
        // The dot jitters by up to 12 px sideways and 6 px vertically per frame.
        pointLaser(world.laser, world, {world.laser.dot.x + dx, world.laser.dot.y + dy});
    }
    if (chance(player, 1.0f / 30000.0f)) {
        world.weatherEffects.weather = static_cast<Weather>(drawU32(player.rng) % weatherCount);
    }
    if (chance(player, 1.0f / 30000.0f)) {
        // Only the values 1 through 4 are picked here, never 0.
        world.seasonSetting = static_cast<SeasonSetting>(1 + drawU32(player.rng) % 4);
    }
    if (world.catCount > 0 && chance(player, 1.0f / 800.0f)) {
        // A stroke somewhere on a cat's body box, from a crawl to the fastest stroke there is.
        const Cat& cat = world.cats[drawU32(player.rng) % world.catCount];
        // x falls within half a body width either side of cat.x; y falls between cat.y and one
        // body height above it.
        const Vec2 pointer = {cat.x + uniformIn(player, -0.5f, 0.5f) * cat.width,
                              cat.y - uniformIn(player, 0.0f, 1.0f) * cat.height};
        // The stroke speed runs from 30 to 2500.
        strokeCatsAt(world, player.badges, pointer, uniformIn(player, 30.0f, 2500.0f));
    }
}

}   // namespace

TEST(WorldSoak, AMillionRandomStepsKeepEveryInvariant)
{
    World world;
    world.seasonSetting = SeasonSetting::autumn;
    setupLocation(world, Location::garden);
    Player player;
    constexpr int steps = 1000000;
    for (int step = 0; step < steps; ++step) {
        playAtRandom(world, player);
        stepWorld(world, momentNow(world));
        const char* broken = brokenInvariant(world);
        // ASSERT stops at the first failure, so the message names a single broken rule, its step
        // and its location.
        ASSERT_EQ(broken, nullptr) << broken << " after step " << step << " at location " << tagOf(world.location);
    }
}
