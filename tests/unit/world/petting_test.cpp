// The petting rules without a window: the zones of a cat's body, its body box,
// the trust a purr gains, fleeing from strokes too fast or too low, the badges, and the stroke tracker.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "petted_cat.h"
#include "world/petting.h"

// Exercises the petting rules on a World built in memory. petZoneAt sorts a pointer into one of
// four zones by the cat's facing and height. strokeCatsAt applies a stroke at a pointer position
// and speed to each cat whose body box holds the pointer, and PettingStroke with trackStroke and
// pauseStroke turns pointer movement with the button held into strokes. A stroke either makes a
// cat purr, raising its affection and the counters in BadgeStats, or makes an untrusting cat turn
// and walk off. The gain factors, flee thresholds and badge counts are traced from the expected
// values in the comments below.
static constexpr float ground = pettingGroundY;

// What a stroke reaches: the world with the given cats, and the badge counts.
struct Petting {
    World world;
    BadgeStats badges;
};

// Sets groundY to the same pettingGroundY the cats are placed on, and copies the cats in list
// order from slot 0, which the two-cat test relies on to know which cat is stroked last.
static std::unique_ptr<Petting> pettingWith(std::initializer_list<Cat> cats)
{
    auto pet = std::make_unique<Petting>();
    pet->world.groundY = ground;
    pet->world.catCount = 0;
    for (const Cat& cat : cats) pet->world.cats[pet->world.catCount++] = cat;
    return pet;
}

struct ZoneCase {
    int32_t facing;
    Vec2 pointer;
    PetZone zone;
};

TEST(Petting, ZonesByFacingAndHeight)
{
    // The cat stands at x 500 on y 468, 44 px tall: front beyond 6 px ahead,
    // high from 22 px up in front, from 18.48 px up at the back.
    const ZoneCase cases[] = {
        {1, {506.5f, 446.0f}, PetZone::frontHigh},  {1, {506.5f, 446.5f}, PetZone::frontLow},
        {1, {530.0f, 467.0f}, PetZone::frontLow},   {1, {506.0f, 446.0f}, PetZone::backHigh},
        {1, {506.0f, 449.75f}, PetZone::backLow},   {1, {470.0f, 449.25f}, PetZone::backHigh},
        {1, {470.0f, 449.75f}, PetZone::backLow},   {-1, {493.5f, 440.0f}, PetZone::frontHigh},
        {-1, {494.0f, 440.0f}, PetZone::backHigh},  {-1, {520.0f, 460.0f}, PetZone::backLow},
        {-1, {493.0f, 460.0f}, PetZone::frontLow},
    };
    for (const ZoneCase& c : cases) {
        const Cat cat = pettedCatAt(500.0f, c.facing, 50.0f);
        EXPECT_EQ(petZoneAt(cat, c.pointer), c.zone)
            << "facing " << c.facing << " at (" << c.pointer.x << ", " << c.pointer.y << ")";
    }
}

struct TouchCase {
    Vec2 pointer;
    bool touched;
};

// The box runs from x 468 to 532 and from y 424 to 468. A point on an edge purrs, and half a pixel
// outside does not; purring is the sign that the stroke reached the cat.
TEST(Petting, TheBodyBoxIncludesItsEdges)
{
    const TouchCase cases[] = {
        {{468.0f, 424.0f}, true},  {{532.0f, 468.0f}, true},   {{532.5f, 450.0f}, false},
        {{467.5f, 450.0f}, false}, {{500.0f, 423.5f}, false},  {{500.0f, 468.5f}, false},
    };
    for (const TouchCase& c : cases) {
        auto pet = pettingWith({pettedCatAt(500.0f, 1, 90.0f)});
        strokeCatsAt(pet->world, pet->badges, c.pointer, 300.0f);
        EXPECT_EQ(pet->world.cats[0].state == CatState::purring, c.touched)
            << "(" << c.pointer.x << ", " << c.pointer.y << ")";
    }
}

