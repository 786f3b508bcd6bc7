#pragma once
// Night lights, the time-of-day, weather and winter tints, the lightning flash,
// rain, snow and the seasonal particles.

#include <cstdint>

#include "raylib.h"
#include "render/rasteriser/canvas_tint_pass.h"
#include "render/scenery/background_cache.h"
#include "world/moment.h"
#include "world/world.h"

// Draws them over the scene in the frame's moment, whose phase and season they follow; `shapesShader` is
// the shader the caller draws its shapes with (null: raylib's own), in use again when this returns.
void drawLightsAndWeather(const World& world, const Moment& moment, const Shader* shapesShader = nullptr);

// The night lights alone, the last layer under the tints.
void drawNightLightsOf(const World& world, const Moment& moment);

// The tints, laid through the background cache (null: over the whole canvas), then the weather over them.
void drawTintsAndWeather(const World& world, const Moment& moment, const CanvasTints& tints,
                         const Shader* shapesShader, BackgroundCache* background);

// How dark it is for the night lights: 0 by day, up to 1 at night.
float nightDarkness(DayPhase phase);

enum class NightLightShape : uint8_t { glow, window };

// One light: a glow of `size` radius centred at (x, y) fading from inner to
// outer, or a lit window `size` x `height` with its corner at (x, y) in inner.
struct NightLight {
    NightLightShape shape = NightLightShape::glow;
    float x = 0.0f;
    float y = 0.0f;
    float size = 0.0f;
    float height = 0.0f;
    Color inner = {};
    Color outer = {};
};

inline constexpr int nightLightCapacity = 20;

// A location's lights in drawing order.
struct NightLights {
    NightLight lights[nightLightCapacity] = {};
    int count = 0;
};

// The lights of a location in a phase at world clock t; none by day.
NightLights nightLights(Location location, DayPhase phase, float t);

// The tints for the World in a moment.
CanvasTints canvasTints(const World& world, const Moment& moment);
