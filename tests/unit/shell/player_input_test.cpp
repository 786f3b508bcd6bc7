// The keys without a window: Esc's precedence, the inspector key, the T, W and
// S keys reaching the world, photos and their flash, and the journal key.

#include <gtest/gtest.h>

#include <memory>

#include "shell/keyboard.h"
#include "shell/player_input.h"

// What Esc and the inspector key look at and change.
struct OpenThings {
    // The fields run in the order Esc closes them: journal, inspector, travel menu, shop, popup,
    // and the settings last. Esc toggles the settings only when nothing before them is open.
    bool journal = false;
    bool inspector = false;
    bool travel = false;
    bool shop = false;
    Popup popup = Popup::none;
    bool settings = false;
};

// Sets only these six flags on an otherwise default Game, so every case starts from the same
// state.
static std::unique_ptr<Game> gameWithOpen(const OpenThings& open)
{
    auto game = std::make_unique<Game>();
    game->loop.journalOpen = open.journal;
    game->loop.inspectorOpen = open.inspector;
    game->ui.travelOpen = open.travel;
    game->ui.shopOpen = open.shop;
    game->ui.popup = open.popup;
    game->settings.settingsOpen = open.settings;
    return game;
}

// Reads the same six flags back, in the same field order, for the field-by-field checks below.
static OpenThings openThingsOf(const Game& game)
{
    return {game.loop.journalOpen, game.loop.inspectorOpen, game.ui.travelOpen,
            game.ui.shopOpen,      game.ui.popup,            game.settings.settingsOpen};
}

struct EscCase {
    const char* name;
    OpenThings before;
    bool esc;
    bool inspectorKey;
    OpenThings after;
};

TEST(WindowKeys, EscClosesTheFirstOpenThingElseTogglesTheSettings)
{
    // When both keys come in one frame, Esc is handled first. It closes the inspector and the
    // inspector key then reopens it, or it closes the journal and the key then opens the
    // inspector.
    const EscCase cases[] = {
        {"nothing open: Esc opens the settings", {}, true, false, {.settings = true}},
        {"settings alone: Esc closes them", {.settings = true}, true, false, {}},
        {"journal over the settings: only the journal closes",
         {.journal = true, .settings = true}, true, false, {.settings = true}},
        {"journal before the inspector", {.journal = true, .inspector = true}, true, false, {.inspector = true}},
        {"inspector before the travel menu", {.inspector = true, .travel = true}, true, false, {.travel = true}},
        {"travel menu before the shop", {.travel = true, .shop = true}, true, false, {.shop = true}},
        {"shop before the popup", {.shop = true, .popup = Popup::tools}, true, false, {.popup = Popup::tools}},
        {"a popup before the settings", {.popup = Popup::foodCare, .settings = true}, true, false,
         {.settings = true}},
        {"the inspector key opens it", {}, false, true, {.inspector = true}},
        {"and closes it", {.inspector = true}, false, true, {}},
        {"Esc closes the inspector, then the key opens it again", {.inspector = true}, true, true,
         {.inspector = true}},
        {"Esc closes the journal, the key opens the inspector", {.journal = true}, true, true, {.inspector = true}},
        {"no key, no change", {.journal = true, .shop = true}, false, false, {.journal = true, .shop = true}},
    };
    for (const EscCase& c : cases) {
        auto game = gameWithOpen(c.before);
        FrameInput input;
        input.escapePressed = c.esc;
        input.inspectorKeyPressed = c.inspectorKey;
        handleWindowKeys(*game, input);
        const OpenThings after = openThingsOf(*game);
        EXPECT_EQ(after.journal, c.after.journal) << c.name;
        EXPECT_EQ(after.inspector, c.after.inspector) << c.name;
        EXPECT_EQ(after.travel, c.after.travel) << c.name;
        EXPECT_EQ(after.shop, c.after.shop) << c.name;
        EXPECT_EQ(after.popup, c.after.popup) << c.name;
        EXPECT_EQ(after.settings, c.after.settings) << c.name;
    }
}

// Each handlePlayerInput call is one frame, and one Esc closes one thing, so the settings close
// only on the second call.
TEST(WindowKeys, TwoEscapesCloseTheJournalThenTheSettings)
{
    auto game = gameWithOpen({.journal = true, .settings = true});
    FrameInput esc;
    esc.escapePressed = true;
    handlePlayerInput(*game, esc);
    EXPECT_FALSE(game->loop.journalOpen);
    EXPECT_TRUE(game->settings.settingsOpen);
    handlePlayerInput(*game, esc);
    EXPECT_FALSE(game->settings.settingsOpen);
}

