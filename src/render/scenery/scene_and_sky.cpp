// The location's background: sky, scenery and winter snow caps.

#include "render/scenery/scene_and_sky.h"

#include <algorithm>
#include <cmath>

#include "render/palette.h"
#include "render/scenery/scenery.h"
#include "render/table_primitives.h"

// The sky of one day phase: gradient colours, how opaque the sun or moon is,
// and how bright the stars are.
struct SkyLook {
    // Gradient colours for the sky's top and bottom edges.
    Color top;
    Color bottom;
    float bodyAlpha;
    float starLevel;
};

// Indexed by tagOf(phase), one row per day phase.
static constexpr SkyLook skyLooks[dayPhaseCount] = {
    {{255, 154, 118, 255}, {254, 209, 167, 255}, 0.75f, 0.05f},
    {{137, 196, 244, 255}, {214, 237, 255, 255}, 0.9f, 0.0f},
    {{91, 58, 109, 255}, {255, 123, 84, 255}, 0.8f, 0.25f},
    {{13, 19, 38, 255}, {31, 41, 64, 255}, 0.95f, 0.95f},
};

// The bottom of the sky band.
static constexpr float skyHeight = 467.0f;

// A byte from a value in 0..255, clamped and truncated.
static unsigned char clampedByte(float value)
{
    // !(value > 0) also sends NaN to 0.
    if (!(value > 0.0f)) return 0;
    if (value >= 255.0f) return 255;
    return static_cast<unsigned char>(value);
}

StarPlace starPlace(int star)
{
    const float fi = static_cast<float>(star);
    // x falls in 20..1259 and y in 12..299, and the radius cycles through 1, 1.6 and 2.2 with star
    // % 3. For example, star 1 has x = 63.5 + 20, which truncates to 83, y = 32.3 + 12, which
    // truncates to 44, and radius 1.6.
    const float x = std::fmod(28.5f * fi + 35.0f, 1240.0f) + 20.0f;
    const float y = std::fmod(17.3f * fi + 15.0f, 288.0f) + 12.0f;
    return {static_cast<int>(x), static_cast<int>(y), 1.0f + 0.6f * static_cast<float>(star % 3)};
}

// The twinkling stars of dusk and night, those of `stars` only.
static void drawStars(float starLevel, float clock, uint64_t stars)
{
    for (int i = 0; i < starCount; ++i) {
        // Bit i of stars decides whether star i is drawn.
        if ((stars >> i & 1u) == 0) continue;
        const float fi = static_cast<float>(i);
        // Each star's sine has its own phase, 0.45 i, so the stars pulse out of step; stars
        // fainter than 0.05 are skipped rather than drawn transparent.
        const float twinkle = (0.5f * std::sin(0.45f * fi + 2.5f * clock) + 0.5f) * starLevel;
        if (!(twinkle > 0.05f)) continue;
        const StarPlace place = starPlace(i);
        DrawCircle(place.x, place.y, place.radius, {255, 255, 255, clampedByte(std::min(255.0f * twinkle, 255.0f))});
    }
}

// The sun on its arc across the morning and day sky.
static void drawSun(float hour, float bodyAlpha)
{
    // p runs from 0 to 1 between hour 5 and hour 20, clamped. x slides from 28% to 72% of the
    // width, and y rises by up to 8% of the height at p = 0.5. For example, hour 12.5 gives p =
    // 0.5, x at 50% and y at 14%.
    const float p = std::clamp((hour - 5.0f) / 15.0f, 0.0f, 1.0f);
    const float x = (0.28f + 0.44f * p) * canvasWidthPixels;
    const float y = (0.22f - 0.08f * std::sin(3.14159265f * p)) * canvasHeightPixels;
    const unsigned char glowAlpha = clampedByte(std::min(0.4f * bodyAlpha * 255.0f, 255.0f));
    DrawCircleGradient({x, y}, 61.6f, {255, 240, 180, glowAlpha}, {255, 240, 180, 0});
    tableCircle(x, y, 22.0f, {255, 249, 214, clampedByte(255.0f * bodyAlpha)});
}

