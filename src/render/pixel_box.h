#pragma once
// A box of whole canvas pixels, rows counted from the top: the unit in which
// the drawing says where something may touch the canvas.

#include "world/canvas_size.h"

// Canvas pixels from (left, top) up to but not including (right, bottom).
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Every pixel of the canvas.
inline constexpr PixelBox wholeCanvasBox = {0, 0, static_cast<int>(canvasWidthPixels),
                                            static_cast<int>(canvasHeightPixels)};
