// The background drawn once per change of what it shows and copied every frame.

#include "render/scenery/background_cache.h"

#include <cstring>
#include <initializer_list>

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
    cache.tintedCurrent = false;
    cache.canvas = canvas;
    cache.shows = inputs;
    return true;
}

// The kept pieces copied into the tinted framebuffer with the steady tints laid
// over them, then the canvas drawn to again; false when no framebuffer can be had.
static bool makeTintedCopy(BackgroundCache& cache, unsigned int canvas, const CanvasTints& tints,
                           const Shader* shapesShader)
{
    const bool made = makeCanvasFramebuffer(cache.tinted);
    rlEnableFramebuffer(canvas);
    if (!made) {
        cache.tintedRefused = true;   // the driver would refuse the next ones too
        return false;
    }
    copyCanvasPixels(cache.kept.framebuffer, cache.tinted.framebuffer, wholeCanvasBox);
    drawSteadyCanvasTints(tints, shapesShader, &wholeCanvasBox, 1);
    rlDrawRenderBatchActive();
    rlEnableFramebuffer(canvas);
    cache.tintedCurrent = true;
    cache.tintedWith = tints;
    return true;
}

// Whether the tinted background can go under this frame: a software
// rasteriser, steady tints, and a tinted copy made for them.
static bool tintedCopyReady(BackgroundCache& cache, unsigned int canvas, const CanvasTints& tints,
                            const Shader* shapesShader)
{
    if (cache.tintedRefused || !canvasTintsInOnePass() || tints.steadyCount <= 0) return false;
    if (cache.tintedCurrent && sameSteadyTints(cache.tintedWith, tints)) return true;
    return makeTintedCopy(cache, canvas, tints, shapesShader);
}

// Every pixel the scene's moving pieces may touch, as their table gives it:
// each shown star's own box, the others' bounds.
static DrawnArea movingPiecesArea(const BackgroundCache& cache, const SceneEntries& entries)
{
    DrawnArea area;
    for (int i = 0; i < entries.count; ++i) {
        if (!cache.plan.redrawn[i]) continue;
        const SceneEntry& entry = entries.entries[i];
        if (entry.piece == ScenePiece::stars) {
            for (int star = 0; star < starCount; ++star)
                if ((cache.plan.shownStars >> star & 1) != 0) markDrawnBox(area, starBox(star));
            continue;
        }
        for (const PixelBox& box : entry.bounds) markDrawnBox(area, box);
    }
    return area;
}

// Where this frame lays the plain background: where the moving pieces may draw
// and around what the layers drew the last time; on a second drawing, also
// where they drew the first time; on a third, everywhere.
static DrawnArea plainAreaOf(const BackgroundCache& cache, const SceneEntries& entries)
{
    // Short gaps are filled, as each run of the plain background costs a copy of its own.
    constexpr int gapFilled = 3;
    if (cache.attempt == 0)
        return drawnAreaWithGapsFilled(
            drawnAreaUnion(widenedDrawnArea(cache.lastDrawn), movingPiecesArea(cache, entries)), gapFilled);
    if (cache.attempt == 1)
        return drawnAreaWithGapsFilled(drawnAreaUnion(cache.plainArea, cache.lastDrawn), gapFilled);
    DrawnArea everywhere;
    everywhere.everything = true;
    return everywhere;
}

// The canvas copied from the kept pieces, with the tinted ones outside the plain area where that is ready.
static void copyBackground(BackgroundCache& cache, unsigned int canvas, const CanvasTints& tints,
                           const SceneEntries& entries, const Shader* shapesShader)
{
    if (tintedCopyReady(cache, canvas, tints, shapesShader)) {
        cache.plainArea = plainAreaOf(cache, entries);
        cache.tintedLaid = !cache.plainArea.everything;
    }
    if (!cache.tintedLaid) {
        copyCanvasPixels(cache.kept.framebuffer, canvas, wholeCanvasBox);
        return;
    }
    // Nothing is waiting to be drawn on the canvas yet, so each copy is done at once.
    for (const bool plain : {true, false}) {
        const DrawnAreaBoxes boxes = drawnAreaBoxes(cache.plainArea, plain);
        const unsigned int from = plain ? cache.kept.framebuffer : cache.tinted.framebuffer;
        for (int i = 0; i < boxes.count; ++i) copyCanvasPixels(from, canvas, boxes.boxes[i]);
    }
}

void drawBackground(BackgroundCache* cache, Color clearColour, const SceneInputs& inputs, const CanvasTints& tints,
                    const Shader* shapesShader)
{
    bool noted = false;
    stopNotingDrawnArea(noted);   // what an earlier frame noted is not this frame's
    const unsigned int canvas = rlGetActiveFramebuffer();
    const bool canvasSized = canvas != 0 && rlGetFramebufferWidth() == static_cast<int>(canvasWidthPixels) &&
                             rlGetFramebufferHeight() == static_cast<int>(canvasHeightPixels);
    if (cache != nullptr) cache->tintedLaid = false;   // until copyBackground lays the tinted copy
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
    copyBackground(*cache, canvas, tints, entries, shapesShader);
    // Only where the tinted background can be laid does noting the draws pay.
    if (canvasTintsInOnePass()) startNotingDrawnArea();
    for (int i = 0; i < entries.count; ++i)
        if (cache->plan.redrawn[i]) drawScenePiece(entries.entries[i], inputs, cache->plan.shownStars);
}

bool backgroundHeld(BackgroundCache* cache)
{
    bool noted = false;
    const DrawnArea drawn = stopNotingDrawnArea(noted);
    if (cache == nullptr || !noted) return true;
    cache->lastDrawn = drawn;
    const bool held = !cache->tintedLaid || drawnAreaWithin(drawn, cache->plainArea);
    cache->attempt = held ? 0 : cache->attempt + 1;
    return held;
}

void drawTintsOverBackground(BackgroundCache* cache, const CanvasTints& tints, const Shader* shapesShader)
{
    if (cache == nullptr || !cache->tintedLaid) {
        drawCanvasTints(tints, shapesShader);
        return;
    }
    cache->tintedLaid = false;
    const DrawnAreaBoxes plain = drawnAreaBoxes(cache->plainArea, true);
    drawSteadyCanvasTints(tints, shapesShader, plain.boxes, plain.count);
    drawChangingCanvasTints(tints);
}

void releaseBackgroundCache(BackgroundCache& cache)
{
    releaseCanvasFramebuffer(cache.kept);
    releaseCanvasFramebuffer(cache.tinted);
    cache = BackgroundCache{};
}
