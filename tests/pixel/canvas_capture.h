#pragma once
// Pixel tests: real drawing through raylib and Mesa into a 1280 x 720 render
// texture, in a hidden window on a private Xvfb, read back as an image.

#include <functional>

#include "raylib.h"

// Draws into a fresh canvas (between BeginTextureMode and EndTextureMode) and
// returns the picture the right way up. The caller unloads it with UnloadImage.
Image captureCanvas(const std::function<void()>& draw);

// The colour of one pixel of a captured picture.
Color pixelAt(const Image& image, int x, int y);

// How many pixels of the rectangle differ from `colour` by more than `tolerance` in any channel.
int countPixelsDifferentFrom(const Image& image, Rectangle area, Color colour, int tolerance);

// Saves a picture for a person to look at, under the build's test-artefacts directory.
void saveArtefact(const Image& image, const char* fileName);
