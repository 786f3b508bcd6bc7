#pragma once
// Spawning and moving the screen particles.

#include "render_and_shell/particle_pool.h"

// Hands out the next slot of the ring, whatever it holds: the oldest entry is
// overwritten once all are in use. The caller writes every field.
Particle& takeParticleSlot(ParticlePool& pool);

// One fixed step of every live particle: it ages, and drifts at its spawn velocity.
void updateParticles(ParticlePool& pool);