struct GainCase {
    const char* name;
    Vec2 pointer;
    float speed;
    float affectionAfter;   // from 90, sociability 1: gain x 1.5 x k
    float pettingSeconds;
    float purrVolume;
};

TEST(Petting, APurringCatGainsTrustByZoneAndStrength)
{
    // Read off the cases, a speed of 250 gives k 0.5, 40 is raised to 0.2 and 2000 is held at 1,
    // so k is speed / 500 kept within 0.2 to 1. The zone factors are 1.5 front low, 1.25 front
    // high, 1 back high and 1.4 back low. Back low adds 0.4 s of petting time and the other zones
    // 0.25 s; the purr volume is 1.25 k front low and k elsewhere.
    const GainCase cases[] = {
        {"front low, k 0.5", {510.0f, 460.0f}, 250.0f, 91.125f, 0.25f, 0.625f},
        {"front high, k 0.5", {510.0f, 440.0f}, 250.0f, 90.9375f, 0.25f, 0.5f},
        {"back high, k 0.5", {490.0f, 440.0f}, 250.0f, 90.75f, 0.25f, 0.5f},
        {"back low, k 0.5", {490.0f, 460.0f}, 250.0f, 91.05f, 0.4f, 0.5f},
        {"slow strokes count as k 0.2", {490.0f, 440.0f}, 40.0f, 90.3f, 0.25f, 0.2f},
        {"fast strokes count as k 1", {490.0f, 440.0f}, 2000.0f, 91.5f, 0.25f, 1.0f},
    };
    for (const GainCase& c : cases) {
        auto pet = pettingWith({pettedCatAt(500.0f, 1, 90.0f)});
        const StrokeResult result = strokeCatsAt(pet->world, pet->badges, c.pointer, c.speed);
        const Cat& cat = pet->world.cats[0];
        EXPECT_TRUE(result.purred) << c.name;
        EXPECT_NEAR(result.purrVolume, c.purrVolume, 1e-6f) << c.name;
        EXPECT_EQ(cat.state, CatState::purring) << c.name;
        // Every stroke restarts the purr: its timer goes back to 0 and it lasts 2 s.
        EXPECT_FLOAT_EQ(cat.stateTimer, 0.0f) << c.name;
        EXPECT_FLOAT_EQ(cat.stateDuration, 2.0f) << c.name;
        EXPECT_NEAR(cat.affection, c.affectionAfter, 1e-4f) << c.name;
        EXPECT_FLOAT_EQ(pet->badges.pettingSeconds, c.pettingSeconds) << c.name;
    }
}

TEST(Petting, SociabilityScalesTheGainAndTrustStopsAtOneHundred)
{
    auto pet = pettingWith({pettedCatAt(500.0f, 1, 20.0f)});
    pet->world.cats[0].sociabilityFactor = 1.35f;
    // front low (1.5) x 1.5 x k 0.36 x 1.35 = 1.0935
    strokeCatsAt(pet->world, pet->badges, {510.0f, 460.0f}, 180.0f);
    EXPECT_NEAR(pet->world.cats[0].affection, 21.0935f, 1e-4f);

    // 99.5 plus the same 1.0935 would pass 100; the check shows affection is held at 100.
    pet->world.cats[0].affection = 99.5f;
    strokeCatsAt(pet->world, pet->badges, {510.0f, 460.0f}, 180.0f);
    EXPECT_FLOAT_EQ(pet->world.cats[0].affection, 100.0f);
}


struct FleeCase {
    const char* name;
    Cat cat;
    Vec2 pointer;
    float speed;
    bool flees;
    float target;
    int32_t facingAfter;
};

