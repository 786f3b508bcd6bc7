// Frame time turned into fixed world steps of 1/60 s, each with its event sounds.

#include "shell/step_driver.h"

#include <cmath>

#include "world/school_and_station.h"
#include "world/world_step.h"

// A stall (a dragged window, a breakpoint) never makes the world race to catch up.
static constexpr float frameTimeLimit = 0.1f;

float limitFrameTime(float frameTime)
{
    if (std::isnan(frameTime) || frameTime > frameTimeLimit) return frameTimeLimit;
    if (frameTime < 0.0f) return 0.0f;
    return frameTime;
}

bool takeFixedStep(float& accumulator)
{
    if (accumulator < worldStepSeconds) return false;
    accumulator -= worldStepSeconds;
    return true;
}

// Appends one sound to a step's list.
static void addStepSound(StepSounds& list, SoundEffect effect, float volume)
{
    list.sounds[list.count] = {effect, volume};
    list.count += 1;
}

StepSounds stepEventSounds(const World& world, bool chimePlaying)
{
    StepSounds list;
    if (world.school.present && world.school.bellRang) addStepSound(list, SoundEffect::schoolBell, 0.45f);
    if (world.school.present && world.school.bicycleBellRang) addStepSound(list, SoundEffect::bicycleBell, 0.35f);
    if (trainChimeDue(world.station) && !chimePlaying) addStepSound(list, SoundEffect::trainChime, 0.5f);
    return list;
}

// The step's pulses are tested after every step: a bell that rang in an earlier
// step of the frame is cleared again by the next one.
static void playStepEventSounds(const Game& game)
{
    const bool chimePlaying = isSoundEffectPlaying(game.sounds, SoundEffect::trainChime);
    const StepSounds list = stepEventSounds(game.world, chimePlaying);
    for (int i = 0; i < list.count; ++i) {
        playSoundEffect(game.sounds, list.sounds[i].effect, list.sounds[i].volume, game.settings.muteAll);
    }
}

void runWorldSteps(Game& game, float dt, const Moment& moment)
{
    game.loop.stepAccumulator += dt;
    while (takeFixedStep(game.loop.stepAccumulator)) {
        stepWorld(game.world, moment);
        updateParticles(game.particles);
        playStepEventSounds(game);
    }
}
