// The cozy bookshop porch: the wooden wall, the shop window full of books, the
// door with its bell, the striped awning, the porch floor and what lies on it.

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "render/palette.h"
#include "render/scenery/scenery.h"
#include "render/shapes.h"
#include "render/table_primitives.h"

// The lit glass of the window and door in each day phase.
static constexpr Color bookshopGlass[dayPhaseCount] = {
    bookshopDayGlass,
    bookshopDayGlass,
    {253, 224, 71, 240},
    lampYellow240,
};

// The wall with its siding lines.
static void drawWall(DayPhase phase)
{
    tableRect(0, 115, canvasWidthPixels, 352, phase == DayPhase::night ? Color{45, 24, 16, 255} : brickRed);
    for (int k = 0; k < 20; ++k) {
        const float y = 131.0f + 16.0f * static_cast<float>(k);
        tablePixelLine(0, y, canvasWidthPixels, y, {69, 26, 3, 89});
    }
}

// The shop window: frame, glass, two shelves of books, mullions and transom.
static void drawShopWindow(Color glass)
{
    tableRect(482, 333, 648, 126, darkWood);
    tableRect(486, 337, 640, 118, glass);
    tableRect(496, 373, 620, 6, brownWood220);
    tableRect(496, 413, 620, 6, brownWood220);
    for (int k = 0; k < 43; ++k) {
        const float x = 501.4f + 14.0f * static_cast<float>(k);
        tableRect(x, 349, 10, 24, wine240);
        tableRect(x, 387, 10, 26, wine240);
    }
    tableRect(697, 337, 4, 118, darkWood);
    tableRect(908, 337, 4, 118, darkWood);
    tableRect(486, 396, 640, 4, darkWood);
}

// The door with its glass and knob, and the bell above it.
static void drawDoorAndBell(Color glass)
{
    tableRect(149, 328, 264, 139, darkWood);
    tableRect(153, 332, 256, 135, brownWood);
    tableRect(165, 348, 232, 48, glass);
    tableCircle(395, 410, 4.5f, brass);
    tableLine({281.6f, 315.0f}, {281.6f, 323.0f}, 2.0f, yellow900);
    drawFilledTriangle({274.6f, 333.0f}, {281.6f, 323.0f}, {288.6f, 333.0f}, brass);
    tableCircle(281, 334, 2.5f, yellow600);
}

// The striped awning with its scalloped edge and shadow.
static void drawAwning()
{
    tableRect(102, 375, 1075, 16, {0, 0, 0, 89});
    for (int k = 0; k < 39; ++k) {
        const float x = 102.4f + 28.0f * static_cast<float>(k);
        const float w = std::min(1177.6f - x, 28.0f);
        const Color colour = k % 2 == 0 ? navy : cream;
        tableRect(x, 319, w, 56, colour);
        tableCircle(x + w / 2.0f, 378, 0.48f * w, colour);
    }
}

// The porch floor and its boards.
static void drawPorchFloor()
{
    tableGradient(0, 467, canvasWidthPixels, 252, amber800, yellow900);
    tableRect(0, 502, canvasWidthPixels, 6, brownWood);
    tableRect(0, 543, canvasWidthPixels, 6, brownWood);
    for (const float y : {479.0f, 505.0f, 532.0f, 558.0f}) tablePixelLine(0, y, canvasWidthPixels, y, brownWood);
}

// Four autumn leaves blown onto the porch.
static void drawFallenLeaves()
{
    drawRotatedEllipse(281.6f, 456.0f, 6.0f, 3.5f, 0.4f, {249, 115, 22, 255});
    drawRotatedEllipse(460.8f, 462.0f, 6.0f, 3.5f, 0.4f, brass);
    drawRotatedEllipse(793.6f, 454.0f, 6.0f, 3.5f, 0.4f, red500);
    drawRotatedEllipse(1049.6f, 460.0f, 6.0f, 3.5f, 0.4f, {180, 83, 9, 255});
}

// The cushion, the stack of books and the flower pot on the porch.
static void drawPorchThings()
{
    DrawRectangleRounded({563.2f, 456.0f, 72.0f, 18.0f}, 0.4f, 6, wine);
    tableCircle(567, 459, 3, brass);
    tableCircle(631, 459, 3, brass);
    tableCircle(584, 464, 2, cushionButton);
    tableCircle(613, 464, 2, cushionButton);

    tableRect(870, 459, 42, 8, green900);
    tableRect(873, 451, 38, 8, navy);
    tableRect(876, 443, 32, 8, wine);
    tableLine({898.4f, 446.0f}, {908.4f, 462.0f}, 1.5f, brass);

    const Color pot = terracotta;
    drawFilledTriangle({1112.4f, 444.0f}, {1116.4f, 468.0f}, {1136.4f, 468.0f}, pot);
    drawFilledTriangle({1112.4f, 444.0f}, {1136.4f, 468.0f}, {1140.4f, 444.0f}, pot);
}

// The plant in the pot, its stems swaying.
static void drawPlant(float clock)
{
    const float s = 3.0f * std::sin(2.0f * clock);
    tableLine({1126.4f, 444.0f}, {1108.4f + s, 430.0f}, 2.0f, green700);
    tableLine({1126.4f, 444.0f}, {1126.4f + 0.5f * s, 424.0f}, 2.0f, green600);
    tableLine({1126.4f, 444.0f}, {1144.4f + s, 430.0f}, 2.0f, green700);
}

void drawBookshopPiece(ScenePiece piece, const SceneInputs& inputs)
{
    const Color glass = bookshopGlass[tagOf(inputs.phase)];
    switch (piece) {
    case ScenePiece::bookshopWall: drawWall(inputs.phase); break;
    case ScenePiece::bookshopWindow: drawShopWindow(glass); break;
    case ScenePiece::bookshopDoor: drawDoorAndBell(glass); break;
    case ScenePiece::bookshopAwning: drawAwning(); break;
    case ScenePiece::bookshopPorch: drawPorchFloor(); break;
    case ScenePiece::bookshopLeaves: drawFallenLeaves(); break;
    case ScenePiece::bookshopPorchThings: drawPorchThings(); break;
    case ScenePiece::bookshopPlant: drawPlant(inputs.clock); break;
    default: break;
    }
}
