#pragma once
// The embedded fonts for the length of one test, and the way back: the pixel
// tests share one process, so nothing of a test's fonts may outlive it.

#include "raygui.h"
#include "render/text/font_manager.h"

// Loads both embedded fonts (which sets fontManagerRef and hands a font to the
// GUI); unloads them at the end and gives the GUI raylib's default font back.
struct LoadedFonts {
    FontManager fonts;
    FontManager* previous = fontManagerRef;

    LoadedFonts() { loadEmbeddedFonts(fonts); }
    ~LoadedFonts()
    {
        unloadFonts(fonts);
        GuiSetFont(GetFontDefault());
        fontManagerRef = previous;
    }
    LoadedFonts(const LoadedFonts&) = delete;
    LoadedFonts& operator=(const LoadedFonts&) = delete;
};

// No FontManager reachable for the length of one test.
struct NoFontReference {
    FontManager* previous = fontManagerRef;

    NoFontReference() { fontManagerRef = nullptr; }
    ~NoFontReference() { fontManagerRef = previous; }
    NoFontReference(const NoFontReference&) = delete;
    NoFontReference& operator=(const NoFontReference&) = delete;
};
