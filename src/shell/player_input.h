#pragma once
// The keys (Esc, F3 or grave, T, W, S, C, J, M) and the pointer tools: petting,
// the feather wand, the ball and the laser pointer.

#include "shell/frame_input.h"
#include "shell/game.h"

// What the keys ask for that nothing in the frame's picture shows: the photo
// (its shutter, the snapshot file and its count) and the melody. They are
// carried out once the frame has been drawn.
struct PlayerRequests {
    bool photo = false;
    bool melody = false;
};

// One call per frame, before the world steps: whatever the keys and the pointer
// change in the picture shows in this same frame.
PlayerRequests handlePlayerInput(Game& game, const FrameInput& input);

// The photo and the melody, after the frame is drawn. The snapshot reads the
// window, which still holds the last frame shown: the picture before the flash.
void carryOutPlayerRequests(Game& game, const PlayerRequests& requests);
