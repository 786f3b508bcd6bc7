#pragma once
// The keys: Esc and the inspector key, and the letter keys T, W, S and C.

#include <cstdint>

#include "shell/frame_input.h"
#include "shell/game.h"

// Esc closes the first open thing (journal, inspector, travel menu, shop,
// popup) or else opens or closes the settings window; F3 or grave toggles the inspector.
void handleWindowKeys(Game& game, const FrameInput& input);

// Off -> dawn -> day -> dusk -> night -> off; turning it off keeps the night's hour and phase.
void cycleTimeOfDay(TimeOfDayOverride& override);

// Clear -> rain -> snow -> clear, emptying what no longer falls.
void cycleWeather(WeatherEffects& weather);

// Auto -> spring -> summer -> autumn -> winter -> auto, emptying the particles
// that the new effective season (at clock time t) does not have.
void cycleSeason(World& world, int64_t t);

// A photo that was written is counted and checked for badges.
void countPhoto(Game& game);

// T, W, S and C, then the photo flash's countdown; true when C asks for a photo,
// whose flash then starts.
bool handleLetterKeys(Game& game, const FrameInput& input, float dt);
