// Each UiAction's effect on the World, the UiState, the statistics and the
// mute flag; refused placements count nothing.

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "moment_now.h"
#include "raylib.h"
#include "shell/sound_synthesis.h"
#include "shell/ui_actions.h"
#include "world/location_setup.h"

// A game set up in the garden, as at start-up.
static std::unique_ptr<Game> startedGame()
{
    // Each test case builds its own game, so no bowls, stock or flags carry over from one case to
    // the next. Later tests expect this garden start to hold three kibble portions.
    auto game = std::make_unique<Game>();
    setupLocation(game->world, Location::garden);
    return game;
}

// Both toys are switched on, and the laser is given a speed, before each selection. This way every
// expected false and every zeroed speed is a change the selection made.
TEST(SelectTool, SwitchesTheToysOverToTheNewTool)
{
    struct Case {
        Tool tool;
        bool wandActive;
        bool laserActive;
    };
    const Case cases[] = {
        {Tool::gentlePet, false, false},
        {Tool::softBall, false, false},
        {Tool::featherWand, true, false},
        {Tool::laserPointer, false, true},
    };
    for (const Case& c : cases) {
        auto game = startedGame();
        game->world.wand.active = true;
        game->world.laser.active = true;
        // The speed starts nonzero, so that resetting it to zero for every tool other than the
        // laser is visible.
        game->world.laser.speed = 300.0f;
        // selectToolAction turns a Tool into its UiAction. The same pointer is passed for every
        // tool.
        applyUiAction(*game, selectToolAction(c.tool), 700.0f, 560.0f);
        EXPECT_EQ(game->world.wand.active, c.wandActive) << tagOf(c.tool);
        EXPECT_EQ(game->world.laser.active, c.laserActive) << tagOf(c.tool);
        if (!c.laserActive) {
            EXPECT_FLOAT_EQ(game->world.laser.speed, 0.0f) << tagOf(c.tool);
        }
    }
}

// The dot's x follows the click exactly. The dot's y is held to a band, and a click at y 609 lands
// on its lower edge at groundY + 40.
TEST(SelectTool, TheLaserDotJumpsUnderTheClickedRowHeldToItsBand)
{
    auto game = startedGame();
    game->world.laser.speed = 12.0f;
    // The laser row of the tools popup sits at y 609, far below the ground line's band.
    applyUiAction(*game, UiAction::selectLaserPointer, 560.0f, 609.0f);
    const LaserPointer& laser = game->world.laser;
    EXPECT_TRUE(laser.active);
    EXPECT_FLOAT_EQ(laser.dot.x, 560.0f);
    EXPECT_FLOAT_EQ(laser.dot.y, game->world.groundY + 40.0f);
    // prevDot is moved along with dot, so the jump does not show up as motion between the two
    // points.
    EXPECT_FLOAT_EQ(laser.prevDot.y, laser.dot.y);
    // Selecting the laser leaves its speed alone, unlike the other tools, which zero it.
    EXPECT_FLOAT_EQ(laser.speed, 12.0f) << "the speed is the world step's";
}

// The first selection lays the rope hanging from the pointer, with points[4] 72 px below points[0]
// at the pointer's y. A second selection while the wand is active only moves the anchor.
TEST(SelectTool, TheWandIsLaidAtThePointerOrOnlyMovesItsAnchor)
{
    auto game = startedGame();
    applyUiAction(*game, UiAction::selectFeatherWand, 560.0f, 529.0f);
    FeatherWand& wand = game->world.wand;
    ASSERT_TRUE(wand.active);
    EXPECT_FLOAT_EQ(wand.points[0].pos.y, 529.0f);
    EXPECT_FLOAT_EQ(wand.points[4].pos.y, 529.0f + 72.0f);
    EXPECT_FLOAT_EQ(wand.anchor.x, 560.0f);

    applyUiAction(*game, UiAction::selectFeatherWand, 600.0f, 500.0f);
    EXPECT_FLOAT_EQ(wand.anchor.x, 600.0f);
    EXPECT_FLOAT_EQ(wand.points[0].pos.y, 529.0f) << "an active rope is not laid again";
}

