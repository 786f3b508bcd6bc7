// The cost of one frame of the game, through the game's own frame loop, against
// a bare loop that only clears the canvas and presents it exactly as the game
// does at this window size (a copy of its pixels at scale 1, a textured quad
// elsewhere), all in one run and interleaved, so that background load weighs on
// both alike. The states are the game's start and every location in every
// phase of the day in clear weather, rain and snow, in the season of the real
// month, with every care item placed and every heart slot live. Per state: CPU
// time of the whole process (the GL rasteriser's threads included) against the
// bare loop's, the frames per second and the 95th and 99th percentile frame
// times at the 60 FPS target, heap allocations of the whole process (the GL
// driver's included) and page faults.
// Run it through frame_cost.sh, which gives it a private Xvfb.

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "platform/clock.h"
#include "platform/process_allocator.h"
#include "raylib.h"
#include "render/rasteriser/canvas_tint_pass.h"
#include "render/rasteriser/colour_clear.h"
#include "render/text/font_manager.h"
#include "render/rasteriser/untextured_shader.h"
#include "shell/canvas_drawing.h"
#include "shell/frame_loop.h"
#include "shell/letterbox.h"
#include "world/care_items.h"
#include "world/clock_rules.h"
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

// Seconds on a clock.
static double secondsOf(clockid_t clock)
{
    timespec now = {};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

static Counters readCounters()
{
    Counters counters;
    counters.cpuSeconds = secondsOf(CLOCK_PROCESS_CPUTIME_ID);
    counters.wallSeconds = secondsOf(CLOCK_MONOTONIC);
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

// The bare loop: the canvas cleared, then shown as the game's frame loop shows
// it, with the same frame-rate text.
static void runBareFrames(const RenderTexture2D& canvas, int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        beginCanvasDrawing(canvas);
        clearColourOnly({234, 245, 235, 255});
        endCanvasDrawing();
        const float windowWidth = static_cast<float>(GetScreenWidth());
        presentCanvas(canvas, computeLetterbox(windowWidth, static_cast<float>(GetScreenHeight())), windowWidth);
    }
}

// One measured state: the bare loop, the game's start, or a location in a
// phase and a weather, busy.
struct BenchState {
    bool bare = false;
    bool start = false;
    Location location = Location::garden;
    DayPhase phase = DayPhase::day;
    Weather weather = Weather::clear;
    char name[48] = {};
};

// The hour a phase is pinned at, so that every run draws the same picture.
static constexpr float phaseHours[dayPhaseCount] = {6.0f, 12.0f, 18.5f, 23.0f};

// The game's start: the garden with its defaults, at noon.
static World defaultWorld()
{
    World world;
    setupLocation(world, Location::garden);
    world.timeOverride.enabled = true;
    world.timeOverride.phase = DayPhase::day;
    world.timeOverride.hour = 12.0f;
    return world;
}

// A location in a phase and a weather, in the real month's season, with every
// care item placed: the most its picture ever holds at once.
static World busyWorld(const BenchState& state)
{
    World world;
    setupLocation(world, state.location);
    world.timeOverride.enabled = true;
    world.timeOverride.phase = state.phase;
    world.timeOverride.hour = phaseHours[tagOf(state.phase)];
    world.weatherEffects.weather = state.weather;
    world.kibblePortions = careItemCapacity;
    world.gourmetCans = careItemCapacity;
    world.catnipTreats = careItemCapacity;
    for (int i = 0; i < careItemCapacity; ++i) {
        const float x = 100.0f + 150.0f * static_cast<float>(i);
        placeFoodBowl(world, x, i % 2 == 1);
        placeWaterBowl(world, x + 40.0f);
        placeCatnipPatch(world, x + 80.0f);
    }
    for (int step = 0; step < 240; ++step) stepWorld(world, momentOf(world, platformClockSeconds()));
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

// The bare loop, the start, then every location x phase x weather.
static constexpr int matrixStates = locationCount * dayPhaseCount * weatherCount;
static constexpr int stateCapacity = 2 + matrixStates;

struct BenchStates {
    BenchState states[stateCapacity] = {};
    int count = 0;
};

// Whether a state's name holds the filter (none: every state); the bare loop
// and the start are always measured.
static bool wanted(const char* name, const char* filter)
{
    return filter == nullptr || *filter == '\0' || std::strstr(name, filter) != nullptr;
}

static BenchStates benchStates(const char* filter)
{
    BenchStates list;
    BenchState bare;
    bare.bare = true;
    std::snprintf(bare.name, sizeof bare.name, "bare clear + present");
    list.states[list.count++] = bare;
    BenchState start;
    start.start = true;
    std::snprintf(start.name, sizeof start.name, "default start");
    list.states[list.count++] = start;
    for (int l = 0; l < locationCount; ++l)
        for (int p = 0; p < dayPhaseCount; ++p)
            for (int w = 0; w < weatherCount; ++w) {
                BenchState state;
                state.location = static_cast<Location>(l);
                state.phase = static_cast<DayPhase>(p);
                state.weather = static_cast<Weather>(w);
                std::snprintf(state.name, sizeof state.name, "%s %s %s", locationDisplayNames[l],
                              dayPhaseDisplayNames[p], weatherDisplayNames[w]);
                if (wanted(state.name, filter)) list.states[list.count++] = state;
            }
    return list;
}

// The world a state starts from, hearts included.
static void prepareState(Game& game, const BenchState& state)
{
    game.world = state.start ? defaultWorld() : busyWorld(state);
    game.particles = ParticlePool{};
    if (!state.start) fillHearts(game.particles);
}

// Frames of a state, as many as asked.
static void runFrames(Game& game, const BenchState& state, int frames)
{
    if (state.bare) {
        runBareFrames(game.canvas, frames);
        return;
    }
    game.loop.framesPresented = 0;
    runFrameLoop(game, static_cast<uint32_t>(frames));
}

// One sample of a state as fast as it goes: a few frames to settle, then the measured ones.
static FrameCost measureUnpaced(Game& game, const BenchState& state, int frames)
{
    static constexpr int settleFrames = 10;
    if (!state.bare) prepareState(game, state);
    runFrames(game, state, settleFrames);
    const Counters start = readCounters();
    runFrames(game, state, frames);
    return perFrame(start, readCounters(), frames);
}

// Frames of a state at the 60 FPS target, as a player gets them; each frame's
// wall time is kept.
static void measurePaced(Game& game, const BenchState& state, int frames, std::vector<double>& frameMs)
{
    SetTargetFPS(60);
    if (!state.bare) prepareState(game, state);
    runFrames(game, state, 5);
    for (int frame = 0; frame < frames; ++frame) {
        const double before = secondsOf(CLOCK_MONOTONIC);
        runFrames(game, state, 1);
        frameMs.push_back((secondsOf(CLOCK_MONOTONIC) - before) * 1000.0);
    }
    SetTargetFPS(0);
}

// Everything gathered about one state over the rounds.
struct StateSamples {
    std::vector<FrameCost> unpaced;
    std::vector<double> pacedFrameMs;
};

// The median of some values.
static double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// The value below which a share of the values lie.
static double percentile(std::vector<double> values, double share)
{
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())));
    return values[index];
}

