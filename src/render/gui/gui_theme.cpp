// The dark green theme of the settings window and the developer inspector.

#include "render/gui/gui_theme.h"

#include <cstdint>

#include "raygui.h"
#include "render/palette.h"

// One style setting: a control, one of its properties and the value.
struct GuiStyleSetting {
    int control;
    int property;
    int value;
};

// A colour as raygui takes it: red in the top byte (0xRRGGBBAA).
static constexpr int guiColour(Color c)
{
    return static_cast<int>((static_cast<uint32_t>(c.r) << 24) | (static_cast<uint32_t>(c.g) << 16) |
                            (static_cast<uint32_t>(c.b) << 8) | static_cast<uint32_t>(c.a));
}

// In this order: raygui copies the DEFAULT base properties to every control, so
// the per-control rows must come after them.
static constexpr GuiStyleSetting guiTheme[] = {
    {DEFAULT, BACKGROUND_COLOR, guiColour(Color{26, 36, 30, 240})},
    {DEFAULT, LINE_COLOR, guiColour(guiBorder)},
    {DEFAULT, BORDER_COLOR_NORMAL, guiColour(guiBorder)},
    {DEFAULT, BASE_COLOR_NORMAL, guiColour(Color{34, 48, 39, 250})},
    {DEFAULT, TEXT_COLOR_NORMAL, guiColour(slate100)},
    {DEFAULT, BORDER_COLOR_FOCUSED, guiColour(guiFocusBorder)},
    {DEFAULT, BORDER_COLOR_PRESSED, guiColour(guiFocusBorder)},
    {DEFAULT, TEXT_COLOR_FOCUSED, guiColour(slate100)},
    {DEFAULT, TEXT_COLOR_PRESSED, guiColour(slate100)},
    {DEFAULT, BORDER_WIDTH, 1},
    {DEFAULT, TEXT_SIZE, 14},
    {BUTTON, BASE_COLOR_NORMAL, guiColour(guiButton)},
    {BUTTON, BORDER_COLOR_NORMAL, guiColour(guiBorder)},
    {BUTTON, TEXT_COLOR_NORMAL, guiColour(slate100)},
    {BUTTON, BASE_COLOR_FOCUSED, guiColour(guiButtonFocus)},
    {BUTTON, BORDER_COLOR_FOCUSED, guiColour(guiFocusBorder)},
    {BUTTON, BASE_COLOR_PRESSED, guiColour(emerald500)},
    {BUTTON, BORDER_WIDTH, 1},
    {SLIDER, BASE_COLOR_NORMAL, guiColour(guiTrack)},
    {SLIDER, BORDER_COLOR_NORMAL, guiColour(guiBorder)},
    {SLIDER, BASE_COLOR_FOCUSED, guiColour(emerald500)},
    {SLIDER, BASE_COLOR_PRESSED, guiColour(emerald500)},
    {SLIDER, TEXT_COLOR_NORMAL, guiColour(slate400)},
    {TOGGLE, BASE_COLOR_NORMAL, guiColour(guiButton)},
    {TOGGLE, BASE_COLOR_FOCUSED, guiColour(guiButtonFocus)},
    {TOGGLE, BASE_COLOR_PRESSED, guiColour(emerald500)},
    {PROGRESSBAR, BASE_COLOR_NORMAL, guiColour(guiTrack)},
    {PROGRESSBAR, BASE_COLOR_PRESSED, guiColour(emerald500)},
    {PROGRESSBAR, BORDER_COLOR_NORMAL, guiColour(guiBorder)},
};

void applyGuiTheme()
{
    for (const GuiStyleSetting& setting : guiTheme) GuiSetStyle(setting.control, setting.property, setting.value);
}
