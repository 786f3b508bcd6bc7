/*
 * Checks how care items are placed, aged and removed, and how cats react to them. A refused
 * placement returns false and leaves the world as it was. A placement that succeeds spends one
 * unit of stock (none for water), appends a full item on the ground line and sends cats walking to
 * the side of it where they stand. expireCareItems ages only empty items and removes each one past
 * its lifetime by moving the list's last item into the gap, moving cat references with it and
 * dropping references to the removed slot. stepWorld runs that expiry before the cats act, and the
 * eating tests here depend on that order.
 */
#include <gtest/gtest.h>

#include "moment_now.h"
#include "world/care_items.h"
#include "world/cat_activity.h"
#include "world/cat_step.h"
#include "world/location_setup.h"
#include "world/world_step.h"

namespace {

// The harbor (no props) with its two cats at 448 and 806.4 and some stock.
World stockedWorld()
{
    World world;
    setupLocation(world, Location::harbor);
    // Three portions, two cans and two treats, so one placement of each kind leaves 2, 1 and 1:
    // counts distinct enough to show which stock each kind spends.
    world.kibblePortions = 3;
    world.gourmetCans = 2;
    world.catnipTreats = 2;
    world.seasonSetting = SeasonSetting::summer;
    return world;
}

// An item as placement leaves it, with `amount` left.
CareItem itemWith(float x, float amount, float lifetime)
{
    // Field order as the placement test reads them back: x, y of 468, amount, emptyAge, lifetime,
    // gourmet, expired; a fresh item has not begun to age.
    return CareItem{x, 468.0f, amount, 0.0f, lifetime, false, false};
}

// What a refused placement must leave alone.
struct Snapshot {
    // Counts of stock and of each list, then the per-cat fields a placement would overwrite, for
    // the harbor's two cats: state, walking target and food reference.
    uint32_t kibble, gourmet, treats;
    uint64_t food, water, catnip;
    CatState states[2];
    float targets[2];
    ItemSlot foodRefs[2];
};

Snapshot snapshotOf(const World& world)
{
    // The three per-cat arrays start value-initialised and are filled by the loop; reading cats[0]
    // and cats[1] needs a world with at least two cats, as stockedWorld gives.
    Snapshot s{world.kibblePortions, world.gourmetCans, world.catnipTreats, world.foodBowlCount,
               world.waterBowlCount, world.catnipPatchCount, {}, {}, {}};
    for (int i = 0; i < 2; ++i) {
        s.states[i] = world.cats[i].state;
        s.targets[i] = world.cats[i].targetX;
        s.foodRefs[i] = world.cats[i].foodBowl;
    }
    return s;
}

// EXPECT rather than ASSERT, so every field that differs is reported in one run, each tagged with
// the case's description.
void expectUnchanged(const Snapshot& a, const Snapshot& b, const char* what)
{
    EXPECT_EQ(a.kibble, b.kibble) << what;
    EXPECT_EQ(a.gourmet, b.gourmet) << what;
    EXPECT_EQ(a.treats, b.treats) << what;
    EXPECT_EQ(a.food, b.food) << what;
    EXPECT_EQ(a.water, b.water) << what;
    EXPECT_EQ(a.catnip, b.catnip) << what;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(a.states[i], b.states[i]) << what;
        // Exact float comparison fits here: a refused placement must not write the target at all.
        EXPECT_EQ(a.targets[i], b.targets[i]) << what;
        EXPECT_EQ(a.foodRefs[i], b.foodRefs[i]) << what;
    }
}

// Fills a list to its capacity with full items.
void fillList(CareItem* list, uint64_t& count)
{
    // Items stand 50 px apart from x 100, full at 100 with a 15 s lifetime whatever the list; with
    // the capacity of eight the last is at 450, and no cat refers to any of them.
    for (int i = 0; i < careItemCapacity; ++i) list[i] = itemWith(100.0f + 50.0f * static_cast<float>(i), 100.0f, 15.0f);
    // The count is set directly, so filling spends no stock and sends no cat anywhere before the
    // snapshot is taken.
    count = careItemCapacity;
}

}   // namespace

