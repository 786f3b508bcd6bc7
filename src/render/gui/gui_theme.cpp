// The dark green theme of the settings window and the developer inspector.

#include "render/gui/gui_theme.h"

#include <cstdint>

#include "raygui.h"

// One style setting: a control, one of its properties and the value.
struct GuiStyleSetting {
    int control;
    int property;
    int value;
};

// A colour as raygui takes it: red in the top byte (0xRRGGBBAA).
static constexpr int guiColour(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    return static_cast<int>((static_cast<uint32_t>(r) << 24) | (static_cast<uint32_t>(g) << 16) |
                            (static_cast<uint32_t>(b) << 8) | static_cast<uint32_t>(a));
}

// In this order: raygui copies the DEFAULT base properties to every control, so
// the per-control rows must come after them.
static constexpr GuiStyleSetting guiTheme[] = {
    {DEFAULT, BACKGROUND_COLOR, guiColour(26, 36, 30, 240)},
    {DEFAULT, LINE_COLOR, guiColour(71, 94, 80, 220)},
    {DEFAULT, BORDER_COLOR_NORMAL, guiColour(71, 94, 80, 220)},
    {DEFAULT, BASE_COLOR_NORMAL, guiColour(34, 48, 39, 250)},
    {DEFAULT, TEXT_COLOR_NORMAL, guiColour(241, 245, 249, 255)},
    {DEFAULT, BORDER_COLOR_FOCUSED, guiColour(120, 180, 130, 255)},
    {DEFAULT, BORDER_COLOR_PRESSED, guiColour(120, 180, 130, 255)},
    {DEFAULT, TEXT_COLOR_FOCUSED, guiColour(241, 245, 249, 255)},
    {DEFAULT, TEXT_COLOR_PRESSED, guiColour(241, 245, 249, 255)},
    {DEFAULT, BORDER_WIDTH, 1},
    {DEFAULT, TEXT_SIZE, 14},
    {BUTTON, BASE_COLOR_NORMAL, guiColour(42, 60, 48, 240)},
    {BUTTON, BORDER_COLOR_NORMAL, guiColour(71, 94, 80, 220)},
    {BUTTON, TEXT_COLOR_NORMAL, guiColour(241, 245, 249, 255)},
    {BUTTON, BASE_COLOR_FOCUSED, guiColour(54, 78, 62, 255)},
    {BUTTON, BORDER_COLOR_FOCUSED, guiColour(120, 180, 130, 255)},
    {BUTTON, BASE_COLOR_PRESSED, guiColour(16, 185, 129, 255)},
    {BUTTON, BORDER_WIDTH, 1},
    {SLIDER, BASE_COLOR_NORMAL, guiColour(21, 28, 23, 230)},
    {SLIDER, BORDER_COLOR_NORMAL, guiColour(71, 94, 80, 220)},
    {SLIDER, BASE_COLOR_FOCUSED, guiColour(16, 185, 129, 255)},
    {SLIDER, BASE_COLOR_PRESSED, guiColour(16, 185, 129, 255)},
    {SLIDER, TEXT_COLOR_NORMAL, guiColour(148, 163, 184, 255)},
    {TOGGLE, BASE_COLOR_NORMAL, guiColour(42, 60, 48, 240)},
    {TOGGLE, BASE_COLOR_FOCUSED, guiColour(54, 78, 62, 255)},
    {TOGGLE, BASE_COLOR_PRESSED, guiColour(16, 185, 129, 255)},
    {PROGRESSBAR, BASE_COLOR_NORMAL, guiColour(21, 28, 23, 230)},
    {PROGRESSBAR, BASE_COLOR_PRESSED, guiColour(16, 185, 129, 255)},
    {PROGRESSBAR, BORDER_COLOR_NORMAL, guiColour(71, 94, 80, 220)},
};

void applyGuiTheme()
{
    for (const GuiStyleSetting& setting : guiTheme) GuiSetStyle(setting.control, setting.property, setting.value);
}
