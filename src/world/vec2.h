#pragma once
// A point or velocity in canvas pixels, y growing downwards. The world keeps its
// own two-float pair so that it needs no graphics header; it has raylib's layout.

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};
