#pragma once
// A point or velocity in canvas pixels, y growing downwards, and the two measures
// the world's rules take of them. The world keeps its own two-float pair so that
// it needs no graphics header; it has raylib's layout.

#include <algorithm>
#include <cmath>

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

// Straight-line distance between two points, kept in one place so every rule measures alike.
inline float distanceBetween(float ax, float ay, float bx, float by)
{
    const float dx = bx - ax;
    const float dy = by - ay;
    return std::sqrt(dx * dx + dy * dy);
}

// x held within lo..hi, lo winning when the two cross, as every bound on the canvas is taken.
inline float holdWithin(float x, float lo, float hi)
{
    return std::max(lo, std::min(x, hi));
}
