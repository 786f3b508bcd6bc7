// The train station: the canopy arches, the track bed, the platform with its
// yellow edge, and the clock on its gantry.

#include "render/bezier_curves.h"
#include "render/palette.h"
#include "render/scenery/scenery.h"
#include "render/table_primitives.h"

// One of the ten iron arches of the canopy with its hanger, from the left.
static void drawCanopyArch(int step)
{
    const Color iron = {30, 43, 55, 255};
    const float x = 140.0f * static_cast<float>(step);
    bezierStroke({x, 0.0f}, {x + 70.0f, 201.6f}, {x + 140.0f, 0.0f}, 12, 6.0f, iron);
    tableLine({x + 70.0f, 0.0f}, {x + 70.0f, 151.2f}, 3.0f, iron);
}

// The ballast, the sleepers and the two rails.
static void drawTrackBed()
{
    tableRect(0, 360, canvasWidthPixels, 86, {43, 47, 51, 255});
    for (int x = 0; x <= 1260; x += 28) tableRect(static_cast<float>(x), 422, 14, 24, {58, 61, 66, 255});
    tableRect(0, 428, canvasWidthPixels, 3, railSteel);
    tableRect(0, 438, canvasWidthPixels, 3, railSteel);
}

// The paved platform, its joints, the yellow edge and its hazard marks.
static void drawPlatform()
{
    tableGradient(0, 446, canvasWidthPixels, 273, {194, 179, 159, 255}, {143, 131, 115, 255});
    for (int x = 0; x <= 1250; x += 50) {
        const float fx = static_cast<float>(x);
        tablePixelLine(fx, 458, fx, canvasHeightPixels, {124, 113, 99, 140});
    }
    tableRect(0, 446, canvasWidthPixels, 8, {245, 197, 66, 255});
    const Color mark = {34, 34, 34, 255};
    for (int x = 0; x <= 1272; x += 24) {
        const float fx = static_cast<float>(x);
        drawFilledTriangle({fx, 446.4f}, {fx - 6.0f, 454.4f}, {fx + 4.0f, 454.4f}, mark);
        drawFilledTriangle({fx, 446.4f}, {fx + 4.0f, 454.4f}, {fx + 10.0f, 446.4f}, mark);
    }
}

// The gantry beam and posts with the station clock; its hands stand still.
static void drawClockGantry()
{
    tableRect(576, 296, 704, 16, slate700);
    tableRect(636, 306, 8, 140, slate600);
    tableRect(1200, 306, 8, 140, slate600);
    tableLine({696.0f, 306.4f}, {696.0f, 330.4f}, 3.0f, slate700);
    tableCircle(696, 346, 18, slate700);
    tableCircle(696, 346, 15, white255);
    tableLine({696.0f, 346.4f}, {702.0f, 340.4f}, 2.0f, slate800);
    tableLine({696.0f, 346.4f}, {692.0f, 348.4f}, 2.0f, slate800);
}

void drawStationPiece(ScenePiece piece, int index)
{
    switch (piece) {
    case ScenePiece::stationArch: drawCanopyArch(index); break;
    case ScenePiece::stationTrackBed: drawTrackBed(); break;
    case ScenePiece::stationPlatform: drawPlatform(); break;
    case ScenePiece::stationGantry: drawClockGantry(); break;
    default: break;
    }
}