TEST(Petting, UntrustingCatsFleeFastOrLowBackStrokes)
{
    // A cat below affection 80 flees when stroked faster than 800 px/s or low on its back; at 80
    // it purrs either way. Fleeing turns it round and sets its target 55 px that way (500 becomes
    // 445 or 555). The target is held between 40 and 1240: 60 − 55 clamps to 40 and 1220 + 55 to
    // 1240.
    const FleeCase cases[] = {
        {"900 px/s at affection 79", pettedCatAt(500.0f, 1, 79.0f), {490.0f, 440.0f}, 900.0f, true, 445.0f, -1},
        {"900 px/s at affection 80", pettedCatAt(500.0f, 1, 80.0f), {490.0f, 440.0f}, 900.0f, false, 0.0f, 1},
        {"800 px/s is not too fast", pettedCatAt(500.0f, 1, 10.0f), {490.0f, 440.0f}, 800.0f, false, 0.0f, 1},
        {"slow low on the back", pettedCatAt(500.0f, 1, 50.0f), {490.0f, 460.0f}, 100.0f, true, 445.0f, -1},
        {"low on the back, trusting", pettedCatAt(500.0f, 1, 80.0f), {490.0f, 460.0f}, 100.0f, false, 0.0f, 1},
        {"facing left backs off right", pettedCatAt(500.0f, -1, 50.0f), {510.0f, 460.0f}, 100.0f, true, 555.0f, 1},
        {"held at the left bound", pettedCatAt(60.0f, 1, 50.0f), {50.0f, 460.0f}, 100.0f, true, 40.0f, -1},
        {"held at the right bound", pettedCatAt(1220.0f, -1, 50.0f), {1230.0f, 460.0f}, 100.0f, true, 1240.0f, 1},
    };
    for (const FleeCase& c : cases) {
        auto pet = pettingWith({c.cat});
        const StrokeResult result = strokeCatsAt(pet->world, pet->badges, c.pointer, c.speed);
        const Cat& cat = pet->world.cats[0];
        EXPECT_EQ(result.purred, !c.flees) << c.name;
        EXPECT_EQ(cat.state, c.flees ? CatState::walking : CatState::purring) << c.name;
        EXPECT_EQ(cat.facing, c.facingAfter) << c.name;
        // A flight leaves affection, the purring count and the petting time as they were.
        if (c.flees) {
            EXPECT_FLOAT_EQ(cat.targetX, c.target) << c.name;
            EXPECT_FLOAT_EQ(cat.affection, c.cat.affection) << c.name;
            EXPECT_EQ(result.purringCount, 0u) << c.name;
            EXPECT_FLOAT_EQ(pet->badges.pettingSeconds, 0.0f) << c.name;
        }
        EXPECT_EQ(cat.lastPetZone, petZoneAt(c.cat, c.pointer)) << c.name << ": the zone is kept either way";
    }
}


TEST(Petting, TwoCatsUnderThePointerBothPurrAndTheLaterSetsTheVolume)
{
    // The pointer is front low on the cat facing right, back low on the one facing left of it.
    const Cat frontLow = pettedCatAt(500.0f, 1, 90.0f);
    const Cat backLow = pettedCatAt(520.0f, 1, 90.0f);
    auto pet = pettingWith({frontLow, backLow});
    // Cat 0 is touched front low and cat 1 back low, so the petting time adds 0.25 + 0.4 = 0.65 s,
    // and both indices come back in world order.
    const StrokeResult result = strokeCatsAt(pet->world, pet->badges, {510.0f, 460.0f}, 250.0f);
    EXPECT_EQ(pet->world.cats[0].state, CatState::purring);
    EXPECT_EQ(pet->world.cats[1].state, CatState::purring);
    EXPECT_EQ(result.purringCount, 2u);
    EXPECT_EQ(result.purringCats[0], 0u);
    EXPECT_EQ(result.purringCats[1], 1u);
    EXPECT_FLOAT_EQ(pet->badges.pettingSeconds, 0.65f);
    EXPECT_FLOAT_EQ(result.purrVolume, 0.5f) << "back low: k";

    // Reversing the order makes the front-low cat the last one stroked, so its 1.25 × 0.5 volume
    // is the one reported.
    auto swapped = pettingWith({backLow, frontLow});
    EXPECT_FLOAT_EQ(strokeCatsAt(swapped->world, swapped->badges, {510.0f, 460.0f}, 250.0f).purrVolume, 0.625f) << "front low: 1.25 k";
}

