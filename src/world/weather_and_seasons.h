#pragma once
// Rain, splashes, lightning and snow; spring petals and autumn leaves.

#include <cstdint>

#include "world/world_enums.h"

struct Raindrop {
    float x = 0.0f;
    float y = 0.0f;
    float vx = 0.0f;
    float vy = 0.0f;
    float alpha = 0.0f;
};

struct RainSplash {
    float x = 0.0f;
    float y = 0.0f;
    float radius = 0.0f;
    float maxRadius = 0.0f;
    float alpha = 0.0f;
};

struct Snowflake {
    float x = 0.0f;
    float y = 0.0f;
    float driftX = 0.0f;
    float fallSpeed = 0.0f;
    float radius = 0.0f;
    float alpha = 0.0f;
    float swayPhase = 0.0f;
    float swaySpeed = 0.0f;
};

inline constexpr int raindropCapacity = 120;
inline constexpr int splashCapacity = 40;
inline constexpr int snowflakeCapacity = 70;

struct WeatherEffects {
    uint64_t maxRaindrops = raindropCapacity;
    uint64_t maxSnowflakes = snowflakeCapacity;
    uint64_t raindropCount = 0;
    uint64_t splashCount = 0;
    uint64_t snowflakeCount = 0;
    float density = 0.85f;   // the share of each capacity kept falling
    Raindrop raindrops[raindropCapacity];
    RainSplash splashes[splashCapacity];
    Snowflake snowflakes[snowflakeCapacity];
    float lightningFlash = 0.0f;
    float lightningTimer = 18.0f;
    Weather weather = Weather::clear;
};

struct SeasonParticle {
    float x = 0.0f;
    float y = 0.0f;
    float vx = 0.0f;
    float fallSpeed = 0.0f;
    float size = 0.0f;
    float rotation = 0.0f;
    float spin = 0.0f;
    float swayPhase = 0.0f;
    float swaySpeed = 0.0f;
    float alpha = 0.0f;
    uint8_t colour = 0;   // 0 for petals; 0..2 picks a leaf colour
};

inline constexpr int seasonParticleCapacity = 40;

struct SeasonEffects {
    uint64_t petalCount = 0;
    uint64_t leafCount = 0;
    SeasonParticle petals[seasonParticleCapacity];
    SeasonParticle leaves[seasonParticleCapacity];
};

struct World;
struct Rng;

// The world step's parts; `season` is the effective season of this step.
void stepWeather(World& world);
void stepSeasonalParticles(World& world, SeasonSetting season);

// Clear -> rain -> snow -> clear, emptying what no longer falls.
void cycleWeather(WeatherEffects& weather);

// The inspector's weather buttons: the weather and nothing else, so what already
// falls is left for the next steps to clear or top up.
void setWeather(WeatherEffects& weather, Weather chosen);

// Auto -> spring -> summer -> autumn -> winter -> auto, emptying the particles
// that the new effective season (at clock time t) does not have.
void cycleSeason(World& world, int64_t t);

// Tops up one list of petals or leaves to 30 and moves them.
void updateSeasonalParticles(SeasonParticle* list, uint64_t& count, float canvasWidth, float groundY,
                             float swayAmplitude, bool isLeaf, Rng& random);