// The journal, shop and settings are all open. Even so, T turns the time override on, W sets rain
// and S sets spring, starting from a default Game.
TEST(LetterKeys, KeysReachTheWorldWhateverIsOpen)
{
    auto game = gameWithOpen({.journal = true, .shop = true, .settings = true});
    FrameInput input;
    input.timeKeyPressed = true;
    input.weatherKeyPressed = true;
    input.seasonKeyPressed = true;
    handlePlayerInput(*game, input);
    EXPECT_TRUE(game->world.timeOverride.enabled);
    EXPECT_EQ(game->world.weatherEffects.weather, Weather::rain);
    EXPECT_EQ(game->world.seasonSetting, SeasonSetting::spring);
}

// badges.unlocked[0] comes with the first photo, and unlocked[1] only with the tenth.
TEST(Photos, EachPhotoCountsFlashesAndUnlocksItsBadges)
{
    auto game = gameWithOpen({});
    countPhoto(game->badges);
    EXPECT_EQ(game->badges.photosTaken, 1u);
    EXPECT_TRUE(game->badges.unlocked[0]) << "Shutter Companion";
    EXPECT_FALSE(game->badges.unlocked[1]);
    for (int i = 0; i < 8; ++i) countPhoto(game->badges);
    EXPECT_FALSE(game->badges.unlocked[1]) << "nine photos";
    countPhoto(game->badges);
    EXPECT_TRUE(game->badges.unlocked[1]) << "Memory Keeper at ten";

    FrameInput photo;
    photo.photoKeyPressed = true;
    game->loop.flashTimeLeft = 0.1f;
    // The photo key makes handleLetterKeys return true and resets the flash to 0.35, with no dt
    // taken off in that frame. photosTaken stays at 10 because the count is made by countPhoto,
    // not here.
    EXPECT_TRUE(handleLetterKeys(*game, photo, 0.05f));
    EXPECT_FLOAT_EQ(game->loop.flashTimeLeft, 0.35f) << "the photo frame does not count down";
    EXPECT_EQ(game->badges.photosTaken, 10u) << "counted only once the snapshot is written";
}

// Each frame takes dt off the flash: 0.35 falls by 0.1 to 0.25, 0.15, 0.05 and then -0.05. It
// stays there once at or below zero, so it ends at most one dt under zero. EXPECT_NEAR absorbs the
// float rounding of the subtractions.
TEST(Photos, TheFlashRunsDownToAtMostAFrameBelowZero)
{
    auto game = gameWithOpen({});
    game->loop.flashTimeLeft = 0.35f;
    const FrameInput none;
    float expected[] = {0.25f, 0.15f, 0.05f, -0.05f, -0.05f};
    for (float left : expected) {
        EXPECT_FALSE(handleLetterKeys(*game, none, 0.1f));
        EXPECT_NEAR(game->loop.flashTimeLeft, left, 1e-6f);
    }
}

// The third J reopens the journal, so that Esc, with nothing else open, closes it and leaves the
// settings shut instead of toggling them.
TEST(Journal, JTogglesItAndEscClosesIt)
{
    auto game = gameWithOpen({});
    FrameInput j;
    j.journalKeyPressed = true;
    handlePlayerInput(*game, j);
    EXPECT_TRUE(game->loop.journalOpen);
    handlePlayerInput(*game, j);
    EXPECT_FALSE(game->loop.journalOpen);
    handlePlayerInput(*game, j);
    FrameInput esc;
    esc.escapePressed = true;
    handlePlayerInput(*game, esc);
    EXPECT_FALSE(game->loop.journalOpen);
    EXPECT_FALSE(game->settings.settingsOpen);
}

// Esc and a left press at 640,400, inside the play band, arrive in the same frame. The press still
// starts a soft-ball drag in the frame that closes the journal.
TEST(PlayerInput, EscClosingTheJournalFreesTheButtonInTheSameFrame)
{
    auto game = gameWithOpen({.journal = true});
    game->ui.tool = Tool::softBall;
    FrameInput input;
    input.escapePressed = true;
    input.pointer = {640.0f, 400.0f};
    input.leftDown = true;
    input.leftPressed = true;
    input.dt = 1.0f / 60.0f;
    handlePlayerInput(*game, input);
    EXPECT_FALSE(game->loop.journalOpen);
    EXPECT_TRUE(game->aim.dragging);
}
