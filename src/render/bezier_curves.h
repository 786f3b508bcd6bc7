#pragma once
// Quadratic Bezier curves, for the scenery's outlines and the cats' tails; the
// plain shapes are in table_primitives.h.

#include "raylib.h"

// The point at t of the quadratic Bezier curve from p0 to p2 with control point p1.
Vector2 bezierPoint(Vector2 p0, Vector2 p1, Vector2 p2, float t);

// The same curve on one axis.
float bezierValue(float v0, float v1, float v2, float t);

// The curve sampled at k/segments, drawn as thick lines between the samples.
void bezierStroke(Vector2 p0, Vector2 p1, Vector2 p2, int segments, float thickness, Color colour);

// The curve as a top edge, each segment filled straight down to bottomY.
void bezierFilledDown(Vector2 p0, Vector2 p1, Vector2 p2, int segments, float bottomY, Color colour);
