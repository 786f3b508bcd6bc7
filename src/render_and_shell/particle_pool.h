#pragma once
// The screen particles: a ring of 200 hearts released by petting. The shell
// spawns and moves them, the picture draws them.

#include <cstdint>

#include "raylib.h"
#include "world/rng.h"

struct Particle {
    float x = 0.0f;
    float y = 0.0f;
    float vx = 0.0f;   // pixels per second, y grows downwards
    float vy = 0.0f;
    float age = 0.0f;
    float lifetime = 1.0f;
    Color colour = {255, 255, 255, 255};   // the compositor fades its alpha
    bool active = false;
};

inline constexpr int particleCapacity = 200;

struct ParticlePool {
    uint64_t next = 0;   // the slot the next spawn takes
    Rng rng = seededRng(54321);
    Particle particles[particleCapacity];
};
