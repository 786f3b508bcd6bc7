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

// One frame of the window: the letterbox bars, the canvas in its place and the
// frame rate in the top right corner, then the swap.
void presentCanvas(const RenderTexture2D& canvas, const Letterbox& letterbox, float windowWidth);
