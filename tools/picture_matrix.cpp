// Draws the game's pictures for every location, time of day and weather, with
// cats, care items, toys, hearts and the overlays open, as the frame loop draws
// them into the canvas, and writes each one out, both the canvas and the window
// it is presented in at several window sizes; or compares two such sets pixel
// by pixel. compare-pictures.sh builds it at two revisions and runs it.
// The same pictures can be drawn with every text left out, to tell a change
// of the texts from a change of anything else.
//   picture_matrix draw DIRECTORY
//   picture_matrix draw-without-text DIRECTORY
//   picture_matrix compare DIRECTORY_A DIRECTORY_B

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "raylib.h"
#include "rlgl.h"
#include "render/text/font_manager.h"
#include "render/rasteriser/untextured_shader.h"
#include "shell/canvas_drawing.h"
#include "shell/game.h"
#include "shell/letterbox.h"
#include "world/care_items.h"
#include "world/location_setup.h"
#include "world/world_step.h"

// One frame's canvas pass and one world step as the revision being built has
// them: newer revisions draw the frame with the game's own call and hand the
// step and the drawing the frame's moment, older ones the frame's clock
// reading; the oldest spell the drawing out.
#if __has_include("world/moment.h")
#include "platform/clock.h"
#include "shell/canvas_frame.h"

static void drawCanvasAt(Game& game, float pointerX, float pointerY)
{
    drawCanvasFrame(game, {pointerX, pointerY}, false, momentOf(game.world, platformClockSeconds()));
}

static void stepOnce(World& world)
{
    stepWorld(world, momentOf(world, platformClockSeconds()));
}
#elif __has_include("shell/canvas_frame.h")
#include "shell/canvas_frame.h"

static void drawCanvasAt(Game& game, float pointerX, float pointerY)
{
    drawCanvasFrame(game, {pointerX, pointerY}, false, systemClockSeconds());
}

static void stepOnce(World& world)
{
    stepWorld(world, systemClockSeconds());
}
#else
#include "render/compositor.h"
#include "render/gui/gui_pointer.h"
#include "shell/settings_window.h"

static void drawCanvasAt(Game& game, float pointerX, float pointerY)
{
    beginCanvasDrawing(game.canvas);
    setGuiPointer(pointerX, pointerY);
    composeFrame(game.world, game.particles, game.ui, game.badges, game.aim, pointerX, pointerY, false,
                 game.loop.muted, game.loop.journalOpen, game.loop.flashTimeLeft, &game.untexturedShader);
    if (game.settings.settingsOpen) drawSettingsWindow(game);
    if (game.loop.inspectorOpen) drawDevInspector(game);
    setGuiPointer(-1.0f, -1.0f);
    endCanvasDrawing();
}

static void stepOnce(World& world)
{
    stepWorld(world);
}
#endif

static constexpr int pictureCount = locationCount * dayPhaseCount * weatherCount;

static constexpr SeasonSetting seasons[4] = {SeasonSetting::spring, SeasonSetting::summer, SeasonSetting::autumn,
                                             SeasonSetting::winter};

// The file of one picture.
static std::string picturePath(const char* directory, int picture)
{
    char name[32];
    std::snprintf(name, sizeof name, "/picture-%02d.png", picture);
    return std::string(directory) + name;
}

// Care items along the ground, some of them half eaten or empty.
static void placeCareItems(World& world, int picture)
{
    world.kibblePortions = careItemCapacity;
    world.gourmetCans = careItemCapacity;
    world.catnipTreats = careItemCapacity;
    const int items = 1 + picture % 4;
    for (int i = 0; i < items; ++i) {
        const float x = 120.0f + 260.0f * static_cast<float>(i);
        placeFoodBowl(world, x, (picture + i) % 2 == 1);
        placeWaterBowl(world, x + 50.0f);
        placeCatnipPatch(world, x + 100.0f);
    }
}

// A few hearts at different ages.
static void placeHearts(ParticlePool& pool, int picture)
{
    pool = ParticlePool{};
    for (int i = 0; i < 12 + picture % 30; ++i) {
        Particle& heart = pool.particles[i];
        heart.x = 300.0f + 23.0f * static_cast<float>(i);
        heart.y = 350.0f - static_cast<float>((i * 7) % 60);
        heart.age = 0.05f * static_cast<float>(i % 20);
        heart.lifetime = 1.4f;
        heart.colour = {255, 90, 140, 255};
        heart.active = true;
    }
}

