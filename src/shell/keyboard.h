#pragma once
// The keys: Esc and the inspector key, and the letter keys T, W, S and C.

#include "shell/frame_input.h"
#include "shell/game.h"

// Esc closes the first open thing (journal, inspector, travel menu, shop,
// popup) or else opens or closes the settings window; F3 or grave toggles the inspector.
void handleWindowKeys(Game& game, const FrameInput& input);

// T, W, S and C, then the photo flash's countdown; true when C asks for a photo,
// whose flash then starts.
bool handleLetterKeys(Game& game, const FrameInput& input, float dt);
