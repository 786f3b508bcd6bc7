#pragma once
// Framebuffers of the canvas's own size that pictures are drawn into once and
// copied from onto the canvas, pixel for pixel.

#include "render/pixel_box.h"

// A colour framebuffer with its texture; both 0 until it is made.
struct CanvasFramebuffer {
    unsigned int framebuffer = 0;
    unsigned int texture = 0;
};

// Makes the framebuffer the first time; false when the driver gives none. It
// binds framebuffer 0 on the way.
bool makeCanvasFramebuffer(CanvasFramebuffer& target);

// Copies the canvas pixels of the box from one canvas-sized framebuffer to the
// same place of another, then draws into `to` again.
void copyCanvasPixels(unsigned int from, unsigned int to, const PixelBox& box);

// Frees the framebuffer and its texture.
void releaseCanvasFramebuffer(CanvasFramebuffer& target);
