// The embedded fonts load for real, a broken font is noticed, and text falls
// back to raylib's default font exactly as the text rule says.

#include <gtest/gtest.h>

#include <vector>

#include "canvas_capture.h"
#include "font_fixture.h"
#include "render/text/embedded_fonts.h"
#include "render/text/font_manager.h"

namespace {

// How many pixels of two pictures differ in any channel.
int differingPixels(const Image& a, const Image& b)
{
    // Walks only a's width and height, so b must be at least as large; every caller compares two
    // canvas captures.
    int count = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const Color p = pixelAt(a, x, y);
            const Color q = pixelAt(b, x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a) ++count;
        }
    return count;
}

TEST(EmbeddedFonts, BothLoadAndTheGuiGetsTheChosenOne)
{
    LoadedFonts loaded;
    FontManager& fonts = loaded.fonts;
    // Loading hands the Inter font to the GUI along with a text size of 14.
    EXPECT_EQ(GuiGetFont().texture.id, fonts.inter.texture.id);
    EXPECT_EQ(GuiGetStyle(DEFAULT, TEXT_SIZE), 14);
    EXPECT_TRUE(fonts.interLoaded);
    EXPECT_TRUE(fonts.nunitoLoaded);
    EXPECT_EQ(fontManagerRef, &fonts);
    EXPECT_EQ(fonts.inter.baseSize, 48);
    EXPECT_GE(fonts.inter.glyphCount, 95);
    EXPECT_NE(fonts.inter.texture.id, GetFontDefault().texture.id);
    EXPECT_NE(fonts.nunito.texture.id, GetFontDefault().texture.id);
    EXPECT_NE(fonts.inter.texture.id, fonts.nunito.texture.id);

    // Unloading clears fontManagerRef and both loaded flags and zeroes the texture id, so the
    // second call below finds nothing to free. The fixture's destructor unloads once more after
    // that.
    unloadFonts(fonts);
    EXPECT_EQ(fontManagerRef, nullptr);
    EXPECT_FALSE(fonts.interLoaded);
    EXPECT_FALSE(fonts.nunitoLoaded);
    EXPECT_EQ(fonts.inter.texture.id, 0u);
    unloadFonts(fonts);   // nothing left to unload
    EXPECT_FALSE(fonts.interLoaded);
}

TEST(EmbeddedFonts, BytesThatAreNoWholeFontNeverReachTheLoader)
{
    // Each would be read past its end by the font reader, which is handed no length.
    const std::vector<unsigned char> nunito(nunitoData, nunitoData + nunitoDataSize);
    // A truncated font: only its first 3000 bytes.
    const std::vector<unsigned char> cutShort(nunito.begin(), nunito.begin() + 3000);
    const std::vector<unsigned char> garbage(4096, 0x41);
    std::vector<unsigned char> pastTheEnd = nunito;
    // Offset 24 is past the 12-byte font header and the tag, checksum and offset of the first
    // table record. Filling its length with 0xFF points the table far beyond the data.
    for (int i = 0; i < 4; ++i) pastTheEnd[12 + 12 + i] = 0xFF;   // the first table's length
    const std::vector<unsigned char>* broken[] = {&cutShort, &garbage, &pastTheEnd};
    for (const std::vector<unsigned char>* bytes : broken)
        EXPECT_FALSE(loadFontFromBytes(bytes->data(), bytes->size()).has_value());
    // A null pointer with size zero is refused like the broken inputs.
    EXPECT_FALSE(loadFontFromBytes(nullptr, 0).has_value());
    const std::optional<Font> real = loadFontFromBytes(nunito.data(), nunito.size());
    ASSERT_TRUE(real.has_value());
    EXPECT_NE(real->texture.id, GetFontDefault().texture.id);
    // This font belongs to no FontManager, so the test unloads it itself.
    UnloadFont(*real);
}

TEST(TextRule, WithoutAnEmbeddedFontDrawsDefaultTextAtTruncatedPlaceAndSize)
{
    const NoFontReference noReference;
    FontManager none;
    // The fractional place 10.7, 20.2 must give the same pixels as DrawText at 10, 20. The rule
    // truncates rather than rounds, since rounding would start the text at 11.
    Image viaRule = captureCanvas([&] { drawTextWithFont(none, "Tamsel 42", 10.7f, 20.2f, 16.0f, WHITE); });
    Image direct = captureCanvas([] { DrawText("Tamsel 42", 10, 20, 16, WHITE); });
    EXPECT_EQ(differingPixels(viaRule, direct), 0);
    // Without this check, two empty captures would also match exactly.
    EXPECT_GT(countPixelsDifferentFrom(direct, {0, 0, 200, 60}, BLANK, 0), 20) << "the text was drawn";
    UnloadImage(viaRule);
    UnloadImage(direct);
}

TEST(TextRule, CanvasTextWithoutTheReferenceUsesTheBaseSize)
{
    const NoFontReference noReference;
    Image viaRule = captureCanvas([] { drawCanvasText("Hint 13", 24.9f, 49.5f, 13.0f, WHITE); });
    Image direct = captureCanvas([] { DrawText("Hint 13", 24, 49, 13, WHITE); });
    EXPECT_EQ(differingPixels(viaRule, direct), 0);
    // Measuring falls back to raylib's MeasureText at the unscaled size.
    EXPECT_EQ(measureCanvasText("Hint 13", 13.0f), static_cast<float>(MeasureText("Hint 13", 13)));
    UnloadImage(viaRule);
    UnloadImage(direct);
}

TEST(TextRule, TheTextSizeStepEnlargesCanvasText)
{
    LoadedFonts loaded;
    FontManager& fonts = loaded.fonts;
    const float normal = measureCanvasText("Public Garden", 13.0f);
    // The third text-size step must widen the text by more than a fifth.
    fonts.textSizeIndex = 2;
    const float large = measureCanvasText("Public Garden", 13.0f);
    // The size step stays at 2 here, so only the font changes between large and cozy.
    fonts.fontStyle = FontStyle::nunito;
    const float cozy = measureCanvasText("Public Garden", 13.0f);
    EXPECT_GT(normal, 40.0f);
    EXPECT_GT(large, normal * 1.2f);
    EXPECT_NE(cozy, large) << "the other font has other widths";
}

}   // namespace
