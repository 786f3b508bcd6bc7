// The eight synthesized sounds: their lengths, silences, pitches and peaks, and
// the bank and play rule on a real audio device where one can be opened.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "raylib.h"
#include "shell/sound_synthesis.h"

// The samples of one member.
static std::vector<int16_t> samplesOf(SoundEffect effect)
{
    std::vector<int16_t> samples(soundFrameCounts[static_cast<int>(effect)]);
    synthesizeSamples(effect, samples.data());
    return samples;
}

// The frame at which t seconds begin.
static size_t frameAt(double seconds)
{
    return static_cast<size_t>(seconds * soundSampleRate + 0.5);
}

// Sign changes between nonzero samples in [from, to) frames.
static int signChanges(const std::vector<int16_t>& samples, size_t from, size_t to)
{
    int changes = 0;
    int lastSign = 0;
    for (size_t i = from; i < to && i < samples.size(); ++i) {
        const int sign = samples[i] > 0 ? 1 : (samples[i] < 0 ? -1 : 0);
        if (sign == 0) continue;
        if (lastSign != 0 && sign != lastSign) ++changes;
        lastSign = sign;
    }
    return changes;
}

// The largest magnitude in [from, to) frames.
static int peakOf(const std::vector<int16_t>& samples, size_t from, size_t to)
{
    int peak = 0;
    for (size_t i = from; i < to && i < samples.size(); ++i) peak = std::max(peak, std::abs(int(samples[i])));
    return peak;
}

TEST(SampleConversion, ScalesClampsAndTruncatesTowardZero)
{
    struct Case {
        float value;
        int16_t sample;
    };
    const Case cases[] = {
        {0.0f, 0},          {1.0f, 32767},       {-1.0f, -32767},     {2.5f, 32767},   {-2.5f, -32767},
        {0.5f, 16383},      {-0.5f, -16383},     {0.00003f, 0},       {-0.00003f, 0},  {0.25f, 8191},
    };
    for (const Case& c : cases) EXPECT_EQ(sampleFromValue(c.value), c.sample) << c.value;
}

struct LengthAndPeakCase {
    SoundEffect effect;
    const char* name;
    double seconds;
    // Bounds of the loudest sample, worked out from each formula's amplitudes.
    int peakAtLeast;
    int peakAtMost;
};

TEST(SoundSynthesis, LengthsFirstSampleAndPeaks)
{
    const LengthAndPeakCase cases[] = {
        {SoundEffect::purr, "purr", 1.0, 12700, 13107},
        {SoundEffect::purchase, "purchase", 0.25, 16000, 16384},
        {SoundEffect::trainChime, "train chime", 1.6, 13000, 16340},
        {SoundEffect::schoolBell, "school bell", 1.4, 12380, 14520},
        {SoundEffect::bicycleBell, "bicycle bell", 0.35, 11400, 12290},
        {SoundEffect::ballThrow, "ball throw", 0.12, 13500, 14746},
        {SoundEffect::shutter, "shutter", 0.16, 12500, 13107},
        {SoundEffect::melody, "melody", 2.4, 9000, 18874},
    };
    for (const LengthAndPeakCase& c : cases) {
        const std::vector<int16_t> samples = samplesOf(c.effect);
        EXPECT_EQ(samples.size(), frameAt(c.seconds)) << c.name;
        ASSERT_FALSE(samples.empty()) << c.name;
        EXPECT_EQ(samples[0], 0) << c.name << " starts from silence";
        EXPECT_EQ(std::count(samples.begin(), samples.end(), int16_t(-32768)), 0) << c.name;
        const int peak = peakOf(samples, 0, samples.size());
        EXPECT_GE(peak, c.peakAtLeast) << c.name;
        EXPECT_LE(peak, c.peakAtMost) << c.name;
    }
}

TEST(SoundSynthesis, SynthesisWritesNoFrameBeyondTheMember)
{
    for (int i = 0; i < soundEffectCount; ++i) {
        const size_t frames = soundFrameCounts[i];
        std::vector<int16_t> buffer(frames + 16, int16_t(12345));
        synthesizeSamples(static_cast<SoundEffect>(i), buffer.data());
        for (size_t k = frames; k < buffer.size(); ++k) ASSERT_EQ(buffer[k], 12345) << "member " << i;
    }
}

struct SilenceCase {
    SoundEffect effect;
    const char* name;
    double from;   // seconds, inclusive
    double to;     // seconds, exclusive
};

TEST(SoundSynthesis, SilentStretches)
{
    const SilenceCase cases[] = {
        {SoundEffect::shutter, "gap between the two clicks", 0.04, 0.06 + 1.0 / 44100},
        {SoundEffect::shutter, "after the closing click", 0.14, 0.16},
    };
    for (const SilenceCase& c : cases) {
        const std::vector<int16_t> samples = samplesOf(c.effect);
        EXPECT_EQ(peakOf(samples, frameAt(c.from), frameAt(c.to)), 0) << c.name;
    }
    // The chirp swells from and fades back to silence.
    const std::vector<int16_t> purchase = samplesOf(SoundEffect::purchase);
    EXPECT_LE(std::abs(int(purchase.back())), 8);
    EXPECT_LE(peakOf(purchase, 0, 20), 300);
    EXPECT_LE(peakOf(purchase, purchase.size() - 20, purchase.size()), 300);
}

struct PitchCase {
    SoundEffect effect;
    const char* name;
    double from;
    double to;
    int crossings;   // 2 f (to - from) for the one tone that sounds there
};

