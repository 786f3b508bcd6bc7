// The label above a cat: its name, personality and what it is doing.

#include <cstdio>

#include "render/cats/cat_drawing.h"
#include "render/palette.h"
#include "render/text/font_manager.h"

const char* formatCatLabel(const Cat& cat, char (&buffer)[catLabelCapacity])
{
    // The result points at this literal or at the caller's buffer, so it lasts only as long as
    // that buffer.
    if (cat.name == nullptr) return "Cat";
    const int length = std::snprintf(buffer, sizeof buffer, "%s (%s) - %s", cat.name,
                                     personalityDisplayNames[tagOf(cat.personality)], catStateLabels[tagOf(cat.state)]);
    // snprintf returns the length it needed; 96 or more means the text was cut, so the fallback
    // replaces it.
    if (length < 0 || static_cast<size_t>(length) >= sizeof buffer) return "Cat";
    return buffer;
}

void drawCatLabel(const Cat& cat)
{
    char buffer[catLabelCapacity];
    const char* text = formatCatLabel(cat, buffer);
    const float textWidth = measureCanvasText(text, 11.0f);
    const float boxWidth = textWidth + 20.0f;
    const float left = cat.x - boxWidth / 2.0f;
    // The 20-tall box's bottom sits at cat.y - cat.height.
    const float top = cat.y - cat.height - 20.0f;
    DrawRectangleRounded({left, top, boxWidth, 20.0f}, 0.5f, 6, dim140);
    drawCanvasText(text, left + 10.0f, top + 4.0f, 11.0f, white255);
}
