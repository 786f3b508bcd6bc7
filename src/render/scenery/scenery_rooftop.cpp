// The rooftop alley: the city skyline with its windows and beacons, a near
// building, the parapet, the chimney with its smoke, the air-conditioning unit
// and the washing line.

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "render/bezier_curves.h"
#include "render/palette.h"
#include "render/scenery/scenery.h"
#include "render/table_primitives.h"

// One building of the skyline, in shares of the canvas.
struct SkylineBuilding {
    float x;       // share of 1280
    float width;   // share of 1280
    float top;     // share of 720
    bool antenna;
};

static constexpr SkylineBuilding skyline[] = {
    {0.02f, 0.10f, 0.28f, true},  {0.14f, 0.12f, 0.22f, false}, {0.28f, 0.11f, 0.32f, true},
    {0.41f, 0.13f, 0.25f, false}, {0.56f, 0.12f, 0.30f, true},  {0.70f, 0.11f, 0.20f, false},
    {0.83f, 0.14f, 0.27f, true},
};

// The skyline's colours in one day phase.
struct SkylineColours {
    Color body;
    Color ledge;
};

static constexpr SkylineColours skylineColours[dayPhaseCount] = {
    {slate500, slate600},
    {slate500, slate600},
    {indigo950, {19, 17, 49, 255}},
    {slate900, {7, 11, 20, 255}},
};

// The colour of one skyline window; it depends only on where the window is.
static Color windowColour(float wx, float wy)
{
    const int v = static_cast<int>(7.0f * wx + 13.0f * wy) % 100;
    if (v > 44) return nightInk;
    if (v % 5 == 0) return {56, 189, 248, 240};
    if (v % 3 == 0) return lampYellow240;
    return {245, 158, 11, 240};
}

// The window grid of one lit skyline building.
static void drawSkylineWindows(float x, float width, float top)
{
    for (int row = 0;; ++row) {
        const float wy = top + (16.0f + 20.0f * static_cast<float>(row));
        if (!(wy < 420.8f)) break;
        for (int column = 0;; ++column) {
            const float wx = x + (10.0f + 16.0f * static_cast<float>(column));
            if (!(wx < x + width - 12.0f)) break;
            tableRect(wx, wy, 7, 10, windowColour(wx, wy));
        }
    }
}

// Where one building of the skyline stands, in canvas pixels.
struct SkylinePlace {
    float x;
    float width;
    float top;
};

static SkylinePlace skylinePlace(int index)
{
    const SkylineBuilding& building = skyline[index];
    return {canvasWidthPixels * building.x, canvasWidthPixels * building.width, canvasHeightPixels * building.top};
}

// One building of the skyline: its body and its ledge.
static void drawSkylineBuilding(int index, DayPhase phase)
{
    const SkylineColours& colours = skylineColours[tagOf(phase)];
    const SkylinePlace place = skylinePlace(index);
    tableRect(place.x, place.top, place.width, 460.8f - place.top, colours.body);
    tableRect(place.x - 2.0f, place.top - 4.0f, place.width + 4.0f, 5, colours.ledge);
}

// A skyline building's antenna, with its red beacon at night.
static void drawSkylineAntenna(int index, DayPhase phase)
{
    if (!skyline[index].antenna) return;
    const SkylinePlace place = skylinePlace(index);
    const float mastX = place.x + place.width / 2.0f;
    tableLine({mastX, place.top}, {mastX, place.top - 35.0f}, 1.8f, skylineColours[tagOf(phase)].ledge);
    if (phase == DayPhase::night) tableCircle(mastX, place.top - 35.0f, 1.8f, red500);
}

// The brick building in front, with its roof edge and one window.
static void drawNearBuilding(DayPhase phase)
{
    const bool night = phase == DayPhase::night;
    const bool lit = phase == DayPhase::dusk || night;
    tableRect(0, 340, 256, 120, night ? Color{38, 21, 23, 255} : brickRed);
    drawFilledTriangle({0.0f, 328.8f}, {0.0f, 340.8f}, {256.0f, 340.8f}, terracotta);
    tableRect(0, 340, 256, 4, orange800);
    tableRect(100, 373, 24, 32, slate700);
    tableRect(102, 375, 20, 28, lit ? lampYellow : slate500);
    tableRect(111, 375, 2, 28, slate800);
    tableRect(102, 388, 20, 2, slate800);
}

