#pragma once
// The location's background: the sky of its time of day and weather, its scenery
// and, in winter, snow on the ledges.

#include "render/scenery/scene_pieces.h"
#include "world/moment.h"
#include "world/world.h"

// The scene at world clock `clock` in the frame's moment, whose hour, phase and season it shows.
void drawLocationScene(Location location, float clock, const WeatherEffects& weatherEffects, const Moment& moment);

// What the scene shows in the frame's moment.
SceneInputs sceneInputsOf(Location location, float clock, const WeatherEffects& weatherEffects, const Moment& moment);
