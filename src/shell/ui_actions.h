#pragma once
// Carries out what the player asked for once the frame has been drawn: the
// photo and melody keys, the settings window, the inspector and the overlay, in
// that order.

#include <cstdint>

#include "render/overlay/ui_state.h"
#include "shell/canvas_frame.h"
#include "shell/game.h"
#include "shell/player_input.h"

// The overlay UI's action, at the pointer of the frame it was drawn in.
void applyUiAction(Game& game, UiAction action, float pointerX, float pointerY);

// All of a frame's requests and actions, in the frame's moment; true when the
// settings window's "Quit" ends the run, in which case what comes after it is left undone.
bool applyFrameActions(Game& game, const PlayerRequests& requests, const FrameActions& actions, Vector2 pointer,
                       const Moment& moment);
