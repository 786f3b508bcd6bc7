/*
 * Wraps raylib's drawing calls so the overlay can pass float positions. Where raylib takes
 * integers, static_cast truncates toward zero, so a centre at 3.9 draws at 3. The thick line and
 * the rounded panel keep their floats.
 */
#include "render/overlay_drawing.h"

#include "render/shapes.h"

void drawEllipseAt(float cx, float cy, float radiusX, float radiusY, Color colour)
{
    DrawEllipse(static_cast<int>(cx), static_cast<int>(cy), radiusX, radiusY, colour);
}

void drawCircleAt(float cx, float cy, float radius, Color colour)
{
    DrawCircle(static_cast<int>(cx), static_cast<int>(cy), radius, colour);
}

void drawCircleLinesAt(float cx, float cy, float radius, Color colour)
{
    DrawCircleLines(static_cast<int>(cx), static_cast<int>(cy), radius, colour);
}

void drawRectAt(float x, float y, float width, float height, Color colour)
{
    // Each of the four values is truncated on its own, so a width of 10.9 draws 10 pixels wide
    // whatever x is.
    DrawRectangle(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height), colour);
}

void drawLineAt(float x1, float y1, float x2, float y2, Color colour)
{
    DrawLine(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2), colour);
}

void drawThickLine(float x1, float y1, float x2, float y2, float thickness, Color colour)
{
    DrawLineEx({x1, y1}, {x2, y2}, thickness, colour);
}

void drawTriangleAt(float x1, float y1, float x2, float y2, float x3, float y3, Color colour)
{
    drawFilledTriangle({x1, y1}, {x2, y2}, {x3, y3}, colour);
}

void drawRoundedPanel(Rectangle rect, float roundness, int segments, Color fill, Color outline)
{
    DrawRectangleRounded(rect, roundness, segments, fill);
    // The outline is drawn after the fill so the fill does not cover it.
    DrawRectangleRoundedLines(rect, roundness, segments, outline);
}
