#pragma once
// The full-canvas tints of a frame (time of day, rain, snow or winter, the
// lightning flash) laid over the picture drawn so far. Each tint is a colour
// blended over every pixel; where two or more steady ones are laid, the
// software rasteriser does them in one pass that reads each pixel once and
// works out, tint by tint, the very bytes the separate blends would leave.

#include "raylib.h"
#include "render/pixel_box.h"

inline constexpr int canvasTintCapacity = 4;

// The full-canvas tints of one frame in the order they are laid: time of day,
// rain, snow or winter, lightning flash. Each applies on its own. The first
// `steadyCount` hold from frame to frame while the time of day, the weather and
// the season do; the flash after them changes every frame.
struct CanvasTints {
    Color colours[canvasTintCapacity] = {};
    int count = 0;
    int steadyCount = 0;
};

// Lays the tints in order over the whole canvas. `shapesShader` is the shader
// the caller draws its shapes with, put back afterwards (null: raylib's own).
void drawCanvasTints(const CanvasTints& tints, const Shader* shapesShader);

// Lays the steady tints in order over the boxes alone, which must not share a
// pixel: each of their pixels gets the bytes the whole-canvas tints give it.
void drawSteadyCanvasTints(const CanvasTints& tints, const Shader* shapesShader, const PixelBox* boxes,
                           int boxCount);

// Lays the tints after the steady ones, in order, over the whole canvas.
void drawChangingCanvasTints(const CanvasTints& tints);

// Whether two lists lay the same steady tints.
bool sameSteadyTints(const CanvasTints& a, const CanvasTints& b);

// Whether two or more steady tints go in one pass here.
bool canvasTintsInOnePass();