// Each row gives the stocks before the action and how many items already stand in the list the
// action fills. It also gives whether a placement is expected and the three badge counters
// expected afterwards.
struct ServeCase {
    const char* name;
    UiAction action;
    uint32_t kibble;
    uint32_t cans;
    uint32_t treats;
    uint64_t bowlsStanding;   // in the action's own list
    bool placed;
    uint32_t meals;
    uint32_t gourmet;
    uint32_t refills;
};

// The refusals cover a missing stock, where the other stocks are nonzero to show they are never
// used instead. They also cover a list that already holds eight items. Water needs no stock, and
// catnip is placed without counting toward any badge.
TEST(ServeActions, CountOnlyWhatWasPlaced)
{
    const ServeCase cases[] = {
        {"kibble", UiAction::serveKibble, 1, 0, 0, 0, true, 1, 0, 0},
        {"kibble with none left", UiAction::serveKibble, 0, 5, 5, 0, false, 0, 0, 0},
        {"a ninth kibble bowl", UiAction::serveKibble, 3, 0, 0, 8, false, 0, 0, 0},
        {"gourmet", UiAction::serveGourmet, 0, 1, 0, 0, true, 0, 1, 0},
        {"gourmet with no can", UiAction::serveGourmet, 3, 0, 0, 0, false, 0, 0, 0},
        {"water", UiAction::refillWater, 0, 0, 0, 0, true, 0, 0, 1},
        {"a ninth water bowl", UiAction::refillWater, 0, 0, 0, 8, false, 0, 0, 0},
        {"catnip counts nothing", UiAction::placeCatnip, 0, 0, 1, 0, true, 0, 0, 0},
        {"catnip with no treat", UiAction::placeCatnip, 0, 0, 0, 0, false, 0, 0, 0},
    };
    for (const ServeCase& c : cases) {
        auto game = startedGame();
        World& world = game->world;
        world.kibblePortions = c.kibble;
        world.gourmetCans = c.cans;
        world.catnipTreats = c.treats;
        // Water and catnip have their own lists, while both serve actions fill the food bowls. The
        // pointer picks the count that the action under test changes.
        uint64_t* count = c.action == UiAction::refillWater   ? &world.waterBowlCount
                          : c.action == UiAction::placeCatnip ? &world.catnipPatchCount
                                                              : &world.foodBowlCount;
        *count = c.bowlsStanding;
        applyUiAction(*game, c.action, 300.0f, 560.0f);
        // A placement adds exactly one item, and a refusal leaves the count as it was.
        EXPECT_EQ(*count, c.bowlsStanding + (c.placed ? 1 : 0)) << c.name;
        EXPECT_EQ(game->badges.mealsServed, c.meals) << c.name;
        EXPECT_EQ(game->badges.gourmetServed, c.gourmet) << c.name;
        EXPECT_EQ(game->badges.waterRefills, c.refills) << c.name;
        if (c.placed) {
            const CareItem* list = c.action == UiAction::refillWater   ? world.waterBowls
                                   : c.action == UiAction::placeCatnip ? world.catnipPatches
                                                                       : world.foodBowls;
            // The new item sits at index bowlsStanding, just after the items already there.
            EXPECT_FLOAT_EQ(list[c.bowlsStanding].x, 300.0f) << c.name << ": placed at the pointer's x";
        }
        // A single serving is below every badge threshold, so no case may unlock anything.
        for (bool unlocked : game->badges.unlocked) EXPECT_FALSE(unlocked) << c.name;
    }
}

// `badge` is the unlock index expected to open on the `times`-th serving.
struct BadgeCase {
    const char* name;
    UiAction action;
    int times;
    int badge;
};

