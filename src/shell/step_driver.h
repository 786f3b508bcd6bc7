#pragma once
// Turns frame time into fixed world steps of 1/60 s, each with its event sounds.

#include "shell/game.h"
#include "world/moment.h"

// The frame time the driver and the tools use: at most 0.1 s, a NaN counts as
// 0.1 s, and a negative time counts as none.
float limitFrameTime(float frameTime);

// Takes one fixed step out of the accumulator when a whole step is there.
bool takeFixedStep(float& accumulator);

// One sound that a world step's events start, at its volume.
struct StepSound {
    SoundEffect effect = SoundEffect::schoolBell;
    float volume = 0.0f;
};

// The sounds of one world step in the order they are played: the school bell,
// the bicycle bell, then the train chime of an approach unless it still plays.
struct StepSounds {
    StepSound sounds[3];
    int count = 0;
};

StepSounds stepEventSounds(const World& world, bool chimePlaying);

// Adds the frame time to the accumulator and runs one world step for every whole
// 1/60 s of it, each followed by the particle update and that step's sounds;
// every step of the frame takes the frame's moment.
void runWorldSteps(Game& game, float dt, const Moment& moment);
