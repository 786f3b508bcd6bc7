#include "shell/keyboard.h"

#include "world/badges.h"

#include "render/photo_flash.h"

void handleWindowKeys(Game& game, const FrameInput& input)
{
    if (input.escapePressed) {
        if (game.loop.journalOpen) game.loop.journalOpen = false;
        else if (game.loop.inspectorOpen) game.loop.inspectorOpen = false;
        else if (game.ui.travelOpen) game.ui.travelOpen = false;
        else if (game.ui.shopOpen) game.ui.shopOpen = false;
        else if (game.ui.popup != Popup::none) game.ui.popup = Popup::none;
        else game.settings.settingsOpen = !game.settings.settingsOpen;
    }
    if (input.inspectorKeyPressed) game.loop.inspectorOpen = !game.loop.inspectorOpen;
}

// Sets the override to a phase with its hour.
static void setPhase(TimeOfDayOverride& override, DayPhase phase)
{
    override.phase = phase;
    override.hour = dayPhaseHours[tagOf(phase)];
}

void cycleTimeOfDay(TimeOfDayOverride& override)
{
    if (!override.enabled) {
        override.enabled = true;
        setPhase(override, DayPhase::dawn);
        return;
    }
    switch (override.phase) {
    case DayPhase::dawn: setPhase(override, DayPhase::day); break;
    case DayPhase::day: setPhase(override, DayPhase::dusk); break;
    case DayPhase::dusk: setPhase(override, DayPhase::night); break;
    case DayPhase::night: override.enabled = false; break;
    }
}

void cycleWeather(WeatherEffects& weather)
{
    switch (weather.weather) {
    case Weather::clear:
        weather.weather = Weather::rain;
        weather.snowflakeCount = 0;
        break;
    case Weather::rain:
        weather.weather = Weather::snow;
        weather.raindropCount = 0;
        weather.lightningFlash = 0.0f;
        break;
    case Weather::snow:
        // Splashes already on the ground fade out by themselves.
        weather.weather = Weather::clear;
        weather.raindropCount = 0;
        weather.lightningFlash = 0.0f;
        weather.snowflakeCount = 0;
        break;
    }
}

void cycleSeason(World& world, int64_t t)
{
    const int next = (tagOf(world.seasonSetting) + 1) % seasonSettingCount;
    world.seasonSetting = static_cast<SeasonSetting>(next);
    SeasonEffects& effects = world.seasonEffects;
    switch (effectiveSeason(world.seasonSetting, t)) {
    case SeasonSetting::spring: effects.leafCount = 0; break;
    case SeasonSetting::autumn: effects.petalCount = 0; break;
    case SeasonSetting::summer:
    case SeasonSetting::winter:
    case SeasonSetting::automatic:
        effects.petalCount = 0;
        effects.leafCount = 0;
        break;
    }
}

void countPhoto(Game& game)
{
    game.badges.photosTaken += 1;
    checkBadgeUnlocks(game.badges);
}

bool handleLetterKeys(Game& game, const FrameInput& input, float dt)
{
    if (input.timeKeyPressed) cycleTimeOfDay(game.world.timeOverride);
    if (input.weatherKeyPressed) cycleWeather(game.world.weatherEffects);
    if (input.seasonKeyPressed) cycleSeason(game.world, input.wallClock);
    if (input.photoKeyPressed) {
        game.loop.flashTimeLeft = photoFlashSeconds;
        return true;
    }
    if (game.loop.flashTimeLeft > 0.0f) game.loop.flashTimeLeft -= dt;
    return false;
}
