// The hint bar under the top bar: the current time, weather and season with
// their keys, and the other keyboard hints.

#include "render/overlay/hint_bar.h"

#include <cstring>

#include "raylib.h"
#include "render/text/font_manager.h"
#include "render/table_primitives.h"

// The bar's box, filled and then outlined.
static constexpr Rectangle hintBarRect = {16.0f, 44.0f, 590.0f, 24.0f};

static constexpr const char* hintBarFallback =
    "[T] Time [W] Weather [S] Season | [C] Photo [J] Badges [Esc] Menu [F3] Dev";

// Appends one piece at `length`, keeping room for the terminator; false when it does not fit.
static bool appendPiece(char* buffer, size_t capacity, size_t& length, const char* piece)
{
    const size_t pieceLength = std::strlen(piece);
    if (length + pieceLength + 1 > capacity) return false;
    std::memcpy(buffer + length, piece, pieceLength);
    length += pieceLength;
    buffer[length] = '\0';
    return true;
}

const char* hintBarText(const World& world, const Moment& moment, char* buffer, size_t capacity)
{
    const char* pieces[] = {
        "[T] ",
        dayPhaseDisplayNames[tagOf(moment.phase)],
        "  [W] ",
        weatherDisplayNames[tagOf(world.weatherEffects.weather)],
        "  [S] ",
        seasonDisplayNames[tagOf(moment.season)],
        "  |  [C] Photo  [J] Badges  [Esc] Menu  [F3] Dev",
    };
    if (buffer == nullptr || capacity == 0) return hintBarFallback;
    size_t length = 0;
    buffer[0] = '\0';
    for (const char* piece : pieces)
        if (!appendPiece(buffer, capacity, length, piece)) return hintBarFallback;
    return buffer;
}

void drawHintBar(const World& world, const Moment& moment)
{
    tableRect(hintBarRect.x, hintBarRect.y, hintBarRect.width, hintBarRect.height, {20, 24, 30, 180});
    tableRectLines(hintBarRect.x, hintBarRect.y, hintBarRect.width, hintBarRect.height, {255, 255, 255, 60});
    char buffer[hintBarTextCapacity];
    const char* text = hintBarText(world, moment, buffer, sizeof buffer);
    drawCanvasText(text, 24.0f, 49.0f, 13.0f, {235, 245, 255, 230});
}