// Each case refuses one placement at x 600, for want of stock or of room in an eight-slot list,
// and the snapshot before must equal the one after: no stock spent, no item added, no cat turned
// toward the spot.
TEST(CarePlacement, RefusalsChangeNothing)
{
    enum class Kind { kibble, gourmet, water, catnip };
    struct Case {
        const char* what;
        Kind kind;
        uint32_t kibble, gourmet, treats;
        bool fullList;
    };
    // Stock of the other kinds stays in hand so a check on the wrong counter cannot pass
    // unnoticed, and the full-list catnip case holds five treats so only the capacity can refuse
    // it.
    const Case cases[] = {
        {"kibble without portions, cans in stock", Kind::kibble, 0, 5, 5, false},
        {"gourmet without cans, kibble in stock", Kind::gourmet, 5, 0, 5, false},
        {"a ninth kibble bowl", Kind::kibble, 5, 5, 5, true},
        {"a ninth gourmet bowl", Kind::gourmet, 5, 5, 5, true},
        {"a ninth water bowl", Kind::water, 0, 0, 0, true},
        {"catnip without treats", Kind::catnip, 5, 5, 0, false},
        {"a ninth catnip patch, treats in stock", Kind::catnip, 5, 5, 5, true},
    };
    for (const Case& c : cases) {
        World world = stockedWorld();
        world.kibblePortions = c.kibble;
        world.gourmetCans = c.gourmet;
        world.catnipTreats = c.treats;
        // Kibble and gourmet bowls share the foodBowls list, so both food kinds fill that one
        // list.
        if (c.fullList) {
            if (c.kind == Kind::water) {
                fillList(world.waterBowls, world.waterBowlCount);
            } else if (c.kind == Kind::catnip) {
                fillList(world.catnipPatches, world.catnipPatchCount);
            } else {
                fillList(world.foodBowls, world.foodBowlCount);
            }
        }
        const Snapshot before = snapshotOf(world);
        // Starts true so that a kind reaching no switch arm would fail the EXPECT_FALSE below.
        bool placed = true;
        switch (c.kind) {
        case Kind::kibble: placed = placeFoodBowl(world, 600.0f, false); break;
        case Kind::gourmet: placed = placeFoodBowl(world, 600.0f, true); break;
        case Kind::water: placed = placeWaterBowl(world, 600.0f); break;
        case Kind::catnip: placed = placeCatnipPatch(world, 600.0f); break;
        }
        EXPECT_FALSE(placed) << c.what;
        expectUnchanged(before, snapshotOf(world), c.what);
    }
}

