// The eight sounds, computed sample by sample at start-up.

#include "shell/sound_synthesis.h"

#include <cmath>
#include <cstdlib>

// 2 pi f as one single-precision constant per tone.
static constexpr float tone(double hertz)
{
    return static_cast<float>(2.0 * 3.14159265358979323846 * hertz);
}

static constexpr float twoPi = tone(1.0);
static constexpr float fourPi = tone(2.0);

// A sine tone at angular frequency w, decaying at rate d, started at `start` seconds.
static float decayingTone(float w, float d, float t, float start)
{
    if (t < start) return 0.0f;
    const float u = t - start;
    return std::sin(w * u) * std::exp(-d * u);
}

// A soft low rumble with a slow wobble.
static float purrValue(float t)
{
    return 0.4f * std::sin(tone(26.0) * t) * (0.5f + 0.5f * std::sin(tone(22.0) * t));
}

// A rising chirp that swells and fades within a quarter second.
static float purchaseValue(float t)
{
    return 0.5f * std::sin(twoPi * (520.0f + 1200.0f * t) * t) * std::sin(fourPi * t);
}

// Three falling-bell notes, each entering before the last has died.
static float trainChimeValue(float t)
{
    float sum = 0.0f;
    if (t < 0.6f) sum += decayingTone(tone(659.25), 4.0f, t, 0.0f);
    if (t >= 0.35f && t < 0.95f) sum += decayingTone(tone(830.61), 4.0f, t, 0.35f);
    if (t >= 0.7f && t < 1.6f) sum += decayingTone(tone(987.77), 3.0f, t, 0.7f);
    return 0.4f * sum;
}

// Two strokes of a hand bell, the second a third lower.
static float schoolBellValue(float t)
{
    return 0.38f * (decayingTone(tone(415.30), 3.0f, t, 0.0f) + decayingTone(tone(329.60), 3.0f, t, 0.6f));
}

// Two quick dings.
static float bicycleBellValue(float t)
{
    return 0.35f * (decayingTone(tone(2200.0), 22.0f, t, 0.0f) + decayingTone(tone(2200.0), 22.0f, t, 0.12f));
}

// A short falling thump.
static float ballThrowValue(float t)
{
    return 0.45f * std::sin(twoPi * (140.0f - 80.0f * t / 0.12f) * t) * std::exp(-25.0f * t);
}

// The click of the shutter opening, a gap, then the softer click of it closing.
static float shutterValue(float t)
{
    float v = 0.0f;
    if (t < 0.04f) v += 0.4f * decayingTone(tone(1400.0), 90.0f, t, 0.0f);
    if (t >= 0.06f && t < 0.14f) v += 0.35f * decayingTone(tone(800.0), 45.0f, t, 0.06f);
    return v;
}

// One strummed string with its octave.
static float strummedNote(float w, float t, float start)
{
    if (t < start) return 0.0f;
    const float u = t - start;
    return 0.18f * (0.6f * std::sin(w * u) + 0.2f * std::sin(2.0f * w * u)) * std::exp(-1.5f * u);
}

// A strummed F major seventh chord with a bell on top, fading as a whole.
static float melodyValue(float t)
{
    float sum = strummedNote(tone(174.61), t, 0.0f);
    sum += strummedNote(tone(261.63), t, 0.028f);
    sum += strummedNote(tone(329.63), t, 0.056f);
    sum += strummedNote(tone(440.00), t, 0.084f);
    if (t >= 0.8f) sum += 0.12f * decayingTone(tone(659.25), 3.5f, t, 0.8f);
    return std::exp(-1.6f * t) * sum;
}

float soundValueAt(SoundEffect effect, float t)
{
    switch (effect) {
    case SoundEffect::purr: return purrValue(t);
    case SoundEffect::purchase: return purchaseValue(t);
    case SoundEffect::trainChime: return trainChimeValue(t);
    case SoundEffect::schoolBell: return schoolBellValue(t);
    case SoundEffect::bicycleBell: return bicycleBellValue(t);
    case SoundEffect::ballThrow: return ballThrowValue(t);
    case SoundEffect::shutter: return shutterValue(t);
    case SoundEffect::melody: return melodyValue(t);
    }
    return 0.0f;
}

int16_t sampleFromValue(float value)
{
    float scaled = value * 32767.0f;
    if (std::isnan(scaled)) scaled = 0.0f;
    if (scaled > 32767.0f) scaled = 32767.0f;
    if (scaled < -32767.0f) scaled = -32767.0f;
    return static_cast<int16_t>(scaled);
}

void synthesizeSamples(SoundEffect effect, int16_t* samples)
{
    const uint32_t frames = soundFrameCounts[static_cast<int>(effect)];
    for (uint32_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(soundSampleRate);
        samples[i] = sampleFromValue(soundValueAt(effect, t));
    }
}

std::optional<Sound> synthesizeSound(SoundEffect effect)
{
    const uint32_t frames = soundFrameCounts[static_cast<int>(effect)];
    // Only one sample buffer lives at a time; raylib copies it.
    int16_t* samples = static_cast<int16_t*>(std::malloc(static_cast<size_t>(frames) * sizeof(int16_t)));
    if (samples == nullptr) return std::nullopt;
    synthesizeSamples(effect, samples);
    Wave wave = {};
    wave.frameCount = frames;
    wave.sampleRate = soundSampleRate;
    wave.sampleSize = 16;
    wave.channels = 1;
    wave.data = samples;
    const Sound sound = LoadSoundFromWave(wave);
    std::free(samples);
    return sound;
}

SoundBank buildSoundBank()
{
    SoundBank bank;
    for (int i = 0; i < soundEffectCount; ++i) {
        const std::optional<Sound> sound = synthesizeSound(static_cast<SoundEffect>(i));
        if (!sound) continue;
        bank.sounds[i] = *sound;
        bank.present[i] = true;
    }
    return bank;
}
