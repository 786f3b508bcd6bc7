#pragma once
// The location's background kept between frames: the clear canvas and every
// piece of the scene that stands still, drawn once into a canvas-sized
// framebuffer whenever what it shows changes (location, phase, hour, weather,
// season or canvas), copied onto the canvas every frame, with the moving pieces
// drawn over it. Each pixel ends as drawing the whole scene would leave it.
//
// Under a software rasteriser, where laying the tints over the whole canvas
// costs more than anything else in a frame, it also keeps the kept pieces with
// the frame's steady tints already laid over them, and copies that instead of
// the plain background wherever the layers drawn over the background (up to the
// tints) are not expected to draw: where they drew in the frame before, and the
// tiles around. The tints are then laid only where the plain background lies.
// A frame whose layers drew beyond it is drawn again over more of the plain
// background, so that every pixel still gets the bytes of the tints laid over
// the whole picture.

#include "raylib.h"
#include "render/rasteriser/canvas_framebuffer.h"
#include "render/rasteriser/canvas_tint_pass.h"
#include "render/rasteriser/drawn_area.h"
#include "render/scenery/scene_pieces.h"

struct BackgroundCache {
    CanvasFramebuffer kept;          // the kept pieces over the clear canvas
    CanvasFramebuffer tinted;        // `kept` with the steady tints of `tintedWith` laid over it
    bool refused = false;            // no framebuffer to be had: every piece drawn every frame
    bool current = false;            // `kept` shows `shows` on `canvas`
    unsigned int canvas = 0;         // the framebuffer it was made for
    SceneInputs shows;               // what it was drawn for; its clock is not part of it
    ScenePlan plan;
    bool tintedCurrent = false;      // `tinted` shows `kept` under `tintedWith`
    bool tintedRefused = false;      // no framebuffer for it: the tints laid over the whole canvas
    CanvasTints tintedWith;
    DrawnArea lastDrawn;             // what the layers over the background touched the last time
    bool tintedLaid = false;         // this frame has `tinted` outside `plainArea`, `kept` inside
    DrawnArea plainArea;
    int attempt = 0;                 // how many times this frame's layers were drawn already
};

// Clears the canvas being drawn to `clearColour` and draws the scene over it;
// with a cache (not null) and a canvas-sized target, by copying the kept pieces
// and drawing the moving ones. `tints` are the frame's; `shapesShader` is the
// shader the caller draws its shapes with, in use again afterwards (null: raylib's own).
void drawBackground(BackgroundCache* cache, Color clearColour, const SceneInputs& inputs, const CanvasTints& tints,
                    const Shader* shapesShader);

// Whether the layers drawn since drawBackground kept to the plain background;
// when not, the frame's layers must be drawn again from drawBackground, which
// then lays the plain background wherever they drew.
bool backgroundHeld(BackgroundCache* cache);

// Lays the frame's tints over the picture drawn so far (see drawCanvasTints):
// the steady ones only over the plain background when the tinted one lies elsewhere.
void drawTintsOverBackground(BackgroundCache* cache, const CanvasTints& tints, const Shader* shapesShader);

// Frees the framebuffers; with the canvas it was made for, or before the window closes.
void releaseBackgroundCache(BackgroundCache& cache);