TEST(Petting, StrokesRaiseTheBadges)
{
    auto pet = pettingWith({pettedCatAt(500.0f, 1, 99.5f), pettedCatAt(900.0f, 1, 100.0f)});
    pet->badges.pettingSeconds = 59.75f;
    // Cat 0, stroked back high at 300 px/s (k 0.6), gains 1 × 1.5 × 0.6 = 0.9, which takes 99.5
    // past 100 to the cap. The cat at 900 is not under the pointer but is already at 100, so both
    // count. The stroke's 0.25 s lifts 59.75 to exactly 60.
    strokeCatsAt(pet->world, pet->badges, {490.0f, 440.0f}, 300.0f);
    EXPECT_FLOAT_EQ(pet->badges.pettingSeconds, 60.0f);
    EXPECT_TRUE(pet->badges.unlocked[5]) << "Gentle Heart at 60 s";
    EXPECT_EQ(pet->badges.maxTrustedCats, 2u) << "both cats trust fully now";
    EXPECT_TRUE(pet->badges.unlocked[6]) << "Soul Companion";

    // The record only rises.
    pet->world.cats[1].affection = 50.0f;
    // Cat 1 no longer trusts fully, so only one cat is at 100 now, yet the stored maximum stays 2.
    strokeCatsAt(pet->world, pet->badges, {490.0f, 440.0f}, 300.0f);
    EXPECT_EQ(pet->badges.maxTrustedCats, 2u);
}

TEST(Petting, AStrokeThatLeavesNoCatAtFullTrustUnlocksNothing)
{
    // 90 + 0.9 leaves the cat short of 100, and 0.25 s of petting is far from 60 s, so no badge
    // condition is met.
    auto pet = pettingWith({pettedCatAt(500.0f, 1, 90.0f)});
    strokeCatsAt(pet->world, pet->badges, {490.0f, 440.0f}, 300.0f);
    EXPECT_EQ(pet->badges.maxTrustedCats, 0u);
    for (bool unlocked : pet->badges.unlocked) EXPECT_FALSE(unlocked);
}

// One frame of the tracker with the button held, 1/16 s long, and what it should give.
struct TrackedFrame {
    const char* what;
    bool paused;        // the tool did not run in this frame: the tracker is paused instead
    Vec2 pointer;
    bool strokes;
    float distanceLeft;
};

TEST(PettingStroke, TrackingTakenUpAgainAfterAPauseCountsFromNothing)
{
    // 10 px before a frame without the tool, then 10 px after it: no stroke, for the
    // 10 px before the pause are forgotten once the button is tracked again.
    const TrackedFrame frames[] = {
        {"pressed", false, {100.0f, 400.0f}, false, 0.0f},
        {"10 px", false, {110.0f, 400.0f}, false, 10.0f},
        {"a frame without the tool keeps the distance", true, {110.0f, 400.0f}, false, 10.0f},
        {"held again: tracked afresh", false, {300.0f, 400.0f}, false, 0.0f},
        {"10 px after the pause", false, {310.0f, 400.0f}, false, 10.0f},
        {"8 px more make 18", false, {318.0f, 400.0f}, true, 0.0f},
    };
    // The frames show that a stroke is reported once the distance since tracking began reaches a
    // length above 10 px and at most 18 px, after which the distance starts again from 0. The jump
    // from 110 to 300 when tracking is taken up again is not counted.
    PettingStroke stroke;
    for (const TrackedFrame& f : frames) {
        std::optional<float> speed;
        if (f.paused)
            pauseStroke(stroke);
        else
            speed = trackStroke(stroke, true, f.pointer, 0.0625f);
        EXPECT_EQ(speed.has_value(), f.strokes) << f.what;
        // pauseStroke alone keeps the distance; it is the next tracked frame that drops it.
        EXPECT_FLOAT_EQ(stroke.distance, f.distanceLeft) << f.what;
    }
}
