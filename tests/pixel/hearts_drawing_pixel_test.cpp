// Hearts read back from real pixels: two round lobes side by side over a point;
// only live particles are drawn.

#include <gtest/gtest.h>

#include "canvas_capture.h"
#include "picture_checks.h"
#include "render/cats/hearts_drawing.h"

namespace {

constexpr Color paper = {255, 255, 255, 255};
constexpr Color heartRed = {225, 29, 72, 255};

// One live heart at (x, y) of the given age, and an idle slot beside it.
ParticlePool poolWithHeartAt(float x, float y, float age)
{
    ParticlePool pool;
    Particle& heart = pool.particles[7];
    heart = {x, y, 0.0f, 0.0f, age, 1.0f, heartRed, true};
    pool.particles[8] = {x + 200.0f, y, 0.0f, 0.0f, 0.0f, 1.0f, heartRed, false};
    return pool;
}

Image captureHearts(const ParticlePool& pool)
{
    return captureCanvas([&] {
        ClearBackground(paper);
        drawHearts(pool);
    });
}

}   // namespace

TEST(Hearts, TwoLobesSideBySideOverAPoint)
{
    Image picture = captureHearts(poolWithHeartAt(300.0f, 200.0f, 0.0f));
    // each lobe is a disc of radius 3 centred 2.5 px off the middle, 2 px up
    struct Box {
        const char* what;
        Rectangle area;
    };
    const Box boxes[] = {
        {"left lobe", {296.0f, 196.0f, 2.0f, 3.0f}},
        {"right lobe", {302.0f, 196.0f, 2.0f, 3.0f}},
        {"point", {299.0f, 201.0f, 2.0f, 2.0f}},
    };
    for (const Box& b : boxes) EXPECT_GE(countNear(picture, b.area, heartRed, 24), 4) << b.what;
    // the notch between the lobes' tops, and nothing of the idle slot beside it
    EXPECT_EQ(countNear(picture, {299.0f, 194.0f, 2.0f, 1.0f}, heartRed, 60), 0) << "notch";
    EXPECT_EQ(countNear(picture, {490.0f, 190.0f, 20.0f, 20.0f}, heartRed, 60), 0) << "idle slot";
    UnloadImage(picture);
}
