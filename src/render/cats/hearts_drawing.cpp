// The hearts that rise from a petted cat.

#include "render/cats/hearts_drawing.h"

#include "render/shapes.h"
#include "render/table_primitives.h"

// One heart, fading out over its life; its two lobes are circles of radius 3
// at integer centres, on the rim all the hearts share.
static void drawHeart(const Particle& particle, const CircleRim& lobe)
{
    Color colour = particle.colour;
    colour.a = alphaByte(1.0f - particle.age / particle.lifetime);
    const float x = particle.x;
    const float y = particle.y;
    drawCircleOnRim(static_cast<int>(x - 2.5f), static_cast<int>(y - 2.0f), lobe, colour);
    drawCircleOnRim(static_cast<int>(x + 2.5f), static_cast<int>(y - 2.0f), lobe, colour);
    drawFilledTriangle({x - 5.0f, y - 1.0f}, {x, y + 4.5f}, {x + 5.0f, y - 1.0f}, colour);
}

void drawHearts(const ParticlePool& particles)
{
    const CircleRim lobe = circleRim(3.0f);
    for (const Particle& particle : particles.particles)
        if (particle.active) drawHeart(particle, lobe);
}