// Each loop asserts that the badge is still locked before every serving. This proves the unlock
// comes from the last serving and not from an earlier one.
TEST(ServeActions, ApplyTheBadgeRulesAfterEachCount)
{
    const BadgeCase cases[] = {
        {"Warm Provider at the tenth meal", UiAction::serveKibble, 10, 2},
        {"Gourmet Patron at the third can", UiAction::serveGourmet, 3, 3},
        {"Spring Keeper at the fifth refill", UiAction::refillWater, 5, 4},
    };
    for (const BadgeCase& c : cases) {
        auto game = startedGame();
        // Twenty of each stock is more than any case uses, so no serving is refused for lack of
        // stock.
        game->world.kibblePortions = 20;
        game->world.gourmetCans = 20;
        for (int i = 0; i < c.times; ++i) {
            EXPECT_FALSE(game->badges.unlocked[c.badge]) << c.name << " before serving " << i + 1;
            // Emptied lists each time, so that no ninth bowl is refused.
            game->world.foodBowlCount = 0;
            game->world.waterBowlCount = 0;
            applyUiAction(*game, c.action, 300.0f, 560.0f);
        }
        EXPECT_TRUE(game->badges.unlocked[c.badge]) << c.name;
    }
    // Twelve gourmet servings pass the ten-meal threshold. The kibble badge must still stay
    // locked, because only kibble counts as a meal.
    auto game = startedGame();
    game->world.gourmetCans = 20;
    for (int i = 0; i < 12; ++i) {
        game->world.foodBowlCount = 0;
        applyUiAction(*game, UiAction::serveGourmet, 300.0f, 560.0f);
    }
    EXPECT_EQ(game->badges.mealsServed, 0u) << "gourmet meals are not kibble meals";
    EXPECT_FALSE(game->badges.unlocked[2]);
}

// The setup changes a counter, two settings and the kibble stock before travelling. These later
// show that travel leaves statistics, settings and stock alone.
TEST(TravelAction, SetsTheLocationUpAndTouchesNothingElse)
{
    auto game = startedGame();
    game->badges.photosTaken = 4;
    game->settings.muteAll = true;
    game->settings.settingsOpen = true;
    game->world.kibblePortions = 2;
    // The cast assumes the Location values run from 0 to locationCount − 1.
    for (int k = 0; k < locationCount; ++k) {
        const Location location = static_cast<Location>(k);
        // Three bowls are set before each trip, so that the zero afterwards shows the setup
        // cleared them.
        game->world.foodBowlCount = 3;
        applyUiAction(*game, travelToAction(location), 100.0f, 200.0f);
        EXPECT_EQ(game->world.location, location) << k;
        EXPECT_EQ(game->world.catCount, 2u) << k;
        EXPECT_EQ(game->world.foodBowlCount, 0u) << k;
    }
    // Travelling to the bookshop once more after the loop must still set it up.
    applyUiAction(*game, UiAction::travelToBookshop, 100.0f, 200.0f);
    EXPECT_EQ(game->world.location, Location::bookshop) << "the current location is set up afresh";
    EXPECT_EQ(game->badges.photosTaken, 4u);
    EXPECT_TRUE(game->settings.muteAll);
    EXPECT_TRUE(game->settings.settingsOpen);
    // The kibble stock survives every setup, so stock is not part of a location.
    EXPECT_EQ(game->world.kibblePortions, 2u);
}

// Mute flips on each press. Opening a shop that is already open keeps it open, and only closeShop
// shuts it.
TEST(MuteAndShop, FlagsFollowTheActions)
{
    auto game = startedGame();
    applyUiAction(*game, UiAction::toggleMute, 1243.0f, 23.0f);
    EXPECT_TRUE(game->settings.muteAll) << "the settings check box shows it";
    applyUiAction(*game, UiAction::toggleMute, 1243.0f, 23.0f);
    EXPECT_FALSE(game->settings.muteAll);

    applyUiAction(*game, UiAction::openShop, 1167.0f, 23.0f);
    EXPECT_TRUE(game->ui.shopOpen);
    applyUiAction(*game, UiAction::openShop, 1167.0f, 23.0f);
    EXPECT_TRUE(game->ui.shopOpen);
    applyUiAction(*game, UiAction::closeShop, 640.0f, 493.0f);
    EXPECT_FALSE(game->ui.shopOpen);

    // A copy of the world taken before `none` lets the bowl count be compared afterwards.
    const World before = game->world;
    applyUiAction(*game, UiAction::none, 640.0f, 400.0f);
    EXPECT_EQ(game->world.foodBowlCount, before.foodBowlCount);
    EXPECT_FALSE(game->ui.shopOpen);
}

