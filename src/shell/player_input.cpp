// A frame's keys and pointer tools, and the photo and melody they ask for.

#include "shell/player_input.h"

#include "shell/keyboard.h"
#include "shell/pointer_tools.h"
#include "shell/snapshot.h"

PlayerRequests handlePlayerInput(Game& game, const FrameInput& input)
{
    PlayerRequests requests;
    handleWindowKeys(game, input);
    runPointerTool(game, input, input.dt);
    requests.photo = handleLetterKeys(game, input, input.dt);
    requests.melody = input.melodyKeyPressed;
    if (input.journalKeyPressed) game.loop.journalOpen = !game.loop.journalOpen;
    return requests;
}

void carryOutPlayerRequests(Game& game, const PlayerRequests& requests)
{
    if (requests.photo) {
        // The shutter sounds first; only a photo that reached the disk counts.
        playSoundEffect(game.sounds, SoundEffect::shutter, 0.55f, game.settings.muteAll);
        if (writeSnapshot(game.present)) countPhoto(game.badges);
    }
    if (requests.melody) playSoundEffect(game.sounds, SoundEffect::melody, 0.45f, game.settings.muteAll);
}
