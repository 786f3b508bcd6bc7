#pragma once
// Pixel tests: real drawing through raylib and Mesa into a 1280 x 720 render
// texture, in a hidden window on a private Xvfb, read back as an image.

#include <functional>

#include "raylib.h"

// Draws into a fresh canvas (between BeginTextureMode and EndTextureMode) and
// returns the picture the right way up. The caller unloads it with UnloadImage.
Image captureCanvas(const std::function<void()>& draw);

// Draws a picture made for window tests into `canvas`: a different colour in
// each corner (`topLeft` in the top left one) over a gradient, text-like fine
// stripes and a translucent disc, so that a shift, a squash, a flip, a blur, a
// swapped channel or a wrong blend shows.
void drawMarkedCanvas(const RenderTexture2D& canvas, Color topLeft = {255, 0, 0, 255});

// The colour of one pixel of a captured picture.
Color pixelAt(const Image& image, int x, int y);

// How many pixels of the rectangle differ from `colour` by more than `tolerance` in any channel.
int countPixelsDifferentFrom(const Image& image, Rectangle area, Color colour, int tolerance);

// Saves a picture for a person to look at, under the build's test-artefacts directory.
void saveArtefact(const Image& image, const char* fileName);
