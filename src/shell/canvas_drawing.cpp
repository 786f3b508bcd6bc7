// Drawing into the 1280 x 720 canvas, and the canvas drawn into the window.

#include "shell/canvas_drawing.h"

#include <cmath>
#include <cstdio>

#include "render/rasteriser/colour_clear.h"
#include "render/text/font_manager.h"
#include "rlgl.h"
#include "world/canvas_size.h"

void beginCanvasDrawing(const RenderTexture2D& canvas)
{
    BeginTextureMode(canvas);
    // Colour: source over destination. Alpha: the two coverages add up.
    rlSetBlendFactorsSeparate(RL_SRC_ALPHA, RL_ONE_MINUS_SRC_ALPHA, RL_ONE, RL_ONE_MINUS_SRC_ALPHA, RL_FUNC_ADD,
                              RL_FUNC_ADD);
    BeginBlendMode(BLEND_CUSTOM_SEPARATE);
}

void endCanvasDrawing()
{
    EndBlendMode();
    EndTextureMode();
}

bool landsOnWholePixels(const Letterbox& letterbox)
{
    return letterbox.scale == 1.0f && letterbox.offsetX == std::floor(letterbox.offsetX) &&
           letterbox.offsetY == std::floor(letterbox.offsetY);
}

void drawCanvasInWindow(const RenderTexture2D& canvas, const Letterbox& letterbox)
{
    const Texture2D& texture = canvas.texture;
    if (landsOnWholePixels(letterbox)) {
        // Both framebuffers keep their bottom row first, so the copy needs no flip.
        rlDrawRenderBatchActive();
        const int windowHeight = GetRenderHeight();
        const int x = static_cast<int>(letterbox.offsetX);
        const int y = windowHeight - static_cast<int>(letterbox.offsetY) - texture.height;
        rlBindFramebuffer(RL_READ_FRAMEBUFFER, canvas.id);
        rlBindFramebuffer(RL_DRAW_FRAMEBUFFER, 0);
        // The copy takes two corners of each rectangle, the far one past the last pixel.
        rlBlitFramebuffer(0, 0, texture.width, texture.height, x, y, x + texture.width, y + texture.height,
                          0x00004000);   // the colour buffer
        rlBindFramebuffer(RL_READ_FRAMEBUFFER, 0);
        return;
    }
    const Rectangle source = {0.0f, 0.0f, static_cast<float>(texture.width), -static_cast<float>(texture.height)};
    const Rectangle target = {letterbox.offsetX, letterbox.offsetY, canvasWidthPixels * letterbox.scale,
                              canvasHeightPixels * letterbox.scale};
    DrawTexturePro(texture, source, target, {0.0f, 0.0f}, 0.0f, WHITE);
}

void drawFrameRateText(float windowWidth, int framesPerSecond)
{
    char text[32];
    const int length = std::snprintf(text, sizeof text, "FPS: %d", framesPerSecond);
    const char* shown = (length >= 0 && length < static_cast<int>(sizeof text)) ? text : "FPS: 60";
    const Color colour = {100, 200, 100, 220};
    const Font* font = fontManagerRef != nullptr ? activeFont(*fontManagerRef) : nullptr;
    if (font != nullptr) DrawTextEx(*font, shown, {windowWidth - 80.0f, 8.0f}, 14.0f, 1.0f, colour);
    else DrawText(shown, static_cast<int>(windowWidth - 80.0f), 8, 14, colour);
}

// Whether the canvas covers every pixel of the window, leaving no bars to clear.
static bool coversWindow(const RenderTexture2D& canvas, const Letterbox& letterbox)
{
    return landsOnWholePixels(letterbox) && letterbox.offsetX == 0.0f && letterbox.offsetY == 0.0f &&
           canvas.texture.width == GetRenderWidth() && canvas.texture.height == GetRenderHeight();
}

void drawWindowPicture(const RenderTexture2D& canvas, const Letterbox& letterbox, float windowWidth,
                       int framesPerSecond, WindowRegion region)
{
    // The scissor limits the clear, the copy and the text alike, each pixel drawn as without it.
    if (region.width > 0) BeginScissorMode(region.x, region.y, region.width, region.height);
    if (!coversWindow(canvas, letterbox)) clearColourOnly({22, 22, 28, 255});
    drawCanvasInWindow(canvas, letterbox);
    drawFrameRateText(windowWidth, framesPerSecond);
    if (region.width > 0) EndScissorMode();
}
