#pragma once
// One frame's picture in the canvas: the game picture with its overlay, then the
// settings window and the inspector when they are open. The game's frame loop
// and the picture tool both draw with it.

#include "raylib.h"
#include "render/overlay/ui_state.h"
#include "shell/dev_inspector.h"
#include "shell/game.h"
#include "shell/settings_window.h"
#include "world/moment.h"

// What the player asked for in the frame's picture, carried out after it is drawn.
struct FrameActions {
    UiAction overlay = UiAction::none;
    SettingsActions settings;
    InspectorActions inspector;
};

// Draws the canvas with the pointer at `pointer` (canvas pixels), a press when
// `leftPressed`, in the frame's moment. Only the overlay's own popups and tool
// choice change while it draws; everything else comes back as actions.
FrameActions drawCanvasFrame(Game& game, Vector2 pointer, bool leftPressed, const Moment& moment);

// Whether the settings window's actions end the run ("Quit").
bool asksToQuit(const FrameActions& actions);
