#pragma once
// The pieces of each location's background, drawn after the sky in the order
// of the location's table (scene_pieces.cpp). Each takes what is already
// decided for the frame: the world clock, the day phase, the effective season
// (never automatic) and the weather.

#include "render/scenery/scene_pieces.h"
#include "world/world_enums.h"

void drawGardenPiece(ScenePiece piece, const SceneInputs& inputs);
void drawSchoolPiece(ScenePiece piece);
void drawStationPiece(ScenePiece piece, int index);
void drawHarborPiece(ScenePiece piece, const SceneInputs& inputs);
void drawRooftopPiece(ScenePiece piece, int index, const SceneInputs& inputs);
void drawBookshopPiece(ScenePiece piece, const SceneInputs& inputs);

// The sky's gradient, stars (only those of `stars`), sun or moon.
void drawSkyPiece(ScenePiece piece, const SceneInputs& inputs, uint64_t stars);

// Where one star of the night sky stands and how large it is.
struct StarPlace {
    int x;
    int y;
    float radius;
};
StarPlace starPlace(int star);

// One strip of snow on a ledge.
struct SnowStrip {
    float x;
    float y;
    float w;
    float h;
};

inline constexpr int snowStripCapacity = 5;

// A location's snow strips.
struct SnowStrips {
    SnowStrip strips[snowStripCapacity];
    int count;
};
SnowStrips snowStripsOf(Location location);

// The snow strips for a decided season.
void drawSnowCapsFor(Location location, SeasonSetting season);
