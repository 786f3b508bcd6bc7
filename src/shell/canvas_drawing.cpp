#include "shell/canvas_drawing.h"

#include <cmath>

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

// Whether the canvas lands on the window's pixels one to one.
static bool landsOnWholePixels(const Letterbox& letterbox)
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
