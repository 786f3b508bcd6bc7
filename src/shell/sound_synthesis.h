#pragma once
// The eight sounds, computed sample by sample at start-up.

#include <cstdint>
#include <optional>

#include "raylib.h"
#include "shell/sound_bank.h"

inline constexpr int soundSampleRate = 44100;

// Frames of each member, in bank order.
inline constexpr uint32_t soundFrameCounts[soundEffectCount] = {44100, 11025, 70560, 61740, 15435, 5292, 7056, 105840};

// The member's formula at t seconds, a value of about -1..1.
float soundValueAt(SoundEffect effect, float t);

// A formula value as a signed 16-bit sample: times 32767, held within
// -32767..32767 and truncated toward zero.
int16_t sampleFromValue(float value);

// Writes the member's soundFrameCounts frames into `samples`.
void synthesizeSamples(SoundEffect effect, int16_t* samples);

// One member as a raylib sound; none when its samples cannot be allocated.
std::optional<Sound> synthesizeSound(SoundEffect effect);

// Synthesizes every member in bank order; call only when the audio device is ready.
SoundBank buildSoundBank();
