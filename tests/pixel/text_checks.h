#pragma once
// Whether a text stands in a picture as it stands drawn alone: where it is, its
// size, its words and its colour. Without a font manager the canvas draws
// raylib's default font, whose glyphs are drawn without smoothing, so each of
// their pixels has the text's colour over the background or is left alone.

#include <algorithm>

#include "canvas_capture.h"
#include "picture_checks.h"
#include "render/text/font_manager.h"

// A text at its place: its top-left corner and size on the canvas, and its colour.
struct PlacedText {
    const char* text;
    float x, y, size;
    Color colour;
};

// The place the text covers, with a margin of 3 px for a text moved a pixel or two.
inline Rectangle areaAroundText(const PlacedText& placed)
{
    const float width = static_cast<float>(MeasureText(placed.text, static_cast<int>(placed.size)));
    return {placed.x - 3.0f, placed.y - 3.0f, width + 6.0f, placed.size + 6.0f};
}

// The pixels around the text, and within `within`, that have its colour in
// `picture` but not in the text drawn alone, or the other way round; -1 when the
// text alone shows nothing there. The text alone is drawn over the colour of the
// area's top-right corner, so that a translucent text blends there as it does in
// the picture; a faint shape under the text may tint it by a few levels.
inline int pixelsUnlikeTheTextAlone(const Image& picture, const PlacedText& placed,
                                    Rectangle within = {0.0f, 0.0f, 1280.0f, 720.0f})
{
    const Rectangle around = areaAroundText(placed);
    const float left = std::max(around.x, within.x);
    const float top = std::max(around.y, within.y);
    const float right = std::min(around.x + around.width, within.x + within.width);
    const float bottom = std::min(around.y + around.height, within.y + within.height);
    const Rectangle area = {left, top, right - left, bottom - top};
    Color background = pixelAt(picture, static_cast<int>(area.x + area.width) - 1, static_cast<int>(area.y));
    background.a = 255;
    Image alone = captureCanvas([&] {
        ClearBackground(background);
        drawCanvasText(placed.text, placed.x, placed.y, placed.size, placed.colour);
    });
    Color ink = background;
    forEachPixel(alone, area, [&](int x, int y) {
        if (!near(pixelAt(alone, x, y), background, 0)) ink = pixelAt(alone, x, y);
    });
    int unlike = near(ink, background, 0) ? -1 : 0;
    if (unlike == 0) {
        forEachPixel(picture, area, [&](int x, int y) {
            unlike += near(pixelAt(picture, x, y), ink, 12) != near(pixelAt(alone, x, y), ink, 12) ? 1 : 0;
        });
    }
    UnloadImage(alone);
    return unlike;
}
