// The cost of one frame of the game, through the game's own frame loop, for the
// game's start and every location in every phase of the day in clear weather,
// rain and snow, in the season of the real month, with every care item placed
// and every heart slot live. Per state: the frames per second at the 60 FPS
// target, the CPU time of a frame for the whole process (the GL rasteriser's
// threads included) and for the main thread alone (its own thread clock: what a
// machine with a GPU pays), the 99th percentile frame time, and heap
// allocations of the whole process (the GL driver's included).
//
// With FRAME_COST_BASE naming the same program built on another revision, that
// program runs beside this one and takes its turn at every state of every
// round, so that background load weighs on both alike, and its figures stand
// beside these. The other program is driven through its standard input and
// output (FRAME_COST_SERVE=1): one line per sample asked, one line per result.
// Run it through frame_cost.sh, which gives it a private Xvfb.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
#include "render/rasteriser/untextured_shader.h"
#include "render/text/font_manager.h"
#include "shell/frame_loop.h"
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
    double cpuSeconds = 0.0;          // the whole process, every thread
    double mainThreadSeconds = 0.0;   // the thread that runs the frame loop
    unsigned long long allocations = 0;
};

// Seconds on a clock.
static double secondsOf(clockid_t clock)
{
    timespec now = {};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Read on the main thread, so that its thread clock is the frame loop's.
static Counters readCounters()
{
    Counters counters;
    counters.cpuSeconds = secondsOf(CLOCK_PROCESS_CPUTIME_ID);
    counters.mainThreadSeconds = secondsOf(CLOCK_THREAD_CPUTIME_ID);
    counters.allocations = heapAllocations.load(std::memory_order_relaxed);
    return counters;
}

// One sample of one state: the cost of a frame, averaged over frames as fast as
// they come, and the wall time of each frame at the 60 FPS target.
struct Sample {
    double cpuMs = 0.0;
    double mainThreadMs = 0.0;
    double allocations = 0.0;
    std::vector<double> pacedFrameMs;
};

// One measured state: the game's start, or a location in a phase and a weather, busy.
struct BenchState {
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

// The start, then every location x phase x weather.
static constexpr int matrixStates = locationCount * dayPhaseCount * weatherCount;
static constexpr int stateCapacity = 1 + matrixStates;

struct BenchStates {
    BenchState states[stateCapacity] = {};
    int count = 0;
};

// Whether a state's name holds the filter (none: every state); the start is always measured.
static bool wanted(const char* name, const char* filter)
{
    return filter == nullptr || *filter == '\0' || std::strstr(name, filter) != nullptr;
}

static BenchStates benchStates(const char* filter)
{
    BenchStates list;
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

// Frames of the game's own loop, as many as asked.
static void runFrames(Game& game, int frames)
{
    game.loop.framesPresented = 0;
    runFrameLoop(game, static_cast<uint32_t>(frames));
}

// One sample of a state: a few frames to settle, the measured frames as fast as
// they go, then frames at the 60 FPS target as a player gets them.
static Sample measureState(Game& game, const BenchState& state, int frames, int pacedFrames)
{
    static constexpr int settleFrames = 10;
    Sample sample;
    prepareState(game, state);
    runFrames(game, settleFrames);
    const Counters start = readCounters();
    runFrames(game, frames);
    const Counters end = readCounters();
    const double n = static_cast<double>(frames);
    sample.cpuMs = (end.cpuSeconds - start.cpuSeconds) * 1000.0 / n;
    sample.mainThreadMs = (end.mainThreadSeconds - start.mainThreadSeconds) * 1000.0 / n;
    sample.allocations = static_cast<double>(end.allocations - start.allocations) / n;

    SetTargetFPS(60);
    prepareState(game, state);
    runFrames(game, 5);
    for (int frame = 0; frame < pacedFrames; ++frame) {
        const double before = secondsOf(CLOCK_MONOTONIC);
        runFrames(game, 1);
        sample.pacedFrameMs.push_back((secondsOf(CLOCK_MONOTONIC) - before) * 1000.0);
    }
    SetTargetFPS(0);   // frames as fast as they come
    return sample;
}

// A sample as one line of text, and back.
static void writeSample(FILE* out, const Sample& sample)
{
    std::fprintf(out, "%.6f %.6f %.3f %zu", sample.cpuMs, sample.mainThreadMs, sample.allocations,
                 sample.pacedFrameMs.size());
    for (double ms : sample.pacedFrameMs) std::fprintf(out, " %.4f", ms);
    std::fprintf(out, "\n");
    std::fflush(out);
}

static bool parseSample(const char* line, Sample& sample)
{
    char* rest = nullptr;
    sample.cpuMs = std::strtod(line, &rest);
    sample.mainThreadMs = std::strtod(rest, &rest);
    sample.allocations = std::strtod(rest, &rest);
    const long count = std::strtol(rest, &rest, 10);
    if (count < 0) return false;
    for (long i = 0; i < count; ++i) sample.pacedFrameMs.push_back(std::strtod(rest, &rest));
    return rest != line;
}

// Every sample of one state, of this revision and of the one it is compared with.
struct StateSamples {
    std::vector<Sample> tree;
    std::vector<Sample> base;
};

// The other revision's program, running beside this one.
struct BaseProgram {
    pid_t pid = -1;
    FILE* requests = nullptr;
    FILE* results = nullptr;
};

// Starts the program at `path` as a server of samples; false when it does not
// start or measures other states than this one.
static bool startBase(const char* path, int stateCount, BaseProgram& base)
{
    int toBase[2];
    int fromBase[2];
    if (pipe(toBase) != 0 || pipe(fromBase) != 0) return false;
    base.pid = fork();
    if (base.pid < 0) return false;
    if (base.pid == 0) {
        dup2(toBase[0], STDIN_FILENO);
        dup2(fromBase[1], STDOUT_FILENO);
        close(toBase[0]);
        close(toBase[1]);
        close(fromBase[0]);
        close(fromBase[1]);
        setenv("FRAME_COST_SERVE", "1", 1);
        unsetenv("FRAME_COST_BASE");
        execl(path, path, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toBase[0]);
    close(fromBase[1]);
    base.requests = fdopen(toBase[1], "w");
    base.results = fdopen(fromBase[0], "r");
    char line[64] = {};
    if (std::fgets(line, sizeof line, base.results) == nullptr) return false;
    return std::atoi(line) == stateCount;
}

// One sample of a state measured by the other program.
static bool askBase(BaseProgram& base, int state, int frames, int pacedFrames, Sample& sample)
{
    std::fprintf(base.requests, "%d %d %d\n", state, frames, pacedFrames);
    std::fflush(base.requests);
    static std::vector<char> line(1 << 16);
    if (std::fgets(line.data(), static_cast<int>(line.size()), base.results) == nullptr) return false;
    return parseSample(line.data(), sample);
}

static void stopBase(BaseProgram& base)
{
    if (base.requests != nullptr) std::fclose(base.requests);
    if (base.results != nullptr) std::fclose(base.results);
    if (base.pid > 0) waitpid(base.pid, nullptr, 0);
}

// Serves samples to the program that compares with this one, until its
// requests end; the results go to `results`, whatever else writes to the
// standard output.
static void serveSamples(Game& game, const BenchStates& list, FILE* results)
{
    std::fprintf(results, "%d\n", list.count);
    std::fflush(results);
    int state = 0;
    int frames = 0;
    int pacedFrames = 0;
    while (std::scanf("%d %d %d", &state, &frames, &pacedFrames) == 3) {
        if (state < 0 || state >= list.count) break;
        writeSample(results, measureState(game, list.states[state], frames, pacedFrames));
    }
}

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

// The figures of one state from its samples: medians of the unpaced costs, the
// pace over every paced frame.
struct StateFigures {
    double fps = 0.0;
    double cpuMs = 0.0;
    double mainThreadMs = 0.0;
    double p99Ms = 0.0;
    double allocations = 0.0;
};

static StateFigures figuresOf(const std::vector<Sample>& samples)
{
    std::vector<double> cpu, mainThread, allocations, paced;
    for (const Sample& sample : samples) {
        cpu.push_back(sample.cpuMs);
        mainThread.push_back(sample.mainThreadMs);
        allocations.push_back(sample.allocations);
        paced.insert(paced.end(), sample.pacedFrameMs.begin(), sample.pacedFrameMs.end());
    }
    StateFigures figures;
    double total = 0.0;
    for (double ms : paced) total += ms;
    figures.fps = total > 0.0 ? 1000.0 * static_cast<double>(paced.size()) / total : 0.0;
    figures.cpuMs = median(cpu);
    figures.mainThreadMs = median(mainThread);
    figures.p99Ms = percentile(paced, 0.99);
    figures.allocations = median(allocations);
    return figures;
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

// The median and the worst of one figure over the states.
static void printSpread(const char* what, const std::vector<double>& values, bool lowIsWorse, const char* unit)
{
    if (values.empty()) return;
    const auto worst = lowIsWorse ? std::min_element(values.begin(), values.end())
                                  : std::max_element(values.begin(), values.end());
    std::printf("  %-26s median %8.2f%s, worst %8.2f%s\n", what, median(values), unit, *worst, unit);
}

// Per state its figures, beside the other revision's when there is one, then
// the median and the worst state of each figure.
static void printTable(const BenchStates& list, const std::vector<StateSamples>& samples, bool compared)
{
    std::printf("%-32s %7s %8s %8s %7s %8s", "state", "fps@60", "cpu ms", "main ms", "p99 ms", "allocs");
    if (compared) std::printf(" | %7s %8s %8s | %6s %6s", "fps@60", "cpu ms", "main ms", "cpu x", "main x");
    std::printf("\n");
    std::vector<double> fps, cpu, mainThread, baseFps, baseCpu, baseMain, cpuRatio, mainRatio;
    for (int i = 0; i < list.count; ++i) {
        const StateFigures tree = figuresOf(samples[i].tree);
        std::printf("%-32s %7.1f %8.2f %8.2f %7.1f %8.1f", list.states[i].name, tree.fps, tree.cpuMs,
                    tree.mainThreadMs, tree.p99Ms, tree.allocations);
        fps.push_back(tree.fps);
        cpu.push_back(tree.cpuMs);
        mainThread.push_back(tree.mainThreadMs);
        if (compared) {
            const StateFigures base = figuresOf(samples[i].base);
            std::printf(" | %7.1f %8.2f %8.2f | %6.2f %6.2f", base.fps, base.cpuMs, base.mainThreadMs,
                        tree.cpuMs / base.cpuMs, tree.mainThreadMs / base.mainThreadMs);
            baseFps.push_back(base.fps);
            baseCpu.push_back(base.cpuMs);
            baseMain.push_back(base.mainThreadMs);
            cpuRatio.push_back(tree.cpuMs / base.cpuMs);
            mainRatio.push_back(tree.mainThreadMs / base.mainThreadMs);
        }
        std::printf("\n");
    }
    std::printf("over the %d states:\n", list.count);
    printSpread("fps@60", fps, true, "");
    printSpread("cpu per frame", cpu, false, " ms");
    printSpread("main thread per frame", mainThread, false, " ms");
    if (!compared) return;
    printSpread("base fps@60", baseFps, true, "");
    printSpread("base cpu per frame", baseCpu, false, " ms");
    printSpread("base main thread per frame", baseMain, false, " ms");
    printSpread("cpu x base", cpuRatio, false, "");
    printSpread("main thread x base", mainRatio, false, "");
}

// The run's start-up and shutdown as the revision being measured has them (the
// bench is built on a base revision too): newer revisions share the game's own,
// older ones spell them out.
#if __has_include("shell/game_start.h")
#include "shell/game_start.h"

static bool startBench(Game& game)
{
    return !startGame(game).has_value();
}

static void endBench(Game& game)
{
    releaseGame(game);
}
#else
static bool startBench(Game& game)
{
    loadEmbeddedFonts(game.fonts);
    game.canvas = LoadRenderTexture(1280, 720);
    SetTextureFilter(game.canvas.texture, TEXTURE_FILTER_BILINEAR);
    game.untexturedShader = loadUntexturedShader();
    return IsRenderTextureValid(game.canvas);
}

static void endBench(Game& game)
{
    UnloadShader(game.untexturedShader);
    UnloadRenderTexture(game.canvas);
    unloadFonts(game.fonts);
}
#endif

int main()
{
    configureProcessAllocator();
    // A server's results keep the standard output's pipe to themselves; raylib's own lines go to the error stream.
    const bool serving = std::getenv("FRAME_COST_SERVE") != nullptr;
    FILE* results = serving ? fdopen(dup(STDOUT_FILENO), "w") : stdout;
    if (serving) dup2(STDERR_FILENO, STDOUT_FILENO);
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
    if (!startBench(game)) {
        std::fprintf(stderr, "error: no canvas\n");
        return 1;
    }

    const BenchStates list = benchStates(std::getenv("FRAME_COST_ONLY"));
    if (serving) {
        serveSamples(game, list, results);
    } else {
        const int frames = settingOf("FRAME_COST_FRAMES", 40);
        const int pacedFrames = settingOf("FRAME_COST_PACED_FRAMES", 120);
        const int rounds = settingOf("FRAME_COST_ROUNDS", 3);
        const int pacedPerRound = std::max(1, pacedFrames / rounds);
        const char* basePath = std::getenv("FRAME_COST_BASE");
        const bool compared = basePath != nullptr && *basePath != '\0';
        BaseProgram base;
        if (compared && !startBase(basePath, list.count, base)) {
            std::fprintf(stderr, "error: %s did not start, or measures other states\n", basePath);
            stopBase(base);
            return 1;
        }
        std::vector<StateSamples> samples(static_cast<size_t>(list.count));
        for (int round = 0; round < rounds; ++round)
            for (int i = 0; i < list.count; ++i) {
                // Each goes first in every other round, so that neither always meets a warm machine.
                Sample baseSample;
                bool baseAnswered = true;
                if (compared && round % 2 == 1) baseAnswered = askBase(base, i, frames, pacedPerRound, baseSample);
                samples[i].tree.push_back(measureState(game, list.states[i], frames, pacedPerRound));
                if (compared && round % 2 == 0) baseAnswered = askBase(base, i, frames, pacedPerRound, baseSample);
                if (!baseAnswered) {
                    std::fprintf(stderr, "error: %s stopped answering\n", basePath);
                    stopBase(base);
                    return 1;
                }
                if (compared) samples[i].base.push_back(baseSample);
            }
        stopBase(base);

        const SeasonSetting season = effectiveSeason(SeasonSetting::automatic, platformClockSeconds());
        std::printf("window %dx%d, season %s; medians of %d interleaved samples of %d frames as fast as they go "
                    "(CPU of the whole process and of the main thread); %d frames at the 60 FPS target\n",
                    windowWidth, windowHeight, seasonDisplayNames[tagOf(season)], rounds, frames,
                    rounds * pacedPerRound);
        std::printf("steady tints in one pass: %s\n", canvasTintsInOnePass() ? "yes" : "no, one by one");
        if (compared) std::printf("left: this tree; right: %s\n", basePath);
        printTable(list, samples, compared);
    }

    endBench(game);
    CloseWindow();
    return 0;
}
