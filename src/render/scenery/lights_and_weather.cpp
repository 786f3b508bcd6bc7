// The light and the weather over the whole scene: night lights, tints, the
// lightning flash, rain with its splashes, snow, spring petals and autumn leaves.

#include "render/scenery/lights_and_weather.h"

#include <algorithm>
#include <cmath>

#include "render/palette.h"
#include "render/rasteriser/canvas_tint_pass.h"
#include "render/shapes.h"
#include "render/table_primitives.h"

// The darkness by phase: dawn, day, dusk, night.
static constexpr float phaseDarkness[dayPhaseCount] = {0.25f, 0.0f, 0.65f, 1.0f};

float nightDarkness(DayPhase phase)
{
    return phaseDarkness[tagOf(phase)];
}

// One lamp's glow; its inner alpha is alphaShare x the darkness.
struct LampGlow {
    float x;
    float y;
    float radius;
    Color inner;
    float alphaShare;
    Color outer;
};

struct LocationLamps {
    int count;
    LampGlow lamps[2];
};

// The lamps of each location; the garden's fireflies and the school's windows come on top.
static constexpr LocationLamps locationLamps[locationCount] = {
    {1, {{256.0f, 468.0f, 110.0f, gardenLampGlow, 0.4f, gardenLampGlow}}},
    {0, {}},
    {2,
     {{358.4f, 391.4f, 70.0f, lampGlowCore, 0.45f, lampGlowEdge},
      {870.4f, 391.4f, 70.0f, lampGlowCore, 0.45f, lampGlowEdge}}},
    {2,
     {{358.4f, 423.0f, 65.0f, lampGlowCore, 0.4f, lampGlowEdge},
      {972.8f, 423.0f, 65.0f, lampGlowCore, 0.4f, lampGlowEdge}}},
    {1, {{112.4f, 389.8f, 50.0f, lampYellowClear, 0.42f, {245, 158, 11, 0}}}},
    {1, {{806.4f, 398.0f, 90.0f, lampYellowClear, 0.45f, {253, 224, 71, 0}}}},
};

// Appends one light to the list.
static void addLight(NightLights& lights, const NightLight& light)
{
    if (lights.count < nightLightCapacity) lights.lights[lights.count++] = light;
}

// Twelve fireflies drifting over the lawn, each blinking on its own beat.
static void addFireflies(NightLights& lights, float t, float k)
{
    for (int i = 0; i < 12; ++i) {
        const float fi = static_cast<float>(i);
        const float x = positiveFmod(35.0f * std::sin(0.8f * t + fi) + 75.0f * fi + 192.0f, 1088.0f);
        const float y = 30.0f * std::cos(0.7f * t + fi) + 417.6f + 20.0f * static_cast<float>(i % 4);
        const unsigned char a = alphaByte((0.6f * std::sin(0.6f * fi + 3.5f * t) + 0.4f) * k * 0.85f);
        addLight(lights, {NightLightShape::glow, x, y, 12.0f, 0.0f, {215, 255, 120, a}, {180, 240, 80, 0}});
    }
}

// The first five windows of both rows of the school building, lit, each followed by its glow.
static void addSchoolWindows(NightLights& lights, float k)
{
    const float rows[2] = {153.0f, 223.0f};
    const unsigned char windowAlpha = alphaByte(0.75f * k);
    const unsigned char glowAlpha = alphaByte(0.25f * k);
    for (float y : rows) {
        for (int column = 0; column < 5; ++column) {
            const float x = 409.0f + 64.0f * static_cast<float>(column);
            addLight(lights, {NightLightShape::window, x, y, 36.0f, 48.0f, {255, 230, 140, windowAlpha}, {}});
            addLight(lights, {NightLightShape::glow, x + 18.6f, y + 24.6f, 40.0f, 0.0f, {255, 220, 110, glowAlpha},
                              {255, 220, 110, 0}});
        }
    }
}

NightLights nightLights(Location location, DayPhase phase, float t)
{
    NightLights lights;
    if (phase == DayPhase::day) return lights;
    const float k = nightDarkness(phase);
    const LocationLamps& lamps = locationLamps[tagOf(location)];
    for (int i = 0; i < lamps.count; ++i) {
        const LampGlow& lamp = lamps.lamps[i];
        Color inner = lamp.inner;
        inner.a = alphaByte(lamp.alphaShare * k);
        addLight(lights, {NightLightShape::glow, lamp.x, lamp.y, lamp.radius, 0.0f, inner, lamp.outer});
    }
    if (location == Location::garden) addFireflies(lights, t, k);
    if (location == Location::school) addSchoolWindows(lights, k);
    return lights;
}

// The location's lamps and lit windows.
static void drawNightLights(const NightLights& lights)
{
    for (int i = 0; i < lights.count; ++i) {
        const NightLight& light = lights.lights[i];
        if (light.shape == NightLightShape::window) tableRect(light.x, light.y, light.size, light.height, light.inner);
        else tableGlow(light.x, light.y, light.size, light.inner, light.outer);
    }
}

// The time-of-day tint by phase: dawn, day (none), dusk, night.
static constexpr Color phaseTints[dayPhaseCount] = {
    {255, 180, 120, 30}, transparent, {235, 110, 60, 45}, {12, 16, 42, 105}};

static constexpr Color rainTint = {25, 45, 65, 35};
static constexpr Color snowTint = {215, 230, 245, 30};
static constexpr Color winterTint = {190, 215, 240, 15};