TEST(CarePlacement, ItemsStartFullOnTheGroundLineAndSpendTheirStock)
{
    World world = stockedWorld();
    // A ground height unlike itemWith's 468, so the y check below shows that placement takes y
    // from groundY.
    world.groundY = 446.4f;
    ASSERT_TRUE(placeFoodBowl(world, 300.0f, false));
    ASSERT_TRUE(placeFoodBowl(world, 310.0f, true));
    ASSERT_TRUE(placeWaterBowl(world, 320.0f));
    ASSERT_TRUE(placeCatnipPatch(world, 330.0f));
    // Kibble 3 to 2, cans 2 to 1, treats 2 to 1; the water bowl spent nothing, and both food bowls
    // count in the single foodBowlCount of 2.
    EXPECT_EQ(world.kibblePortions, 2u);
    EXPECT_EQ(world.gourmetCans, 1u);
    EXPECT_EQ(world.catnipTreats, 1u);
    ASSERT_EQ(world.foodBowlCount, 2u);
    ASSERT_EQ(world.waterBowlCount, 1u);
    ASSERT_EQ(world.catnipPatchCount, 1u);

    // Holds references into the world's lists; they stay valid because nothing is placed or
    // removed while the cases are checked.
    struct Case {
        const CareItem& item;
        float x;
        float lifetime;
        bool gourmet;
    };
    // Lifetimes by kind: 15 s for both food bowls, 20 s for water, 6 s for catnip; only the bowl
    // placed with gourmet true carries the flag.
    const Case cases[] = {
        {world.foodBowls[0], 300.0f, 15.0f, false},
        {world.foodBowls[1], 310.0f, 15.0f, true},
        {world.waterBowls[0], 320.0f, 20.0f, false},
        {world.catnipPatches[0], 330.0f, 6.0f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.item.x, c.x);
        EXPECT_EQ(c.item.y, 446.4f) << c.x;
        EXPECT_EQ(c.item.amount, 100.0f) << c.x;
        EXPECT_EQ(c.item.emptyAge, 0.0f) << c.x;
        EXPECT_EQ(c.item.lifetime, c.lifetime) << c.x;
        EXPECT_EQ(c.item.gourmet, c.gourmet) << c.x;
        EXPECT_FALSE(c.item.expired) << c.x;
    }

    // Water costs nothing: eight bowls stand with no stock at all.
    World dry = stockedWorld();
    // Chained assignment empties all three stocks at once.
    dry.kibblePortions = dry.gourmetCans = dry.catnipTreats = 0;
    // Eight bowls at x 100 to 170 all succeed with no stock at all; the ninth is refused by
    // capacity alone.
    for (int i = 0; i < careItemCapacity; ++i) EXPECT_TRUE(placeWaterBowl(dry, 100.0f + 10.0f * static_cast<float>(i)));
    EXPECT_FALSE(placeWaterBowl(dry, 900.0f));
    EXPECT_EQ(dry.waterBowlCount, 8u);
}

// The side rule these cases fit: a cat left of the item stops 22 px left of it, any other cat 22
// px right. Item 600: the cat at 448 stops at 578, the one at 806.4 at 622. Item 448: the first
// cat is level, not left, so it goes to 470 walking right, and the second comes from the right to
// the same spot, facing left.
TEST(CarePlacement, BowlsSendEveryCatToItsOwnSide)
{
    struct Case {
        const char* what;
        float itemX;
        float target0;   // the cat at 448
        float target1;   // the cat at 806.4
        int32_t facing0;
        int32_t facing1;
    };
    const Case cases[] = {
        {"between the cats", 600.0f, 578.0f, 622.0f, 1, -1},
        {"left of both", 200.0f, 222.0f, 222.0f, -1, -1},
        {"right of both", 1000.0f, 978.0f, 978.0f, 1, 1},
        {"exactly under the first cat", 448.0f, 470.0f, 470.0f, 1, -1},
    };
    // Eating and relieving cats are taken too: a food bowl interrupts both, and each walk restarts
    // with timer 0 and walking's 4 s.
    const CatState busy[] = {CatState::eating, CatState::relieving};
    for (const Case& c : cases) {
        World world = stockedWorld();
        enterCatState(world.cats[0], busy[0]);
        enterCatState(world.cats[1], busy[1]);
        // Stale water and catnip references, which the placement must clear so the cat heads only
        // for the new bowl.
        world.cats[0].waterBowl = 0;
        world.cats[1].catnipPatch = 0;
        ASSERT_TRUE(placeFoodBowl(world, c.itemX, false));
        const float targets[] = {c.target0, c.target1};
        const int32_t facings[] = {c.facing0, c.facing1};
        for (int i = 0; i < 2; ++i) {
            const Cat& cat = world.cats[i];
            EXPECT_EQ(cat.state, CatState::walking) << c.what;
            EXPECT_EQ(cat.stateTimer, 0.0f) << c.what;
            EXPECT_EQ(cat.stateDuration, 4.0f) << c.what;
            EXPECT_EQ(cat.targetX, targets[i]) << c.what << " cat " << i;
            EXPECT_EQ(cat.facing, facings[i]) << c.what << " cat " << i;
            EXPECT_EQ(cat.foodBowl, ItemSlot{0}) << c.what;
            EXPECT_FALSE(cat.waterBowl.has_value()) << c.what;
            EXPECT_FALSE(cat.catnipPatch.has_value()) << c.what;
        }
    }

    // A water bowl takes every cat too, dropping its food reference.
    World world = stockedWorld();
    // Cat 0 drinks and holds food slot 0 with one bowl counted; placing water must cancel the
    // drink and drop that food reference.
    enterCatState(world.cats[0], CatState::drinking);
    world.cats[0].foodBowl = 0;
    world.foodBowlCount = 1;
    ASSERT_TRUE(placeWaterBowl(world, 700.0f));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(world.cats[i].state, CatState::walking);
        EXPECT_EQ(world.cats[i].waterBowl, ItemSlot{0});
        EXPECT_FALSE(world.cats[i].foodBowl.has_value());
    }
    // The same side rule around 700: the cat at 448 stops at 678, the one at 806.4 at 722.
    EXPECT_EQ(world.cats[0].targetX, 678.0f);
    EXPECT_EQ(world.cats[1].targetX, 722.0f);
}

