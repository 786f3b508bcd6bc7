#pragma once
// Filled shapes that are always seen. raylib culls back faces, so a triangle or
// fan whose points run clockwise on the screen (y down) would not be drawn; these
// helpers put the points in the order raylib draws.

#include "raylib.h"

// A filled triangle, whatever the order of its points.
void drawFilledTriangle(Vector2 a, Vector2 b, Vector2 c, Color colour);

// A filled convex fan: points[0] is the pivot, the rest run around it in either direction.
void drawFilledFan(const Vector2* points, int count, Color colour);

// The rim of a filled circle as raylib's DrawCircle builds it: 36 points, one
// every 10 degrees from 0 to 360, each the cosine and sine of its angle times
// the radius, in the same single-precision steps. Made once for many circles of
// one radius, it spares every circle its 54 sines and cosines.
struct CircleRim {
    static constexpr int points = 37;
    float dx[points] = {};
    float dy[points] = {};
};
CircleRim circleRim(float radius);

// A filled circle at an integer centre: the very vertices, in the same order
// and the same draw, that DrawCircle gives for the rim's radius.
void drawCircleOnRim(int centerX, int centerY, const CircleRim& rim, Color colour);

// A filled ellipse turned by `angle` radians about its centre, drawn as a 16-point fan.
void drawRotatedEllipse(float centerX, float centerY, float radiusX, float radiusY, float angle, Color colour);

// A rectangle shaded from its top colour to its bottom colour. When both are
// opaque it is drawn without blending: an opaque colour replaces what is under
// it either way, and the software rasteriser then skips reading it.
void drawVerticalGradient(int x, int y, int width, int height, Color top, Color bottom);

// A filled rectangle. A large opaque one is drawn without blending, like an
// opaque gradient; a small one is not worth the two extra batch flushes.
void drawFilledRect(int x, int y, int width, int height, Color colour);
