#pragma once
// How each frame reaches the window. On the software rasteriser the GL copy of
// the canvas into the window and the buffer swap cost more than a quiet frame's
// drawing; there, at scale 1 under X, the canvas is read back once into a
// shared-memory image of the window, the corner with the frame-rate text is
// drawn by GL as before and read over its place, and the image is put into the
// window. Everywhere else, and whenever no image can be had, the frame goes
// through GL. Both routes show the same pixels.

#include "platform/window_image.h"
#include "raylib.h"
#include "shell/letterbox.h"

enum class PresentRoute { glCopy, sharedMemory };

// What the present keeps from frame to frame.
struct WindowPresent {
    WindowImage image;
    bool sharedMemoryAllowed = true;   // false: always through GL
    bool rendererChecked = false;      // the GL context was asked what it is
    bool rendererSuits = false;        // the software rasteriser, able to read rows top-down
    bool imageRefused = false;         // the window system gave no image: GL from then on
    PresentRoute lastRoute = PresentRoute::glCopy;   // the route of the frame shown now
};

// Shows one frame in the window, with `framesPerSecond` in its corner, and
// returns the route it took.
PresentRoute presentCanvas(WindowPresent& present, const RenderTexture2D& canvas, const Letterbox& letterbox,
                           float windowWidth, int framesPerSecond);

// Gives back the window image; while the window is open.
void releaseWindowPresent(WindowPresent& present);