struct RestockCase {
    const char* name;
    UiAction action;
    uint32_t before;
    uint32_t after;
};

// Each restock adds three and saturates at the largest uint32_t. For example, largest − 1 plus 3
// would wrap to 1 but is held at largest. Each case is run muted and unmuted, to show that mute
// changes no stock.
TEST(Restock, AddsThreeAndHoldsAtTheLargestCount)
{
    const uint32_t largest = std::numeric_limits<uint32_t>::max();
    const RestockCase cases[] = {
        {"cans", UiAction::restockGourmet, 0, 3},
        {"treats", UiAction::restockCatnip, 7, 10},
        {"cans near the top", UiAction::restockGourmet, largest - 3, largest},
        {"cans at the top", UiAction::restockGourmet, largest - 1, largest},
        {"treats at the top", UiAction::restockCatnip, largest, largest},
    };
    for (const RestockCase& c : cases) {
        for (bool muted : {false, true}) {
            auto game = startedGame();
            game->settings.muteAll = muted;
            // The reference picks the stock that the restock action under test fills.
            uint32_t& stock = c.action == UiAction::restockGourmet ? game->world.gourmetCans : game->world.catnipTreats;
            stock = c.before;
            applyUiAction(*game, c.action, 500.0f, 420.0f);
            EXPECT_EQ(stock, c.after) << c.name << (muted ? ", muted" : "");
            // The kibble stock stays at the garden's three, so a restock touches only its own
            // stock.
            EXPECT_EQ(game->world.kibblePortions, 3u) << c.name;
        }
    }
}

// A real audio device for the mute tests, when this machine can open one.
class MuteWithSound : public testing::Test {
protected:
    void SetUp() override
    {
        // Raylib's log is limited to warnings and above, so that opening the device does not flood
        // the test output.
        SetTraceLogLevel(LOG_WARNING);
        InitAudioDevice();
        // When no device opens, the test is skipped before the game is built, and `game` stays
        // null.
        if (!IsAudioDeviceReady()) GTEST_SKIP() << "no audio device";
        game = startedGame();
        game->sounds = buildSoundBank();
    }
    void TearDown() override
    {
        // `game` is null after a skip, so the sound bank is unloaded only when it was built.
        if (game) unloadSoundBank(game->sounds);
        if (IsAudioDeviceReady()) CloseAudioDevice();
    }
    std::unique_ptr<Game> game;
};

// Muting stops the purr but leaves the school bell playing, and unmuting does not start the purr
// again.
TEST_F(MuteWithSound, MutingStopsThePurrAndLetsTheBellPlayOn)
{
    playSoundEffect(game->sounds, SoundEffect::purr, 0.4f, false);
    playSoundEffect(game->sounds, SoundEffect::schoolBell, 0.45f, false);
    ASSERT_TRUE(isSoundEffectPlaying(game->sounds, SoundEffect::purr));
    applyUiAction(*game, UiAction::toggleMute, 1243.0f, 23.0f);
    EXPECT_FALSE(isSoundEffectPlaying(game->sounds, SoundEffect::purr));
    EXPECT_TRUE(isSoundEffectPlaying(game->sounds, SoundEffect::schoolBell));
    // Unmuting starts nothing.
    applyUiAction(*game, UiAction::toggleMute, 1243.0f, 23.0f);
    EXPECT_FALSE(isSoundEffectPlaying(game->sounds, SoundEffect::purr));
}

