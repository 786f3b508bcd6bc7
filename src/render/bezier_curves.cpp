// Quadratic Bezier curves, sampled and drawn.

#include "render/bezier_curves.h"

#include "render/shapes.h"

// Computes the Bernstein form (1-t)^2·v0 + 2t(1-t)·v1 + t^2·v2 with s = 1-t. t=0 gives v0 and t=1
// gives v2. With v0=0, v1=10, v2=0 and t=0.5 it gives 0.25·0 + 0.5·10 + 0.25·0 = 5, so the curve
// reaches only half the control value.
float bezierValue(float v0, float v1, float v2, float t)
{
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
    // k runs 1..segments, so the last sample is exactly p2. Zero or fewer segments draws nothing,
    // and the lines join only at their ends, with no round caps.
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
        // Two triangles per segment make the quad between the chord previous→next and its two feet
        // on bottomY.
        drawFilledTriangle(previous, previousFoot, nextFoot, colour);
        drawFilledTriangle(previous, nextFoot, next, colour);
        previous = next;
    }
}