static FrameCost medianCost(const std::vector<FrameCost>& samples)
{
    std::vector<double> cpu, wall, allocations, faults;
    for (const FrameCost& sample : samples) {
        cpu.push_back(sample.cpuMs);
        wall.push_back(sample.wallMs);
        allocations.push_back(sample.allocations);
        faults.push_back(sample.pageFaults);
    }
    return {median(cpu), median(wall), median(allocations), median(faults)};
}

// Frames per second over the paced frames.
static double pacedRate(const std::vector<double>& frameMs)
{
    double total = 0.0;
    for (double ms : frameMs) total += ms;
    return total > 0.0 ? 1000.0 * static_cast<double>(frameMs.size()) / total : 0.0;
}

// A whole number from the environment, or its default.
static int settingOf(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : fallback;
}

// The window size asked for ("1000x600"), or the canvas's own.
static void windowSizeOf(int& width, int& height)
{
    width = 1280;
    height = 720;
    const char* value = std::getenv("FRAME_COST_WINDOW");
    if (value != nullptr) std::sscanf(value, "%dx%d", &width, &height);
}

// The table: per state its medians, its ratio to the bare loop and its pace.
static void printTable(const BenchStates& list, const std::vector<StateSamples>& samples)
{
    const double bare = medianCost(samples[0].unpaced).cpuMs;
    std::printf("%-30s %8s %7s %8s %7s %7s %7s %8s %7s\n", "state", "cpu ms", "x bare", "wall ms", "fps@60",
                "p95 ms", "p99 ms", "allocs", "faults");
    int slowest = 0;
    int costliest = 1;
    for (int i = 0; i < list.count; ++i) {
        const FrameCost cost = medianCost(samples[i].unpaced);
        const std::vector<double>& paced = samples[i].pacedFrameMs;
        std::printf("%-30s %8.2f %7.2f %8.2f %7.1f %7.1f %7.1f %8.1f %7.1f\n", list.states[i].name, cost.cpuMs,
                    cost.cpuMs / bare, cost.wallMs, pacedRate(paced), percentile(paced, 0.95),
                    percentile(paced, 0.99), cost.allocations, cost.pageFaults);
        if (i == 0) continue;
        if (pacedRate(paced) < pacedRate(samples[slowest].pacedFrameMs) || slowest == 0) slowest = i;
        if (cost.cpuMs > medianCost(samples[costliest].unpaced).cpuMs) costliest = i;
    }
    const double start = medianCost(samples[1].unpaced).cpuMs;
    std::printf("default start: %.2f ms of CPU per frame, %.2fx the bare loop's %.2f ms\n", start, start / bare,
                bare);
    const double most = medianCost(samples[costliest].unpaced).cpuMs;
    std::printf("costliest state: %s, %.2f ms, %.2fx the bare loop\n", list.states[costliest].name, most,
                most / bare);
    std::printf("slowest state at the 60 FPS target: %s, %.1f frames per second (bare loop %.1f)\n",
                list.states[slowest].name, pacedRate(samples[slowest].pacedFrameMs),
                pacedRate(samples[0].pacedFrameMs));
}

