#pragma once
// The location's background kept between frames: the clear canvas and every
// piece of the scene that stands still, drawn once into a canvas-sized
// framebuffer whenever what it shows changes (location, phase, hour, weather,
// season or canvas), copied onto the canvas every frame, with the moving pieces
// drawn over it. Each pixel ends as drawing the whole scene would leave it.

#include "raylib.h"
#include "render/rasteriser/canvas_framebuffer.h"
#include "render/scenery/scene_pieces.h"

struct BackgroundCache {
    CanvasFramebuffer kept;          // the kept pieces over the clear canvas
    bool refused = false;            // no framebuffer to be had: every piece drawn every frame
    bool current = false;            // `kept` shows `shows` on `canvas`
    unsigned int canvas = 0;         // the framebuffer it was made for
    SceneInputs shows;               // what it was drawn for; its clock is not part of it
    ScenePlan plan;
};

// Clears the canvas being drawn to `clearColour` and draws the scene over it;
// with a cache (not null) and a canvas-sized target, by copying the kept pieces
// and drawing the moving ones.
void drawBackground(BackgroundCache* cache, Color clearColour, const SceneInputs& inputs);

// Frees the framebuffer; with the canvas it was made for, or before the window closes.
void releaseBackgroundCache(BackgroundCache& cache);
