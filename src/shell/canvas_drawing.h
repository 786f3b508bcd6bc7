#pragma once
// Drawing into the 1280 x 720 canvas. Translucent shapes blend their colour as
// usual but never lower the canvas's own alpha, so the picture stays opaque when
// it is shown over the letterbox colour and in snapshots.

#include "raylib.h"
#include "shell/letterbox.h"

void beginCanvasDrawing(const RenderTexture2D& canvas);
void endCanvasDrawing();

// Shows the canvas in the window at its letterbox place, the right way up. At
// scale 1 on whole pixels this is a plain copy of the canvas's pixels, which
// costs the software rasteriser far less than drawing it as a texture.
void drawCanvasInWindow(const RenderTexture2D& canvas, const Letterbox& letterbox);

// The frame-rate text, "FPS: " and the rate, in the window's top right corner at a fixed size.
void drawFrameRateText(float windowWidth, int framesPerSecond);

// The letterbox bars, the canvas in its place and the frame-rate text, drawn
// into the window's back buffer; without a region (width 0) the whole window,
// else only that rectangle of window pixels from the top left.
struct WindowRegion {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
void drawWindowPicture(const RenderTexture2D& canvas, const Letterbox& letterbox, float windowWidth,
                       int framesPerSecond, WindowRegion region = {});

// Whether the canvas lands on the window's pixels one to one.
bool landsOnWholePixels(const Letterbox& letterbox);
