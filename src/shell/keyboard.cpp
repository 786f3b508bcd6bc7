// The keys of a frame: Esc, the inspector key and the letter keys.

#include "shell/keyboard.h"

#include "world/clock_rules.h"
#include "world/weather_and_seasons.h"

#include "render/overlay/photo_flash.h"

void handleWindowKeys(Game& game, const FrameInput& input)
{
    // Esc closes only one thing per press: the first open one in this order. The settings window
    // opens or closes only when none of the others is open, so with the journal and the shop both
    // open, one press closes just the journal.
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

bool handleLetterKeys(Game& game, const FrameInput& input, float dt)
{
    if (input.timeKeyPressed) cycleTimeOfDay(game.world.timeOverride);
    if (input.weatherKeyPressed) cycleWeather(game.world.weatherEffects);
    if (input.seasonKeyPressed) cycleSeason(game.world, input.wallClock);
    // The return skips this frame's countdown, so the flash starts with the whole
    // photoFlashSeconds. Below, the countdown may end a little under zero, which the > 0 test
    // treats as over.
    if (input.photoKeyPressed) {
        game.loop.flashTimeLeft = photoFlashSeconds;
        return true;
    }
    if (game.loop.flashTimeLeft > 0.0f) game.loop.flashTimeLeft -= dt;
    return false;
}
