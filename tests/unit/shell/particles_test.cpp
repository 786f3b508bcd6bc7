// The particle pool: a ring of slots handed out in turn, and particles that move
// and age one world step at a time.

#include <gtest/gtest.h>

#include "shell/particles.h"

// Slot 0 is marked live before the ring comes back to it, to show that the pool hands it out again
// anyway. The index then sits on slot 1.
TEST(ParticlePool, RingHandsOutSlotZeroAgainAfter200)
{
    ParticlePool pool;
    Particle* first = &takeParticleSlot(pool);
    EXPECT_EQ(first, &pool.particles[0]);
    first->active = true;
    for (int i = 1; i < particleCapacity; ++i) EXPECT_EQ(&takeParticleSlot(pool), &pool.particles[i]);
    EXPECT_EQ(&takeParticleSlot(pool), first) << "the 201st spawn takes slot 0, live or not";
    EXPECT_EQ(pool.next, 1u);
}

TEST(ParticlePool, HeartOfLifetime1_4MovesIn84StepsAndEndsInThe85th)
{
    ParticlePool pool;
    Particle& heart = takeParticleSlot(pool);
    heart = Particle{100.0f, 200.0f, 6.0f, -60.0f, 0.0f, 1.4f, {255, 0, 0, 255}, true};
    float expectedX = 100.0f;
    float expectedY = 200.0f;
    // The expected position is summed in float one step at a time, so that the exact EXPECT_EQ
    // below can match. Through 84 such steps the particle stays active.
    for (int step = 1; step <= 84; ++step) {
        updateParticles(pool);
        expectedX += 6.0f * 0.016666668f;
        expectedY += -60.0f * 0.016666668f;
        ASSERT_TRUE(heart.active) << "step " << step;
    }
    EXPECT_EQ(heart.x, expectedX);
    EXPECT_EQ(heart.y, expectedY);
    // The 85th step ends the particle and does not move it.
    updateParticles(pool);
    EXPECT_FALSE(heart.active);
    EXPECT_EQ(heart.x, expectedX) << "not moved in the step that ends it";
    EXPECT_EQ(heart.vx, 6.0f) << "velocity never changes";
}

// A slot that was never spawned stays inactive, so its velocity moves nothing and its age stays 0.
TEST(ParticlePool, InactiveSlotsAreSkipped)
{
    ParticlePool pool;
    pool.particles[5].vx = 100.0f;
    updateParticles(pool);
    EXPECT_EQ(pool.particles[5].x, 0.0f);
    EXPECT_EQ(pool.particles[5].age, 0.0f);
}
