#include "shell/canvas_drawing.h"

#include "rlgl.h"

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
