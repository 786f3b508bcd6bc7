// The kept background gives the very pixels of the whole scene drawn anew,
// through every change of what it shows: location, time of day, hour, weather,
// season, a resized window and another canvas, with the world stepped between
// frames so that every moving piece has moved. Where the tints are laid only
// over what the layers above the background drew, hearts drifting and a toy
// that jumps across the canvas from one frame to the next change nothing either.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "canvas_capture.h"
#include "moment_now.h"
#include "render/compositor.h"
#include "render/rasteriser/untextured_shader.h"
#include "render/scenery/background_cache.h"
#include "shell/canvas_drawing.h"
#include "world/care_items.h"
#include "world/location_setup.h"
#include "world/world_step.h"

namespace {

// The pixels of two pictures of one size that differ in any channel.
long differingPixels(const Image& a, const Image& b)
{
    long count = 0;
    const unsigned char* pa = static_cast<const unsigned char*>(a.data);
    const unsigned char* pb = static_cast<const unsigned char*>(b.data);
    for (long i = 0; i < static_cast<long>(a.width) * a.height; ++i) count += std::memcmp(pa + 4 * i, pb + 4 * i, 4) != 0;
    return count;
}

// A game's frame drawn twice, with the kept background and without, and compared.
struct CacheRun {
    Shader shader = loadUntexturedShader();
    BackgroundCache cache;
    World world;
    ParticlePool particles;
    UiState ui;
    BadgeStats badges;
    BallAim aim;

    CacheRun() { setupLocation(world, Location::garden); }
    ~CacheRun()
    {
        releaseBackgroundCache(cache);
        UnloadShader(shader);
    }
    CacheRun(const CacheRun&) = delete;
    CacheRun& operator=(const CacheRun&) = delete;

    void draw(BackgroundCache* background, const Moment& moment)
    {
        composeFrame(world, particles, ui, badges, aim, pointerX, pointerY, false, false, false, 0.0f, moment, &shader,
                     background);
    }

    // Hearts in a loose crowd around the middle of the canvas, each a little older.
    void releaseHearts()
    {
        for (int i = 0; i < particleCapacity; ++i) {
            Particle& heart = particles.particles[i];
            heart.active = true;
            heart.x = 200.0f + 4.5f * static_cast<float>(i);
            heart.y = 380.0f + 40.0f * std::sin(0.37f * static_cast<float>(i));
            heart.lifetime = 2.0f;
            heart.age = 0.009f * static_cast<float>(i);
            heart.colour = {244, 63, 94, 255};
        }
    }

    float pointerX = 640.0f;
    float pointerY = 400.0f;

    Image capture(BackgroundCache* background, const Moment& moment)
    {
        return captureCanvas([&] { draw(background, moment); });
    }

    // Steps the world, then expects the frame with the cache to be the frame without it.
    void expectSamePixels(const std::string& what, int steps = 7)
    {
        for (int step = 0; step < steps; ++step) stepWorld(world, momentNow(world));
        // One moment for both: at the real hour the next second moves the sun.
        const Moment moment = momentNow(world);
        Image kept = capture(&cache, moment);
        Image drawn = capture(nullptr, moment);
        EXPECT_EQ(differingPixels(kept, drawn), 0) << what;
        if (differingPixels(kept, drawn) != 0) {
            saveArtefact(kept, ("kept-" + std::to_string(failures) + ".png").c_str());
            saveArtefact(drawn, ("drawn-" + std::to_string(failures++) + ".png").c_str());
        }
        EXPECT_TRUE(cache.current) << what << ": the cache was not used";
        UnloadImage(kept);
        UnloadImage(drawn);
    }

    void setPhase(DayPhase phase, float hour)
    {
        world.timeOverride.enabled = true;
        world.timeOverride.phase = phase;
        world.timeOverride.hour = hour;
    }

    int failures = 0;
};

constexpr SeasonSetting seasons[4] = {SeasonSetting::spring, SeasonSetting::summer, SeasonSetting::autumn,
                                      SeasonSetting::winter};

}   // namespace

TEST(BackgroundCache, EveryChangeOfWhatTheBackgroundShowsGivesTheSamePixelsAsDrawingItAnew)
{
    CacheRun run;
    for (int location = 0; location < locationCount; ++location) {
        setupLocation(run.world, static_cast<Location>(location));
        for (int i = 0; i < 3; ++i) placeFoodBowl(run.world, 300.0f + 200.0f * static_cast<float>(i), false);
        const std::string where = locationDisplayNames[location];
        for (int phase = 0; phase < dayPhaseCount; ++phase) {
            run.setPhase(static_cast<DayPhase>(phase), dayPhaseHours[phase]);
            for (int weather = 0; weather < weatherCount; ++weather) {
                run.world.weatherEffects.weather = static_cast<Weather>(weather);
                run.world.seasonSetting = seasons[(phase + weather + location) % 4];
                const std::string what = where + " " + dayPhaseDisplayNames[phase] + " " +
                                         weatherDisplayNames[weather] + " " +
                                         seasonDisplayNames[tagOf(run.world.seasonSetting)];
                run.expectSamePixels(what);
                run.expectSamePixels(what + ", stepped on", 23);
            }
            // The season alone, then the hour alone, change.
            run.world.seasonSetting = SeasonSetting::winter;
            run.expectSamePixels(where + ", winter");
            run.world.seasonSetting = SeasonSetting::summer;
            run.expectSamePixels(where + ", summer");
            run.setPhase(static_cast<DayPhase>(phase), dayPhaseHours[phase] + 0.75f);
            run.expectSamePixels(where + " " + dayPhaseDisplayNames[phase] + ", later in the hour");
        }
        // The real time of day, whatever it is now.
        run.world.timeOverride.enabled = false;
        run.world.weatherEffects.weather = Weather::clear;
        run.expectSamePixels(where + " at the real hour");
    }
}

