// The icons of the tools and of the food and care items, drawn around a centre.

#include "render/overlay/item_icons.h"

#include "render/palette.h"
#include "render/table_primitives.h"

// A paw: the pad and four toes.
static void drawPawIcon(float cx, float cy, Color colour)
{
    tableEllipse(cx, cy + 1.96f, 4.76f, 3.5f, colour);
    tableCircle(cx - 4.76f, cy - 1.12f, 1.68f, colour);
    tableCircle(cx - 1.96f, cy - 4.2f, 1.848f, colour);
    tableCircle(cx + 1.96f, cy - 4.2f, 1.848f, colour);
    tableCircle(cx + 4.76f, cy - 1.12f, 1.68f, colour);
}

// A wand: the stick and its feathers.
static void drawWandIcon(float cx, float cy, Color colour)
{
    tableLine(cx - 4.48f, cy + 5.04f, cx + 4.2f, cy - 4.76f, 2.0f, colour);
    tableLine(cx - 1.4f, cy + 1.4f, cx + 1.4f, cy - 0.84f, 3.5f, colour);
    tableLine(cx + 0.7f, cy - 1.12f, cx + 3.36f, cy - 3.08f, 3.0f, colour);
    tableLine(cx - 2.1f, cy + 1.96f, cx - 0.28f, cy - 0.56f, 3.0f, colour);
}

// A ball with a white seam.
static void drawBallIcon(float cx, float cy, Color colour)
{
    tableCircle(cx, cy, 5.6f, colour);
    tableCircleLines(cx - 2.1f, cy, 3.5f, white200);
}

// A laser dot in a ring.
static void drawLaserIcon(float cx, float cy, Color colour)
{
    tableCircle(cx, cy, 3.08f, colour);
    tableCircleLines(cx, cy, 5.88f, colour);
}

void drawToolIcon(Tool tool, float cx, float cy, Color colour)
{
    switch (tool) {
    case Tool::gentlePet: drawPawIcon(cx, cy, colour); break;
    case Tool::featherWand: drawWandIcon(cx, cy, colour); break;
    case Tool::softBall: drawBallIcon(cx, cy, colour); break;
    case Tool::laserPointer: drawLaserIcon(cx, cy, colour); break;
    }
}

void drawBowlIcon(float cx, float cy, Color colour)
{
    tableEllipse(cx, cy + 1.4f, 6.16f, 4.2f, colour);
    tableEllipse(cx, cy - 0.7f, 5.32f, 2.24f, yellow600);
    tableRect(cx - 5.88f, cy - 1.12f, 11.0f, 1.0f, colour);
}

// A fish's measures around its centre at one icon size.
struct FishShape {
    float bodyX, radiusX, radiusY;
    float tailNear, tailFar, tailHalf;
    float eyeX, eyeY, eyeRadius;
};

static constexpr FishShape fishShapes[2] = {
    {-0.84f, 5.04f, 2.8f, 2.52f, 6.44f, 3.64f, -3.36f, -0.56f, 0.7f},
    {-0.96f, 5.76f, 3.2f, 2.88f, 7.36f, 4.16f, -3.84f, -0.64f, 0.8f},
};

void drawFishIcon(float cx, float cy, IconSize size)
{
    const FishShape& s = fishShapes[tagOf(size)];
    tableEllipse(cx + s.bodyX, cy, s.radiusX, s.radiusY, sky600);
    tableTriangle(cx + s.tailNear, cy, cx + s.tailFar, cy + s.tailHalf, cx + s.tailFar, cy - s.tailHalf, sky600);
    tableCircle(cx + s.eyeX, cy + s.eyeY, s.eyeRadius, white255);
}

void drawDropIcon(float cx, float cy)
{
    tableCircle(cx, cy + 1.4f, 3.92f, cyan500);
    tableTriangle(cx - 3.36f, cy + 0.84f, cx, cy - 5.6f, cx + 3.36f, cy + 0.84f, cyan500);
}
