// The canvas stays opaque under translucent shapes, so the picture the player
// sees is not darkened by the letterbox colour behind it.

#include <gtest/gtest.h>

#include "canvas_capture.h"
#include "moment_now.h"
#include "render/compositor.h"
#include "world/location_setup.h"
#include "world/world_step.h"

TEST(CanvasOpacity, TranslucentShapeBlendsItsColourButKeepsFullAlpha)
{
    Image picture = captureCanvas([] {
        ClearBackground({200, 100, 50, 255});
        DrawRectangle(100, 100, 50, 50, {0, 0, 0, 128});
    });
    // Black at alpha 128 over (200, 100, 50) leaves about half of each channel: 100, 50, 25,
    // within 2 for rounding. The asserted alpha of 255 shows the canvas's own opacity survives the
    // blend.
    const Color blended = pixelAt(picture, 120, 120);
    EXPECT_NEAR(blended.r, 100, 2);
    EXPECT_NEAR(blended.g, 50, 2);
    EXPECT_NEAR(blended.b, 25, 2);
    EXPECT_EQ(blended.a, 255);
    UnloadImage(picture);
}

TEST(CanvasOpacity, ARainyNightFrameIsOpaqueEverywhere)
{
    World world;
    setupLocation(world, Location::station);
    world.timeOverride = {23.0f, true, DayPhase::night};
    world.seasonSetting = SeasonSetting::winter;
    world.weatherEffects.weather = Weather::rain;
    // The world is stepped 120 times so the frame drawn is not the first one after setup.
    for (int step = 0; step < 120; ++step) stepWorld(world, momentNow(world));

    ParticlePool particles;
    UiState ui;
    BadgeStats badges;
    BallAim aim;
    Image picture = captureCanvas([&] {
        composeFrame(world, particles, ui, badges, aim, 640.0f, 360.0f, false, false, false, 0.0f,
                     momentNow(world));
    });
    // Every fourth pixel in each direction is checked: 320 x 180 samples of the 1280 x 720 canvas.
    int translucent = 0;
    for (int y = 0; y < picture.height; y += 4)
        for (int x = 0; x < picture.width; x += 4)
            if (pixelAt(picture, x, y).a != 255) ++translucent;
    EXPECT_EQ(translucent, 0);
    UnloadImage(picture);
}
