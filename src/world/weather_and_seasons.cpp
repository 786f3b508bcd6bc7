// Rain, splashes, lightning and snow; spring petals and autumn leaves.

#include "world/weather_and_seasons.h"

#include <algorithm>
#include <cmath>

#include "world/world.h"

static constexpr float twoPi = 6.28318530718f;
// The rain's slant: the unit vector (sin 0.18, cos 0.18).
static constexpr float rainSlantX = 0.17902958f;
static constexpr float rainSlantY = 0.98384368f;
static constexpr float lightningPeak = 0.85f;
static constexpr float lightningFadePerStep = 0.075f;
static constexpr float splashGrowth = 16.0f;
static constexpr float splashFade = 2.2f;
// How many petals or leaves drift down at once.
static constexpr uint64_t seasonParticleTarget = 30;

// How many of a capacity stay falling at the given density, never more than the array holds.
static uint64_t fallingTarget(uint64_t maximum, float density, uint64_t capacity)
{
    const uint64_t target = static_cast<uint64_t>(static_cast<float>(maximum) * density);
    return std::min(target, capacity);
}

// Appends one splash, dropping the oldest when the ground holds as many as it can.
static void addSplash(WeatherEffects& effects, float x, float y, float maxRadius)
{
    if (effects.splashCount >= splashCapacity) {
        std::copy(effects.splashes + 1, effects.splashes + splashCapacity, effects.splashes);
        effects.splashCount = splashCapacity - 1;
    }
    effects.splashes[effects.splashCount] = {x, y, 1.5f, maxRadius, 0.6f};
    ++effects.splashCount;
}

// New drops enter above the canvas, spread a little beyond both edges.
static void topUpRain(World& world)
{
    WeatherEffects& effects = world.weatherEffects;
    const uint64_t target = fallingTarget(effects.maxRaindrops, effects.density, raindropCapacity);
    while (effects.raindropCount < target) {
        Raindrop& drop = effects.raindrops[effects.raindropCount];
        const float speed = 480.0f + 220.0f * drawUniform(world.rng);
        drop.x = (world.canvasWidth + 120.0f) * drawUniform(world.rng) - 80.0f;
        drop.y = -10.0f - 40.0f * drawUniform(world.rng);
        drop.alpha = 0.45f + 0.35f * drawUniform(world.rng);
        drop.vx = speed * rainSlantX;
        drop.vy = speed * rainSlantY;
        ++effects.raindropCount;
    }
}

// Thunderstorms flash now and then while it rains.
static void stepLightning(World& world)
{
    WeatherEffects& effects = world.weatherEffects;
    effects.lightningTimer -= worldStepSeconds;
    if (effects.lightningTimer > 0.0f) return;
    effects.lightningFlash = lightningPeak;
    effects.lightningTimer = 20.0f + 25.0f * drawUniform(world.rng);
}

// Drops fall until they reach a random depth below the ground line, some leaving a splash.
static void moveRain(World& world)
{
    WeatherEffects& effects = world.weatherEffects;
    const float g = world.groundY;
    for (uint64_t i = effects.raindropCount; i-- > 0;) {
        Raindrop& drop = effects.raindrops[i];
        drop.x += drop.vx * worldStepSeconds;
        drop.y += drop.vy * worldStepSeconds;
        const float depth = 80.0f * drawUniform(world.rng);
        if (drop.y < g + depth && drop.x <= world.canvasWidth + 20.0f) continue;
        if (drop.y <= g + 90.0f && drawUniform(world.rng) < 0.6f) {
            addSplash(effects, drop.x, drop.y, 6.0f + 4.0f * drawUniform(world.rng));
        }
        drop = effects.raindrops[effects.raindropCount - 1];
        --effects.raindropCount;
    }
}

// Splashes widen and fade until they are gone.
static void stepSplashes(WeatherEffects& effects)
{
    for (uint64_t i = effects.splashCount; i-- > 0;) {
        RainSplash& splash = effects.splashes[i];
        splash.radius += splashGrowth * worldStepSeconds;
        splash.alpha -= splashFade * worldStepSeconds;
        if (splash.alpha > 0.0f && splash.radius < splash.maxRadius) continue;
        splash = effects.splashes[effects.splashCount - 1];
        --effects.splashCount;
    }
}

// New flakes enter above the canvas, spread a little beyond both edges.
static void topUpSnow(World& world)
{
    WeatherEffects& effects = world.weatherEffects;
    const uint64_t target = fallingTarget(effects.maxSnowflakes, effects.density, snowflakeCapacity);
    while (effects.snowflakeCount < target) {
        Snowflake& flake = effects.snowflakes[effects.snowflakeCount];
        flake.x = (world.canvasWidth + 80.0f) * drawUniform(world.rng) - 40.0f;
        flake.y = -10.0f - 30.0f * drawUniform(world.rng);
        flake.driftX = 12.0f + 15.0f * drawUniform(world.rng);
        flake.fallSpeed = 35.0f + 30.0f * drawUniform(world.rng);
        flake.radius = 1.5f + 2.2f * drawUniform(world.rng);
        flake.alpha = 0.55f + 0.35f * drawUniform(world.rng);
        flake.swayPhase = twoPi * drawUniform(world.rng);
        flake.swaySpeed = 1.5f + 2.0f * drawUniform(world.rng);
        ++effects.snowflakeCount;
    }
}