// A catnip patch spares cats that are eating, drinking or relieving but takes every other state
// listed, even sleeping, fetching and catnip joy. Its stopping offset is 24 px, not the bowls' 22:
// the patch at 448 is level with cat 0, so that cat goes to 472 facing right.
TEST(CarePlacement, CatnipLeavesEatersDrinkersAndRelieversAlone)
{
    struct Case {
        CatState state;
        bool sent;
    };
    const Case cases[] = {
        {CatState::eating, false},   {CatState::drinking, false}, {CatState::relieving, false},
        {CatState::idle, true},      {CatState::fetching, true},  {CatState::catnipJoy, true},
        {CatState::sleeping, true},  {CatState::pouncing, true},
    };
    for (const Case& c : cases) {
        World world = stockedWorld();
        // A real bowl in slot 0 gives the cat a food reference that a sent cat loses and a spared
        // one keeps.
        world.foodBowls[0] = itemWith(300.0f, 100.0f, 15.0f);
        world.foodBowlCount = 1;
        Cat& cat = world.cats[0];
        enterCatState(cat, c.state);
        cat.foodBowl = 0;
        ASSERT_TRUE(placeCatnipPatch(world, 448.0f));
        EXPECT_EQ(cat.state == CatState::walking, c.sent) << tagOf(c.state);
        if (c.sent) {
            EXPECT_EQ(cat.targetX, 472.0f) << tagOf(c.state);
            EXPECT_EQ(cat.facing, 1) << tagOf(c.state);
            EXPECT_EQ(cat.catnipPatch, ItemSlot{0}) << tagOf(c.state);
            EXPECT_FALSE(cat.foodBowl.has_value()) << tagOf(c.state);
        } else {
            EXPECT_EQ(cat.state, c.state);
            EXPECT_FALSE(cat.catnipPatch.has_value()) << tagOf(c.state);
            EXPECT_EQ(cat.foodBowl, ItemSlot{0}) << tagOf(c.state);
        }
        // The second cat, idle at 806.4, comes from the right.
        EXPECT_EQ(world.cats[1].targetX, 472.0f);
        EXPECT_EQ(world.cats[1].facing, -1);
    }
}

// Placement turns a fetching cat to walking without clearing carryingBall or releasing the ball.
// Sixty world steps later the ball is still carried at (472, 454): once its carrier stops
// fetching, no step here moves it.
TEST(CarePlacement, AFetchingCatSentAwayLeavesTheBallInTheAir)
{
    World world = stockedWorld();
    Cat& cat = world.cats[0];
    cat.toy = true;
    cat.carryingBall = true;
    enterCatState(cat, CatState::fetching, 3.5f);
    world.ball.state = BallState::carried;
    world.ball.pos = {472.0f, 454.0f};
    ASSERT_TRUE(placeFoodBowl(world, 900.0f, false));
    EXPECT_EQ(cat.state, CatState::walking);
    EXPECT_TRUE(cat.carryingBall);
    for (int step = 0; step < 60; ++step) stepWorld(world, momentNow(world));
    EXPECT_EQ(world.ball.state, BallState::carried);
    EXPECT_EQ(world.ball.pos.x, 472.0f);
    EXPECT_EQ(world.ball.pos.y, 454.0f);
}

