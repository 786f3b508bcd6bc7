// The text-size rule, the choice of the active font and what the GUI is handed.

#include <gtest/gtest.h>

#include <cmath>

#include "raygui.h"
#include "render/text/font_manager.h"

namespace {

// The index picks the text-size step. A viewportScale below a bound adds a boost, but only when
// autoBoost is on.
struct TextSizeCase {
    uint8_t textSizeIndex;
    bool autoBoost;
    float viewportScale;
    float base;
    float expected;
};

class TextSize : public testing::TestWithParam<TextSizeCase> {};

TEST_P(TextSize, FollowsStepBoostAndRounding)
{
    const TextSizeCase& c = GetParam();
    FontManager fonts;
    fonts.textSizeIndex = c.textSizeIndex;
    fonts.autoBoost = c.autoBoost;
    fonts.viewportScale = c.viewportScale;
    // An exact float compare is used, since the result is always rounded to a whole size.
    EXPECT_EQ(scaledTextSize(fonts, c.base), c.expected);
}

// The bounds are strict: 0.85 itself gets the small boost and 0.95 gets none, while the float just
// below each gets the next boost up. For halves, 12.5 gives 13 where rounding to even would give
// 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextSize,
    testing::Values(
        // Base 13 over the three steps and the three boosts.
        TextSizeCase{0, true, 1.0f, 13.0f, 13.0f}, TextSizeCase{0, true, 0.9f, 13.0f, 14.0f},
        TextSizeCase{0, true, 0.5f, 13.0f, 16.0f}, TextSizeCase{1, true, 1.0f, 13.0f, 15.0f},
        TextSizeCase{1, true, 0.9f, 13.0f, 17.0f}, TextSizeCase{1, true, 0.5f, 13.0f, 18.0f},
        TextSizeCase{2, true, 1.0f, 13.0f, 18.0f}, TextSizeCase{2, true, 0.9f, 13.0f, 19.0f},
        TextSizeCase{2, true, 0.5f, 13.0f, 21.0f}, TextSizeCase{2, true, 0.5f, 11.0f, 18.0f},
        // The boost's strict boundaries, with base 10 showing 12, 11 or 10.
        TextSizeCase{0, true, 0.85f, 10.0f, 11.0f},
        TextSizeCase{0, true, std::nextafter(0.85f, 0.0f), 10.0f, 12.0f},
        TextSizeCase{0, true, 0.95f, 10.0f, 10.0f},
        TextSizeCase{0, true, std::nextafter(0.95f, 0.0f), 10.0f, 11.0f},
        TextSizeCase{0, true, 2.0f, 10.0f, 10.0f},
        // No boost without the switch, however small the window; none for a scale that is not a number.
        TextSizeCase{0, false, 0.5f, 13.0f, 13.0f}, TextSizeCase{2, false, 0.1f, 13.0f, 18.0f},
        TextSizeCase{0, true, NAN, 13.0f, 13.0f},
        // Halves round away from zero, not to even.
        TextSizeCase{0, true, 1.0f, 12.5f, 13.0f}, TextSizeCase{0, true, 1.0f, 13.5f, 14.0f},
        TextSizeCase{0, true, 1.0f, 12.49f, 12.0f}));

// A font slot as if it had been loaded: only its texture id tells them apart.
Font fakeFont(unsigned int textureId)
{
    // A baseSize is set and everything else is zeroed, so only the texture id differs between the
    // fakes.
    Font font = {};
    font.baseSize = 48;
    font.texture.id = textureId;
    return font;
}

constexpr unsigned int interTexture = 901;
constexpr unsigned int nunitoTexture = 902;

FontManager fontsWith(FontStyle style, bool interLoaded, bool nunitoLoaded)
{
    // A slot that is not loaded keeps its default Font, with a zero texture id.
    FontManager fonts;
    fonts.fontStyle = style;
    if (interLoaded) fonts.inter = fakeFont(interTexture);
    fonts.interLoaded = interLoaded;
    if (nunitoLoaded) fonts.nunito = fakeFont(nunitoTexture);
    fonts.nunitoLoaded = nunitoLoaded;
    return fonts;
}