// The crescent moon: a disc cut by a second disc in the sky's top colour.
static void drawMoon(float bodyAlpha, Color skyTop)
{
    const unsigned char glowAlpha = clampedByte(std::min(0.35f * bodyAlpha * 255.0f, 255.0f));
    DrawCircleGradient({1049.6f, 115.2f}, 42.0f, {255, 255, 234, glowAlpha}, {255, 255, 234, 0});
    tableCircle(1049.0f, 115.0f, 18.0f, {255, 253, 208, clampedByte(255.0f * bodyAlpha)});
    // This disc in the sky's top colour covers most of the bright disc, leaving a crescent.
    tableCircle(1042.0f, 111.0f, 16.56f, skyTop);
}

// The overcast gradient of rain and snow, darker at night.
static void drawOvercast(DayPhase phase, Weather weather)
{
    // Snow gets a paler grey than rain; at night both give way to the same dark gradient.
    Color top = weather == Weather::snow ? Color{163, 184, 204, 255} : Color{96, 114, 130, 255};
    Color bottom = weather == Weather::snow ? Color{201, 216, 230, 255} : Color{143, 160, 173, 255};
    if (phase == DayPhase::night) {
        top = {10, 14, 26, 255};
        bottom = {26, 35, 51, 255};
    }
    tableGradient(0.0f, 0.0f, canvasWidthPixels, skyHeight, top, bottom);
}

void drawSkyPiece(ScenePiece piece, const SceneInputs& inputs, uint64_t stars)
{
    // Under rain or snow only the gradient piece draws, as the overcast; stars, sun and moon are
    // skipped.
    const SkyLook& look = skyLooks[tagOf(inputs.phase)];
    const bool clear = inputs.weather == Weather::clear;
    switch (piece) {
    case ScenePiece::skyGradient:
        if (clear) tableGradient(0.0f, 0.0f, canvasWidthPixels, skyHeight, look.top, look.bottom);
        else drawOvercast(inputs.phase, inputs.weather);
        break;
    case ScenePiece::stars:
        if (clear && look.starLevel > 0.05f) drawStars(look.starLevel, inputs.clock, stars);
        break;
    case ScenePiece::sun:
        if (clear) drawSun(inputs.hour, look.bodyAlpha);
        break;
    case ScenePiece::moon:
        if (clear) drawMoon(look.bodyAlpha, look.top);
        break;
    default: break;
    }
}

// Each location's ledges; unused rows have no height.
static constexpr SnowStrips snowStrips[locationCount] = {
    {{{196, 451, 120, 3}, {196, 466, 120, 3}}, 2},
    {{{358, 126, 691, 4}, {153, 428, 90, 3}}, 2},
    {{{256, 364, 768, 4}, {0, 444, canvasWidthPixels, 2}}, 2},
    {{{0, 459, canvasWidthPixels, 3}, {139, 442, 28, 3}, {446, 442, 28, 3}, {779, 442, 28, 3}, {1086, 442, 28, 3}},
     5},
    {{{0, 414, canvasWidthPixels, 3}, {210, 371, 20, 2}, {234, 371, 20, 2}}, 3},
    {{{102, 316, 1075, 4}, {0, 465, canvasWidthPixels, 2}}, 2},
};

SnowStrips snowStripsOf(Location location)
{
    return snowStrips[tagOf(location)];
}

void drawSnowCapsFor(Location location, SeasonSetting season)
{
    // Only in winter; each of the location's strips is filled as one white216 rectangle.
    if (season != SeasonSetting::winter) return;
    const SnowStrips& strips = snowStrips[tagOf(location)];
    for (int i = 0; i < strips.count; ++i) {
        const SnowStrip& strip = strips.strips[i];
        tableRect(strip.x, strip.y, strip.w, strip.h, white216);
    }
}

SceneInputs sceneInputsOf(Location location, float clock, const WeatherEffects& weatherEffects, const Moment& moment)
{
    SceneInputs inputs;
    inputs.location = location;
    inputs.clock = clock;
    inputs.hour = moment.hour;
    inputs.phase = moment.phase;
    inputs.season = moment.season;
    inputs.weather = weatherEffects.weather;
    return inputs;
}

void drawLocationScene(Location location, float clock, const WeatherEffects& weatherEffects, const Moment& moment)
{
    // Entries come from sceneEntries in drawing order: sky first, then scenery, then snow caps.
    // drawScenePiece drops any that pieceShows rules out for this moment.
    const SceneInputs inputs = sceneInputsOf(location, clock, weatherEffects, moment);
    const SceneEntries entries = sceneEntries(location);
    for (int i = 0; i < entries.count; ++i) drawScenePiece(entries.entries[i], inputs);
}
