/*
 * Checks the developer inspector's helpers and the actions it carries out on a Game. The helpers
 * cover need texts rounded to whole percents, the cat line and its 64-byte limit, cycling the
 * inspected cat, saturating kibble rations and refilling needs. The actions set the day phase, the
 * weather or the location. A table-driven test snapshots thirteen fields of the first two garden
 * cats and of the loop, applies one control, and requires that only the listed fields change. A
 * list of actions runs in order and only up to its count.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "shell/dev_inspector.h"
#include "shell/game.h"
#include "world/cat_needs.h"
#include "world/location_setup.h"
#include "world/stock.h"

namespace {

// One need value and the text the inspector shows for it.
struct NeedCase {
    float need;
    const char* text;
};

// 42.6 rounds to 43 and 99.4 to 99, while 1.0e20, far past 100, shows as "0%".
const NeedCase needCases[] = {
    {0.0f, "0%"}, {15.0f, "15%"}, {42.6f, "43%"}, {99.4f, "99%"}, {100.0f, "100%"}, {1.0e20f, "0%"},
};

}  // namespace

TEST(InspectorTexts, NeedTextsAreTheValueItself)
{
    for (const NeedCase& c : needCases) {
        // The pointer returned by formatNeedText is compared as a string.
        char buffer[16];
        EXPECT_STREQ(formatNeedText(c.need, buffer), c.text) << c.need;
    }
}

// The index is zero-based and shown one higher, and the state's name is spelled out with a space,
// as in "Catnip Joy".
TEST(InspectorTexts, CatLine)
{
    struct LineCase {
        uint64_t index;
        const char* name;
        CatState state;
        const char* line;
    };
    // The last two rows bound the 64-byte buffer. "Cat #1: " (8), a 35-letter name, "  |  State: "
    // (12) and "Sleeping" (8) make 63 characters, which fit with the terminator; one more letter
    // leaves only "Cat".
    const LineCase cases[] = {
        {0, "Socks", CatState::idle, "Cat #1: Socks  |  State: Idle"},
        {1, "Nyx", CatState::catnipJoy, "Cat #2: Nyx  |  State: Catnip Joy"},
        {5, "Archimedes", CatState::perching, "Cat #6: Archimedes  |  State: Perching"},
        {0, "Milo", CatState::relieving, "Cat #1: Milo  |  State: Relieving"},
        // 63 characters with the zero: the longest line that still fits.
        {0, "Abcdefghijklmnopqrstuvwxyzabcdefghi", CatState::sleeping,
         "Cat #1: Abcdefghijklmnopqrstuvwxyzabcdefghi  |  State: Sleeping"},
        {0, "Abcdefghijklmnopqrstuvwxyzabcdefghij", CatState::sleeping, "Cat"},
    };
    for (const LineCase& c : cases) {
        Cat cat;
        cat.name = c.name;
        cat.state = c.state;
        char buffer[64];
        EXPECT_STREQ(formatInspectorCatLine(c.index, cat, buffer), c.line);
    }
}

// Adds one and wraps to 0 past the last cat, so 5 of 6 goes to 0 and a lone cat stays at 0.
TEST(InspectorControls, NextCatWraps)
{
    EXPECT_EQ(nextInspectedCat(0, 2), 1u);
    EXPECT_EQ(nextInspectedCat(1, 2), 0u);
    EXPECT_EQ(nextInspectedCat(0, 1), 0u);
    EXPECT_EQ(nextInspectedCat(4, 6), 5u);
    EXPECT_EQ(nextInspectedCat(5, 6), 0u);
}

TEST(InspectorControls, KibbleRationsHoldAtTheLargestCount)
{
    struct RationCase {
        uint32_t before;
        uint32_t after;
    };
    // Adds five but stops at 4294967295 instead of wrapping; 4294967291 plus 5 would overflow, so
    // it also gives 4294967295.
    const RationCase cases[] = {
        {3u, 8u}, {0u, 5u}, {4294967290u, 4294967295u}, {4294967291u, 4294967295u},
        {4294967293u, 4294967295u}, {4294967295u, 4294967295u},
    };
    for (const RationCase& c : cases) EXPECT_EQ(addKibbleRations(c.before), c.after) << c.before;
}

// Refilling sets fullness, hydration and bladder to 0 and energy to 100, and leaves cleanliness
// and affection as they were; fullness 0 then reads "0%".
TEST(InspectorControls, RefillNeedsEmptiesFoodAndWaterAndRestsTheCat)
{
    Cat cat;
    cat.fullness = 55.0f;
    cat.hydration = 66.0f;
    cat.energy = 12.0f;
    cat.bladder = 90.0f;
    cat.cleanliness = 33.0f;
    cat.affection = 44.0f;
    refillCatNeeds(cat);
    EXPECT_EQ(cat.fullness, 0.0f);
    EXPECT_EQ(cat.hydration, 0.0f);
    EXPECT_EQ(cat.energy, 100.0f);
    EXPECT_EQ(cat.bladder, 0.0f);
    EXPECT_EQ(cat.cleanliness, 33.0f);
    EXPECT_EQ(cat.affection, 44.0f);
    char buffer[16];
    EXPECT_STREQ(formatNeedText(cat.fullness, buffer), "0%");
}

TEST(InspectorActions, DayPhaseButtonsSetTheOverride)
{
    struct PhaseCase {
        DayPhase phase;
        float hour;
    };
    const PhaseCase cases[] = {
        {DayPhase::dawn, 6.5f}, {DayPhase::day, 12.5f}, {DayPhase::dusk, 18.5f}, {DayPhase::night, 23.0f},
    };
    for (const PhaseCase& c : cases) {
        // A fresh Game for each case, so an override set by an earlier case cannot carry over.
        auto game = std::make_unique<Game>();
        InspectorAction action;
        action.kind = InspectorActionKind::setDayPhase;
        action.phase = c.phase;
        carryOutInspectorAction(*game, action);
        EXPECT_TRUE(game->world.timeOverride.enabled);
        EXPECT_EQ(game->world.timeOverride.phase, c.phase);
        EXPECT_EQ(game->world.timeOverride.hour, c.hour);
    }
}

// Only the weather kind changes; the raindrop count and lightning timer set beforehand must come
// through as they were.
TEST(InspectorActions, WeatherButtonSetsOnlyTheWeather)
{
    auto game = std::make_unique<Game>();
    World* world = &game->world;
    world->weatherEffects.weather = Weather::rain;
    world->weatherEffects.raindropCount = 17;
    world->weatherEffects.lightningTimer = 3.0f;
    InspectorAction action;
    action.kind = InspectorActionKind::setWeather;
    action.weather = Weather::snow;
    carryOutInspectorAction(*game, action);
    EXPECT_EQ(world->weatherEffects.weather, Weather::snow);
    EXPECT_EQ(world->weatherEffects.raindropCount, 17u);
    EXPECT_EQ(world->weatherEffects.lightningTimer, 3.0f);
}

TEST(InspectorActions, TravelSetsTheLocationUpAndKeepsTheStock)
{
    auto game = std::make_unique<Game>();
    World* world = &game->world;
    setupLocation(*world, Location::garden);
    // Eight rations and a changed affection are set in the garden; travelling keeps the rations,
    // and the rooftop's own cats replace the garden's.
    world->kibblePortions = 8;
    world->cats[0].affection = 77.0f;

    InspectorAction action;
    action.kind = InspectorActionKind::travelTo;
    action.location = Location::rooftop;
    carryOutInspectorAction(*game, action);
    EXPECT_EQ(world->location, Location::rooftop);
    EXPECT_EQ(world->kibblePortions, 8u);
    ASSERT_GE(world->catCount, 1u);
    EXPECT_STREQ(world->cats[0].name, "Socks");

    // The current location is set up afresh as well.
    world->cats[0].affection = 77.0f;
    // Travel to the current location is not skipped: it is set up again, so the affection of 77
    // set just before is replaced.
    carryOutInspectorAction(*game, action);
    EXPECT_EQ(world->location, Location::rooftop);
    EXPECT_NE(world->cats[0].affection, 77.0f);
}

TEST(InspectorActions, EditsAndCloseChangeNothingFurther)
{
    const InspectorActionKind kinds[] = {
        InspectorActionKind::none,     InspectorActionKind::close,       InspectorActionKind::nextCat,
        InspectorActionKind::maxTrust, InspectorActionKind::refillNeeds, InspectorActionKind::addRations,
        InspectorActionKind::setHunger,
    };
    for (InspectorActionKind kind : kinds) {
        auto game = std::make_unique<Game>();
        setupLocation(game->world, Location::garden);
        InspectorAction action;
        action.kind = kind;
        // Location, weather and phase are filled with values these kinds must ignore, so any use
        // of them would show as a changed location, override or weather.
        action.location = Location::harbor;   // ignored by these kinds
        action.weather = Weather::snow;
        action.phase = DayPhase::night;
        carryOutInspectorAction(*game, action);
        EXPECT_EQ(game->world.location, Location::garden);
        EXPECT_FALSE(game->world.timeOverride.enabled);
        EXPECT_EQ(game->world.weatherEffects.weather, Weather::clear);
    }
}


namespace {

// What the inspector's controls show and change, in one row: the first two
// cats' needs, the inspected cat, the kibble stock and whether the window is open.
enum Field {
    // The order must match the initializer in fieldsOf, because the array it returns is read by
    // these indexes; fieldCount, 13, sizes it.
    firstAffection, firstFullness, firstHydration, firstEnergy, firstBladder,
    secondAffection, secondFullness, secondHydration, secondEnergy, secondBladder,
    inspected, kibble, windowOpen, fieldCount
};

// Copies the watched fields into floats, so that one array comparison covers the needs, the
// inspected cat's index, the kibble count and the open flag as 1 or 0.
std::array<float, fieldCount> fieldsOf(const Game& game)
{
    const Cat& a = game.world.cats[0];
    const Cat& b = game.world.cats[1];
    return {a.affection, a.fullness, a.hydration, a.energy, a.bladder,
            b.affection, b.fullness, b.hydration, b.energy, b.bladder,
            static_cast<float>(game.loop.inspectedCat), static_cast<float>(game.world.kibblePortions),
            game.loop.inspectorOpen ? 1.0f : 0.0f};
}

// The garden's two cats with needs that differ from each other and from every value set below.
std::unique_ptr<Game> gardenWithDistinctNeeds()
{
    auto game = std::make_unique<Game>();
    setupLocation(game->world, Location::garden);
    // The first cat's needs are 11 to 15 and the second's 21 to 25, none equal to a value any
    // control sets, so every change shows.
    const float needs[2][5] = {{11.0f, 12.0f, 13.0f, 14.0f, 15.0f}, {21.0f, 22.0f, 23.0f, 24.0f, 25.0f}};
    for (int i = 0; i < 2; ++i) {
        Cat& cat = game->world.cats[i];
        cat.affection = needs[i][0];
        cat.fullness = needs[i][1];
        cat.hydration = needs[i][2];
        cat.energy = needs[i][3];
        cat.bladder = needs[i][4];
    }
    // Three rations, so +5 gives 8; the window starts open, so Close has something to change.
    game->world.kibblePortions = 3;
    game->loop.inspectorOpen = true;
    return game;
}

struct Change {
    Field field;
    float value;
};

// One control: the action kind, its target cat, a slider value and up to four expected field
// changes, of which changeCount are used.
struct ControlCase {
    const char* name;
    InspectorActionKind kind;
    uint64_t cat;    // the cat the control was drawn for
    float value;     // a slider's new value
    Change changes[4];
    int changeCount;
};

// Next Cat from cat 1 of two wraps to 0, the snapshot's own value, so nothing changes; maxTrust on
// cat 5, which is not there, changes nothing either.
const ControlCase controlCases[] = {
    {"Affection slider", InspectorActionKind::setAffection, 1, 64.0f, {{secondAffection, 64.0f}}, 1},
    {"Hunger slider", InspectorActionKind::setHunger, 0, 35.0f, {{firstFullness, 35.0f}}, 1},
    {"Thirst slider", InspectorActionKind::setThirst, 1, 46.0f, {{secondHydration, 46.0f}}, 1},
    {"Max Trust", InspectorActionKind::maxTrust, 0, 0.0f, {{firstAffection, 100.0f}}, 1},
    {"Refill Needs", InspectorActionKind::refillNeeds, 1, 0.0f,
     {{secondFullness, 0.0f}, {secondHydration, 0.0f}, {secondEnergy, 100.0f}, {secondBladder, 0.0f}}, 4},
    {"+5 Kibble Rations", InspectorActionKind::addRations, 0, 0.0f, {{kibble, 8.0f}}, 1},
    {"Next Cat from the first", InspectorActionKind::nextCat, 0, 0.0f, {{inspected, 1.0f}}, 1},
    {"Next Cat from the last", InspectorActionKind::nextCat, 1, 0.0f, {}, 0},
    {"Close", InspectorActionKind::close, 0, 0.0f, {{windowOpen, 0.0f}}, 1},
    {"a cat that is not there", InspectorActionKind::maxTrust, 5, 0.0f, {}, 0},
};

}  // namespace

TEST(InspectorControls, EachControlChangesOnlyItsOwnFieldsOfTheCatItWasDrawnFor)
{
    for (const ControlCase& c : controlCases) {
        SCOPED_TRACE(c.name);
        auto game = gardenWithDistinctNeeds();
        std::array<float, fieldCount> expected = fieldsOf(*game);
        // Starts from the snapshot and overwrites only the listed fields, so every other field
        // must stay as it was.
        for (int i = 0; i < c.changeCount; ++i) expected[c.changes[i].field] = c.changes[i].value;
        InspectorAction action;
        action.kind = c.kind;
        action.cat = c.cat;
        action.value = c.value;
        carryOutInspectorAction(*game, action);
        const std::array<float, fieldCount> after = fieldsOf(*game);
        // Compares all thirteen fields and names the index of any that differ.
        for (int field = 0; field < fieldCount; ++field) EXPECT_EQ(after[field], expected[field]) << "field " << field;
    }
}

TEST(InspectorControls, EachNeedSliderShowsItsOwnNeed)
{
    struct ShowCase {
        InspectorActionKind kind;
        float shown;
    };
    // The slider value is the second cat's matching need: affection 21, fullness 22, hydration 23.
    // A kind without a slider, such as maxTrust, gives 0.
    const ShowCase cases[] = {
        {InspectorActionKind::setAffection, 21.0f}, {InspectorActionKind::setHunger, 22.0f},
        {InspectorActionKind::setThirst, 23.0f},    {InspectorActionKind::maxTrust, 0.0f},
    };
    auto game = gardenWithDistinctNeeds();
    for (const ShowCase& c : cases)
        EXPECT_EQ(inspectorNeedValue(game->world.cats[1], c.kind), c.shown) << static_cast<int>(c.kind);
}

TEST(InspectorActions, AFramesChangesApplyInTheOrderTheyWereDrawn)
{
    auto game = gardenWithDistinctNeeds();
    InspectorActions actions;
    actions.items[0].kind = InspectorActionKind::setAffection;
    actions.items[0].value = 30.0f;
    actions.items[1].kind = InspectorActionKind::maxTrust;
    actions.items[2].kind = InspectorActionKind::travelTo;
    actions.items[2].location = Location::harbor;
    // The count is 2, so the travel in the third item is never carried out; setting affection to
    // 30 and then maxTrust leaves 100, which shows the order.
    actions.count = 2;
    carryOutInspectorActions(*game, actions);
    EXPECT_EQ(game->world.cats[0].affection, 100.0f);
    EXPECT_EQ(game->world.location, Location::garden) << "past the count nothing is carried out";
}
