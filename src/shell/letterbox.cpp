// Where the canvas sits in the window, and the mouse mapped into the canvas.

#include "shell/letterbox.h"

#include <algorithm>
#include <cmath>

#include "shell/game_constants.h"

Letterbox computeLetterbox(float windowWidth, float windowHeight)
{
    const float width = std::max(windowWidth, 1.0f);
    const float height = std::max(windowHeight, 1.0f);
    Letterbox box;
    box.scale = std::min(width / canvasWidthPixels, height / canvasHeightPixels);
    box.offsetX = (width - canvasWidthPixels * box.scale) / 2.0f;
    box.offsetY = (height - canvasHeightPixels * box.scale) / 2.0f;
    return box;
}

// Clamps one coordinate to 0..limit, sending a NaN to the limit.
static float clampToCanvas(float value, float limit)
{
    if (std::isnan(value)) return limit;
    return std::clamp(value, 0.0f, limit);
}

Vector2 mapPointerToCanvas(const Letterbox& letterbox, Vector2 mouse)
{
    return {clampToCanvas((mouse.x - letterbox.offsetX) / letterbox.scale, canvasWidthPixels),
            clampToCanvas((mouse.y - letterbox.offsetY) / letterbox.scale, canvasHeightPixels)};
}