// The selected tool and what it shows: the wand, the laser dot, or the ball
// with its aim preview.
static void chooseTool(Game& game, int picture)
{
    game.ui.tool = static_cast<Tool>(picture % toolCount);
    game.world.wand.active = game.ui.tool == Tool::featherWand;
    game.world.laser.active = game.ui.tool == Tool::laserPointer;
    game.world.laser.dot = {700.0f, 520.0f};
    game.world.laser.prevDot = {690.0f, 515.0f};
    game.aim.dragging = game.ui.tool == Tool::softBall;
    game.aim.dragStart = {560.0f, 560.0f};
}

// The overlays in turn: a popup, the shop, the travel menu, the journal, the
// photo flash, the settings window, the inspector, or none.
static void chooseOverlays(Game& game, int picture)
{
    const int kind = (picture / toolCount) % 8;
    game.ui.popup = kind == 1 ? Popup::tools : kind == 2 ? Popup::foodCare : Popup::none;
    game.ui.shopOpen = kind == 3;
    game.ui.travelOpen = kind == 4;
    game.loop.journalOpen = kind == 5 || kind == 0;
    game.loop.flashTimeLeft = kind == 6 ? 0.2f : 0.0f;
    game.settings.settingsOpen = kind == 7;
    game.loop.inspectorOpen = kind == 6 || kind == 0;
    if (kind == 0) game.badges.unlocked[picture % badgeCount] = true;
}

// The world of one picture, stepped for a while so that the cats move, the rain
// and snow fall and the train comes.
static void prepareGame(Game& game, int picture)
{
    const int location = picture / (dayPhaseCount * weatherCount);
    const int phase = (picture / weatherCount) % dayPhaseCount;
    const int weather = picture % weatherCount;
    game.world = World{};
    setupLocation(game.world, static_cast<Location>(location));
    game.world.timeOverride.enabled = true;
    game.world.timeOverride.phase = static_cast<DayPhase>(phase);
    game.world.timeOverride.hour = dayPhaseHours[phase];
    game.world.seasonSetting = seasons[(location + phase + weather) % 4];
    game.world.weatherEffects.weather = static_cast<Weather>(weather);
    placeCareItems(game.world, picture);
    chooseTool(game, picture);
    const int steps = 120 + 37 * (picture % 11);
    for (int step = 0; step < steps; ++step) stepOnce(game.world);
    placeHearts(game.particles, picture);
    chooseOverlays(game, picture);
}

// One frame's canvas pass of the frame loop, pointer and GUI windows included.
static void drawPicture(Game& game, int picture)
{
    const float pointerX = 200.0f + 13.0f * static_cast<float>(picture % 80);
    const float pointerY = 300.0f + 5.0f * static_cast<float>(picture % 60);
    drawCanvasAt(game, pointerX, pointerY);
}

// Pictures drawn after one thing the background shows has changed, with the
// world stepped on between frames: a picture kept from before the change, or
// a moving piece kept as if it stood still, would show in them.
static constexpr int sequenceChanges = 7;
static constexpr int sequencePictureCount = locationCount * sequenceChanges;

// The file of one such picture.
static std::string sequencePicturePath(const char* directory, int picture)
{
    char name[32];
    std::snprintf(name, sizeof name, "/sequence-%02d.png", picture);
    return std::string(directory) + name;
}

// The canvas as it is now, written out the right way up.
static void exportCanvas(const Game& game, const std::string& path)
{
    Image image = LoadImageFromTexture(game.canvas.texture);
    ImageFlipVertical(&image);
    ImageFormat(&image, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    ExportImage(image, path.c_str());
    UnloadImage(image);
}

// One change of what the background shows: dusk, snow, winter, clear skies
// with the stars out, a morning hour, an afternoon hour, the next location.
static void changeBackground(Game& game, int location, int change)
{
    World& world = game.world;
    switch (change) {
    case 0: world.timeOverride.phase = DayPhase::dusk; world.timeOverride.hour = dayPhaseHours[2]; break;
    case 1: world.weatherEffects.weather = Weather::snow; break;
    case 2: world.seasonSetting = SeasonSetting::winter; break;
    case 3: world.weatherEffects.weather = Weather::clear; break;
    case 4: world.timeOverride.phase = DayPhase::day; world.timeOverride.hour = 9.25f; break;
    case 5: world.timeOverride.hour = 15.75f; break;
    default: setupLocation(world, static_cast<Location>((location + 1) % locationCount)); break;
    }
}

// Every location through the changes, each picture two frames after its change.
static void drawSequencePictures(Game& game, const char* directory)
{
    for (int location = 0; location < locationCount; ++location) {
        const int start = location * dayPhaseCount * weatherCount + weatherCount;   // its day in clear weather
        prepareGame(game, start);
        game.world.seasonSetting = SeasonSetting::summer;
        drawPicture(game, start);
        for (int change = 0; change < sequenceChanges; ++change) {
            changeBackground(game, location, change);
            for (int frame = 0; frame < 2; ++frame) {
                for (int step = 0; step < 17; ++step) stepOnce(game.world);
                drawPicture(game, start);
            }
            exportCanvas(game, sequencePicturePath(directory, location * sequenceChanges + change));
        }
    }
}

// The window sizes the canvas is presented at: offsets in x and in y at scale 1,
// scales above and below 1, and the canvas's own size.
struct WindowSize {
    int width;
    int height;
};
static constexpr WindowSize windowSizes[] = {{1600, 720}, {1280, 900}, {1920, 1080},
                                             {1000, 600}, {853, 480},  {1280, 720}};

// The file of one picture as the window shows it.
static std::string windowPicturePath(const char* directory, WindowSize size, int picture)
{
    char name[48];
    std::snprintf(name, sizeof name, "/window-%dx%d-%02d.png", size.width, size.height, picture);
    return std::string(directory) + name;
}

// Resizes the hidden window and runs empty frames until its framebuffer has the size.
static bool resizeWindow(WindowSize size)
{
    SetWindowSize(size.width, size.height);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (GetRenderWidth() != size.width || GetRenderHeight() != size.height) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        BeginDrawing();
        EndDrawing();
    }
    return true;
}

