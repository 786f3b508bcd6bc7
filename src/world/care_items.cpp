// Food bowls, water bowls and catnip patches: placed, and removed once long empty.

#include "world/care_items.h"

#include "world/cat_activity.h"

// Seconds an empty item stands before it is removed, by kind.
static constexpr float foodBowlLifetime = 15.0f;
static constexpr float waterBowlLifetime = 20.0f;
static constexpr float catnipPatchLifetime = 6.0f;

// How far from an item a cat stops, on its own side of it.
static constexpr float bowlApproachOffset = 22.0f;
static constexpr float catnipApproachOffset = 24.0f;

// Which of a cat's three item references a list's items are linked by.
enum class CareKind : uint8_t { food, water, catnip };

// A full item on the ground line at x.
static CareItem freshItem(float x, float groundY, float lifetime, bool gourmet)
{
    CareItem item;
    item.x = x;
    item.y = groundY;
    item.amount = 100.0f;
    item.emptyAge = 0.0f;
    item.lifetime = lifetime;
    item.gourmet = gourmet;
    item.expired = false;
    return item;
}

// Appends an item to a list that has room; returns its slot.
static uint8_t appendItem(CareItem* list, uint64_t& count, const CareItem& item)
{
    const uint8_t slot = static_cast<uint8_t>(count);
    list[slot] = item;
    count += 1;
    return slot;
}

// Sends a cat walking to stop beside the item, on the side it comes from
// (the right side when it stands exactly at the item).
static void sendCatTo(Cat& cat, float itemX, float offset)
{
    walkCatTo(cat, itemX > cat.x ? itemX - offset : itemX + offset);
}

bool placeFoodBowl(World& world, float x, bool gourmet)
{
    uint32_t& stock = gourmet ? world.gourmetCans : world.kibblePortions;
    if (stock == 0 || world.foodBowlCount >= careItemCapacity) return false;
    stock -= 1;
    const uint8_t slot =
        appendItem(world.foodBowls, world.foodBowlCount, freshItem(x, world.groundY, foodBowlLifetime, gourmet));
    for (uint64_t i = 0; i < world.catCount; ++i) {
        Cat& cat = world.cats[i];
        sendCatTo(cat, x, bowlApproachOffset);
        cat.foodBowl = slot;
        cat.waterBowl.reset();
        cat.catnipPatch.reset();
    }
    return true;
}

bool placeWaterBowl(World& world, float x)
{
    if (world.waterBowlCount >= careItemCapacity) return false;
    const uint8_t slot =
        appendItem(world.waterBowls, world.waterBowlCount, freshItem(x, world.groundY, waterBowlLifetime, false));
    for (uint64_t i = 0; i < world.catCount; ++i) {
        Cat& cat = world.cats[i];
        sendCatTo(cat, x, bowlApproachOffset);
        cat.waterBowl = slot;
        cat.foodBowl.reset();
        cat.catnipPatch.reset();
    }
    return true;
}

// Cats busy eating, drinking or relieving themselves stay where they are for catnip.
static bool ignoresCatnip(CatState state)
{
    return state == CatState::eating || state == CatState::drinking || state == CatState::relieving;
}

bool placeCatnipPatch(World& world, float x)
{
    if (world.catnipTreats == 0 || world.catnipPatchCount >= careItemCapacity) return false;
    world.catnipTreats -= 1;
    const uint8_t slot = appendItem(world.catnipPatches, world.catnipPatchCount,
                                    freshItem(x, world.groundY, catnipPatchLifetime, false));
    for (uint64_t i = 0; i < world.catCount; ++i) {
        Cat& cat = world.cats[i];
        if (ignoresCatnip(cat.state)) continue;
        sendCatTo(cat, x, catnipApproachOffset);
        cat.catnipPatch = slot;
        cat.foodBowl.reset();
        cat.waterBowl.reset();
    }
    return true;
}

// The cat's reference into the list of the given kind.
static ItemSlot& catReference(Cat& cat, CareKind kind)
{
    switch (kind) {
    case CareKind::food:
        return cat.foodBowl;
    case CareKind::water:
        return cat.waterBowl;
    case CareKind::catnip:
        break;
    }
    return cat.catnipPatch;
}

// Removes the item in slot `removed` by moving the last item into its place.
// References to the removed item become none; those to the moved one follow it.
static void removeItem(World& world, CareItem* list, uint64_t& count, uint64_t removed, CareKind kind)
{
    const uint64_t last = count - 1;
    for (uint64_t i = 0; i < world.catCount; ++i) {
        ItemSlot& ref = catReference(world.cats[i], kind);
        if (!ref) continue;
        if (*ref == removed) {
            ref.reset();
        } else if (*ref == last) {
            ref = static_cast<uint8_t>(removed);
        }
    }
    if (removed != last) list[removed] = list[last];
    count = last;
}

// Ages the empty items of one list and removes those that stood empty for their lifetime.
// A slot that received the last item is looked at again, so every item is aged once.
static void expireList(World& world, CareItem* list, uint64_t& count, CareKind kind)
{
    uint64_t i = 0;
    while (i < count) {
        CareItem& item = list[i];
        if (item.amount <= careItemEmptyAmount) {
            item.emptyAge += worldStepSeconds;
            if (item.emptyAge >= item.lifetime) item.expired = true;
        }
        if (item.expired) {
            removeItem(world, list, count, i, kind);
        } else {
            i += 1;
        }
    }
}

void expireCareItems(World& world)
{
    expireList(world, world.foodBowls, world.foodBowlCount, CareKind::food);
    expireList(world, world.waterBowls, world.waterBowlCount, CareKind::water);
    expireList(world, world.catnipPatches, world.catnipPatchCount, CareKind::catnip);
}

// A served item that was placed is counted on its own counter and checked for badges.
static bool countServing(bool placed, BadgeStats& badges, uint32_t& counter)
{
    if (!placed) return false;
    counter += 1;
    checkBadgeUnlocks(badges);
    return true;
}

bool serveFood(World& world, BadgeStats& badges, float x, bool gourmet)
{
    return countServing(placeFoodBowl(world, x, gourmet), badges, gourmet ? badges.gourmetServed : badges.mealsServed);
}

bool serveWater(World& world, BadgeStats& badges, float x)
{
    return countServing(placeWaterBowl(world, x), badges, badges.waterRefills);
}
