#pragma once
// The two embedded fonts and the player's text choices; every game text is drawn
// through it.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "raylib.h"

enum class FontStyle : uint8_t { inter, nunito };

// The text-size steps the player can choose (100 %, 118 %, 136 %).
inline constexpr int textSizeStepCount = 3;

struct FontManager {
    Font inter = {};
    bool interLoaded = false;
    Font nunito = {};
    bool nunitoLoaded = false;
    float viewportScale = 1.0f;   // the letterbox scale of the canvas in the window
    FontStyle fontStyle = FontStyle::inter;
    uint8_t textSizeIndex = 0;    // 0..2
    bool autoBoost = true;
};

// The process-wide way to the run's FontManager, null outside start-up..shutdown;
// drawing falls back to raylib's default font while it is null.
extern FontManager* fontManagerRef;

// Loads both embedded fonts at size 48, smoothed for the smaller sizes they are
// drawn at (a failure is a warning, never an error), hands the font to the GUI
// and sets fontManagerRef.
void loadEmbeddedFonts(FontManager& fonts);

// Builds a font at size 48 from a font file's bytes, its atlas mipmapped and
// filtered trilinearly, so that every stroke shows at any smaller size; none
// when the bytes are no whole font file or raylib could not really build it.
std::optional<Font> loadFontFromBytes(const unsigned char* data, size_t size);

// The chosen style's font when loaded, else the other one, else null.
const Font* activeFont(const FontManager& fonts);

// The size at which a text of the given base size is drawn: the text-size step
// and the auto-boost for small windows, rounded to a whole number.
float scaledTextSize(const FontManager& fonts, float base);

// Draws text with its top-left corner at (x, y) in the active font, or in
// raylib's default font when there is none.
void drawTextWithFont(const FontManager& fonts, const char* text, float x, float y, float size, Color colour);

// Hands the active font and the step's GUI text size to raygui.
void applyFontToGui(const FontManager& fonts);

// Clears fontManagerRef, then unloads each loaded font and clears its slot.
void unloadFonts(FontManager& fonts);

// How every canvas text is drawn: through fontManagerRef at the scaled size, or
// with raylib's DrawText at the base size while it is null.
void drawCanvasText(const char* text, float x, float y, float baseSize, Color colour);

// The width of a text drawn by drawCanvasText at that base size.
float measureCanvasText(const char* text, float baseSize);