// The present of the frame loop, the frame-rate text left out, read back from the window.
static Image presentCanvas(const Game& game, WindowSize size)
{
    BeginDrawing();
    ClearBackground({22, 22, 28, 255});
    drawCanvasInWindow(game.canvas, computeLetterbox(static_cast<float>(size.width), static_cast<float>(size.height)));
    rlDrawRenderBatchActive();
    Image window = LoadImageFromScreen();
    EndDrawing();
    ImageFormat(&window, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    return window;
}

// Every picture presented in a window of each size, as the window shows it.
static bool drawWindowPictures(Game& game, const char* directory)
{
    // Smoothed when scaled, as the game's own canvas is.
    SetTextureFilter(game.canvas.texture, TEXTURE_FILTER_BILINEAR);
    for (const WindowSize size : windowSizes) {
        if (!resizeWindow(size)) {
            std::fprintf(stderr, "error: the window did not take the size %dx%d\n", size.width, size.height);
            return false;
        }
        for (int picture = 0; picture < pictureCount; ++picture) {
            prepareGame(game, picture);
            drawPicture(game, picture);
            drawPicture(game, picture);
            Image window = presentCanvas(game, size);
            ExportImage(window, windowPicturePath(directory, size, picture).c_str());
            UnloadImage(window);
        }
    }
    return true;
}

// The run's start-up and shutdown as the revision being built has them: newer
// revisions share the game's own, older ones spell them out.
#if __has_include("shell/game_start.h")
#include "shell/game_start.h"

static bool startPictures(Game& game)
{
    return !startGame(game).has_value();
}

static void endPictures(Game& game)
{
    releaseGame(game);
}
#else
static bool startPictures(Game& game)
{
    loadEmbeddedFonts(game.fonts);
    game.canvas = LoadRenderTexture(1280, 720);
    game.untexturedShader = loadUntexturedShader();
    return IsRenderTextureValid(game.canvas);
}

static void endPictures(Game& game)
{
    UnloadShader(game.untexturedShader);
    UnloadRenderTexture(game.canvas);
    unloadFonts(game.fonts);
}
#endif

// A font's atlas swapped for a clear one of the same size: its texts are laid
// out and drawn as before but leave no ink.
static void clearFontAtlas(Font& font)
{
    Image clear = GenImageColor(font.texture.width, font.texture.height, BLANK);
    UnloadTexture(font.texture);
    font.texture = LoadTextureFromImage(clear);
    UnloadImage(clear);
}

// Every text of the pictures drawn without ink, the GUI's included, so that two
// sets of pictures compared this way differ only where something else does.
static void drawTextOff(FontManager& fonts)
{
    if (fonts.interLoaded) clearFontAtlas(fonts.inter);
    if (fonts.nunitoLoaded) clearFontAtlas(fonts.nunito);
    applyFontToGui(fonts);
}

static int drawAll(const char* directory, bool withText)
{
    SetTraceLogLevel(LOG_WARNING);
    SetConfigFlags(FLAG_WINDOW_HIDDEN);
    InitWindow(1280, 720, "pictures");
    if (!IsWindowReady()) {
        std::fprintf(stderr, "error: no window (is DISPLAY set?)\n");
        return 1;
    }
    static Game game;   // too large for the stack
    if (!startPictures(game)) {
        std::fprintf(stderr, "error: no canvas\n");
        return 1;
    }
    if (!withText) drawTextOff(game.fonts);
    // Each picture twice: whatever a frame keeps must not change the next one.
    for (int pass = 0; pass < 2; ++pass) {
        for (int picture = 0; picture < pictureCount; ++picture) {
            prepareGame(game, picture);
            drawPicture(game, picture);
            drawPicture(game, picture);
            if (pass == 0) continue;
            exportCanvas(game, picturePath(directory, picture));
        }
    }
    drawSequencePictures(game, directory);
    const bool windowsDrawn = drawWindowPictures(game, directory);
    endPictures(game);
    CloseWindow();
    if (!windowsDrawn) return 1;
    std::printf("%d pictures in %s, each as the canvas and in %d window sizes, and %d canvas pictures after changes\n",
                pictureCount, directory, static_cast<int>(sizeof windowSizes / sizeof windowSizes[0]),
                sequencePictureCount);
    return 0;
}

// The pixels of two pictures that differ in any channel; every pixel when
// either is missing or their sizes differ.
static long differingPixels(const Image& a, const Image& b)
{
    if (a.data == nullptr || b.data == nullptr || a.width != b.width || a.height != b.height) {
        const Image& present = a.data != nullptr ? a : b;
        return present.data != nullptr ? static_cast<long>(present.width) * present.height : 1280L * 720L;
    }
    const unsigned char* pa = static_cast<const unsigned char*>(a.data);
    const unsigned char* pb = static_cast<const unsigned char*>(b.data);
    long count = 0;
    for (long i = 0; i < static_cast<long>(a.width) * a.height; ++i)
        if (std::memcmp(pa + 4 * i, pb + 4 * i, 4) != 0) ++count;
    return count;
}

// The differing pixels of one picture file in both directories, reported by name when there are any.
static long compareFiles(const std::string& first, const std::string& second, const char* name)
{
    Image a = LoadImage(first.c_str());
    Image b = LoadImage(second.c_str());
    if (a.data != nullptr) ImageFormat(&a, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    if (b.data != nullptr) ImageFormat(&b, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    const long count = differingPixels(a, b);
    if (count > 0) std::printf("%s: %ld differing pixels\n", name, count);
    UnloadImage(a);
    UnloadImage(b);
    return count;
}

static int compareAll(const char* first, const char* second)
{
    SetTraceLogLevel(LOG_WARNING);
    long total = 0;
    long canvasTotal = 0;
    for (int picture = 0; picture < pictureCount; ++picture) {
        char name[32];
        std::snprintf(name, sizeof name, "picture %02d", picture);
        canvasTotal += compareFiles(picturePath(first, picture), picturePath(second, picture), name);
    }
    std::printf("canvas: %d pictures compared, %ld differing pixels\n", pictureCount, canvasTotal);
    total += canvasTotal;
    long sequenceTotal = 0;
    for (int picture = 0; picture < sequencePictureCount; ++picture) {
        char name[32];
        std::snprintf(name, sizeof name, "sequence %02d", picture);
        sequenceTotal +=
            compareFiles(sequencePicturePath(first, picture), sequencePicturePath(second, picture), name);
    }
    std::printf("canvas after changes: %d pictures compared, %ld differing pixels\n", sequencePictureCount,
                sequenceTotal);
    total += sequenceTotal;
    for (const WindowSize size : windowSizes) {
        long sizeTotal = 0;
        for (int picture = 0; picture < pictureCount; ++picture) {
            char name[48];
            std::snprintf(name, sizeof name, "window %dx%d picture %02d", size.width, size.height, picture);
            sizeTotal += compareFiles(windowPicturePath(first, size, picture), windowPicturePath(second, size, picture),
                                      name);
        }
        std::printf("window %dx%d: %d pictures compared, %ld differing pixels\n", size.width, size.height,
                    pictureCount, sizeTotal);
        total += sizeTotal;
    }
    std::printf("%ld differing pixels in all\n", total);
    return total == 0 ? 0 : 1;
}

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "draw") == 0) return drawAll(argv[2], true);
    if (argc == 3 && std::strcmp(argv[1], "draw-without-text") == 0) return drawAll(argv[2], false);
    if (argc == 4 && std::strcmp(argv[1], "compare") == 0) return compareAll(argv[2], argv[3]);
    std::fprintf(stderr,
                 "usage: picture_matrix draw DIRECTORY | draw-without-text DIRECTORY | compare DIRECTORY_A DIRECTORY_B\n");
    return 2;
}
