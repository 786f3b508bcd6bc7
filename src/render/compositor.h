#pragma once
// The frame compositor: the whole game picture of one frame, layer by layer.

#include "render_and_shell/ball_aim.h"
#include "render_and_shell/particle_pool.h"
#include "raylib.h"
#include "render/overlay/ui_state.h"
#include "render/scenery/background_cache.h"
#include "world/badges.h"
#include "world/moment.h"
#include "world/world.h"

// Draws the frame into the current render target and returns the overlay UI's
// action. Every layer shows the frame's one moment. The layers without text use
// the untextured shader when one is given; the background comes from the cache
// when one is given.
UiAction composeFrame(const World& world, const ParticlePool& particles, UiState& ui, const BadgeStats& badges,
                      const BallAim& aim, float pointerX, float pointerY, bool leftPressed, bool muted,
                      bool journalOpen, float flashTimeLeft, const Moment& moment,
                      const Shader* untexturedShader = nullptr, BackgroundCache* background = nullptr);
