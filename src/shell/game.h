#pragma once
// Everything the run owns, held by value for the whole run and passed down by reference.

#include <cstdint>

#include "render_and_shell/ball_aim.h"
#include "raylib.h"
#include "render/text/font_manager.h"
#include "render/overlay/ui_state.h"
#include "render/scenery/background_cache.h"
#include "shell/particles.h"
#include "shell/settings.h"
#include "shell/sound_bank.h"
#include "shell/window_present.h"
#include "world/badges.h"
#include "world/petting.h"
#include "world/world.h"

// The values the frame loop keeps from frame to frame.
struct LoopValues {
    uint32_t framesPresented = 0;
    float stepAccumulator = 0.0f;   // frame time not yet turned into world steps
    bool journalOpen = false;
    bool inspectorOpen = false;
    float flashTimeLeft = 0.0f;     // seconds of photo flash left
    uint64_t inspectedCat = 0;      // the cat the inspector shows
    PettingStroke petting;
};

// Where the run's open windows and the player's choices live, each beside what
// reads it: the journal and the inspector in `loop`; the settings window in
// `settings` (its own flag); the travel menu, the shop and the action-bar popups
// in `ui`, the overlay's four fields. The volumes and the mute in `settings`;
// the font, the text size and its boost in `fonts`, which draws with them.
struct Game {
    FontManager fonts;
    RenderTexture2D canvas = {};
    BackgroundCache background;     // the canvas's kept background, released with it
    WindowPresent present;          // how the canvas reaches the window
    Shader untexturedShader = {};   // for the canvas layers without text
    World world;
    SoundBank sounds;
    ParticlePool particles;
    BallAim aim;
    Settings settings;
    BadgeStats badges;
    UiState ui;
    LoopValues loop;
};
