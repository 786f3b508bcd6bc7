#pragma once
// The background of each location as a list of pieces in drawing order: the
// sky's, the scenery's and the snow caps. Each location's table says which
// pieces move from frame to frame and where each one draws, so that the
// pieces that stand still can be drawn once and kept, and the moving ones drawn
// over them, wherever that leaves every pixel as drawing them all in order.

#include <cstdint>

#include "render/pixel_box.h"
#include "world/world_enums.h"

// What the background of one frame shows.
struct SceneInputs {
    Location location = Location::garden;
    float clock = 0.0f;                            // the world clock, seconds
    float hour = 12.0f;                            // the effective hour of day
    DayPhase phase = DayPhase::day;                // the effective phase
    SeasonSetting season = SeasonSetting::summer;  // the effective season, never automatic
    Weather weather = Weather::clear;
};

enum class ScenePiece : uint8_t {
    skyGradient,
    stars,
    sun,
    moon,
    gardenFarHills,
    gardenNearHills,
    gardenLawn,
    gardenPath,
    gardenBench,
    gardenSpecks,
    schoolBuilding,
    schoolWindows,
    schoolYard,
    schoolShed,
    schoolBicycles,
    schoolHopscotch,
    stationArch,   // one arch with its hanger, by index
    stationTrackBed,
    stationPlatform,
    stationGantry,
    harborSea,   // the sea, the headland and the lighthouse
    harborLamp,
    harborBoat,
    harborWaves,
    harborPier,
    harborPierThings,
    rooftopBuilding,   // one skyline building's body and ledge, by index
    rooftopAntenna,    // its antenna with the night beacon
    rooftopWindows,    // its lit windows
    rooftopNearBuilding,
    rooftopParapet,
    rooftopChimney,
    rooftopSmoke,
    rooftopAirConditioner,
    rooftopFan,
    rooftopWashingLine,
    rooftopLaundry,
    bookshopWall,
    bookshopWindow,
    bookshopDoor,
    bookshopAwning,
    bookshopPorch,
    bookshopLeaves,
    bookshopPorchThings,
    bookshopPlant,
    snowCaps,
};

// Whether two boxes share a pixel; an empty box shares none.
bool boxesMeet(const PixelBox& a, const PixelBox& b);

// The stars of the night sky, one bit each, the first star in the lowest bit.
inline constexpr int starCount = 45;
inline constexpr uint64_t allStars = (uint64_t{1} << starCount) - 1;

// Every pixel a star may touch.
PixelBox starBox(int star);

// One piece of a location's background as its table holds it: whether it moves
// from frame to frame, up to three boxes that hold every pixel it may touch in any
// frame, and a box whose every pixel it covers with opaque colour (empty when
// none), which hides whatever was drawn there before it.
struct SceneEntry {
    ScenePiece piece = ScenePiece::skyGradient;
    uint8_t index = 0;
    bool moves = false;
    PixelBox bounds[3] = {};
    PixelBox cover = {};
};

inline constexpr int sceneEntryCapacity = 40;

// A location's background in drawing order: the sky's pieces, its scenery, its snow caps.
struct SceneEntries {
    SceneEntry entries[sceneEntryCapacity] = {};
    int count = 0;
};

SceneEntries sceneEntries(Location location);

// Whether a piece draws anything with these inputs; the others may be skipped.
bool pieceShows(const SceneEntry& entry, const SceneInputs& inputs);

// Draws one piece with only the stars of `stars` (the other pieces ignore it).
void drawScenePiece(const SceneEntry& entry, const SceneInputs& inputs, uint64_t stars = allStars);

// How a background is drawn in two parts: the kept pieces once, and over them,
// every frame, the redrawn pieces in table order with only the `shownStars`.
// A piece is redrawn when it moves, or when it comes after a redrawn piece that
// it may share a pixel with, so that no two pieces whose order changes meet. A
// star under a later opaque cover is never seen and is left out.
struct ScenePlan {
    bool redrawn[sceneEntryCapacity] = {};
    uint64_t shownStars = allStars;
};

ScenePlan planScene(const SceneEntries& entries, const SceneInputs& inputs);
