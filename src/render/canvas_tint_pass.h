#pragma once
// The full-canvas tints of a frame (time of day, rain, snow or winter, the
// lightning flash) laid over the picture drawn so far. Each tint is a colour
// blended over every pixel; where two or more steady ones are laid, the
// software rasteriser does them in one pass that reads each pixel once and
// works out, tint by tint, the very bytes the separate blends would leave.

#include "raylib.h"
#include "render/lights_and_weather.h"

// Lays the tints in order over the whole canvas. `shapesShader` is the shader
// the caller draws its shapes with, put back afterwards (null: raylib's own).
void drawCanvasTints(const CanvasTints& tints, const Shader* shapesShader);


// Whether two or more steady tints go in one pass here.
bool canvasTintsInOnePass();
