// The sounds that the world's events start: which one each event plays, that the
// train chime starts once per approach, and that the pulses are heard after every
// step, also when a frame runs several.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "moment_now.h"
#include "raylib.h"
#include "shell/sound_synthesis.h"
#include "shell/step_driver.h"
#include "world/location_setup.h"
#include "world/world_step.h"

namespace {

constexpr float stepSeconds = 1.0f / 60.0f;

// A world with the school yard and the station both present, every pulse off and
// the train parked: each case switches on what it needs.
World quietWorld()
{
    World world;
    setupLocation(world, Location::school);
    world.station.present = true;
    world.station.stopX = 192.0f;
    world.station.state = TrainState::parked;
    world.station.trainX = -1500.0f;
    return world;
}

struct Heard {
    SoundEffect effect;
    float volume;
};

}  // namespace

TEST(StepSounds, EachEventPlaysItsSoundAtItsVolumeInOrder)
{
    struct Case {
        const char* what;
        bool school;
        bool bell;
        bool bicycle;
        bool station;
        TrainState train;
        float trainX;
        bool chimePlaying;
        std::vector<Heard> heard;
    };
    const Heard bell = {SoundEffect::schoolBell, 0.45f};
    const Heard bicycle = {SoundEffect::bicycleBell, 0.35f};
    const Heard chime = {SoundEffect::trainChime, 0.5f};
    const float far = -1500.0f;
    const Case cases[] = {
        {"nothing happens", true, false, false, true, TrainState::parked, far, false, {}},
        {"the school bell", true, true, false, false, TrainState::parked, far, false, {bell}},
        {"the bicycle bell", true, false, true, false, TrainState::parked, far, false, {bicycle}},
        {"both bells, school first", true, true, true, false, TrainState::parked, far, false, {bell, bicycle}},
        {"pulses of a school that is not there", false, true, true, false, TrainState::parked, far, false, {}},
        {"a train setting off on its approach", false, false, false, true, TrainState::arriving, far, false, {chime}},
        {"just over 300 px short of the stop", false, false, false, true, TrainState::arriving, -108.1f, false, {chime}},
        {"300 px short of the stop", false, false, false, true, TrainState::arriving, -108.0f, false, {}},
        {"the chime still plays", false, false, false, true, TrainState::arriving, far, true, {}},
        {"a dwelling train", false, false, false, true, TrainState::dwelling, -400.0f, false, {}},
        {"a departing train", false, false, false, true, TrainState::departing, -400.0f, false, {}},
        {"a station that is not there", false, false, false, false, TrainState::arriving, far, false, {}},
        {"everything at once", true, true, true, true, TrainState::arriving, far, false, {bell, bicycle, chime}},
    };
    for (const Case& c : cases) {
        World world = quietWorld();
        world.school.present = c.school;
        world.school.bellRang = c.bell;
        world.school.bicycleBellRang = c.bicycle;
        world.station.present = c.station;
        world.station.state = c.train;
        world.station.trainX = c.trainX;
        const StepSounds sounds = stepEventSounds(world, c.chimePlaying);
        ASSERT_EQ(sounds.count, static_cast<int>(c.heard.size())) << c.what;
        for (int i = 0; i < sounds.count; ++i) {
            EXPECT_EQ(sounds.sounds[i].effect, c.heard[i].effect) << c.what << ", sound " << i;
            EXPECT_EQ(sounds.sounds[i].volume, c.heard[i].volume) << c.what << ", sound " << i;
        }
    }
}

// A whole call of the train with the chime lasting its 1.6 s: it starts in the
// first step of each approach and never again until the next approach.
TEST(StepSounds, TheChimeStartsOncePerApproach)
{
    World world;
    setupLocation(world, Location::station);
    const int chimeSteps = 96;   // 1.6 s
    int playingFor = 0;
    int starts = 0;
    int approaches = 0;
    TrainState before = world.station.state;
    for (int step = 0; step < 60 * 120; ++step) {
        stepWorld(world, momentNow(world));
        if (world.station.state == TrainState::arriving && before != TrainState::arriving) {
            ++approaches;
            EXPECT_EQ(starts, approaches - 1) << "the previous approach chimed once";
        }
        before = world.station.state;
        const StepSounds sounds = stepEventSounds(world, playingFor > 0);
        if (playingFor > 0) --playingFor;
        for (int i = 0; i < sounds.count; ++i) {
            ASSERT_EQ(sounds.sounds[i].effect, SoundEffect::trainChime);
            EXPECT_EQ(world.station.state, TrainState::arriving);
            if (starts == approaches - 1) {
                EXPECT_EQ(world.station.trainX, -1500.0f) << "the chime starts in the approach's first step";
            }
            ++starts;
            playingFor = chimeSteps;
        }
    }
    EXPECT_GE(approaches, 2);
    EXPECT_EQ(starts, approaches);
}