struct ActiveFontCase {
    FontStyle style;
    bool interLoaded;
    bool nunitoLoaded;
    unsigned int expectedTexture;   // 0: no font
};

class ActiveFont : public testing::TestWithParam<ActiveFontCase> {};

TEST_P(ActiveFont, PrefersTheChosenStyleThenTheOther)
{
    const ActiveFontCase& c = GetParam();
    const FontManager fonts = fontsWith(c.style, c.interLoaded, c.nunitoLoaded);
    const Font* font = activeFont(fonts);
    if (c.expectedTexture == 0) {
        EXPECT_EQ(font, nullptr);
        return;
    }
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->texture.id, c.expectedTexture);
}

// The chosen style wins when it is loaded, the other font stands in when not, and with neither
// loaded the result is null.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActiveFont,
    testing::Values(ActiveFontCase{FontStyle::inter, true, true, interTexture},
                    ActiveFontCase{FontStyle::inter, false, true, nunitoTexture},
                    ActiveFontCase{FontStyle::inter, true, false, interTexture},
                    ActiveFontCase{FontStyle::inter, false, false, 0},
                    ActiveFontCase{FontStyle::nunito, true, true, nunitoTexture},
                    ActiveFontCase{FontStyle::nunito, true, false, interTexture},
                    ActiveFontCase{FontStyle::nunito, false, true, nunitoTexture},
                    ActiveFontCase{FontStyle::nunito, false, false, 0}));

TEST(ApplyFontToGui, HandsTheActiveFontAndTheStepsUnboostedSize)
{
    // Step 0 hands 14, not 13, so the GUI is given a size of its own rather than scaledTextSize's
    // result.
    const int expectedSizes[textSizeStepCount] = {14, 17, 19};
    for (uint8_t step = 0; step < textSizeStepCount; ++step) {
        FontManager fonts = fontsWith(FontStyle::nunito, true, false);   // only Inter is there
        fonts.textSizeIndex = step;
        fonts.viewportScale = 0.5f;   // the boost must not reach the GUI
        applyFontToGui(fonts);
        // The style asks for Nunito but only Inter is loaded, so the GUI gets Inter's texture.
        EXPECT_EQ(GuiGetFont().texture.id, interTexture);
        EXPECT_EQ(GuiGetStyle(DEFAULT, TEXT_SIZE), expectedSizes[step]) << "step " << int(step);
    }
}

TEST(ApplyFontToGui, WithoutAnyFontTheGuiKeepsWhatItHas)
{
    FontManager chosen = fontsWith(FontStyle::nunito, false, true);
    chosen.textSizeIndex = 1;
    // raygui keeps its font and style across calls, so this first call sets what the second call
    // must leave in place.
    applyFontToGui(chosen);
    ASSERT_EQ(GuiGetFont().texture.id, nunitoTexture);

    FontManager none = fontsWith(FontStyle::inter, false, false);
    none.textSizeIndex = 2;
    applyFontToGui(none);
    EXPECT_EQ(GuiGetFont().texture.id, nunitoTexture);
    // The size stays at step 1's 17, not step 2's, so with no font even the size is not handed
    // over.
    EXPECT_EQ(GuiGetStyle(DEFAULT, TEXT_SIZE), 17);
}

TEST(UnloadFonts, ClearsTheReferenceAndLeavesEmptySlotsAlone)
{
    FontManager fonts;
    // The manager points the global reference at itself before unloading.
    fontManagerRef = &fonts;
    unloadFonts(fonts);
    EXPECT_EQ(fontManagerRef, nullptr);
    EXPECT_FALSE(fonts.interLoaded);
    EXPECT_FALSE(fonts.nunitoLoaded);
    // A second unload with the reference already null and both slots empty must still leave it
    // null.
    unloadFonts(fonts);
    EXPECT_EQ(fontManagerRef, nullptr);
}

}   // namespace
