#include "shell/player_input.h"

#include "shell/keyboard.h"
#include "shell/pointer_tools.h"
#include "shell/snapshot.h"
#include "shell/step_driver.h"

void handlePlayerInput(Game& game, const FrameInput& input)
{
    const float dt = limitFrameTime(input.dt);
    handleWindowKeys(game, input);
    runPointerTool(game, input, dt);
    if (handleLetterKeys(game, input, dt)) {
        // The shutter sounds first; the snapshot holds the last frame, before the
        // flash. Only a photo that reached the disk counts.
        playSoundEffect(game.sounds, SoundEffect::shutter, 0.55f, game.settings.muteAll);
        if (writeSnapshot()) countPhoto(game.badges);
    }
    if (input.melodyKeyPressed) playSoundEffect(game.sounds, SoundEffect::melody, 0.45f, game.settings.muteAll);
    if (input.journalKeyPressed) game.loop.journalOpen = !game.loop.journalOpen;
}
