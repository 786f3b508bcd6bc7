#pragma once
// The eight sounds, computed sample by sample at start-up.

#include "shell/sound_bank.h"

// Synthesizes every member in bank order; call only when the audio device is ready.
SoundBank buildSoundBank();