// An item with 0.001 left counts as empty and ages each pass. Food (15 s) and water (20 s) go on
// passes 901 and 1201, one past lifetime × 60, while catnip's 6 s goes on pass 360: the
// single-precision sums of the per-pass ageing fall on different sides of their lifetimes, and the
// loop pins that exactly.
TEST(CareExpiry, EmptyItemsLastTheirLifetimeInSinglePrecision)
{
    struct Case {
        const char* what;
        int list;   // 0 food, 1 water, 2 catnip
        float lifetime;
        int removedOnPass;
    };
    const Case cases[] = {
        {"food bowl", 0, 15.0f, 901},
        {"water bowl", 1, 20.0f, 1201},
        {"catnip patch", 2, 6.0f, 360},
    };
    for (const Case& c : cases) {
        World world = stockedWorld();
        // Pointer tables let one loop address whichever list the case names: index 0 food, 1
        // water, 2 catnip.
        CareItem* lists[] = {world.foodBowls, world.waterBowls, world.catnipPatches};
        uint64_t* counts[] = {&world.foodBowlCount, &world.waterBowlCount, &world.catnipPatchCount};
        lists[c.list][0] = itemWith(300.0f, 0.001f, c.lifetime);
        *counts[c.list] = 1;
        for (int pass = 1; pass < c.removedOnPass; ++pass) {
            expireCareItems(world);
            // ASSERT stops the case at the first early removal instead of reporting every later
            // pass.
            ASSERT_EQ(*counts[c.list], 1u) << c.what << " removed early, on pass " << pass;
        }
        // The expired flag is not raised ahead of the pass that removes the item.
        EXPECT_FALSE(lists[c.list][0].expired);
        expireCareItems(world);
        EXPECT_EQ(*counts[c.list], 0u) << c.what << " still there after pass " << c.removedOnPass;
    }
}

// 0.0011 is not empty, so neither that bowl nor the full water bowl ages: 3000 passes, far beyond
// the 1201 that remove an empty water bowl, leave both standing with emptyAge at 0.
TEST(CareExpiry, ItemsWithSomethingLeftNeverAge)
{
    World world = stockedWorld();
    world.foodBowls[0] = itemWith(300.0f, 0.0011f, 15.0f);
    world.waterBowls[0] = itemWith(400.0f, 100.0f, 20.0f);
    world.foodBowlCount = 1;
    world.waterBowlCount = 1;
    for (int pass = 0; pass < 3000; ++pass) expireCareItems(world);
    EXPECT_EQ(world.foodBowlCount, 1u);
    EXPECT_EQ(world.waterBowlCount, 1u);
    EXPECT_EQ(world.foodBowls[0].emptyAge, 0.0f);
}

