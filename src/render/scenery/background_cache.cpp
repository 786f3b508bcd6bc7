// The background drawn once per change of what it shows and copied every frame.

#include "render/scenery/background_cache.h"

#include <cstring>

#include "render/rasteriser/colour_clear.h"
#include "rlgl.h"
#include "world/canvas_size.h"

// Every piece in order over the clear canvas, as without a cache.
static void drawWholeScene(Color clearColour, const SceneInputs& inputs)
{
    clearColourOnly(clearColour);
    const SceneEntries entries = sceneEntries(inputs.location);
    for (int i = 0; i < entries.count; ++i) drawScenePiece(entries.entries[i], inputs);
}

// Whether the kept pieces drawn for `shown` are those of `inputs`: all but the clock.
static bool showsTheSame(const SceneInputs& shown, const SceneInputs& inputs)
{
    return shown.location == inputs.location && shown.phase == inputs.phase && shown.season == inputs.season &&
           shown.weather == inputs.weather && std::memcmp(&shown.hour, &inputs.hour, sizeof shown.hour) == 0;
}

// Draws the kept pieces anew into the cache's framebuffer, then goes back to
// the canvas; false when no framebuffer can be had.
static bool redrawKeptPieces(BackgroundCache& cache, unsigned int canvas, Color clearColour,
                             const SceneInputs& inputs, const SceneEntries& entries)
{
    rlDrawRenderBatchActive();   // what came before lands on the canvas first
    const bool made = makeCanvasFramebuffer(cache.kept);
    rlEnableFramebuffer(made ? cache.kept.framebuffer : canvas);
    if (!made) return false;
    cache.plan = planScene(entries, inputs);
    clearColourOnly(clearColour);
    for (int i = 0; i < entries.count; ++i)
        if (!cache.plan.redrawn[i]) drawScenePiece(entries.entries[i], inputs);
    rlDrawRenderBatchActive();
    rlEnableFramebuffer(canvas);
    cache.current = true;
    cache.canvas = canvas;
    cache.shows = inputs;
    return true;
}

void drawBackground(BackgroundCache* cache, Color clearColour, const SceneInputs& inputs)
{
    const unsigned int canvas = rlGetActiveFramebuffer();
    const bool canvasSized = canvas != 0 && rlGetFramebufferWidth() == static_cast<int>(canvasWidthPixels) &&
                             rlGetFramebufferHeight() == static_cast<int>(canvasHeightPixels);
    if (cache == nullptr || cache->refused || !canvasSized) {
        drawWholeScene(clearColour, inputs);
        return;
    }
    const SceneEntries entries = sceneEntries(inputs.location);
    const bool fresh = cache->current && cache->canvas == canvas && showsTheSame(cache->shows, inputs);
    if (!fresh && !redrawKeptPieces(*cache, canvas, clearColour, inputs, entries)) {
        cache->refused = true;   // the driver would refuse the next ones too
        drawWholeScene(clearColour, inputs);
        return;
    }
    rlDrawRenderBatchActive();
    copyCanvasPixels(cache->kept.framebuffer, canvas, 0, 0, static_cast<int>(canvasWidthPixels),
                     static_cast<int>(canvasHeightPixels));
    for (int i = 0; i < entries.count; ++i)
        if (cache->plan.redrawn[i]) drawScenePiece(entries.entries[i], inputs, cache->plan.shownStars);
}

void releaseBackgroundCache(BackgroundCache& cache)
{
    releaseCanvasFramebuffer(cache.kept);
    cache = BackgroundCache{};
}
