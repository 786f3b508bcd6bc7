#pragma once
// Opaque gradients drawn once and copied after. The sky and the ground are the
// largest fills of a frame and stay the same from one frame to the next; on the
// software rasteriser a copy of their pixels costs a fraction of shading them.
// Each is drawn into a canvas-sized framebuffer of its own at its very place,
// so the copy lands exactly the pixels that drawing it on the canvas would.

#include "raylib.h"

// Lays the opaque gradient on the canvas being drawn as a copy, drawing it
// first on a miss, with blending already switched off by the caller. False
// where no copy can be made (a GPU, another target than the canvas, no
// framebuffer to spare): the caller then draws it itself.
bool copyPredrawnGradient(int x, int y, int width, int height, Color top, Color bottom);

// Frees the framebuffers; before the window closes.
void releasePredrawnGradients();
