// The public garden: rolling hills, the lawn with its path, the bench, and the
// specks that drift through warm clear days.

#include <cmath>

#include "render/bezier_curves.h"
#include "render/palette.h"
#include "render/scenery/scenery.h"
#include "render/table_primitives.h"

// The garden's colours in one season.
struct GardenColours {
    Color farHills;
    Color nearHills;
    Color lawnTop;
    Color lawnBottom;
};

// Indexed by the season setting; the automatic row is never used.
static constexpr GardenColours gardenColours[seasonSettingCount] = {
    {gardenFarHillsGreen, gardenNearHillsGreen, gardenLawnTop, gardenLawnBottom},
    {gardenFarHillsGreen, gardenNearHillsGreen, gardenLawnTop, gardenLawnBottom},
    {{156, 184, 157, 255}, gardenNearHillsGreen, gardenLawnTop, gardenLawnBottom},
    {{184, 117, 66, 255}, {138, 94, 55, 255}, gardenLawnTop, gardenLawnBottom},
    {{124, 142, 126, 255}, {90, 115, 92, 255}, {77, 105, 80, 255}, {54, 77, 57, 255}},
};

// Where the hills are filled down to.
static constexpr float hillFoot = 466.4f;

// The far hills, which slowly rise and fall over time.
static void drawFarHills(float clock, Color colour)
{
    for (int step = 0; step <= 21; ++step) {
        const float x = 60.0f * static_cast<float>(step);
        const float peak = 396.0f + 15.0f * std::sin(-0.015f * (x + 5.0f * clock));
        bezierFilledDown({x, 417.6f}, {x + 30.0f, peak}, {x + 60.0f, 417.6f}, 6, hillFoot, colour);
    }
}

// The row of near hills just behind the lawn.
static void drawNearHills(Color colour)
{
    for (int step = 0; step <= 16; ++step) {
        const float x = 80.0f * static_cast<float>(step);
        bezierFilledDown({x, 446.4f}, {x + 40.0f, 432.0f}, {x + 80.0f, 446.4f}, 8, hillFoot, colour);
    }
}

// The path that winds from the bottom of the canvas to the hills.
static void drawPath()
{
    const Color colour = {213, 199, 179, 255};
    const Vector2 l0 = {448.0f, canvasHeightPixels};
    const Vector2 l1 = {576.0f, 540.0f};
    const Vector2 l2 = {640.0f, 446.4f};
    Vector2 previousLeft = l0;
    Vector2 previousRight = {bezierValue(832.0f, 665.6f, 716.8f, 0.0f), l0.y};
    for (int k = 1; k <= 16; ++k) {
        const float t = static_cast<float>(k) / 16.0f;
        const Vector2 left = bezierPoint(l0, l1, l2, t);
        const Vector2 right = {bezierValue(832.0f, 665.6f, 716.8f, t), left.y};
        drawFilledTriangle(previousLeft, left, right, colour);
        drawFilledTriangle(previousLeft, right, previousRight, colour);
        previousLeft = left;
        previousRight = right;
    }
}

// The wooden bench on the left of the path.
static void drawBench()
{
    const Color legs = {74, 63, 53, 255};
    const Color posts = {110, 83, 52, 255};
    const Color wood = {139, 111, 71, 255};
    tableRect(206, 477, 6, 25, legs);
    tableRect(300, 477, 6, 25, legs);
    tableRect(208, 453, 5, 24, posts);
    tableRect(299, 453, 5, 24, posts);
    tableRect(196, 453, 120, 8, wood);
    tableRect(196, 467, 120, 10, wood);
}

// Pollen and seeds drifting across the sky.
static void drawDriftingSpecks(float clock)
{
    for (int i = 0; i < 8; ++i) {
        const float fi = static_cast<float>(i);
        const float x = positiveFmod(180.0f * fi + 25.0f * clock, 1330.0f) - 25.0f;
        const float y = positiveFmod(75.0f * fi + 30.0f * std::sin(clock + fi), 360.0f) + 144.0f;
        tableCircle(x, y, 2.5f, white178);
    }
}

void drawGardenPiece(ScenePiece piece, const SceneInputs& inputs)
{
    const GardenColours& colours = gardenColours[tagOf(inputs.season)];
    const bool warm = inputs.season == SeasonSetting::spring || inputs.season == SeasonSetting::summer;
    switch (piece) {
    case ScenePiece::gardenFarHills: drawFarHills(inputs.clock, colours.farHills); break;
    case ScenePiece::gardenNearHills: drawNearHills(colours.nearHills); break;
    case ScenePiece::gardenLawn: tableGradient(0, 446, canvasWidthPixels, 273, colours.lawnTop, colours.lawnBottom); break;
    case ScenePiece::gardenPath: drawPath(); break;
    case ScenePiece::gardenBench: drawBench(); break;
    case ScenePiece::gardenSpecks:
        if (warm && inputs.weather == Weather::clear) drawDriftingSpecks(inputs.clock);
        break;
    default: break;
    }
}
