#pragma once
// The shape words of the scenery tables as raylib calls: every float handed to
// an integer call is truncated toward zero after all its terms are added.

#include "raylib.h"

// A filled rectangle with integer corner and size.
void sceneRect(float x, float y, float w, float h, Color colour);

// A rectangle shaded from its top colour to its bottom colour.
void sceneGradient(float x, float y, float w, float h, Color top, Color bottom);

// A one-pixel rectangle outline.
void sceneFrame(float x, float y, float w, float h, Color colour);

// A one-pixel line between integer ends.
void sceneLine(float x1, float y1, float x2, float y2, Color colour);

// A line of the given thickness between float ends.
void sceneThickLine(Vector2 from, Vector2 to, float thickness, Color colour);

// A filled circle on an integer centre.
void sceneDisc(float x, float y, float radius, Color colour);

// A circle outline on an integer centre.
void sceneRing(float x, float y, float radius, Color colour);

// A filled triangle, seen whatever the order of its points.
void sceneTriangle(Vector2 a, Vector2 b, Vector2 c, Color colour);

// The point at t of the quadratic Bezier curve from p0 to p2 with control point p1.
Vector2 bezierPoint(Vector2 p0, Vector2 p1, Vector2 p2, float t);

// The same curve on one axis.
float bezierValue(float v0, float v1, float v2, float t);

// The curve sampled at k/segments, drawn as thick lines between the samples.
void bezierStroke(Vector2 p0, Vector2 p1, Vector2 p2, int segments, float thickness, Color colour);

// The curve as a top edge, each segment filled straight down to bottomY.
void bezierFilledDown(Vector2 p0, Vector2 p1, Vector2 p2, int segments, float bottomY, Color colour);

// fmodf with a negative remainder brought into [0, modulus).
float positiveFmod(float value, float modulus);
