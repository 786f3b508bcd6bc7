// The cost of one frame of the game, through the game's own frame loop, against
// a bare raylib loop that only clears the canvas and presents it letterboxed
// with a frame-rate text, all in one run and interleaved, so that background
// load weighs on both alike. Per kind of frame: CPU time of the whole process
// (the GL rasteriser's threads included), wall time, heap allocations of the
// whole process (the GL driver's included) and page faults.
// Run it through frame_cost.sh, which gives it a private Xvfb.

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/process_allocator.h"
#include "raylib.h"
#include "render/font_manager.h"
#include "render/untextured_shader.h"
#include "shell/canvas_drawing.h"
#include "shell/frame_loop.h"
#include "world/care_items.h"
#include "world/location_setup.h"
#include "world/world_step.h"

// Every heap allocation of the process, counted by the allocator functions
// below; the GL driver is loaded at run time and calls these too.
static std::atomic<unsigned long long> heapAllocations{0};

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);

void* malloc(size_t size)
{
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size)
{
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

void* realloc(void* block, size_t size)
{
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(block, size);
}

void* memalign(size_t alignment, size_t size)
{
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size)
{
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** block, size_t alignment, size_t size)
{
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    *block = __libc_memalign(alignment, size);
    return *block != nullptr ? 0 : 12;   // ENOMEM
}
}

// The process's counters at one moment.
struct Counters {
    double cpuSeconds = 0.0;   // the whole process, every thread
    double wallSeconds = 0.0;
    unsigned long long allocations = 0;
    long pageFaults = 0;
};

static Counters readCounters()
{
    Counters counters;
    timespec now = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    counters.cpuSeconds = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    clock_gettime(CLOCK_MONOTONIC, &now);
    counters.wallSeconds = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    counters.allocations = heapAllocations.load(std::memory_order_relaxed);
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    counters.pageFaults = usage.ru_minflt + usage.ru_majflt;
    return counters;
}

// The cost of one frame, averaged over one sample of frames.
struct FrameCost {
    double cpuMs = 0.0;
    double wallMs = 0.0;
    double allocations = 0.0;
    double pageFaults = 0.0;
};

static FrameCost perFrame(const Counters& start, const Counters& end, int frames)
{
    const double n = static_cast<double>(frames);
    return {(end.cpuSeconds - start.cpuSeconds) * 1000.0 / n, (end.wallSeconds - start.wallSeconds) * 1000.0 / n,
            static_cast<double>(end.allocations - start.allocations) / n,
            static_cast<double>(end.pageFaults - start.pageFaults) / n};
}

// The bare loop: the canvas cleared, then shown as the game shows it.
static void runBareFrames(const RenderTexture2D& canvas, int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        beginCanvasDrawing(canvas);
        ClearBackground({234, 245, 235, 255});
        endCanvasDrawing();
        BeginDrawing();
        ClearBackground({22, 22, 28, 255});
        const Rectangle source = {0.0f, 0.0f, 1280.0f, -720.0f};
        DrawTexturePro(canvas.texture, source, {0.0f, 0.0f, 1280.0f, 720.0f}, {0.0f, 0.0f}, 0.0f, WHITE);
        DrawTextEx(*activeFont(*fontManagerRef), TextFormat("FPS: %d", GetFPS()), {1200.0f, 8.0f}, 14.0f, 1.0f,
                   {100, 200, 100, 220});
        EndDrawing();
    }
}

// The game's start: the garden with its defaults, with the time of day fixed at
// noon so that every run draws the same phase.
static World defaultWorld()
{
    World world;
    setupLocation(world, Location::garden);
    world.timeOverride.enabled = true;
    world.timeOverride.phase = DayPhase::day;
    world.timeOverride.hour = 12.0f;
    return world;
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
    for (int step = 0; step < 240; ++step) stepWorld(world, systemClockSeconds());
    return world;
}

// Hearts that live for the whole run, one in every slot.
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

// The kinds of frame measured: the bare loop, the game's start, then each
// location's busiest picture.
static constexpr int sceneCount = 2 + locationCount;
static constexpr int bareScene = 0;
static constexpr int startScene = 1;

static const char* sceneName(int scene)
{
    if (scene == bareScene) return "bare clear + present";
    if (scene == startScene) return "default start";
    return locationDisplayNames[scene - 2];
}

// The world a kind of frame starts from, hearts included.
static void prepareScene(Game& game, int scene)
{
    game.world = scene == startScene ? defaultWorld() : busiestWorld(static_cast<Location>(scene - 2));
    game.particles = ParticlePool{};
    if (scene != startScene) fillHearts(game.particles);
}

