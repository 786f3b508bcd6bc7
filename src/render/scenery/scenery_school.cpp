// The school: the brick building with its windows, the yard, the bicycle shed
// with two bicycles, and the hopscotch squares.

#include <initializer_list>

#include "render/bezier_curves.h"
#include "render/palette.h"
#include "render/scenery/scenery.h"
#include "render/table_primitives.h"

// The building and its cornice.
static void drawSchoolBuilding()
{
    tableRect(230, 129, 1049, 316, {201, 120, 99, 255});
    tableRect(230, 117, 1049, 14, {143, 79, 62, 255});
}

// Two rows of six windows, each with its frame, glass and cross bars.
static void drawSchoolWindows()
{
    const float rows[2] = {153.6f, 223.6f};
    for (const float y : rows) {
        for (int k = 0; k < 6; ++k) {
            const float x0 = 407.0f + 64.0f * static_cast<float>(k);
            tableRect(x0, y - 2.0f, 40, 52, {99, 127, 148, 255});
            tableRect(x0 + 2.0f, y, 36, 48, {216, 237, 248, 255});
            tableRect(x0 + 19.0f, y, 2, 48, schoolMullion);
            tableRect(x0 + 2.0f, y + 23.0f, 36, 2, schoolMullion);
        }
    }
}

// The paved yard with its two painted lines.
static void drawSchoolYard()
{
    tableGradient(0, 446, canvasWidthPixels, 273, {143, 140, 133, 255}, {102, 99, 92, 255});
    tablePixelLine(0, 491, canvasWidthPixels, 491, yardLine);
    tablePixelLine(0, 541, canvasWidthPixels, 541, yardLine);
}

// The shed's two posts and its curved roof.
static void drawBicycleShed()
{
    const Color posts = {90, 98, 106, 255};
    tableLine({74.0f, 456.4f}, {74.0f, 386.4f}, 4.0f, posts);
    tableLine({234.0f, 456.4f}, {234.0f, 386.4f}, 4.0f, posts);
    bezierStroke({54.0f, 396.4f}, {154.0f, 366.4f}, {254.0f, 396.4f}, 12, 8.0f, {137, 149, 161, 255});
}

// One parked bicycle, moved `dx` to the right of the first one's place.
static void drawBicycle(float dx)
{
    const Color colour = {57, 66, 78, 255};
    for (const float wheelX : {85.0f + dx, 113.0f + dx}) {
        tableCircleLines(wheelX, 432, 12, colour);
        tablePixelLine(wheelX, 420, wheelX, 444, colour);
    }
    tableLine({85.0f + dx, 432.4f}, {99.0f + dx, 432.4f}, 2.5f, colour);
    tableLine({99.0f + dx, 432.4f}, {95.0f + dx, 416.4f}, 2.5f, colour);
    tableLine({95.0f + dx, 416.4f}, {85.0f + dx, 432.4f}, 2.5f, colour);
    tableLine({99.0f + dx, 432.4f}, {113.0f + dx, 432.4f}, 2.5f, colour);
    tableLine({113.0f + dx, 432.4f}, {107.0f + dx, 412.4f}, 2.5f, colour);
}

// The chalk squares of the hopscotch.
static void drawHopscotch()
{
    const Color chalk = {255, 230, 140, 178};
    const Vector2 squares[] = {{704, 471}, {704, 501}, {676, 531}, {732, 531}, {704, 561}};
    for (const Vector2 square : squares) tableRectLines(square.x, square.y, 28, 28, chalk);
}

void drawSchoolPiece(ScenePiece piece)
{
    switch (piece) {
    case ScenePiece::schoolBuilding: drawSchoolBuilding(); break;
    case ScenePiece::schoolWindows: drawSchoolWindows(); break;
    case ScenePiece::schoolYard: drawSchoolYard(); break;
    case ScenePiece::schoolShed: drawBicycleShed(); break;
    case ScenePiece::schoolBicycles:
        drawBicycle(0.0f);
        drawBicycle(55.0f);
        break;
    case ScenePiece::schoolHopscotch: drawHopscotch(); break;
    default: break;
    }
}
