/*
 * Tests for the settings window's text formatters and its action handling. formatPercentText and
 * formatDaySpeedText fill a 16-byte buffer. carryOutSettingsAction returns true only for quit, and
 * carryOutSettingsActions stops at the first quit. fieldsOf turns every shown setting into one
 * float row, so comparing rows before and after an action proves that the action changed its own
 * field and no other. The save test switches the working directory to a per-process temporary
 * folder, because the save file is written by a relative name.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "moment_now.h"
#include "shell/game.h"
#include "shell/settings_window.h"

namespace {

// fallback is the slider's own text, used only when formatting fails; text is the expected result.
struct PercentCase {
    float value;
    const char* fallback;
    const char* text;
};

// Percent rounds to the nearest whole number (0.123 gives 12.3, shown as 12%; 0.996 gives 99.6,
// shown as 100%), and 0 prints as 0% rather than taking the fallback.
const PercentCase percentCases[] = {
    {1.0f, "100%", "100%"},  {0.7f, "70%", "70%"},   {0.8f, "80%", "80%"},
    {0.0f, "100%", "0%"},    {0.123f, "70%", "12%"}, {0.996f, "80%", "100%"},
    // Too long for its 16-byte buffer: the slider's own fallback.
    {1.0e20f, "100%", "100%"}, {1.0e20f, "70%", "70%"},
};

struct SpeedCase {
    float speed;
    const char* text;
};

// Speeds print with two decimals (3.14159 becomes 3.14); a value too long for the buffer gives the
// fixed text 1.0x instead of its digits.
const SpeedCase speedCases[] = {
    {1.0f, "1.00x"}, {0.25f, "0.25x"}, {4.0f, "4.00x"}, {1.5f, "1.50x"}, {3.14159f, "3.14x"}, {1.0e20f, "1.0x"},
};

}  // namespace

TEST(SettingsTexts, PercentValueTexts)
{
    for (const PercentCase& c : percentCases) {
        char buffer[16];
        // Streaming the input names the failing case in the message.
        EXPECT_STREQ(formatPercentText(c.value, buffer, c.fallback), c.text) << c.value;
    }
}

TEST(SettingsTexts, DaySpeedTexts)
{
    for (const SpeedCase& c : speedCases) {
        char buffer[16];
        EXPECT_STREQ(formatDaySpeedText(c.speed, buffer), c.text) << c.speed;
    }
}

TEST(SettingsActions, OnlyQuitEndsTheLoop)
{
    // Every kind here, even close and the setters, must report that the loop goes on.
    const SettingsActionKind others[] = {SettingsActionKind::none, SettingsActionKind::close,
                                         SettingsActionKind::setMasterVolume, SettingsActionKind::setMute};
    for (SettingsActionKind kind : others) {
        // A fresh game for each kind keeps one action's effect out of the next case.
        auto game = std::make_unique<Game>();
        EXPECT_FALSE(carryOutSettingsAction(*game, {kind, 0.5f}, momentNow(game->world)));
    }
    auto game = std::make_unique<Game>();
    EXPECT_TRUE(carryOutSettingsAction(*game, {SettingsActionKind::quit, 0.0f}, momentNow(game->world)));
}

TEST(SettingsActions, QuitEndsTheListAndLeavesTheRestUndone)
{
    auto game = std::make_unique<Game>();
    game->settings.settingsOpen = true;
    SettingsActions actions;
    actions.items[0] = {SettingsActionKind::setSfxVolume, 0.25f};
    actions.items[1] = {SettingsActionKind::quit, 0.0f};
    actions.items[2] = {SettingsActionKind::close, 0.0f};
    actions.count = 3;
    // The setter before quit is applied; close, after it, is not, so the window stays open while
    // the call reports quit.
    EXPECT_TRUE(carryOutSettingsActions(*game, actions, momentNow(game->world)));
    EXPECT_EQ(game->settings.sfxVolume, 0.25f);
    EXPECT_TRUE(game->settings.settingsOpen);

    // With count 1 only the volume item is left, and without a quit the list returns false.
    actions.count = 1;
    EXPECT_FALSE(carryOutSettingsActions(*game, actions, momentNow(game->world)));
}

TEST(SettingsActions, TheMuteBoxsChangeLeavesTheFlagAsTheBoxSetIt)
{
    auto game = std::make_unique<Game>();
    // The action's value sets the flag directly, so 1 sets it and 0 clears it rather than
    // toggling.
    carryOutSettingsAction(*game, {SettingsActionKind::setMute, 1.0f}, momentNow(game->world));
    EXPECT_TRUE(game->settings.muteAll);
    carryOutSettingsAction(*game, {SettingsActionKind::setMute, 0.0f}, momentNow(game->world));
    EXPECT_FALSE(game->settings.muteAll);
}

TEST(SettingsActions, MasterVolumeWithoutAudioDeviceIsOnlyStored)
{
    auto game = std::make_unique<Game>();
    // This precondition holds because the test process opens no audio device, so the new volume
    // can only be stored.
    ASSERT_FALSE(IsAudioDeviceReady());
    EXPECT_FALSE(
        carryOutSettingsAction(*game, {SettingsActionKind::setMasterVolume, 0.4f}, momentNow(game->world)));
    EXPECT_EQ(game->settings.masterVolume, 0.4f);
}

TEST(SettingsActions, SaveGameWritesTheSaveFileInTheWorkingDirectory)
{
    // The process id in the folder name keeps concurrent test runs from sharing one save file.
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("tamsel-settings-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(directory);
    const std::filesystem::path previous = std::filesystem::current_path();
    // Saving writes tamsel-save.json relative to the working directory, which is restored before
    // the checks below run.
    std::filesystem::current_path(directory);

    auto game = std::make_unique<Game>();
    game->world.location = Location::station;
    game->world.kibblePortions = 11;
    // stderr is captured so the save's log line can be checked.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(carryOutSettingsAction(*game, {SettingsActionKind::saveGame, 0.0f}, momentNow(game->world)));
    const std::string log = testing::internal::GetCapturedStderr();

    std::ifstream file("tamsel-save.json");
    std::stringstream text;
    text << file.rdbuf();
    file.close();   // an open file cannot be removed on Windows
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(directory);

    // The location is saved by its display name, not by its enum value.
    EXPECT_NE(text.str().find("\"locationId\":\"Train Station\""), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("\"kibblePortions\":11,"), std::string::npos) << text.str();
    EXPECT_NE(log.find("Game saved to tamsel-save.json"), std::string::npos) << log;
}

namespace {

// Every value the settings window shows, in one row: the fields its controls stand for.
enum Field {
    masterVolume, musicVolume, sfxVolume, muteAll, fontStyle, textSize, autoBoost, daySpeed, windowOpen, fieldCount
};

// Booleans become 1 or 0 and the font style becomes its tag, so whole rows compare with == and
// index by Field.
std::array<float, fieldCount> fieldsOf(const Game& game)
{
    return {game.settings.masterVolume,
            game.settings.musicVolume,
            game.settings.sfxVolume,
            game.settings.muteAll ? 1.0f : 0.0f,
            static_cast<float>(tagOf(game.fonts.fontStyle)),
            static_cast<float>(game.fonts.textSizeIndex),
            game.fonts.autoBoost ? 1.0f : 0.0f,
            game.settings.daySpeed,
            game.settings.settingsOpen ? 1.0f : 0.0f};
}

// A game whose every shown value differs from the others and from the start values.
std::unique_ptr<Game> gameWithDistinctSettings()
{
    auto game = std::make_unique<Game>();
    // Values that differ from one another and from the defaults make a control that writes the
    // wrong field show up.
    game->settings.masterVolume = 0.11f;
    game->settings.musicVolume = 0.22f;
    game->settings.sfxVolume = 0.33f;
    game->settings.muteAll = true;
    game->settings.daySpeed = 2.5f;
    game->settings.settingsOpen = true;
    game->fonts.fontStyle = FontStyle::nunito;
    game->fonts.textSizeIndex = 2;
    game->fonts.autoBoost = false;
    return game;
}

struct ControlCase {
    SettingsActionKind kind;
    Field field;      // the one field the control shows and changes
    float newValue;   // what the player moved it to
};

// Each newValue differs from the distinct starting value; for example, setMute with 0 must clear a
// muteAll that starts true.
const ControlCase controlCases[] = {
    {SettingsActionKind::setMasterVolume, masterVolume, 0.75f},
    {SettingsActionKind::setMusicVolume, musicVolume, 0.5f},
    {SettingsActionKind::setSfxVolume, sfxVolume, 0.0f},
    {SettingsActionKind::setMute, muteAll, 0.0f},
    {SettingsActionKind::setFontStyle, fontStyle, 0.0f},
    {SettingsActionKind::setTextSize, textSize, 1.0f},
    {SettingsActionKind::setAutoBoost, autoBoost, 1.0f},
    {SettingsActionKind::setDaySpeed, daySpeed, 0.25f},
    {SettingsActionKind::close, windowOpen, 0.0f},
};

}  // namespace

TEST(SettingsControls, EachControlShowsAndChangesItsOwnField)
{
    for (const ControlCase& c : controlCases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        auto game = gameWithDistinctSettings();
        const std::array<float, fieldCount> before = fieldsOf(*game);
        // close has no shown value, so only its effect on windowOpen is checked.
        if (c.kind != SettingsActionKind::close) { EXPECT_EQ(settingsControlValue(*game, c.kind), before[c.field]); }

        EXPECT_FALSE(carryOutSettingsAction(*game, {c.kind, c.newValue}, momentNow(game->world)));
        const std::array<float, fieldCount> after = fieldsOf(*game);
        // The control's field must take newValue and every other field must equal its value from
        // before.
        for (int field = 0; field < fieldCount; ++field)
            EXPECT_EQ(after[field], field == c.field ? c.newValue : before[field]) << "field " << field;
    }
}

// What the settings window shows in a new game, before the player touched anything.
TEST(SettingsControls, ANewGameShowsTheStartValues)
{
    struct StartCase {
        SettingsActionKind kind;
        float shown;
    };
    // These are the new-game defaults: full master volume, no mute, the first font style and text
    // size, auto boost on and normal day speed.
    const StartCase cases[] = {
        {SettingsActionKind::setMasterVolume, 1.0f}, {SettingsActionKind::setMusicVolume, 0.7f},
        {SettingsActionKind::setSfxVolume, 0.8f},    {SettingsActionKind::setMute, 0.0f},
        {SettingsActionKind::setFontStyle, 0.0f},    {SettingsActionKind::setTextSize, 0.0f},
        {SettingsActionKind::setAutoBoost, 1.0f},    {SettingsActionKind::setDaySpeed, 1.0f},
    };
    auto game = std::make_unique<Game>();
    for (const StartCase& c : cases)
        EXPECT_EQ(settingsControlValue(*game, c.kind), c.shown) << static_cast<int>(c.kind);
    EXPECT_FALSE(game->settings.settingsOpen);
}

TEST(SettingsControls, ButtonsShowNoValueAndChangeNoSetting)
{
    const SettingsActionKind buttons[] = {SettingsActionKind::none, SettingsActionKind::quit};
    for (SettingsActionKind kind : buttons) {
        auto game = gameWithDistinctSettings();
        const std::array<float, fieldCount> before = fieldsOf(*game);
        // Buttons show 0, and even with value 0.9 they leave every field as it was.
        EXPECT_EQ(settingsControlValue(*game, kind), 0.0f);
        carryOutSettingsAction(*game, {kind, 0.9f}, momentNow(game->world));
        EXPECT_EQ(fieldsOf(*game), before);
    }
}
