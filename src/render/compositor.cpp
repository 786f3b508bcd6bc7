// The frame compositor: the game picture of one frame, layer by layer, from the
// clear canvas to the scrapbook journal.

#include "render/compositor.h"

#include <GLFW/glfw3.h>

#include <algorithm>

#include "render/scenery/background_cache.h"
#include "render/scenery/care_items_drawing.h"
#include "render/cats/cat_drawing.h"
#include "render/cats/hearts_drawing.h"
#include "render/overlay/hint_bar.h"
#include "render/overlay/journal.h"
#include "render/scenery/lights_and_weather.h"
#include "render/overlay/overlay_ui.h"
#include "render/overlay/photo_flash.h"
#include "render/scenery/props_drawing.h"
#include "render/scenery/scene_and_sky.h"
#include "render/scenery/toys_drawing.h"
#include "render/rasteriser/untextured_shader.h"
#include "rlgl.h"

// The cats in array order, so a later cat covers an earlier one.
static void drawCats(const World& world)
{
    const uint64_t count = std::min<uint64_t>(world.catCount, catCapacity);
    for (uint64_t i = 0; i < count; ++i) drawCat(world.cats[i], world.clock);
}

// Hands the layers drawn so far to GL to be filled. A software rasteriser then
// fills them on its own threads while this one builds the overlay, instead of
// starting on the whole frame only when it is presented.
static void startFillingLayersSoFar()
{
    rlDrawRenderBatchActive();
    using FlushFunction = void (*)();
    const auto flush = reinterpret_cast<FlushFunction>(glfwGetProcAddress("glFlush"));
    if (flush != nullptr) flush();
}

// The layers under the tints, from the background to the night lights. Each
// is handed on as soon as it is built, so that the rasteriser's threads fill
// one while this thread builds the next.
static void drawLayersUnderTints(const World& world, const ParticlePool& particles, const UiState& ui,
                                 const BallAim& aim, float pointerX, float pointerY, const Moment& moment,
                                 const Shader* untexturedShader, BackgroundCache* background, const CanvasTints& tints)
{
    beginUntexturedShapes(untexturedShader);
    drawBackground(background, {234, 245, 235, 255},
                   sceneInputsOf(world.location, world.clock, world.weatherEffects, moment), tints, untexturedShader);
    startFillingLayersSoFar();   // the background, the largest fill of the frame
    drawLocationProps(world, moment);
    drawCareItems(world);
    startFillingLayersSoFar();
    endUntexturedShapes(untexturedShader);
    drawCats(world);   // with their labels' text
    startFillingLayersSoFar();
    beginUntexturedShapes(untexturedShader);
    drawToys(world, ui, aim, pointerX, pointerY, moment);
    drawHearts(particles);
    startFillingLayersSoFar();
    drawNightLightsOf(world, moment);
}

UiAction composeFrame(const World& world, const ParticlePool& particles, UiState& ui, const BadgeStats& badges,
                      const BallAim& aim, float pointerX, float pointerY, bool leftPressed, bool muted,
                      bool journalOpen, float flashTimeLeft, const Moment& moment, const Shader* untexturedShader,
                      BackgroundCache* background)
{
    const CanvasTints tints = canvasTints(world, moment);
    // Drawn again, at most twice, in a frame whose layers reached beyond where
    // the background was left untinted for them.
    do {
        drawLayersUnderTints(world, particles, ui, aim, pointerX, pointerY, moment, untexturedShader, background,
                             tints);
    } while (!backgroundHeld(background));
    drawTintsAndWeather(world, moment, tints, untexturedShader, background);
    endUntexturedShapes(untexturedShader);
    startFillingLayersSoFar();
    drawHintBar(world, moment);
    const UiAction action = drawOverlayUi(ui, world, pointerX, pointerY, leftPressed, muted);
    if (flashTimeLeft > 0.0f) drawPhotoFlash(flashTimeLeft);
    if (journalOpen) drawJournal(badges);
    return action;
}
