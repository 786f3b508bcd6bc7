#pragma once
// A box of whole canvas pixels, rows counted from the top: the unit in which
// the drawing says where something may touch the canvas.

// Canvas pixels from (left, top) up to but not including (right, bottom).
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