// The parapet along the roof with its coping and joints, and the roof floor.
static void drawParapetAndFloor()
{
    tableRect(0, 424, canvasWidthPixels, 36, slate700);
    tableRect(0, 416, canvasWidthPixels, 8, slate500);
    tableRect(0, 416, canvasWidthPixels, 2, slate400);
    for (int k = 0; k < 12; ++k) {
        const float x = 60.0f + 110.0f * static_cast<float>(k);
        tablePixelLine(x, 416, x, 424, slate800);
    }
    tableGradient(0, 460, canvasWidthPixels, 259, slate800, slate900);
}

// The chimney with its pots.
static void drawChimney()
{
    tableRect(204, 390, 56, 70, brickRed);
    tableRect(201, 385, 62, 6, orange800);
    tableRect(212, 372, 16, 14, terracotta);
    tableRect(236, 372, 16, 14, terracotta);
}

// Four puffs of smoke that rise from the chimney and fade.
static void drawSmoke(float clock)
{
    for (int k = 0; k < 4; ++k) {
        const float p = positiveFmod(0.8f * clock + 0.7f * static_cast<float>(k), 3.0f);
        const float alpha = std::clamp(255.0f * std::max(0.0f, 0.35f * (1.0f - p / 3.0f)), 0.0f, 255.0f);
        tableCircle(228.8f + 18.0f * p + 8.0f * std::sin(2.0f * p), 368.8f - 26.0f * p, 5.0f + 7.0f * p,
                  {148, 163, 184, static_cast<unsigned char>(alpha)});
    }
}

// The air-conditioning unit.
static void drawAirConditioner()
{
    tableRect(1024, 414, 58, 46, slate600);
    tableRectLines(1024, 414, 58, 46, slate500);
    tableCircleLines(1053, 437, 16, slate700);
}

// The unit's turning fan.
static void drawFan(float clock)
{
    for (const float offset : {0.0f, 2.0943952f, 4.1887903f}) {
        const float a = 14.0f * clock + offset;
        tableLine({1053.0f, 437.8f}, {1053.0f + 14.0f * std::cos(a), 437.8f + 14.0f * std::sin(a)}, 2.5f,
                       slate800);
    }
}

// The two pipes and the washing line between them.
static void drawWashingLine()
{
    const Color pipe = slate600;
    tableLine({384.0f, 424.8f}, {384.0f, 375.8f}, 3.0f, pipe);
    tableLine({376.0f, 371.8f}, {392.0f, 371.8f}, 3.0f, pipe);
    tableLine({870.4f, 424.8f}, {870.4f, 375.8f}, 3.0f, pipe);
    bezierStroke({384.0f, 375.8f}, {627.2f, 387.8f}, {870.4f, 375.8f}, 12, 1.2f, slate400);
}

// The laundry swaying on the line.
static void drawLaundry(float clock)
{
    const float s = 4.0f * std::sin(2.2f * clock);
    tableRect(419.0f + 0.5f * s, 381, 34, 44, slate50);
    tableRect(469.0f + s, 383, 24, 28, sky400);
    tableRect(509.0f + 1.2f * s, 384, 10, 16, yellow300);
}

void drawRooftopPiece(ScenePiece piece, int index, const SceneInputs& inputs)
{
    switch (piece) {
    case ScenePiece::rooftopBuilding: drawSkylineBuilding(index, inputs.phase); break;
    case ScenePiece::rooftopAntenna: drawSkylineAntenna(index, inputs.phase); break;
    case ScenePiece::rooftopWindows:
        if (inputs.phase == DayPhase::dusk || inputs.phase == DayPhase::night) {
            const SkylinePlace place = skylinePlace(index);
            drawSkylineWindows(place.x, place.width, place.top);
        }
        break;
    case ScenePiece::rooftopNearBuilding: drawNearBuilding(inputs.phase); break;
    case ScenePiece::rooftopParapet: drawParapetAndFloor(); break;
    case ScenePiece::rooftopChimney: drawChimney(); break;
    case ScenePiece::rooftopSmoke: drawSmoke(inputs.clock); break;
    case ScenePiece::rooftopAirConditioner: drawAirConditioner(); break;
    case ScenePiece::rooftopFan: drawFan(inputs.clock); break;
    case ScenePiece::rooftopWashingLine: drawWashingLine(); break;
    case ScenePiece::rooftopLaundry: drawLaundry(inputs.clock); break;
    default: break;
    }
}