TEST(CareExpiry, TwoItemsOfOneListExpireInTheSameStep)
{
    World world = stockedWorld();
    // 1/120 short of the 15 s lifetime, less than one pass adds, so a single pass takes both empty
    // bowls.
    const float nearlyDone = 15.0f - 1.0f / 120.0f;
    world.foodBowls[0] = itemWith(100.0f, 0.0f, 15.0f);
    world.foodBowls[1] = itemWith(200.0f, 50.0f, 15.0f);
    world.foodBowls[2] = itemWith(300.0f, 0.0f, 15.0f);
    world.foodBowls[0].emptyAge = nearlyDone;
    world.foodBowls[2].emptyAge = nearlyDone;
    world.foodBowlCount = 3;
    // Slots 0 and 2 go; the half-full bowl at 200 is the one survivor and ends in slot 0.
    expireCareItems(world);
    ASSERT_EQ(world.foodBowlCount, 1u);
    EXPECT_EQ(world.foodBowls[0].x, 200.0f);

    // The last item, moved into the first gap, is aged in the same pass and may go too.
    World chain = stockedWorld();
    for (int i = 0; i < 3; ++i) {
        // Three patches, all empty and nearly done except the middle one with 10 left, which never
        // ages. Removing slot 0 brings the last patch into it, and that patch is aged and removed
        // in the same pass, so only the one at x 200 remains.
        chain.catnipPatches[i] = itemWith(100.0f * static_cast<float>(i + 1), 0.0f, 6.0f);
        chain.catnipPatches[i].emptyAge = 6.0f - 1.0f / 120.0f;
    }
    chain.catnipPatches[1].amount = 10.0f;
    chain.catnipPatches[1].emptyAge = 0.0f;
    chain.catnipPatchCount = 3;
    expireCareItems(chain);
    ASSERT_EQ(chain.catnipPatchCount, 1u);
    EXPECT_EQ(chain.catnipPatches[0].x, 200.0f);
    EXPECT_EQ(chain.catnipPatches[0].emptyAge, 0.0f);
}

TEST(CareExpiry, ReferencesFollowTheMovedItemAndDropTheRemovedOne)
{
    World world = stockedWorld();
    // Five bowls with 60 each, at x 100, 250, 400, 550 and 700.
    for (int i = 0; i < 5; ++i) world.foodBowls[i] = itemWith(100.0f + 150.0f * static_cast<float>(i), 60.0f, 15.0f);
    world.foodBowlCount = 5;
    world.foodBowls[1].amount = 0.0f;
    // Empty and 0.001 s short of 15, so this pass removes slot 1.
    world.foodBowls[1].emptyAge = 14.999f;
    Cat& toRemoved = world.cats[0];
    Cat& toLast = world.cats[1];
    // Cat 0 points at the slot to be removed, cat 1 at the last slot, whose bowl at 700 moves into
    // slot 1.
    toRemoved.foodBowl = 1;
    toLast.foodBowl = 4;
    toLast.x = 650.0f;
    // 650 is 28 px short of 678, the left-side spot 22 px before the bowl at 700.
    walkCatTo(toLast, 678.0f);   // beside the fifth bowl, at 700
    expireCareItems(world);
    ASSERT_EQ(world.foodBowlCount, 4u);
    EXPECT_EQ(world.foodBowls[1].x, 700.0f);
    EXPECT_FALSE(toRemoved.foodBowl.has_value());
    // The reference followed its bowl from slot 4 to slot 1 instead of staying on a slot that no
    // longer holds anything.
    EXPECT_EQ(toLast.foodBowl, ItemSlot{1});

    // The cat heading for the fifth bowl eats from that same bowl on arrival.
    for (int step = 0; step < 60 && toLast.state == CatState::walking; ++step) stepCat(world, toLast);
    ASSERT_EQ(toLast.state, CatState::eating);
    stepCat(world, toLast);
    // Only slot 1, the moved bowl from x 700, lost food; the other three kept their 60.
    EXPECT_LT(world.foodBowls[1].amount, 60.0f);
    EXPECT_EQ(world.foodBowls[0].amount, 60.0f);
    EXPECT_EQ(world.foodBowls[2].amount, 60.0f);
    EXPECT_EQ(world.foodBowls[3].amount, 60.0f);

    // Removing the last slot itself leaves the other references as they were.
    World tail = stockedWorld();
    tail.waterBowls[0] = itemWith(300.0f, 50.0f, 20.0f);
    tail.waterBowls[1] = itemWith(500.0f, 0.0f, 20.0f);
    // Already flagged expired with emptyAge 0: the pass removes it on the flag alone.
    tail.waterBowls[1].expired = true;
    tail.waterBowlCount = 2;
    tail.cats[0].waterBowl = 0;
    tail.cats[1].waterBowl = 1;
    expireCareItems(tail);
    EXPECT_EQ(tail.waterBowlCount, 1u);
    // Removing the last slot moves nothing, so cat 0 keeps slot 0 and only the reference to slot 1
    // is dropped.
    EXPECT_EQ(tail.cats[0].waterBowl, ItemSlot{0});
    EXPECT_FALSE(tail.cats[1].waterBowl.has_value());
}