// Flakes sway as they drift down, until they settle below the ground line or blow off.
static void moveSnow(World& world)
{
    WeatherEffects& effects = world.weatherEffects;
    for (uint64_t i = effects.snowflakeCount; i-- > 0;) {
        Snowflake& flake = effects.snowflakes[i];
        flake.swayPhase += flake.swaySpeed * worldStepSeconds;
        flake.x += (18.0f * std::sin(flake.swayPhase) + flake.driftX) * worldStepSeconds;
        flake.y += flake.fallSpeed * worldStepSeconds;
        const bool settled = flake.y >= world.groundY + 75.0f;
        const bool blownOff = flake.x > world.canvasWidth + 30.0f || flake.x < -30.0f;
        if (!settled && !blownOff) continue;
        flake = effects.snowflakes[effects.snowflakeCount - 1];
        --effects.snowflakeCount;
    }
}

// Rain falls only in rain and snow only in snow; splashes on the ground fade out by themselves.
static void emptyOffWeather(WeatherEffects& effects)
{
    if (effects.weather != Weather::rain) effects.raindropCount = 0;
    if (effects.weather != Weather::snow) effects.snowflakeCount = 0;
}

void stepWeather(World& world)
{
    WeatherEffects& effects = world.weatherEffects;
    if (effects.lightningFlash > 0.0f) {
        effects.lightningFlash = std::max(effects.lightningFlash - lightningFadePerStep, 0.0f);
    }
    emptyOffWeather(effects);
    if (effects.weather == Weather::rain) {
        topUpRain(world);
        stepLightning(world);
        moveRain(world);
    }
    stepSplashes(effects);
    if (effects.weather == Weather::snow) {
        topUpSnow(world);
        moveSnow(world);
    }
}

void cycleWeather(WeatherEffects& weather)
{
    weather.weather = static_cast<Weather>((tagOf(weather.weather) + 1) % weatherCount);
    emptyOffWeather(weather);
    // A flash under way ends with the rain.
    if (weather.weather != Weather::rain) weather.lightningFlash = 0.0f;
}

void setWeather(WeatherEffects& weather, Weather chosen)
{
    weather.weather = chosen;
}

// Petals fall only in spring and leaves only in autumn.
static void emptyOffSeasonParticles(SeasonEffects& effects, SeasonSetting season)
{
    if (season != SeasonSetting::spring) effects.petalCount = 0;
    if (season != SeasonSetting::autumn) effects.leafCount = 0;
}

void stepSeasonalParticles(World& world, SeasonSetting season)
{
    SeasonEffects& effects = world.seasonEffects;
    emptyOffSeasonParticles(effects, season);
    if (season == SeasonSetting::spring) {
        updateSeasonalParticles(effects.petals, effects.petalCount, world.canvasWidth, world.groundY, 22.0f, false,
                                world.rng);
    } else if (season == SeasonSetting::autumn) {
        updateSeasonalParticles(effects.leaves, effects.leafCount, world.canvasWidth, world.groundY, 35.0f, true,
                                world.rng);
    }
}

void cycleSeason(World& world, int64_t t)
{
    const int next = (tagOf(world.seasonSetting) + 1) % seasonSettingCount;
    world.seasonSetting = static_cast<SeasonSetting>(next);
    emptyOffSeasonParticles(world.seasonEffects, effectiveSeason(world.seasonSetting, t));
}

// A new petal or leaf above the canvas; leaves are larger, faster and spin more.
static SeasonParticle newSeasonParticle(float canvasWidth, bool isLeaf, Rng& random)
{
    SeasonParticle p;
    p.x = (canvasWidth + 110.0f) * drawUniform(random) - 55.0f;
    p.y = -20.0f - 35.0f * drawUniform(random);
    p.vx = isLeaf ? 40.0f + 55.0f * drawUniform(random) : 30.0f + 40.0f * drawUniform(random);
    p.fallSpeed = isLeaf ? 55.0f + 45.0f * drawUniform(random) : 45.0f + 35.0f * drawUniform(random);
    p.size = isLeaf ? 6.0f + 4.0f * drawUniform(random) : 4.0f + 3.0f * drawUniform(random);
    p.colour = isLeaf ? static_cast<uint8_t>(drawU32(random) % 3u) : 0;
    p.rotation = twoPi * drawUniform(random);
    p.spin = (drawUniform(random) - 0.5f) * (isLeaf ? 4.0f : 3.0f);
    p.swayPhase = twoPi * drawUniform(random);
    p.swaySpeed = 1.9f + 2.4f * drawUniform(random);
    p.alpha = isLeaf ? 0.75f + 0.25f * drawUniform(random) : 0.65f + 0.25f * drawUniform(random);
    return p;
}

void updateSeasonalParticles(SeasonParticle* list, uint64_t& count, float canvasWidth, float groundY,
                             float swayAmplitude, bool isLeaf, Rng& random)
{
    while (count < seasonParticleTarget) {
        list[count] = newSeasonParticle(canvasWidth, isLeaf, random);
        ++count;
    }
    for (uint64_t i = count; i-- > 0;) {
        SeasonParticle& p = list[i];
        p.swayPhase += p.swaySpeed * worldStepSeconds;
        p.x += (swayAmplitude * std::sin(p.swayPhase) + p.vx) * worldStepSeconds;
        p.y += p.fallSpeed * worldStepSeconds;
        p.rotation += p.spin * worldStepSeconds;
        if (p.y < groundY + 80.0f && p.x <= canvasWidth + 50.0f && p.x >= -50.0f) continue;
        p = list[count - 1];
        --count;
    }
}
