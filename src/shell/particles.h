#pragma once
// The screen particles: a ring of 200 hearts released by petting.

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

// Hands out the next slot of the ring, whatever it holds: the oldest entry is
// overwritten once all are in use. The caller writes every field.
Particle& takeParticleSlot(ParticlePool& pool);

// One fixed step of every live particle: it ages, and drifts at its spawn velocity.
void updateParticles(ParticlePool& pool);