TEST(SoundSynthesis, EachToneHasItsPitch)
{
    const PitchCase cases[] = {
        {SoundEffect::purr, "26 Hz rumble", 0.0, 1.0, 51},
        {SoundEffect::trainChime, "first note, 659.25 Hz", 0.0, 0.35, 461},
        {SoundEffect::trainChime, "last note alone, 987.77 Hz", 0.95, 1.6, 1284},
        {SoundEffect::schoolBell, "first stroke, 415.30 Hz", 0.0, 0.6, 498},
        {SoundEffect::bicycleBell, "first ding, 2200 Hz", 0.0, 0.12, 528},
        {SoundEffect::shutter, "opening click, 1400 Hz", 0.0, 0.04, 112},
        {SoundEffect::shutter, "closing click, 800 Hz", 0.06, 0.14, 128},
    };
    for (const PitchCase& c : cases) {
        const std::vector<int16_t> samples = samplesOf(c.effect);
        const int changes = signChanges(samples, frameAt(c.from), frameAt(c.to));
        EXPECT_NEAR(changes, c.crossings, 3) << c.name;
    }
}

struct SpotSampleCase {
    SoundEffect effect;
    const char* name;
    size_t frame;
    int sample;   // the formula worked out in double precision from the single-precision t and tone constants
};

TEST(SoundSynthesis, SpotSamplesFollowTheFormulas)
{
    // Frames where every term of a member sounds: both bell strokes, two chime
    // notes at once, the late bell of the melody, each click of the shutter.
    const SpotSampleCase cases[] = {
        {SoundEffect::purr, "rumble", 10000, -3709},
        {SoundEffect::purchase, "chirp at its swell", 4425, 15580},
        {SoundEffect::trainChime, "first and second notes", 22058, -8950},
        {SoundEffect::trainChime, "last note", 44119, -5317},
        {SoundEffect::schoolBell, "both strokes", 30909, 9908},
        {SoundEffect::schoolBell, "second stroke at 329.60 Hz", 50039, 2889},
        {SoundEffect::bicycleBell, "both dings", 5738, 9835},
        {SoundEffect::ballThrow, "falling thump, its phase the falling pitch times t", 1425, -5805},
        {SoundEffect::shutter, "opening click", 449, 5240},
        {SoundEffect::shutter, "closing click", 3101, 7206},
        {SoundEffect::melody, "first two strings", 2000, -2654},
        {SoundEffect::melody, "chord with the bell, under the overall fade", 39708, 1480},
    };
    for (const SpotSampleCase& c : cases) {
        const std::vector<int16_t> samples = samplesOf(c.effect);
        ASSERT_LT(c.frame, samples.size()) << c.name;
        EXPECT_NEAR(samples[c.frame], c.sample, 2) << c.name;
    }
}

TEST(SoundSynthesis, EnvelopesDecay)
{
    // Every tone dies away: the last tenth of a bell is far quieter than its start.
    const SoundEffect bells[] = {SoundEffect::trainChime, SoundEffect::schoolBell, SoundEffect::melody};
    for (SoundEffect effect : bells) {
        const std::vector<int16_t> samples = samplesOf(effect);
        const size_t tenth = samples.size() / 10;
        EXPECT_LT(peakOf(samples, samples.size() - tenth, samples.size()) * 4, peakOf(samples, 0, tenth))
            << static_cast<int>(effect);
    }
    // The melody's overall fade covers its late bell too.
    const std::vector<int16_t> melody = samplesOf(SoundEffect::melody);
    EXPECT_LT(peakOf(melody, frameAt(2.0), melody.size()), 1600);
    // The second ding of the bicycle bell rings as loud as the first.
    const std::vector<int16_t> bicycle = samplesOf(SoundEffect::bicycleBell);
    EXPECT_GT(peakOf(bicycle, frameAt(0.12), frameAt(0.14)), 11000);
}

// A real audio device for the bank tests, when this machine can open one.
class AudioDevice : public testing::Test {
protected:
    void SetUp() override
    {
        SetTraceLogLevel(LOG_WARNING);
        InitAudioDevice();
        if (!IsAudioDeviceReady()) GTEST_SKIP() << "no audio device";
    }
    void TearDown() override
    {
        if (IsAudioDeviceReady()) CloseAudioDevice();
    }
};

TEST_F(AudioDevice, BankHoldsEveryMemberAndFollowsThePlayRule)
{
    SoundBank bank = buildSoundBank();
    for (int i = 0; i < soundEffectCount; ++i) {
        EXPECT_TRUE(bank.present[i]) << i;
        EXPECT_GT(bank.sounds[i].frameCount, 0u) << i;
    }
    playSoundEffect(bank, SoundEffect::melody, 0.45f, true);
    EXPECT_FALSE(isSoundEffectPlaying(bank, SoundEffect::melody)) << "muted: nothing starts";
    playSoundEffect(bank, SoundEffect::melody, 0.45f, false);
    EXPECT_TRUE(isSoundEffectPlaying(bank, SoundEffect::melody));
    stopSoundEffect(bank, SoundEffect::melody);
    EXPECT_FALSE(isSoundEffectPlaying(bank, SoundEffect::melody));
    unloadSoundBank(bank);
    for (int i = 0; i < soundEffectCount; ++i) EXPECT_FALSE(bank.present[i]) << i;
}

TEST(SoundBankWithoutDevice, AbsentMembersPlayNothing)
{
    SoundBank bank;
    playSoundEffect(bank, SoundEffect::purr, 0.4f, false);
    EXPECT_FALSE(isSoundEffectPlaying(bank, SoundEffect::purr));
    stopSoundEffect(bank, SoundEffect::purr);
    unloadSoundBank(bank);
}