TEST(BackgroundCache, AResizedWindowAndAnotherCanvasGetTheSamePixels)
{
    CacheRun run;
    setupLocation(run.world, Location::harbor);
    run.setPhase(DayPhase::night, 23.0f);
    run.expectSamePixels("before the resize");
    SetWindowSize(1000, 600);
    run.expectSamePixels("in a smaller window");
    SetWindowSize(1280, 720);
    run.expectSamePixels("back at the canvas size");

    // A second canvas of the same size: the cache is made again for it.
    const RenderTexture2D other = LoadRenderTexture(1280, 720);
    Image pictures[2];
    BackgroundCache* backgrounds[2] = {&run.cache, nullptr};
    const Moment moment = momentNow(run.world);
    for (int i = 0; i < 2; ++i) {
        beginCanvasDrawing(other);
        run.draw(backgrounds[i], moment);
        endCanvasDrawing();
        pictures[i] = LoadImageFromTexture(other.texture);
        ImageFormat(&pictures[i], PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    }
    EXPECT_EQ(run.cache.canvas, other.id);
    EXPECT_EQ(differingPixels(pictures[0], pictures[1]), 0);
    UnloadImage(pictures[0]);
    UnloadImage(pictures[1]);
    UnloadRenderTexture(other);
    run.expectSamePixels("back on the first canvas");
}

TEST(BackgroundCache, TintsLaidOnlyOverWhatMovedGiveTheSamePixelsAsTintsOverTheWholeCanvas)
{
    CacheRun run;
    run.releaseHearts();
    run.ui.tool = Tool::laserPointer;
    run.world.laser.active = true;
    const Location places[] = {Location::harbor, Location::bookshop, Location::garden};
    for (const Location place : places) {
        setupLocation(run.world, place);
        run.world.seasonSetting = SeasonSetting::winter;
        for (const DayPhase phase : {DayPhase::night, DayPhase::dusk, DayPhase::day}) {
            run.setPhase(phase, dayPhaseHours[tagOf(phase)]);
            const std::string what = std::string(locationDisplayNames[tagOf(place)]) + " " +
                                     dayPhaseDisplayNames[tagOf(phase)];
            // Frames in a row: the hearts drift and the laser's dot stays near.
            for (int frame = 0; frame < 4; ++frame) {
                for (Particle& heart : run.particles.particles) heart.y -= 1.5f;
                run.world.laser.active = true;
                run.world.laser.dot = {run.pointerX + 3.0f * static_cast<float>(frame), run.pointerY};
                run.expectSamePixels(what + ", frame " + std::to_string(frame), 1);
            }
            EXPECT_TRUE(run.cache.tintedCurrent) << what << ": the tinted background was not used";
            // The dot jumps to where nothing was drawn the frame before.
            run.pointerX = 1180.0f - run.pointerX;
            run.pointerY = 760.0f - run.pointerY;
            run.world.laser.active = true;
            run.world.laser.dot = {run.pointerX, run.pointerY};
            run.expectSamePixels(what + ", after the laser's jump", 1);
        }
    }
}

// The hour alone changes under a clear sky, where the sun shows it: the kept
// background must follow it at once, not on the frame after.
TEST(BackgroundCache, TheHourAloneMovesTheSunOfTheKeptBackground)
{
    struct Case {
        Location location;
        DayPhase phase;
        float hour;
        float laterHour;
    };
    const Case cases[] = {
        {Location::garden, DayPhase::day, 12.5f, 15.0f},
        {Location::harbor, DayPhase::dawn, 6.5f, 5.0f},
    };
    CacheRun run;
    for (const Case& c : cases) {
        setupLocation(run.world, c.location);
        run.world.weatherEffects.weather = Weather::clear;
        run.world.seasonSetting = SeasonSetting::summer;
        const std::string what = std::string(locationDisplayNames[tagOf(c.location)]) + " " +
                                 dayPhaseDisplayNames[tagOf(c.phase)];
        run.setPhase(c.phase, c.hour);
        run.expectSamePixels(what);
        run.setPhase(c.phase, c.laterHour);
        run.expectSamePixels(what + ", the sun moved on", 1);
    }
}
