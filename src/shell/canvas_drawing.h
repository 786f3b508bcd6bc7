#pragma once
// Drawing into the 1280 x 720 canvas. Translucent shapes blend their colour as
// usual but never lower the canvas's own alpha, so the picture stays opaque when
// it is shown over the letterbox colour and in snapshots.

#include "raylib.h"

void beginCanvasDrawing(const RenderTexture2D& canvas);
void endCanvasDrawing();