int main()
{
    configureProcessAllocator();
    SetTraceLogLevel(LOG_WARNING);
    SetConfigFlags(FLAG_WINDOW_HIDDEN);
    int windowWidth = 0;
    int windowHeight = 0;
    windowSizeOf(windowWidth, windowHeight);
    InitWindow(windowWidth, windowHeight, "frame cost");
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

    const int frames = settingOf("FRAME_COST_FRAMES", 40);
    const int pacedFrames = settingOf("FRAME_COST_PACED_FRAMES", 120);
    const int rounds = settingOf("FRAME_COST_ROUNDS", 3);
    const BenchStates list = benchStates(std::getenv("FRAME_COST_ONLY"));
    std::vector<StateSamples> samples(static_cast<size_t>(list.count));
    for (int round = 0; round < rounds; ++round)
        for (int i = 0; i < list.count; ++i) {
            samples[i].unpaced.push_back(measureUnpaced(game, list.states[i], frames));
            measurePaced(game, list.states[i], std::max(1, pacedFrames / rounds), samples[i].pacedFrameMs);
        }

    const SeasonSetting season = effectiveSeason(SeasonSetting::automatic, platformClockSeconds());
    std::printf("window %dx%d, season %s; median of %d interleaved samples of %d frames, CPU of the whole "
                "process; %d frames at the 60 FPS target\n",
                windowWidth, windowHeight, seasonDisplayNames[tagOf(season)], rounds, frames,
                rounds * std::max(1, pacedFrames / rounds));
    std::printf("steady tints in one pass: %s\n", canvasTintsInOnePass() ? "yes" : "no, one by one");
    printTable(list, samples);

    UnloadShader(game.untexturedShader);
    UnloadRenderTexture(game.canvas);
    unloadFonts(game.fonts);
    CloseWindow();
    return 0;
}
