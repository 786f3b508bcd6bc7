// The location icons of the top bar and the travel menu, with the leaf and the book.

#include "render/overlay/location_icons.h"

#include "render/palette.h"
#include "render/table_primitives.h"

// A leaf's measures around its centre at one icon size.
struct LeafShape {
    float radiusX, radiusY;
    // The three tip points form the triangle that sharpens the ellipse into a leaf point.
    float tipX1, tipY1, tipX2, tipY2, tipX3, tipY3;
    // The vein runs from (veinX1, veinY1) to (veinX2, veinY2) across the leaf.
    float veinX1, veinY1, veinX2, veinY2;
};

// The rows are indexed by IconSize: row first, then shop. Each shop value is the row value × 8/7;
// for example, 5.32 × 8 / 7 = 6.08.
static constexpr LeafShape leafShapes[2] = {
    {5.32f, 3.08f, 1.4f, -2.8f, 5.6f, -3.5f, 4.2f, 0.0f, -4.9f, 2.8f, 5.6f, -3.5f},
    {6.08f, 3.52f, 1.6f, -3.2f, 6.4f, -4.0f, 4.8f, 0.0f, -5.6f, 3.2f, 6.4f, -4.0f},
};

void drawLeafIcon(float cx, float cy, IconSize size, Color main)
{
    // tagOf(size) selects the entry, so size must be row or shop.
    const LeafShape& s = leafShapes[tagOf(size)];
    tableEllipse(cx, cy, s.radiusX, s.radiusY, main);
    tableTriangle(cx + s.tipX1, cy + s.tipY1, cx + s.tipX2, cy + s.tipY2, cx + s.tipX3, cy + s.tipY3, main);
    // The vein is drawn last so it lies over the body, always in white180 whatever `main` is.
    tableLine(cx + s.veinX1, cy + s.veinY1, cx + s.veinX2, cy + s.veinY2, 1.5f, white180);
}

void drawBookIcon(float x, float y, Color colour)
{
    // The two pages span x-5.6..x-0.28 and x+0.28..x+5.6. The spine line drawn next covers the
    // 0.56 gap between them.
    DrawRectangleRounded({x - 5.6f, y - 3.92f, 5.32f, 7.84f}, 0.2f, 4, colour);
    DrawRectangleRounded({x + 0.28f, y - 3.92f, 5.32f, 7.84f}, 0.2f, 4, colour);
    // The spine has a fixed colour, independent of `colour`.
    tableLine(x, y - 3.92f, x, y + 3.92f, 2.0f, {69, 26, 3, 200});
    // There are three text lines per page, and the lowest on each page is shorter.
    tablePixelLine(x - 4.76f, y - 1.96f, x - 1.12f, y - 1.96f, white200);
    tablePixelLine(x - 4.76f, y, x - 1.12f, y, white200);
    tablePixelLine(x - 4.76f, y + 1.96f, x - 1.68f, y + 1.96f, white200);
    tablePixelLine(x + 1.12f, y - 1.96f, x + 4.76f, y - 1.96f, white200);
    tablePixelLine(x + 1.12f, y, x + 4.76f, y, white200);
    tablePixelLine(x + 1.12f, y + 1.96f, x + 3.92f, y + 1.96f, white200);
}

// A schoolhouse: walls, roof and a white door.
static void drawSchoolIcon(float cx, float cy, Color main)
{
    // The walls run from cy-1.12 down to cy+3.88. The roof's base sits on their top edge at
    // cy-1.12.
    tableRect(cx - 4.76f, cy - 1.12f, 9.0f, 5.0f, main);
    tableTriangle(cx - 5.6f, cy - 1.12f, cx, cy - 5.32f, cx + 5.6f, cy - 1.12f, main);
    // The door is drawn after the walls so it shows over them.
    tableRect(cx - 1.4f, cy + 1.12f, 2.0f, 3.0f, white220);
}

// A train front with a window and two lamps.
static void drawStationIcon(float cx, float cy, Color main)
{
    DrawRectangleRounded({cx - 3.92f, cy - 4.76f, 7.84f, 9.24f}, 0.3f, 4, main);
    tableRect(cx - 2.8f, cy - 3.36f, 5.0f, 2.0f, {219, 234, 254, 240});
    tableCircle(cx - 1.96f, cy + 2.24f, 0.98f, lampYellow);
    tableCircle(cx + 1.96f, cy + 2.24f, 0.98f, lampYellow);
}

// An anchor: ring, stock with its knobs, shank, arc and flukes.
static void drawHarborIcon(float cx, float cy, Color main)
{
    // The ring sits above the stock, and the shank then runs from the stock down through the arc.
    tableCircleLines(cx, cy - 3.92f, 1.68f, main);
    tableRect(cx - 3.92f, cy - 1.96f, 7.0f, 1.0f, main);
    tableCircle(cx - 3.92f, cy - 1.4f, 0.7f, main);
    tableCircle(cx + 3.92f, cy - 1.4f, 0.7f, main);
    tableRect(cx - 0.7f, cy - 1.96f, 1.0f, 7.0f, main);
    tableCircleLines(cx, cy + 1.96f, 3.64f, main);
    tableTriangle(cx - 5.04f, cy + 1.96f, cx - 4.2f, cy + 0.28f, cx - 3.08f, cy + 1.96f, main);
    tableTriangle(cx + 3.08f, cy + 1.96f, cx + 4.2f, cy + 0.28f, cx + 5.04f, cy + 1.96f, main);
}

// A house with a chimney and a lit window.
static void drawRooftopIcon(float cx, float cy, Color main)
{
    // The chimney (cy-4.48..cy-1.48) is drawn before the roof, so the roof triangle covers its
    // lower end.
    tableRect(cx - 3.64f, cy - 4.48f, 1.0f, 3.0f, main);
    tableTriangle(cx - 5.32f, cy - 0.28f, cx, cy - 4.76f, cx + 5.32f, cy - 0.28f, main);
    tableRect(cx - 4.48f, cy - 0.28f, 8.0f, 5.0f, main);
    // The window is drawn last, over the walls, in its own fixed light colour.
    tableRect(cx - 1.4f, cy + 0.84f, 2.0f, 3.0f, {255, 251, 235, 240});
}

// Each location's `main` replaces the icon's colour. The garden reuses the leaf at row size and
// the bookshop the book. A value outside the six cases draws nothing.
void drawLocationIcon(Location location, float cx, float cy, Color main)
{
    switch (location) {
    case Location::garden: drawLeafIcon(cx, cy, IconSize::row, main); break;
    case Location::school: drawSchoolIcon(cx, cy, main); break;
    case Location::station: drawStationIcon(cx, cy, main); break;
    case Location::harbor: drawHarborIcon(cx, cy, main); break;
    case Location::rooftop: drawRooftopIcon(cx, cy, main); break;
    case Location::bookshop: drawBookIcon(cx, cy, main); break;
    }
}
