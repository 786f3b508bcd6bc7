#pragma once
// Small drawing steps shared by the overlay's parts. Positions are computed in
// float and truncated toward zero only where raylib takes integers.

#include "raylib.h"

// A filled ellipse, its centre truncated to whole pixels.
void drawEllipseAt(float cx, float cy, float radiusX, float radiusY, Color colour);

// A filled circle, its centre truncated to whole pixels.
void drawCircleAt(float cx, float cy, float radius, Color colour);

// A circle outline, its centre truncated to whole pixels.
void drawCircleLinesAt(float cx, float cy, float radius, Color colour);

// A filled rectangle, corner and size truncated to whole pixels.
void drawRectAt(float x, float y, float width, float height, Color colour);

// A one-pixel line, its end points truncated to whole pixels.
void drawLineAt(float x1, float y1, float x2, float y2, Color colour);

// A thick line between float end points.
void drawThickLine(float x1, float y1, float x2, float y2, float thickness, Color colour);

// A filled triangle, whatever the order of its points.
void drawTriangleAt(float x1, float y1, float x2, float y2, float x3, float y3, Color colour);

// A rounded rectangle, filled and then outlined with the same roundness and segments.
void drawRoundedPanel(Rectangle rect, float roundness, int segments, Color fill, Color outline);