// Flashes this faint or fainter are not drawn.
static constexpr float lightningThreshold = 0.02f;

// Appends one tint to the list.
static void addTint(CanvasTints& tints, Color colour)
{
    if (tints.count < canvasTintCapacity) tints.colours[tints.count++] = colour;
}

CanvasTints canvasTints(const World& world, const Moment& moment)
{
    CanvasTints tints;
    const DayPhase phase = moment.phase;
    if (phase != DayPhase::day) addTint(tints, phaseTints[tagOf(phase)]);
    const Weather weather = world.weatherEffects.weather;
    if (weather == Weather::rain) addTint(tints, rainTint);
    if (weather == Weather::snow) addTint(tints, snowTint);
    else if (moment.season == SeasonSetting::winter) addTint(tints, winterTint);
    tints.steadyCount = tints.count;
    const float flash = world.weatherEffects.lightningFlash;
    if (flash > lightningThreshold) {
        const float a = std::min(140.0f * flash, 255.0f);
        addTint(tints, {245, 250, 255, static_cast<unsigned char>(a)});
    }
    return tints;
}

// The rain streaks, each the last 0.024 s of its drop's path, then the splash rings.
static void drawRain(const WeatherEffects& weather)
{
    const uint64_t drops = std::min<uint64_t>(weather.raindropCount, raindropCapacity);
    for (uint64_t i = 0; i < drops; ++i) {
        const Raindrop& drop = weather.raindrops[i];
        tableLine(drop.x, drop.y, drop.x + 0.024f * drop.vx, drop.y + 0.024f * drop.vy, 1.6f,
                  {205, 228, 255, alphaByte(drop.alpha)});
    }
    const uint64_t splashes = std::min<uint64_t>(weather.splashCount, splashCapacity);
    for (uint64_t i = 0; i < splashes; ++i) {
        const RainSplash& splash = weather.splashes[i];
        tableCircleLines(splash.x, splash.y, splash.radius, {215, 235, 255, alphaByte(splash.alpha)});
    }
}

// The falling snowflakes.
static void drawSnow(const WeatherEffects& weather)
{
    const uint64_t flakes = std::min<uint64_t>(weather.snowflakeCount, snowflakeCapacity);
    for (uint64_t i = 0; i < flakes; ++i) {
        const Snowflake& flake = weather.snowflakes[i];
        tableCircle(flake.x, flake.y, flake.radius, {255, 255, 255, alphaByte(flake.alpha)});
    }
}

// A pink petal, a small turned ellipse.
static void drawPetal(const SeasonParticle& petal)
{
    drawRotatedEllipse(petal.x, petal.y, 1.3f * petal.size, 0.75f * petal.size, petal.rotation,
                       {255, 192, 203, alphaByte(petal.alpha)});
}

static constexpr Color leafColours[3] = {{217, 116, 67, 255}, {224, 159, 62, 255}, {196, 85, 53, 255}};

// An autumn leaf: a pointed eight-point outline turned about its centre.
static void drawLeaf(const SeasonParticle& leaf)
{
    const float s = leaf.size;
    const float w = 1.4f * s;
    const float ca = std::cos(leaf.rotation);
    const float sa = std::sin(leaf.rotation);
    const Vector2 local[8] = {
        {0.0f, -s},       {0.1875f * w, -0.5f * s},  {0.25f * w, 0.0f},  {0.1875f * w, 0.5f * s},
        {0.0f, s},        {-0.1875f * w, 0.5f * s},  {-0.25f * w, 0.0f}, {-0.1875f * w, -0.5f * s},
    };
    Vector2 points[8];
    for (int i = 0; i < 8; ++i)
        points[i] = {leaf.x + local[i].x * ca - local[i].y * sa, leaf.y + local[i].x * sa + local[i].y * ca};
    Color colour = leafColours[leaf.colour % 3];
    colour.a = alphaByte(leaf.alpha);
    drawFilledFan(points, 8, colour);
}

// Spring petals or autumn leaves, by the effective season.
static void drawSeasonParticles(const SeasonEffects& effects, SeasonSetting season)
{
    if (season == SeasonSetting::spring) {
        const uint64_t count = std::min<uint64_t>(effects.petalCount, seasonParticleCapacity);
        for (uint64_t i = 0; i < count; ++i) drawPetal(effects.petals[i]);
    } else if (season == SeasonSetting::autumn) {
        const uint64_t count = std::min<uint64_t>(effects.leafCount, seasonParticleCapacity);
        for (uint64_t i = 0; i < count; ++i) drawLeaf(effects.leaves[i]);
    }
}

void drawNightLightsOf(const World& world, const Moment& moment)
{
    drawNightLights(nightLights(world.location, moment.phase, world.clock));
}

void drawTintsAndWeather(const World& world, const Moment& moment, const CanvasTints& tints,
                         const Shader* shapesShader, BackgroundCache* background)
{
    drawTintsOverBackground(background, tints, shapesShader);
    if (world.weatherEffects.weather == Weather::rain) drawRain(world.weatherEffects);
    if (world.weatherEffects.weather == Weather::snow) drawSnow(world.weatherEffects);
    drawSeasonParticles(world.seasonEffects, moment.season);
}

void drawLightsAndWeather(const World& world, const Moment& moment, const Shader* shapesShader)
{
    drawNightLightsOf(world, moment);
    drawTintsAndWeather(world, moment, canvasTints(world, moment), shapesShader, nullptr);
}