// The purchase sound is stopped after the first restock. This way the muted check cannot see the
// sound left over from the unmuted one.
TEST_F(MuteWithSound, RestockRingsOnlyWhenNotMuted)
{
    applyUiAction(*game, UiAction::restockCatnip, 500.0f, 420.0f);
    EXPECT_TRUE(isSoundEffectPlaying(game->sounds, SoundEffect::purchase));
    stopSoundEffect(game->sounds, SoundEffect::purchase);
    game->settings.muteAll = true;
    applyUiAction(*game, UiAction::restockGourmet, 500.0f, 420.0f);
    EXPECT_FALSE(isSoundEffectPlaying(game->sounds, SoundEffect::purchase));
    // The muted restock still fills the stock, from zero to three.
    EXPECT_EQ(game->world.gourmetCans, 3u);
}

// A frame with a press in each window and in the overlay, "Quit" among the settings' or not.
static FrameActions actionsOfAFrame(bool quit)
{
    // The frame holds one press for the overlay, one for the inspector and one or two settings
    // items. A sound-volume change always comes first, before the optional Quit.
    FrameActions actions;
    actions.overlay = UiAction::openShop;
    actions.settings.items[0] = {SettingsActionKind::setSfxVolume, 0.25f};
    if (quit) actions.settings.items[1] = {SettingsActionKind::quit, 0.0f};
    // `count` marks how many entries of items are in use, and the items after it are ignored.
    actions.settings.count = quit ? 2 : 1;
    actions.inspector.items[0].kind = InspectorActionKind::addRations;
    actions.inspector.count = 1;
    return actions;
}

// "Quit" ends the frame where it stands: what the inspector and the overlay asked
// for in that frame is never done, and the loop is told to end.
TEST(FrameActions, QuitLeavesTheInspectorAndTheOverlayUndone)
{
    // applyFrameActions returns true only when Quit was asked for. Without Quit, addRations raises
    // kibble from 3 to 8 and the overlay opens the shop. With Quit, both of these are skipped,
    // while the volume set before it is still applied.
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "with Quit" : "without Quit");
        auto game = startedGame();
        EXPECT_EQ(applyFrameActions(*game, PlayerRequests{}, actionsOfAFrame(quit), {640.0f, 400.0f},
                                    momentNow(game->world)),
                  quit);
        EXPECT_EQ(game->settings.sfxVolume, 0.25f) << "the settings before Quit are carried out";
        EXPECT_EQ(game->world.kibblePortions, quit ? 3u : 8u);
        EXPECT_EQ(game->ui.shopOpen, !quit);
    }
}

// The overlay's press of the frame is carried out where the pointer stands: a
// bowl lands at its x, the wand's rope hangs from it.
TEST(FrameActions, TheOverlayActionIsCarriedOutAtThePointer)
{
    // The pointer is passed as a Vector2, and the overlay action reads it as applyUiAction's x and
    // y.
    auto game = startedGame();
    FrameActions serve;
    serve.overlay = UiAction::serveKibble;
    // A frame without Quit returns false, so the loop keeps running.
    EXPECT_FALSE(applyFrameActions(*game, PlayerRequests{}, serve, {300.0f, 560.0f}, momentNow(game->world)));
    ASSERT_EQ(game->world.foodBowlCount, 1u);
    EXPECT_FLOAT_EQ(game->world.foodBowls[0].x, 300.0f);

    FrameActions wand;
    wand.overlay = UiAction::selectFeatherWand;
    EXPECT_FALSE(applyFrameActions(*game, PlayerRequests{}, wand, {560.0f, 529.0f}, momentNow(game->world)));
    ASSERT_TRUE(game->world.wand.active);
    EXPECT_FLOAT_EQ(game->world.wand.anchor.x, 560.0f);
    // Both coordinates of the anchor come from the pointer.
    EXPECT_FLOAT_EQ(game->world.wand.anchor.y, 529.0f);
}
