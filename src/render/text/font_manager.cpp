// The two embedded fonts, the choice of the font and the size of every text,
// and the hand-over of font and text size to the GUI.

#include "render/text/font_manager.h"

#include <climits>
#include <cmath>

#include "render_and_shell/app_error.h"
#include "render_and_shell/log.h"
#include "raygui.h"
#include "render/text/embedded_fonts.h"
#include "render/text/font_bytes_check.h"

FontManager* fontManagerRef = nullptr;

// The text-size steps the player can choose, as factors of every base size.
static constexpr float textSizeFactors[textSizeStepCount] = {1.0f, 1.18f, 1.36f};

// The GUI text size of each step, before rounding (14, 17 and 19).
static constexpr float guiTextSizes[textSizeStepCount] = {14.0f, 16.52f, 19.04f};

// The step's index, kept inside the tables.
static int textSizeStep(const FontManager& fonts)
{
    return fonts.textSizeIndex < textSizeStepCount ? fonts.textSizeIndex : textSizeStepCount - 1;
}

// The enlargement of text in a small window; a scale that is not a number gives none.
static float autoBoostFactor(const FontManager& fonts)
{
    if (!fonts.autoBoost) return 1.0f;
    if (fonts.viewportScale < 0.85f) return 1.2f;
    if (fonts.viewportScale < 0.95f) return 1.1f;
    return 1.0f;
}

const Font* activeFont(const FontManager& fonts)
{
    const bool interFirst = fonts.fontStyle == FontStyle::inter;
    if (interFirst && fonts.interLoaded) return &fonts.inter;
    if (!interFirst && fonts.nunitoLoaded) return &fonts.nunito;
    if (fonts.interLoaded) return &fonts.inter;
    if (fonts.nunitoLoaded) return &fonts.nunito;
    return nullptr;
}

float scaledTextSize(const FontManager& fonts, float base)
{
    const float size = textSizeFactors[textSizeStep(fonts)] * autoBoostFactor(fonts) * base;
    return std::round(size);   // halves away from zero
}

void drawTextWithFont(const FontManager& fonts, const char* text, float x, float y, float size, Color colour)
{
    const Font* font = activeFont(fonts);
    if (font != nullptr) DrawTextEx(*font, text, {x, y}, size, 1.0f, colour);
    else DrawText(text, static_cast<int>(x), static_cast<int>(y), static_cast<int>(size), colour);
}

void applyFontToGui(const FontManager& fonts)
{
    const Font* font = activeFont(fonts);
    if (font == nullptr) return;   // raygui keeps the font and size it has
    GuiSetFont(*font);
    GuiSetStyle(DEFAULT, TEXT_SIZE, static_cast<int>(std::round(guiTextSizes[textSizeStep(fonts)])));
}

// Whether raylib really built a font: on failure it hands back its own default
// font, which passes IsFontValid, or a font without an atlas texture.
static bool isBuiltFont(const Font& font)
{
    if (!IsFontValid(font) || font.texture.id == 0) return false;
    const Font fallback = GetFontDefault();
    return font.glyphs != fallback.glyphs && font.texture.id != fallback.texture.id;
}

// The atlas is rasterised at 48 pixels and drawn at 10 to 36: bilinear samples
// that far apart step over thin strokes, so Nunito's letters lost whole stems.
// Each glyph is read from the reduced copies nearest its drawn size instead,
// blended between two; bilinear alone where the driver makes no reduced copies.
static void smoothWhenMinified(Texture2D& atlas)
{
    GenTextureMipmaps(&atlas);
    SetTextureFilter(atlas, atlas.mipmaps > 1 ? TEXTURE_FILTER_TRILINEAR : TEXTURE_FILTER_BILINEAR);
}

std::optional<Font> loadFontFromBytes(const unsigned char* data, size_t size)
{
    if (data == nullptr || size == 0 || size > static_cast<size_t>(INT_MAX)) return std::nullopt;
    // raylib passes the font reader no length: a file cut short would be read past its end.
    if (!fontTablesLieInside(data, size)) return std::nullopt;
    Font font = LoadFontFromMemory(".ttf", data, static_cast<int>(size), 48, nullptr, 0);
    if (!isBuiltFont(font)) {
        // A half-built font is ours to free; raylib's default font is not.
        if (font.glyphs != nullptr && font.glyphs != GetFontDefault().glyphs) UnloadFont(font);
        return std::nullopt;
    }
    smoothWhenMinified(font.texture);
    return font;
}

void loadEmbeddedFonts(FontManager& fonts)
{
    fonts = FontManager{};
    if (const std::optional<Font> inter = loadFontFromBytes(interSemiBoldData, interSemiBoldDataSize)) {
        fonts.inter = *inter;
        fonts.interLoaded = true;
    } else {
        logLine(LogLevel::warning, "FontManager: Failed to load embedded Inter font: %s", appErrorName(AppError::LoadFont));
    }
    if (const std::optional<Font> nunito = loadFontFromBytes(nunitoData, nunitoDataSize)) {
        fonts.nunito = *nunito;
        fonts.nunitoLoaded = true;
    } else {
        logLine(LogLevel::warning, "FontManager: Failed to load embedded Nunito font: %s", appErrorName(AppError::LoadFont));
    }
    applyFontToGui(fonts);
    fontManagerRef = &fonts;
}

void unloadFonts(FontManager& fonts)
{
    fontManagerRef = nullptr;
    if (fonts.interLoaded) {
        UnloadFont(fonts.inter);
        fonts.inter = Font{};
        fonts.interLoaded = false;
    }
    if (fonts.nunitoLoaded) {
        UnloadFont(fonts.nunito);
        fonts.nunito = Font{};
        fonts.nunitoLoaded = false;
    }
}

void drawCanvasText(const char* text, float x, float y, float baseSize, Color colour)
{
    if (fontManagerRef != nullptr) {
        drawTextWithFont(*fontManagerRef, text, x, y, scaledTextSize(*fontManagerRef, baseSize), colour);
        return;
    }
    DrawText(text, static_cast<int>(x), static_cast<int>(y), static_cast<int>(baseSize), colour);
}

float measureCanvasText(const char* text, float baseSize)
{
    if (fontManagerRef == nullptr) return static_cast<float>(MeasureText(text, static_cast<int>(baseSize)));
    const float size = scaledTextSize(*fontManagerRef, baseSize);
    const Font* font = activeFont(*fontManagerRef);
    if (font != nullptr) return MeasureTextEx(*font, text, size, 1.0f).x;
    return static_cast<float>(MeasureText(text, static_cast<int>(size)));
}
