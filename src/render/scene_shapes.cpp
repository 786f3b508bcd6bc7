// The shape words of the scenery tables.

#include "render/scene_shapes.h"

#include <cmath>

#include "render/shapes.h"

// A float coordinate or size as raylib's integer calls take it.
static int truncated(float value)
{
    // The cast truncates toward zero, not down: -2.7 becomes -2 and 3.9 becomes 3, so negative
    // coordinates move right where floor would move them left.
    return static_cast<int>(value);
}

void sceneRect(float x, float y, float w, float h, Color colour)
{
    DrawRectangle(truncated(x), truncated(y), truncated(w), truncated(h), colour);
}

void sceneGradient(float x, float y, float w, float h, Color top, Color bottom)
{
    DrawRectangleGradientV(truncated(x), truncated(y), truncated(w), truncated(h), top, bottom);
}

void sceneFrame(float x, float y, float w, float h, Color colour)
{
    DrawRectangleLines(truncated(x), truncated(y), truncated(w), truncated(h), colour);
}

void sceneLine(float x1, float y1, float x2, float y2, Color colour)
{
    DrawLine(truncated(x1), truncated(y1), truncated(x2), truncated(y2), colour);
}

void sceneThickLine(Vector2 from, Vector2 to, float thickness, Color colour)
{
    DrawLineEx(from, to, thickness, colour);
}

void sceneDisc(float x, float y, float radius, Color colour)
{
    // Only the centre is truncated; the radius reaches DrawCircle as a float.
    DrawCircle(truncated(x), truncated(y), radius, colour);
}

void sceneRing(float x, float y, float radius, Color colour)
{
    DrawCircleLines(truncated(x), truncated(y), radius, colour);
}

void sceneTriangle(Vector2 a, Vector2 b, Vector2 c, Color colour)
{
    drawFilledTriangle(a, b, c, colour);
}

float bezierValue(float v0, float v1, float v2, float t)
{
    // This is the Bernstein form of the quadratic. t = 0 gives v0 and t = 1 gives v2. With v0 = 0,
    // v1 = 10, v2 = 0 and t = 0.5 it gives 0.5 × 10 = 5, half the control value.
    const float s = 1.0f - t;
    return s * s * v0 + 2.0f * t * s * v1 + t * t * v2;
}

Vector2 bezierPoint(Vector2 p0, Vector2 p1, Vector2 p2, float t)
{
    return {bezierValue(p0.x, p1.x, p2.x, t), bezierValue(p0.y, p1.y, p2.y, t)};
}

void bezierStroke(Vector2 p0, Vector2 p1, Vector2 p2, int segments, float thickness, Color colour)
{
    Vector2 previous = p0;
    // The loop starts at k = 1 because previous already holds the t = 0 point. The last sample, at
    // t = 1, lands on p2. If segments is zero or negative, nothing is drawn.
    for (int k = 1; k <= segments; ++k) {
        const Vector2 next = bezierPoint(p0, p1, p2, static_cast<float>(k) / static_cast<float>(segments));
        DrawLineEx(previous, next, thickness, colour);
        previous = next;
    }
}

void bezierFilledDown(Vector2 p0, Vector2 p1, Vector2 p2, int segments, float bottomY, Color colour)
{
    Vector2 previous = p0;
    for (int k = 1; k <= segments; ++k) {
        const Vector2 next = bezierPoint(p0, p1, p2, static_cast<float>(k) / static_cast<float>(segments));
        const Vector2 previousFoot = {previous.x, bottomY};
        const Vector2 nextFoot = {next.x, bottomY};
        // These two triangles fill the quad from the chord previous–next straight down to its two
        // feet on bottomY.
        drawFilledTriangle(previous, previousFoot, nextFoot, colour);
        drawFilledTriangle(previous, nextFoot, next, colour);
        previous = next;
    }
}

float positiveFmod(float value, float modulus)
{
    // std::fmod keeps the sign of value, so fmod(-5, 18) is -5. Adding the modulus turns that into
    // 13.
    const float remainder = std::fmod(value, modulus);
    return remainder < 0.0f ? remainder + modulus : remainder;
}
