#include "shell/frame_loop.h"

#include <cstdio>

#include "render/font_manager.h"
#include "shell/frame_input.h"
#include "shell/log.h"
#include "shell/step_driver.h"
#include "world/world_step.h"

// The sounds that the world step's events start, tested after every step.
static void playStepEventSounds(const Game& game)
{
    const World& world = game.world;
    const bool muted = game.loop.muted;
    if (world.school.present && world.school.bellRang)
        playSoundEffect(game.sounds, SoundEffect::schoolBell, 0.45f, muted);
    if (world.school.present && world.school.bicycleBellRang)
        playSoundEffect(game.sounds, SoundEffect::bicycleBell, 0.35f, muted);
    const TrainStation& station = world.station;
    if (station.present && station.state == TrainState::arriving && station.trainX < station.stopX - 300.0f &&
        !isSoundEffectPlaying(game.sounds, SoundEffect::trainChime))
        playSoundEffect(game.sounds, SoundEffect::trainChime, 0.5f, muted);
}

// Runs one world step for every whole 1/60 s of accumulated frame time.
static void runWorldSteps(Game& game, float dt)
{
    game.loop.stepAccumulator += dt;
    while (takeFixedStep(game.loop.stepAccumulator)) {
        stepWorld(game.world);
        updateParticles(game.particles);
        playStepEventSounds(game);
    }
}

// The frame-rate text in the window's top right corner, at a fixed size.
static void drawFrameRateText(float windowWidth)
{
    char text[32];
    const int length = std::snprintf(text, sizeof text, "FPS: %d", GetFPS());
    const char* shown = (length >= 0 && length < static_cast<int>(sizeof text)) ? text : "FPS: 60";
    const Color colour = {100, 200, 100, 220};
    DrawText(shown, static_cast<int>(windowWidth - 80.0f), 8, 14, colour);
}

// Shows the canvas letterboxed in the window, then the frame rate.
static void presentCanvas(const Game& game, const FrameInput& input)
{
    BeginDrawing();
    ClearBackground({22, 22, 28, 255});
    const Texture2D& texture = game.canvas.texture;
    const Rectangle source = {0.0f, 0.0f, static_cast<float>(texture.width), -static_cast<float>(texture.height)};
    const Rectangle target = {input.letterbox.offsetX, input.letterbox.offsetY, 1280.0f * input.letterbox.scale,
                              720.0f * input.letterbox.scale};
    DrawTexturePro(texture, source, target, {0.0f, 0.0f}, 0.0f, WHITE);
    drawFrameRateText(input.windowWidth);
    EndDrawing();
}

void runFrameLoop(Game& game, std::optional<uint32_t> frameLimit)
{
    while (!WindowShouldClose()) {
        const FrameInput input = readFrameInput();
        game.fonts.viewportScale = input.letterbox.scale;

        runWorldSteps(game, input.dt);

        BeginTextureMode(game.canvas);
        EndTextureMode();

        presentCanvas(game, input);

        game.loop.framesPresented += 1;
        if (frameLimit && game.loop.framesPresented >= *frameLimit) {
            logLine(LogLevel::info, "Reached target frame limit (%u frames). Exiting cleanly.", *frameLimit);
            return;
        }
    }
}
