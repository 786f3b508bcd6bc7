#pragma once
// The game's eight sounds. A member is absent when there is no audio device or
// its samples could not be made; playing an absent member does nothing.

#include <cstdint>

#include "raylib.h"

enum class SoundEffect : uint8_t { purr, purchase, trainChime, schoolBell, bicycleBell, ballThrow, shutter, melody };
inline constexpr int soundEffectCount = 8;

struct SoundBank {
    Sound sounds[soundEffectCount] = {};
    bool present[soundEffectCount] = {};
};

// The one rule by which every sound is played: nothing while muted or when the
// member is absent; otherwise the volume is set and the sound starts from its beginning.
void playSoundEffect(const SoundBank& bank, SoundEffect effect, float volume, bool muted);

// Whether a present member is playing right now.
bool isSoundEffectPlaying(const SoundBank& bank, SoundEffect effect);

// Stops a present member; an absent one is left alone.
void stopSoundEffect(const SoundBank& bank, SoundEffect effect);

// Unloads every present member in bank order.
void unloadSoundBank(SoundBank& bank);
