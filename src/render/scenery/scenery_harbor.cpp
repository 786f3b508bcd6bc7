// The fisherman's harbor: the sea with its headland and lighthouse, a rocking
// boat, the waves, and the pier with its pilings, bollards, rope and crates.

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "render/scenery/scenery.h"
#include "render/shapes.h"
#include "render/table_primitives.h"

// The harbor's colours in one day phase.
struct HarborColours {
    Color seaTop;
    Color seaBottom;
    Color headland;
    bool lampOn;
};

static constexpr HarborColours harborColours[dayPhaseCount] = {
    {{2, 132, 199, 255}, {3, 105, 161, 255}, {51, 65, 85, 255}, false},
    {{2, 132, 199, 255}, {3, 105, 161, 255}, {51, 65, 85, 255}, false},
    {{49, 46, 129, 255}, {30, 27, 75, 255}, {30, 27, 75, 255}, true},
    {{15, 23, 42, 255}, {2, 6, 23, 255}, {9, 13, 22, 255}, true},
};

// One row of wave marks across the sea.
struct WaveRow {
    float base;
    float amplitude;
    float speed;
    float phase;
    unsigned char alpha;
};

static constexpr WaveRow waveRows[] = {
    {331.8f, 2.5f, 1.4f, 0.0f, 71},
    {355.8f, 3.3f, 1.7f, 1.5f, 91},
    {379.8f, 4.1f, 2.0f, 3.0f, 112},
    {403.8f, 4.9f, 2.3f, 4.5f, 132},
};

// The sea, the headland and the lighthouse.
static void drawSeaAndHeadland(const HarborColours& colours)
{
    tableGradient(0, 316, canvasWidthPixels, 151, colours.seaTop, colours.seaBottom);
    drawFilledTriangle({0.0f, 316.8f}, {102.4f, 294.8f}, {230.4f, 316.8f}, colours.headland);
    tableRect(96, 280, 6, 16, {248, 250, 252, 255});
    tableRect(92, 276, 8, 4, {239, 68, 68, 255});
}

// The lighthouse's lamp, which blinks after dusk.
static void drawLighthouseLamp(float clock, const HarborColours& colours)
{
    if (!colours.lampOn) return;
    const float glow = std::clamp(255.0f * (0.5f * std::sin(3.0f * clock) + 0.5f), 0.0f, 255.0f);
    tableCircle(99, 278, 4, {254, 240, 138, static_cast<unsigned char>(glow)});
}

// The fishing boat rocking on the swell.
static void drawBoat(float clock)
{
    const float b = 334.8f + 3.5f * std::sin(1.8f * clock);
    const Color hull = {30, 41, 59, 255};
    drawFilledTriangle({917.2f, b}, {925.2f, b + 12.0f}, {977.2f, b}, hull);
    drawFilledTriangle({977.2f, b}, {925.2f, b + 12.0f}, {969.2f, b + 12.0f}, hull);
    tableRect(937, b - 12.0f, 18, 12, {226, 232, 240, 255});
    tableLine({951.2f, b}, {951.2f, b - 28.0f}, 2.0f, {71, 85, 105, 255});
    tableLine({951.2f, b - 26.0f}, {919.2f, b}, 1.2f, {148, 163, 184, 200});
}

// Wave marks in a row, one every 24 pixels.
static constexpr int waveMarkCount = 1272 / 24 + 1;

// Four rows of white wave marks, each rolling at its own pace. The marks of a
// row share one translucent colour, and laying that colour over a pixel twice
// gives the same result in either order, so a row's dots are drawn first and
// its dashes after: two draw calls a row, not one for every dot and dash.
static void drawWaveMarks(float clock)
{
    // Every dot a circle of radius 2 at an integer centre, on one shared rim.
    const CircleRim dot = circleRim(2.0f);
    for (const WaveRow& row : waveRows) {
        const Color colour = {224, 242, 254, row.alpha};
        float ys[waveMarkCount];
        for (int i = 0; i < waveMarkCount; ++i) {
            const float x = static_cast<float>(24 * i);
            ys[i] = row.base + row.amplitude * std::sin(0.025f * x + row.speed * clock + row.phase);
            drawCircleOnRim(static_cast<int>(x), static_cast<int>(ys[i]), dot, colour);
        }
        for (int i = 0; i < waveMarkCount; ++i) {
            const float x = static_cast<float>(24 * i);
            tablePixelLine(x, ys[i], x + 16.0f, ys[i], colour);
        }
    }
}

// The pier deck with its pilings, planks and edge.
static void drawPier(DayPhase phase)
{
    if (phase == DayPhase::night) tableGradient(0, 467, canvasWidthPixels, 252, {69, 26, 3, 255}, {28, 10, 0, 255});
    else tableGradient(0, 467, canvasWidthPixels, 252, {120, 53, 15, 255}, {69, 26, 3, 255});
    for (const float x : {143.0f, 450.0f, 783.0f, 1090.0f}) {
        tableRect(x, 447, 20, 272, {41, 20, 5, 255});
        tableRect(x + 4.0f, 447, 3, 272, {69, 26, 3, 255});
        tableRect(x - 2.0f, 443, 24, 6, {87, 38, 8, 255});
        tableCircleLines(x + 10.0f, 455, 11, {217, 119, 6, 255});
    }
    // The planks widen toward the viewer; the first line sits just below 486.
    float gap = 18.0f;
    for (float y = 485.99997f; y < canvasHeightPixels; y += gap, gap += 6.0f) {
        tablePixelLine(0, y, canvasWidthPixels, y, {39, 18, 4, 255});
        tablePixelLine(0, y + 1.0f, canvasWidthPixels, y + 1.0f, {154, 52, 18, 89});
    }
    tableRect(0, 461, canvasWidthPixels, 8, {62, 24, 2, 255});
    tableRect(0, 459, canvasWidthPixels, 2, {154, 52, 18, 255});
}

// Bollards, the coiled rope, the crates and the buoy on the pier.
static void drawPierThings()
{
    tableRect(350, 453, 16, 8, {30, 41, 59, 255});
    tableRect(964, 453, 16, 8, {30, 41, 59, 255});
    tableRect(340, 449, 36, 5, {51, 65, 85, 255});
    tableRect(954, 449, 36, 5, {51, 65, 85, 255});
    for (const float radius : {4.5f, 9.0f, 13.5f, 18.0f}) tableCircleLines(384, 479, radius, {217, 119, 6, 255});
    const Color crate = {146, 64, 14, 255};
    tableRectLines(102, 453, 44, 20, crate);
    for (const float x : {113.0f, 124.0f, 135.0f}) tablePixelLine(x, 453, x, 473, crate);
    tableRectLines(108, 435, 38, 18, crate);
    for (const float x : {120.0f, 132.0f}) tablePixelLine(x, 435, x, 453, crate);
    tableCircle(150, 463, 6, {234, 88, 12, 255});
    tableCircle(156, 459, 5, {248, 250, 252, 255});
}

void drawHarborPiece(ScenePiece piece, const SceneInputs& inputs)
{
    const HarborColours& colours = harborColours[tagOf(inputs.phase)];
    switch (piece) {
    case ScenePiece::harborSea: drawSeaAndHeadland(colours); break;
    case ScenePiece::harborLamp: drawLighthouseLamp(inputs.clock, colours); break;
    case ScenePiece::harborBoat: drawBoat(inputs.clock); break;
    case ScenePiece::harborWaves: drawWaveMarks(inputs.clock); break;
    case ScenePiece::harborPier: drawPier(inputs.phase); break;
    case ScenePiece::harborPierThings: drawPierThings(); break;
    default: break;
    }
}
