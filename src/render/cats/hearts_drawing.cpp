// The hearts that rise from a petted cat.

#include "render/cats/hearts_drawing.h"

#include "render/shapes.h"
#include "render/table_primitives.h"

// One heart, fading out over its life.
static void drawHeart(const Particle& particle)
{
    Color colour = particle.colour;
    colour.a = alphaByte(1.0f - particle.age / particle.lifetime);
    const float x = particle.x;
    const float y = particle.y;
    tableCircle(x - 2.5f, y - 2.0f, 3.0f, colour);
    tableCircle(x + 2.5f, y - 2.0f, 3.0f, colour);
    drawFilledTriangle({x - 5.0f, y - 1.0f}, {x, y + 4.5f}, {x + 5.0f, y - 1.0f}, colour);
}

void drawHearts(const ParticlePool& particles)
{
    for (const Particle& particle : particles.particles)
        if (particle.active) drawHeart(particle);
}