namespace {

// A game with a real audio device and the synthesized sounds.
class StepSoundsWithDevice : public testing::Test {
protected:
    void SetUp() override
    {
        SetTraceLogLevel(LOG_WARNING);
        InitAudioDevice();
        if (!IsAudioDeviceReady()) GTEST_SKIP() << "no audio device";
        game = std::make_unique<Game>();
        game->sounds = buildSoundBank();
    }
    void TearDown() override
    {
        if (game) unloadSoundBank(game->sounds);
        if (IsAudioDeviceReady()) CloseAudioDevice();
    }
    std::unique_ptr<Game> game;
};

}  // namespace

// Three steps in one frame; the bell and the cyclist are due in the second.
TEST_F(StepSoundsWithDevice, PulsesOfAnEarlierStepOfTheFrameAreHeard)
{
    const bool mutedOrNot[] = {false, true};
    for (bool muted : mutedOrNot) {
        setupLocation(game->world, Location::school);
        game->settings.muteAll = muted;
        game->loop.stepAccumulator = 0.0f;
        game->world.school.bellTimer = 1.5f * stepSeconds;
        game->world.school.cyclistTimer = 1.5f * stepSeconds;
        runWorldSteps(*game, 3.5f * stepSeconds, momentNow(game->world));
        ASSERT_FALSE(game->world.school.bellRang) << "the pulse is over by the frame's last step";
        EXPECT_EQ(isSoundEffectPlaying(game->sounds, SoundEffect::schoolBell), !muted) << "muted " << muted;
        EXPECT_EQ(isSoundEffectPlaying(game->sounds, SoundEffect::bicycleBell), !muted) << "muted " << muted;
        EXPECT_FALSE(isSoundEffectPlaying(game->sounds, SoundEffect::trainChime));
        stopSoundEffect(game->sounds, SoundEffect::schoolBell);
        stopSoundEffect(game->sounds, SoundEffect::bicycleBell);
    }
}

TEST_F(StepSoundsWithDevice, TheTrainChimesAsItSetsOffOnItsApproach)
{
    setupLocation(game->world, Location::station);
    game->world.station.stateTimer = 0.5f * stepSeconds;   // leaves the siding in the next step
    runWorldSteps(*game, 1.5f * stepSeconds, momentNow(game->world));
    ASSERT_EQ(game->world.station.state, TrainState::arriving);
    EXPECT_TRUE(isSoundEffectPlaying(game->sounds, SoundEffect::trainChime));
    EXPECT_FALSE(isSoundEffectPlaying(game->sounds, SoundEffect::schoolBell));

    // Muted, the approach starts nothing.
    stopSoundEffect(game->sounds, SoundEffect::trainChime);
    game->settings.muteAll = true;
    runWorldSteps(*game, stepSeconds, momentNow(game->world));
    EXPECT_EQ(game->world.station.state, TrainState::arriving);
    EXPECT_FALSE(isSoundEffectPlaying(game->sounds, SoundEffect::trainChime));
}

// The chime lasts 1.6 s. Steps paced at the real 60 per second keep holding the
// train at the start of its approach, where a step chimes unless the chime is
// still playing: a chime started only once plays out and is seen ended before
// the next step starts it again, one restarted by every step never ends. On a
// busy machine the device may play it out late, so the steps go on for up to
// ten seconds rather than a fixed time.
TEST_F(StepSoundsWithDevice, AChimeThatPlaysIsNotStartedAgain)
{
    using Clock = std::chrono::steady_clock;
    setupLocation(game->world, Location::station);
    TrainStation& station = game->world.station;
    const Clock::time_point start = Clock::now();
    bool started = false;
    bool ended = false;
    while (!ended && Clock::now() - start < std::chrono::seconds(10)) {
        ended = started && !isSoundEffectPlaying(game->sounds, SoundEffect::trainChime);
        station.state = TrainState::arriving;
        station.trainX = -1500.0f;
        runWorldSteps(*game, stepSeconds, momentNow(game->world));
        started = started || isSoundEffectPlaying(game->sounds, SoundEffect::trainChime);
        std::this_thread::sleep_for(std::chrono::microseconds(16667));
    }
    EXPECT_TRUE(started) << "the approach did not chime";
    EXPECT_TRUE(ended) << "restarted on its way: still chiming after ten seconds of steps";
}