// One sample of a kind of frame: a few frames to settle, then the measured ones.
static FrameCost measureScene(Game& game, int scene, int frames)
{
    static constexpr int settleFrames = 10;
    if (scene == bareScene) {
        runBareFrames(game.canvas, settleFrames);
        const Counters start = readCounters();
        runBareFrames(game.canvas, frames);
        return perFrame(start, readCounters(), frames);
    }
    prepareScene(game, scene);
    game.loop.framesPresented = 0;
    runFrameLoop(game, settleFrames);
    game.loop.framesPresented = 0;
    const Counters start = readCounters();
    runFrameLoop(game, frames);
    return perFrame(start, readCounters(), frames);
}

// The median of a few samples, field by field.
static constexpr int rounds = 5;

static double median(std::array<double, rounds> values)
{
    std::sort(values.begin(), values.end());
    return values[rounds / 2];
}

static FrameCost medianCost(const std::array<FrameCost, rounds>& samples)
{
    std::array<double, rounds> cpu = {}, wall = {}, allocations = {}, faults = {};
    for (int i = 0; i < rounds; ++i) {
        cpu[i] = samples[i].cpuMs;
        wall[i] = samples[i].wallMs;
        allocations[i] = samples[i].allocations;
        faults[i] = samples[i].pageFaults;
    }
    return {median(cpu), median(wall), median(allocations), median(faults)};
}

// Frames per second of a kind of frame when it asks for 60, as a player gets them.
static double paceAtTargetRate(Game& game, int scene, int frames)
{
    SetTargetFPS(60);
    const FrameCost cost = measureScene(game, scene, frames);
    SetTargetFPS(0);
    return 1000.0 / cost.wallMs;
}

int main()
{
    configureProcessAllocator();
    SetTraceLogLevel(LOG_WARNING);
    SetConfigFlags(FLAG_WINDOW_HIDDEN);
    InitWindow(1280, 720, "frame cost");
    if (!IsWindowReady()) {
        std::fprintf(stderr, "error: no window (is DISPLAY set?)\n");
        return 1;
    }
    SetTargetFPS(0);   // frames as fast as they come
    static Game game;   // too large for the stack
    loadEmbeddedFonts(game.fonts);
    game.canvas = LoadRenderTexture(1280, 720);
    SetTextureFilter(game.canvas.texture, TEXTURE_FILTER_BILINEAR);
    game.untexturedShader = loadUntexturedShader();

    const int frames = std::getenv("FRAME_COST_FRAMES") != nullptr ? std::atoi(std::getenv("FRAME_COST_FRAMES")) : 120;
    std::array<std::array<FrameCost, rounds>, sceneCount> samples = {};
    for (int round = 0; round < rounds; ++round)
        for (int scene = 0; scene < sceneCount; ++scene) samples[scene][round] = measureScene(game, scene, frames);

    std::printf("median of %d interleaved samples of %d frames, CPU of the whole process\n", rounds, frames);
    std::printf("%-22s %9s %9s %9s %12s %12s\n", "frame", "cpu ms", "x bare", "wall ms", "allocations", "page faults");
    const FrameCost bare = medianCost(samples[bareScene]);
    double busiest = 0.0;
    int busiestScene = startScene;
    for (int scene = 0; scene < sceneCount; ++scene) {
        const FrameCost cost = medianCost(samples[scene]);
        std::printf("%-22s %9.2f %9.2f %9.2f %12.1f %12.1f\n", sceneName(scene), cost.cpuMs, cost.cpuMs / bare.cpuMs,
                    cost.wallMs, cost.allocations, cost.pageFaults);
        if (scene > startScene && cost.cpuMs > busiest) {
            busiest = cost.cpuMs;
            busiestScene = scene;
        }
    }
    const FrameCost start = medianCost(samples[startScene]);
    std::printf("default start: %.2f ms of CPU per frame, %.2fx the bare loop's %.2f ms\n", start.cpuMs,
                start.cpuMs / bare.cpuMs, bare.cpuMs);
    std::printf("busiest picture: %s, %.2f ms, %.2fx the bare loop\n", sceneName(busiestScene), busiest,
                busiest / bare.cpuMs);
    std::printf("at a 60 FPS target: default start %.1f frames per second, bare loop %.1f\n",
                paceAtTargetRate(game, startScene, 240), paceAtTargetRate(game, bareScene, 240));

    UnloadShader(game.untexturedShader);
    UnloadRenderTexture(game.canvas);
    unloadFonts(game.fonts);
    CloseWindow();
    return 0;
}
