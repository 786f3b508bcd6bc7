// The cost of one frame of each location's busiest picture, against a bare
// raylib loop that only clears and presents the same canvas, in one run.
// Run it through frame_cost.sh, which builds it and gives it a private Xvfb.

#include <cstdio>
#include <ctime>

#include "raylib.h"
#include "render/compositor.h"
#include "render/font_manager.h"
#include "world/care_items.h"
#include "world/location_setup.h"
#include "world/world_step.h"

// Seconds of CPU time used by the whole process, the GL rasteriser's threads included.
static double processSeconds()
{
    timespec now = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Seconds of CPU time used by this thread alone: the game's own drawing calls
// and the GL driver's work on the main thread, without the rasteriser's threads.
static double threadSeconds()
{
    timespec now = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Seconds on the wall clock.
static double wallSeconds()
{
    timespec now = {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The canvas shown in the window, as the game presents it.
static void present(const RenderTexture2D& canvas)
{
    BeginDrawing();
    ClearBackground({22, 22, 28, 255});
    const Rectangle source = {0.0f, 0.0f, 1280.0f, -720.0f};
    DrawTexturePro(canvas.texture, source, {0.0f, 0.0f, 1280.0f, 720.0f}, {0.0f, 0.0f}, 0.0f, WHITE);
    EndDrawing();
}

// A location at night in the rain and in autumn, with every care item placed
// and the heart ring full: the most the picture ever holds at once.
static World busiestWorld(Location location)
{
    World world;
    setupLocation(world, location);
    world.timeOverride.enabled = true;
    world.timeOverride.phase = DayPhase::night;
    world.timeOverride.hour = 23.0f;
    world.seasonSetting = SeasonSetting::autumn;
    world.weatherEffects.weather = Weather::rain;
    world.kibblePortions = careItemCapacity;
    world.gourmetCans = careItemCapacity;
    world.catnipTreats = careItemCapacity;
    for (int i = 0; i < careItemCapacity; ++i) {
        const float x = 100.0f + 150.0f * static_cast<float>(i);
        placeFoodBowl(world, x, i % 2 == 1);
        placeWaterBowl(world, x + 40.0f);
        placeCatnipPatch(world, x + 80.0f);
    }
    for (int step = 0; step < 240; ++step) stepWorld(world);
    return world;
}

static void fillHearts(ParticlePool& pool)
{
    for (int i = 0; i < particleCapacity; ++i) {
        Particle& heart = pool.particles[i];
        heart.x = 200.0f + 4.0f * static_cast<float>(i);
        heart.y = 300.0f + static_cast<float>(i % 40);
        heart.vy = -20.0f;
        heart.lifetime = 1.0e6f;
        heart.colour = {255, 90, 140, 255};
        heart.active = true;
    }
}

// The cost of one kind of frame, averaged over many.
struct FrameCost {
    double cpuMs;
    double wallMs;
    double composeMs;   // main-thread CPU time inside composeFrame only
};

static constexpr int warmUpFrames = 30;
static constexpr int measuredFrames = 300;

static FrameCost measureBareLoop(const RenderTexture2D& canvas)
{
    double cpuStart = 0.0;
    double wallStart = 0.0;
    for (int frame = 0; frame < warmUpFrames + measuredFrames; ++frame) {
        if (frame == warmUpFrames) {
            cpuStart = processSeconds();
            wallStart = wallSeconds();
        }
        BeginTextureMode(canvas);
        ClearBackground({234, 245, 235, 255});
        EndTextureMode();
        present(canvas);
    }
    return {(processSeconds() - cpuStart) * 1000.0 / measuredFrames,
            (wallSeconds() - wallStart) * 1000.0 / measuredFrames, 0.0};
}

static FrameCost measureGameFrames(const RenderTexture2D& canvas, World& world, ParticlePool& particles)
{
    UiState ui;
    BadgeStats badges;
    BallAim aim;
    double cpuStart = 0.0;
    double wallStart = 0.0;
    double composeSeconds = 0.0;
    for (int frame = 0; frame < warmUpFrames + measuredFrames; ++frame) {
        if (frame == warmUpFrames) {
            cpuStart = processSeconds();
            wallStart = wallSeconds();
            composeSeconds = 0.0;
        }
        stepWorld(world);
        updateParticles(particles);
        BeginTextureMode(canvas);
        const double composeStart = threadSeconds();
        composeFrame(world, particles, ui, badges, aim, 640.0f, 400.0f, false, false, false, 0.0f);
        composeSeconds += threadSeconds() - composeStart;
        EndTextureMode();
        present(canvas);
    }
    return {(processSeconds() - cpuStart) * 1000.0 / measuredFrames,
            (wallSeconds() - wallStart) * 1000.0 / measuredFrames, composeSeconds * 1000.0 / measuredFrames};
}

int main()
{
    SetTraceLogLevel(LOG_WARNING);
    InitWindow(1280, 720, "frame cost");
    if (!IsWindowReady()) {
        std::fprintf(stderr, "error: no window (is DISPLAY set?)\n");
        return 1;
    }
    SetTargetFPS(0);   // frames as fast as they come
    FontManager fonts;
    loadEmbeddedFonts(fonts);
    const RenderTexture2D canvas = LoadRenderTexture(1280, 720);

    std::printf("%-22s %10s %10s %12s\n", "frame", "cpu ms", "wall ms", "compose ms");
    const FrameCost bare = measureBareLoop(canvas);
    std::printf("%-22s %10.3f %10.3f %12s\n", "bare clear + present", bare.cpuMs, bare.wallMs, "-");
    double busiest = 0.0;
    const char* busiestName = "";
    for (int location = 0; location < locationCount; ++location) {
        World world = busiestWorld(static_cast<Location>(location));
        ParticlePool particles;
        fillHearts(particles);
        const FrameCost cost = measureGameFrames(canvas, world, particles);
        std::printf("%-22s %10.3f %10.3f %12.3f\n", locationDisplayNames[location], cost.cpuMs, cost.wallMs,
                    cost.composeMs);
        if (cost.cpuMs > busiest) {
            busiest = cost.cpuMs;
            busiestName = locationDisplayNames[location];
        }
    }
    std::printf("busiest: %s, %.3f ms of CPU per frame against %.3f ms for the bare loop (%.3f ms more)\n",
                busiestName, busiest, bare.cpuMs, busiest - bare.cpuMs);

    UnloadRenderTexture(canvas);
    unloadFonts(fonts);
    CloseWindow();
    return 0;
}
