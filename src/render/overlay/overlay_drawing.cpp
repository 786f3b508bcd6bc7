// The rounded panels the overlay draws beyond the table primitives.

#include "render/overlay/overlay_drawing.h"

void drawRoundedPanel(Rectangle rect, float roundness, int segments, Color fill, Color outline)
{
    DrawRectangleRounded(rect, roundness, segments, fill);
    DrawRectangleRoundedLines(rect, roundness, segments, outline);
}
