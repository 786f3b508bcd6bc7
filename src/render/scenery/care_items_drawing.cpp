// The care items on the ground: food and water bowls and catnip patches.

#include "render/scenery/care_items_drawing.h"

#include <algorithm>
#include <cmath>

#include "render/palette.h"
#include "render/table_primitives.h"

// The colours of one kind of bowl.
struct BowlColours {
    Color bowl;
    Color rim;
    Color inside;
    Color content;
    Color morsel;
};

static constexpr BowlColours kibbleBowl = {
    {104, 159, 204, 255}, {137, 185, 224, 255}, {79, 126, 166, 255}, {138, 80, 36, 255}, {164, 99, 50, 255}};
static constexpr BowlColours gourmetBowl = {
    slate50, amber500, cream, rose400, rose500};
static constexpr BowlColours waterBowl = {
    slate500, slate400, slate700, sky400, transparent};

// What is left of an item, as a fraction of a full one.
static float fillFraction(const CareItem& item)
{
    return std::clamp(item.amount / 100.0f, 0.0f, 1.0f);
}

// Whether an item still shows its food, water or leaves.
static bool showsContent(const CareItem& item)
{
    return item.amount > careItemEmptyAmount;
}

// A bowl's shadow, body, rim and inside, and its content while it holds any.
static void drawBowl(const CareItem& item, const BowlColours& colours, bool morsels)
{
    const float x = item.x;
    const float y = item.y;
    tableEllipse(x, y, 16.0f, 5.0f, shadow56);
    tableEllipse(x, y - 4.0f, 15.0f, 8.0f, colours.bowl);
    tableEllipse(x, y - 7.0f, 14.0f, 6.0f, colours.rim);
    tableEllipse(x, y - 6.0f, 12.0f, 4.5f, colours.inside);
    if (!showsContent(item)) return;
    const float f = fillFraction(item);
    tableEllipse(x, y - 6.0f - 1.5f * f, 10.0f * f, 3.5f * f, colours.content);
    if (!morsels) return;
    tableCircle(x - 3.0f, y - 7.0f, 1.5f * f, colours.morsel);
    tableCircle(x + 2.0f, y - 6.0f, 1.4f * f, colours.morsel);
}

// A catnip patch: its shadow, and while it lasts its leaves and a rising sparkle.
static void drawCatnipPatch(const CareItem& item, float t)
{
    const float x = item.x;
    const float y = item.y;
    tableEllipse(x, y, 14.0f, 4.0f, {0, 0, 0, 51});
    if (!showsContent(item)) return;
    const float r = 3.5f * fillFraction(item);
    tableCircle(x - 4.0f, y - 4.0f, r, green600);
    tableCircle(x + 4.0f, y - 4.0f, 0.9f * r, green700);
    tableCircle(x, y - 7.0f, 0.85f * r, green500);
    const float q = positiveFmod(16.0f * t, 18.0f);
    tableCircle(x + 6.0f * std::sin(5.0f * t), y - 12.0f - q, 1.8f, {134, 239, 172, 180});
}

void drawCareItems(const World& world)
{
    const uint64_t foodCount = std::min<uint64_t>(world.foodBowlCount, careItemCapacity);
    for (uint64_t i = 0; i < foodCount; ++i) {
        const CareItem& bowl = world.foodBowls[i];
        if (!bowl.expired) drawBowl(bowl, bowl.gourmet ? gourmetBowl : kibbleBowl, true);
    }
    const uint64_t waterCount = std::min<uint64_t>(world.waterBowlCount, careItemCapacity);
    for (uint64_t i = 0; i < waterCount; ++i) {
        const CareItem& bowl = world.waterBowls[i];
        if (!bowl.expired) drawBowl(bowl, waterBowl, false);
    }
    const uint64_t catnipCount = std::min<uint64_t>(world.catnipPatchCount, careItemCapacity);
    for (uint64_t i = 0; i < catnipCount; ++i) {
        const CareItem& patch = world.catnipPatches[i];
        if (!patch.expired) drawCatnipPatch(patch, world.clock);
    }
}

