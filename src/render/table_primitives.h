#pragma once
// The primitives of the game's drawing tables (scenery, props, toys, lights,
// weather and the overlay): positions and sizes are worked out in float and
// truncated toward zero only where raylib takes integers.

#include <cmath>

#include "raylib.h"
#include "render/shapes.h"
#include "world/canvas_size.h"

// A fraction 0..1 as an alpha byte: v x 255, clamped to 0..255, truncated.
inline unsigned char alphaByte(float fraction)
{
    const float scaled = fraction * 255.0f;
    if (!(scaled > 0.0f)) return 0;   // negative, zero or not a number
    if (scaled >= 255.0f) return 255;
    return static_cast<unsigned char>(scaled);
}

// fmodf with a negative remainder brought into [0, modulus).
inline float positiveFmod(float value, float modulus)
{
    const float remainder = std::fmod(value, modulus);
    return remainder < 0.0f ? remainder + modulus : remainder;
}

// A filled rectangle at an integer corner with an integer size.
inline void tableRect(float x, float y, float width, float height, Color colour)
{
    drawFilledRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height), colour);
}

// A rectangle shaded from its top colour to its bottom colour.
inline void tableGradient(float x, float y, float width, float height, Color top, Color bottom)
{
    drawVerticalGradient(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
                         static_cast<int>(height), top, bottom);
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

// The same, given its end points.
inline void tableLine(Vector2 from, Vector2 to, float thickness, Color colour)
{
    DrawLineEx(from, to, thickness, colour);
}

// A one-pixel line between integer end points.
inline void tablePixelLine(float x1, float y1, float x2, float y2, Color colour)
{
    DrawLine(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2), colour);
}

// A filled triangle, seen whatever the order of its points.
inline void tableTriangle(float x1, float y1, float x2, float y2, float x3, float y3, Color colour)
{
    drawFilledTriangle({x1, y1}, {x2, y2}, {x3, y3}, colour);
}

// A round glow fading from the inner colour at its centre to the outer one at its rim.
inline void tableGlow(float x, float y, float radius, Color inner, Color outer)
{
    DrawCircleGradient({x, y}, radius, inner, outer);
}

// A colour laid over the whole canvas: the shade behind a window, the photo flash.
inline void tableCanvasCover(Color colour)
{
    tableRect(0.0f, 0.0f, canvasWidthPixels, canvasHeightPixels, colour);
}
