// Spawning and moving the screen particles.

#include "shell/particles.h"

#include "world/world.h"

Particle& takeParticleSlot(ParticlePool& pool)
{
    Particle& slot = pool.particles[pool.next];
    // Wraps after the last slot, so with a capacity of 4 the calls hand out 0, 1, 2, 3, 0, and so
    // on.
    pool.next = (pool.next + 1) % particleCapacity;
    return slot;
}

void updateParticles(ParticlePool& pool)
{
    for (Particle& particle : pool.particles) {
        if (!particle.active) continue;
        particle.age += worldStepSeconds;
        // Ageing comes before the move, so a particle that reaches its lifetime goes out without
        // moving that step.
        if (particle.age >= particle.lifetime) {
            particle.active = false;
            continue;
        }
        particle.x += particle.vx * worldStepSeconds;
        particle.y += particle.vy * worldStepSeconds;
    }
}