TEST(CareExpiry, RunsBeforeTheCatsInTheWorldStep)
{
    // The bowl expires in the step's expiry, so the eating cat finds no bowl
    // afterwards and sits without the end-of-meal bonus.
    World world = stockedWorld();
    world.foodBowls[0] = itemWith(500.0f, 0.0f, 15.0f);
    // Empty and 0.001 s short of its lifetime, so the expiry inside this world step removes it.
    world.foodBowls[0].emptyAge = 14.999f;
    world.foodBowlCount = 1;
    Cat& cat = world.cats[0];
    cat.foodBowl = 0;
    cat.affection = 20.0f;
    // Six seconds of meal ahead, so only a missing or empty bowl can end it in this step.
    enterCatState(cat, CatState::eating, 6.0f);
    stepWorld(world, momentNow(world));
    EXPECT_EQ(world.foodBowlCount, 0u);
    EXPECT_EQ(cat.state, CatState::sitting);
    // Exactly 20: no bite trust and no end-of-meal bonus, because the cat found no bowl.
    EXPECT_EQ(cat.affection, 20.0f);

    // One step earlier in its life the bowl still stands: the cat ends its meal with the bonus.
    World before = stockedWorld();
    before.foodBowls[0] = itemWith(500.0f, 0.0f, 15.0f);
    // 14.9 leaves about 0.1 s, more than one pass adds, so the bowl survives this step's expiry.
    before.foodBowls[0].emptyAge = 14.9f;
    before.foodBowlCount = 1;
    before.cats[0].foodBowl = 0;
    before.cats[0].affection = 20.0f;
    enterCatState(before.cats[0], CatState::eating, 6.0f);
    stepWorld(before, momentNow(before));
    EXPECT_EQ(before.foodBowlCount, 1u);
    // The cat meets an empty but standing bowl and ends the meal with a bonus of 3 ×
    // sociabilityFactor and no bite trust; with a factor of 1 the bonus would be exactly 3.
    EXPECT_FLOAT_EQ(before.cats[0].affection, 20.0f + 3.0f * before.cats[0].sociabilityFactor);
}

TEST(CareLife, CatsEmptyABowlAndItIsRemovedAfterwards)
{
    World world = stockedWorld();
    // At 640 the cats stop at 618 and 662, one on each side of the bowl.
    ASSERT_TRUE(placeFoodBowl(world, 640.0f, false));
    const float fullnessBefore = world.cats[0].fullness;
    bool bothAte[2] = {false, false};
    int step = 0;
    // Up to 60 × 120 steps, stopping once the bowl has been eaten empty and then expired.
    for (; step < 60 * 120 && world.foodBowlCount > 0; ++step) {
        stepWorld(world, momentNow(world));
        // Latches true once a cat has been seen eating in any step.
        for (int i = 0; i < 2; ++i) bothAte[i] = bothAte[i] || world.cats[i].state == CatState::eating;
    }
    EXPECT_TRUE(bothAte[0]);
    EXPECT_TRUE(bothAte[1]);
    EXPECT_EQ(world.foodBowlCount, 0u);
    // For cat 0 the bites outweigh the drift of the whole run.
    EXPECT_GT(world.cats[0].fullness, fullnessBefore);
    EXPECT_FALSE(world.cats[0].foodBowl.has_value());
    // Expiry dropped both references to the removed bowl.
    EXPECT_FALSE(world.cats[1].foodBowl.has_value());
}
