#pragma once
// The primitives of the drawing tables of props, toys, lights and weather:
// positions and sizes are worked out in float and truncated toward zero only
// where raylib takes integers. Filled triangles and fans go through shapes.h.

#include "raylib.h"

// A fraction 0..1 as an alpha byte: v x 255, clamped to 0..255, truncated.
inline unsigned char alphaByte(float fraction)
{
    const float scaled = fraction * 255.0f;
    if (!(scaled > 0.0f)) return 0;   // negative, zero or not a number
    if (scaled >= 255.0f) return 255;
    return static_cast<unsigned char>(scaled);
}

// A filled rectangle at an integer corner with an integer size.
inline void tableRect(float x, float y, float width, float height, Color colour)
{
    DrawRectangle(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height), colour);
}

// A rectangle outline at an integer corner with an integer size.
inline void tableRectLines(float x, float y, float width, float height, Color colour)
{
    DrawRectangleLines(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height),
                       colour);
}

// A filled circle at an integer centre.
inline void tableCircle(float x, float y, float radius, Color colour)
{
    DrawCircle(static_cast<int>(x), static_cast<int>(y), radius, colour);
}

// A circle outline at an integer centre.
inline void tableCircleLines(float x, float y, float radius, Color colour)
{
    DrawCircleLines(static_cast<int>(x), static_cast<int>(y), radius, colour);
}

// A filled ellipse at an integer centre.
inline void tableEllipse(float x, float y, float radiusX, float radiusY, Color colour)
{
    DrawEllipse(static_cast<int>(x), static_cast<int>(y), radiusX, radiusY, colour);
}

// An ellipse outline at an integer centre.
inline void tableEllipseLines(float x, float y, float radiusX, float radiusY, Color colour)
{
    DrawEllipseLines(static_cast<int>(x), static_cast<int>(y), radiusX, radiusY, colour);
}

// A thick line between float end points.
inline void tableLine(float x1, float y1, float x2, float y2, float thickness, Color colour)
{
    DrawLineEx({x1, y1}, {x2, y2}, thickness, colour);
}

// A round glow fading from the inner colour at its centre to the outer one at its rim.
inline void tableGlow(float x, float y, float radius, Color inner, Color outer)
{
    DrawCircleGradient({x, y}, radius, inner, outer);
}
