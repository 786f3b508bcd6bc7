#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "shell/game.h"
#include "shell/settings_window.h"
#include "world/location_setup.h"

namespace {

struct PercentCase {
    float value;
    const char* fallback;
    const char* text;
};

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

const SpeedCase speedCases[] = {
    {1.0f, "1.00x"}, {0.25f, "0.25x"}, {4.0f, "4.00x"}, {1.5f, "1.50x"}, {3.14159f, "3.14x"}, {1.0e20f, "1.0x"},
};

struct NeedCase {
    float need;
    const char* text;
};

const NeedCase needCases[] = {
    {0.0f, "0%"}, {15.0f, "15%"}, {42.6f, "43%"}, {99.4f, "99%"}, {100.0f, "100%"}, {1.0e20f, "0%"},
};

}  // namespace

TEST(SettingsTexts, PercentValueTexts)
{
    for (const PercentCase& c : percentCases) {
        char buffer[16];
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

TEST(InspectorTexts, NeedTextsAreTheValueItself)
{
    for (const NeedCase& c : needCases) {
        char buffer[16];
        EXPECT_STREQ(formatNeedText(c.need, buffer), c.text) << c.need;
    }
}

TEST(InspectorTexts, CatLine)
{
    struct LineCase {
        uint64_t index;
        const char* name;
        CatState state;
        const char* line;
    };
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
    const RationCase cases[] = {
        {3u, 8u}, {0u, 5u}, {4294967290u, 4294967295u}, {4294967291u, 4294967295u},
        {4294967293u, 4294967295u}, {4294967295u, 4294967295u},
    };
    for (const RationCase& c : cases) EXPECT_EQ(addKibbleRations(c.before), c.after) << c.before;
}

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
        auto world = std::make_unique<World>();
        InspectorAction action;
        action.kind = InspectorActionKind::setDayPhase;
        action.phase = c.phase;
        carryOutInspectorAction(*world, action);
        EXPECT_TRUE(world->timeOverride.enabled);
        EXPECT_EQ(world->timeOverride.phase, c.phase);
        EXPECT_EQ(world->timeOverride.hour, c.hour);
    }
}

TEST(InspectorActions, WeatherButtonSetsOnlyTheWeather)
{
    auto world = std::make_unique<World>();
    world->weatherEffects.weather = Weather::rain;
    world->weatherEffects.raindropCount = 17;
    world->weatherEffects.lightningTimer = 3.0f;
    InspectorAction action;
    action.kind = InspectorActionKind::setWeather;
    action.weather = Weather::snow;
    carryOutInspectorAction(*world, action);
    EXPECT_EQ(world->weatherEffects.weather, Weather::snow);
    EXPECT_EQ(world->weatherEffects.raindropCount, 17u);
    EXPECT_EQ(world->weatherEffects.lightningTimer, 3.0f);
}

TEST(InspectorActions, TravelSetsTheLocationUpAndKeepsTheStock)
{
    auto world = std::make_unique<World>();
    setupLocation(*world, Location::garden);
    world->kibblePortions = 8;
    world->cats[0].affection = 77.0f;

    InspectorAction action;
    action.kind = InspectorActionKind::travelTo;
    action.location = Location::rooftop;
    carryOutInspectorAction(*world, action);
    EXPECT_EQ(world->location, Location::rooftop);
    EXPECT_EQ(world->kibblePortions, 8u);
    ASSERT_GE(world->catCount, 1u);
    EXPECT_STREQ(world->cats[0].name, "Socks");

    // The current location is set up afresh as well.
    world->cats[0].affection = 77.0f;
    carryOutInspectorAction(*world, action);
    EXPECT_EQ(world->location, Location::rooftop);
    EXPECT_NE(world->cats[0].affection, 77.0f);
}

TEST(InspectorActions, EditsAndCloseChangeNothingFurther)
{
    const InspectorActionKind kinds[] = {InspectorActionKind::none, InspectorActionKind::close,
                                         InspectorActionKind::catEdited, InspectorActionKind::rationsAdded};
    for (InspectorActionKind kind : kinds) {
        auto world = std::make_unique<World>();
        InspectorAction action;
        action.kind = kind;
        action.location = Location::harbor;   // ignored by these kinds
        carryOutInspectorAction(*world, action);
        EXPECT_EQ(world->location, Location::garden);
        EXPECT_FALSE(world->timeOverride.enabled);
        EXPECT_EQ(world->weatherEffects.weather, Weather::clear);
    }
}

TEST(SettingsActions, OnlyQuitEndsTheLoop)
{
    const SettingsAction others[] = {SettingsAction::none, SettingsAction::close, SettingsAction::masterVolumeChanged,
                                     SettingsAction::muteChanged};
    for (SettingsAction action : others) {
        auto game = std::make_unique<Game>();
        EXPECT_FALSE(carryOutSettingsAction(*game, action));
    }
    auto game = std::make_unique<Game>();
    EXPECT_TRUE(carryOutSettingsAction(*game, SettingsAction::quit));
}

TEST(SettingsActions, TheMuteBoxsChangeLeavesTheFlagAsTheBoxSetIt)
{
    for (bool muted : {true, false}) {
        auto game = std::make_unique<Game>();
        game->settings.muteAll = muted;
        EXPECT_FALSE(carryOutSettingsAction(*game, SettingsAction::muteChanged));
        EXPECT_EQ(game->settings.muteAll, muted);
    }
}

TEST(SettingsActions, MasterVolumeWithoutAudioDeviceIsOnlyStored)
{
    auto game = std::make_unique<Game>();
    game->settings.masterVolume = 0.4f;
    ASSERT_FALSE(IsAudioDeviceReady());
    EXPECT_FALSE(carryOutSettingsAction(*game, SettingsAction::masterVolumeChanged));
    EXPECT_EQ(game->settings.masterVolume, 0.4f);
}

TEST(SettingsActions, SaveGameWritesTheSaveFileInTheWorkingDirectory)
{
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("tamsel-settings-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(directory);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(directory);

    auto game = std::make_unique<Game>();
    game->world.location = Location::station;
    game->world.kibblePortions = 11;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(carryOutSettingsAction(*game, SettingsAction::saveGame));
    const std::string log = testing::internal::GetCapturedStderr();

    std::ifstream file("tamsel-save.json");
    std::stringstream text;
    text << file.rdbuf();
    file.close();   // an open file cannot be removed on Windows
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(directory);

    EXPECT_NE(text.str().find("\"locationId\":\"Train Station\""), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("\"kibblePortions\":11,"), std::string::npos) << text.str();
    EXPECT_NE(log.find("Game saved to tamsel-save.json"), std::string::npos) << log;
}
