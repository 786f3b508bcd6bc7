// The dark green theme as raygui holds it after it is applied.

#include <gtest/gtest.h>

#include <cstdint>

#include "raygui.h"
#include "render/gui/gui_theme.h"

namespace {

// One raygui style entry: the control, the property and the value GuiGetStyle should give after
// the theme is applied. Colours, widths and sizes are all compared as unsigned numbers.
struct StyleCase {
    int control;
    int property;
    uint32_t expected;   // colours as 0xRRGGBBAA
};

class GuiThemeValue : public testing::TestWithParam<StyleCase> {};

TEST_P(GuiThemeValue, IsWhatRayguiReturns)
{
    // raygui's style table is global and every row writes into it, so each row has to set up its
    // own starting value.
    const StyleCase& c = GetParam();
    // Start from something else, so that nothing passes by chance.
    GuiSetStyle(c.control, c.property, 0x12345678);
    // Each row applies the whole theme and then reads one entry back, so a row checks the stored
    // value and not the theme's own constants.
    applyGuiTheme();
    // GuiGetStyle returns an int. Without the cast, a colour such as 0xF1F5F9FF would be negative
    // and would not compare equal to the unsigned expected value.
    EXPECT_EQ(static_cast<uint32_t>(GuiGetStyle(c.control, c.property)), c.expected)
        << "control " << c.control << " property " << c.property;
}

// The DEFAULT rows set values shared by all controls, and the rows for BUTTON, SLIDER, TOGGLE and
// PROGRESSBAR set their own. SLIDER's focused base colour (0x10B981FF), for example, differs from
// DEFAULT's.
INSTANTIATE_TEST_SUITE_P(
    Rows, GuiThemeValue,
    testing::Values(
        StyleCase{DEFAULT, BACKGROUND_COLOR, 0x1A241EF0u}, StyleCase{DEFAULT, LINE_COLOR, 0x475E50DCu},
        StyleCase{DEFAULT, BORDER_COLOR_NORMAL, 0x475E50DCu}, StyleCase{DEFAULT, BASE_COLOR_NORMAL, 0x223027FAu},
        StyleCase{DEFAULT, TEXT_COLOR_NORMAL, 0xF1F5F9FFu}, StyleCase{DEFAULT, BORDER_COLOR_FOCUSED, 0x78B482FFu},
        StyleCase{DEFAULT, BORDER_COLOR_PRESSED, 0x78B482FFu}, StyleCase{DEFAULT, TEXT_COLOR_FOCUSED, 0xF1F5F9FFu},
        StyleCase{DEFAULT, TEXT_COLOR_PRESSED, 0xF1F5F9FFu}, StyleCase{DEFAULT, BORDER_WIDTH, 1u},
        StyleCase{DEFAULT, TEXT_SIZE, 14u}, StyleCase{BUTTON, BASE_COLOR_NORMAL, 0x2A3C30F0u},
        StyleCase{BUTTON, BORDER_COLOR_NORMAL, 0x475E50DCu}, StyleCase{BUTTON, TEXT_COLOR_NORMAL, 0xF1F5F9FFu},
        StyleCase{BUTTON, BASE_COLOR_FOCUSED, 0x364E3EFFu}, StyleCase{BUTTON, BORDER_COLOR_FOCUSED, 0x78B482FFu},
        StyleCase{BUTTON, BASE_COLOR_PRESSED, 0x10B981FFu}, StyleCase{BUTTON, BORDER_WIDTH, 1u},
        StyleCase{SLIDER, BASE_COLOR_NORMAL, 0x151C17E6u}, StyleCase{SLIDER, BORDER_COLOR_NORMAL, 0x475E50DCu},
        StyleCase{SLIDER, BASE_COLOR_FOCUSED, 0x10B981FFu}, StyleCase{SLIDER, BASE_COLOR_PRESSED, 0x10B981FFu},
        StyleCase{SLIDER, TEXT_COLOR_NORMAL, 0x94A3B8FFu}, StyleCase{TOGGLE, BASE_COLOR_NORMAL, 0x2A3C30F0u},
        StyleCase{TOGGLE, BASE_COLOR_FOCUSED, 0x364E3EFFu}, StyleCase{TOGGLE, BASE_COLOR_PRESSED, 0x10B981FFu},
        StyleCase{PROGRESSBAR, BASE_COLOR_NORMAL, 0x151C17E6u}, StyleCase{PROGRESSBAR, BASE_COLOR_PRESSED, 0x10B981FFu},
        StyleCase{PROGRESSBAR, BORDER_COLOR_NORMAL, 0x475E50DCu},
        // DEFAULT's base rows reach the controls that have no row of their own.
        StyleCase{LABEL, TEXT_COLOR_NORMAL, 0xF1F5F9FFu}, StyleCase{CHECKBOX, BORDER_WIDTH, 1u},
        StyleCase{TOGGLE, BORDER_COLOR_NORMAL, 0x475E50DCu}, StyleCase{SLIDER, TEXT_COLOR_FOCUSED, 0xF1F5F9FFu}));

// The theme is applied once, the size is changed to 19, and the theme is applied again. This
// checks that a second apply still writes TEXT_SIZE and does not skip it after the first call.
TEST(GuiTheme, SetsTheTextSizeBackEveryTimeItIsApplied)
{
    applyGuiTheme();
    GuiSetStyle(DEFAULT, TEXT_SIZE, 19);
    applyGuiTheme();
    // 14 is the size from the DEFAULT TEXT_SIZE row above, so the second apply restores exactly
    // the theme's value.
    EXPECT_EQ(GuiGetStyle(DEFAULT, TEXT_SIZE), 14);
}

}   // namespace
