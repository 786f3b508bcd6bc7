// The pieces of each location's background in drawing order, where each draws,
// and which of them may be drawn once and kept.

#include "render/scenery/scene_pieces.h"

#include <cmath>

#include "render/scenery/scenery.h"

bool boxesMeet(const PixelBox& a, const PixelBox& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom && a.left < a.right &&
           b.left < b.right && a.top < a.bottom && b.top < b.bottom;
}

// Whether every pixel of `inner` lies in `outer`; an empty `inner` lies nowhere.
static bool boxWithin(const PixelBox& inner, const PixelBox& outer)
{
    return inner.left < inner.right && inner.top < inner.bottom && inner.left >= outer.left &&
           inner.right <= outer.right && inner.top >= outer.top && inner.bottom <= outer.bottom;
}

PixelBox starBox(int star)
{
    const StarPlace place = starPlace(star);
    // A disc at a whole-pixel centre fills the pixels whose centres lie within
    // its radius: those from centre - radius - 0.5 up to centre + radius - 0.5.
    const int before = static_cast<int>(std::ceil(-place.radius - 0.5f));
    const int after = static_cast<int>(std::floor(place.radius - 0.5f)) + 1;
    return {place.x + before, place.y + before, place.x + after, place.y + after};
}

// The sky's pieces, the same at every location.
static constexpr SceneEntry skyEntries[] = {
    {ScenePiece::skyGradient, 0, false, {{0, 0, 1280, 467}}, {0, 0, 1280, 467}},
    {ScenePiece::stars, 0, true, {}, {}},   // each star's own box
    {ScenePiece::sun, 0, false, {{294, 36, 986, 224}}, {}},
    // The moon's glow in three boxes, so that the stars near it keep clear of it.
    {ScenePiece::moon, 0, false, {{1006, 84, 1094, 147}, {1018, 76, 1082, 155}, {1030, 71, 1070, 160}}, {}},
};

// Each location's scenery; the boxes hold a margin of a few pixels around lines,
// discs and curves, and none around rectangles, which fill exactly their pixels.
static constexpr int sceneryCapacity = 34;
struct SceneryTable {
    int count;
    SceneEntry entries[sceneryCapacity];
};

static constexpr SceneryTable sceneryTables[locationCount] = {
    // Garden: the far hills move and lie under everything else of it.
    {6,
     {{ScenePiece::gardenFarHills, 0, true, {{0, 377, 1323, 470}}, {}},
      {ScenePiece::gardenNearHills, 0, false, {{0, 429, 1363, 470}}, {}},
      {ScenePiece::gardenLawn, 0, false, {{0, 446, 1280, 719}}, {0, 446, 1280, 719}},
      {ScenePiece::gardenPath, 0, false, {{440, 442, 840, 720}}, {}},
      {ScenePiece::gardenBench, 0, false, {{196, 453, 316, 502}}, {}},
      {ScenePiece::gardenSpecks, 0, true, {{-30, 140, 1310, 508}}, {}}}},
    // School: nothing moves.
    {6,
     {{ScenePiece::schoolBuilding, 0, false, {{230, 117, 1279, 445}}, {230, 117, 1279, 445}},
      {ScenePiece::schoolWindows, 0, false, {{407, 151, 767, 274}}, {}},
      {ScenePiece::schoolYard, 0, false, {{0, 445, 1281, 720}}, {}},
      {ScenePiece::schoolShed, 0, false, {{48, 371, 261, 460}}, {}},
      {ScenePiece::schoolBicycles, 0, false, {{69, 407, 185, 448}}, {}},
      {ScenePiece::schoolHopscotch, 0, false, {{674, 469, 762, 591}}, {}}}},
    // Station: nothing moves.
    {13,
     {{ScenePiece::stationArch, 0, false, {{-5, -5, 145, 156}}, {}},
      {ScenePiece::stationArch, 1, false, {{135, -5, 285, 156}}, {}},
      {ScenePiece::stationArch, 2, false, {{275, -5, 425, 156}}, {}},
      {ScenePiece::stationArch, 3, false, {{415, -5, 565, 156}}, {}},
      {ScenePiece::stationArch, 4, false, {{555, -5, 705, 156}}, {}},
      {ScenePiece::stationArch, 5, false, {{695, -5, 845, 156}}, {}},
      {ScenePiece::stationArch, 6, false, {{835, -5, 985, 156}}, {}},
      {ScenePiece::stationArch, 7, false, {{975, -5, 1125, 156}}, {}},
      {ScenePiece::stationArch, 8, false, {{1115, -5, 1265, 156}}, {}},
      {ScenePiece::stationArch, 9, false, {{1255, -5, 1405, 156}}, {}},
      {ScenePiece::stationTrackBed, 0, false, {{0, 360, 1280, 446}}, {}},
      {ScenePiece::stationPlatform, 0, false, {{-10, 444, 1290, 721}}, {}},
      {ScenePiece::stationGantry, 0, false, {{576, 296, 1280, 446}}, {}}}},
    // Harbor: the lamp, the boat and the waves move, all above the pier.
    {6,
     {{ScenePiece::harborSea, 0, false, {{0, 316, 1280, 467}, {0, 293, 232, 318}, {92, 276, 102, 296}}, {}},
      {ScenePiece::harborLamp, 0, true, {{93, 272, 106, 285}}, {}},
      {ScenePiece::harborBoat, 0, true, {{912, 299, 983, 355}}, {}},
      {ScenePiece::harborWaves, 0, true, {{-5, 322, 1300, 415}}, {}},
      {ScenePiece::harborPier, 0, false, {{0, 440, 1280, 720}}, {}},
      {ScenePiece::harborPierThings, 0, false, {{100, 433, 405, 500}}, {}}}},
    // Rooftop: the smoke, the fan and the laundry move; each skyline building in up to three pieces.
    {26,
     {{ScenePiece::rooftopBuilding, 0, false, {{23, 197, 155, 460}}, {25, 201, 153, 460}},
      {ScenePiece::rooftopAntenna, 0, false, {{86, 163, 94, 203}}, {}},
      {ScenePiece::rooftopWindows, 0, false, {{25, 216, 153, 460}}, {}},
      {ScenePiece::rooftopBuilding, 1, false, {{177, 154, 334, 460}}, {179, 158, 332, 460}},
      {ScenePiece::rooftopWindows, 1, false, {{179, 173, 332, 460}}, {}},
      {ScenePiece::rooftopBuilding, 2, false, {{356, 226, 500, 460}}, {358, 230, 498, 460}},
      {ScenePiece::rooftopAntenna, 2, false, {{425, 192, 433, 232}}, {}},
      {ScenePiece::rooftopWindows, 2, false, {{358, 245, 498, 460}}, {}},
      {ScenePiece::rooftopBuilding, 3, false, {{522, 176, 692, 460}}, {524, 180, 690, 460}},
      {ScenePiece::rooftopWindows, 3, false, {{524, 195, 690, 460}}, {}},
      {ScenePiece::rooftopBuilding, 4, false, {{714, 212, 871, 460}}, {716, 216, 869, 460}},
      {ScenePiece::rooftopAntenna, 4, false, {{790, 178, 798, 217}}, {}},
      {ScenePiece::rooftopWindows, 4, false, {{716, 231, 869, 460}}, {}},
      {ScenePiece::rooftopBuilding, 5, false, {{894, 140, 1038, 460}}, {896, 144, 1036, 460}},
      {ScenePiece::rooftopWindows, 5, false, {{896, 159, 1036, 460}}, {}},
      {ScenePiece::rooftopBuilding, 6, false, {{1060, 190, 1243, 460}}, {1062, 194, 1241, 460}},
      {ScenePiece::rooftopAntenna, 6, false, {{1148, 156, 1156, 196}}, {}},
      {ScenePiece::rooftopWindows, 6, false, {{1062, 209, 1241, 460}}, {}},
      {ScenePiece::rooftopNearBuilding, 0, false, {{0, 326, 259, 462}}, {}},
      {ScenePiece::rooftopParapet, 0, false, {{0, 414, 1281, 720}}, {}},
      {ScenePiece::rooftopChimney, 0, false, {{201, 372, 263, 460}}, {}},
      {ScenePiece::rooftopSmoke, 0, true, {{188, 256, 318, 384}}, {}},
      {ScenePiece::rooftopAirConditioner, 0, false, {{1020, 410, 1086, 464}}, {}},
      {ScenePiece::rooftopFan, 0, true, {{1034, 419, 1072, 457}}, {}},
      {ScenePiece::rooftopWashingLine, 0, false, {{370, 366, 876, 428}}, {}},
      {ScenePiece::rooftopLaundry, 0, true, {{412, 381, 526, 425}}, {}}}},
    // Bookshop: only the plant in its pot moves.
    {8,
     {{ScenePiece::bookshopWall, 0, false, {{0, 115, 1281, 467}}, {0, 115, 1280, 467}},
      {ScenePiece::bookshopWindow, 0, false, {{482, 333, 1130, 459}}, {}},
      {ScenePiece::bookshopDoor, 0, false, {{149, 311, 413, 467}}, {}},
      {ScenePiece::bookshopAwning, 0, false, {{100, 319, 1180, 395}}, {}},
      {ScenePiece::bookshopPorch, 0, false, {{0, 466, 1281, 720}}, {}},
      {ScenePiece::bookshopLeaves, 0, false, {{270, 446, 1060, 472}}, {}},
      {ScenePiece::bookshopPorchThings, 0, false, {{560, 440, 1143, 477}}, {}},
      {ScenePiece::bookshopPlant, 0, true, {{1100, 418, 1152, 448}}, {}}}},
};

SceneEntries sceneEntries(Location location)
{
    SceneEntries list;
    for (const SceneEntry& entry : skyEntries) list.entries[list.count++] = entry;
    const SceneryTable& scenery = sceneryTables[tagOf(location)];
    for (int i = 0; i < scenery.count; ++i) list.entries[list.count++] = scenery.entries[i];
    SceneEntry snow;
    snow.piece = ScenePiece::snowCaps;
    list.entries[list.count++] = snow;   // each strip's own box
    return list;
}

bool pieceShows(const SceneEntry& entry, const SceneInputs& inputs)
{
    const bool clear = inputs.weather == Weather::clear;
    const bool dark = inputs.phase == DayPhase::dusk || inputs.phase == DayPhase::night;
    switch (entry.piece) {
    case ScenePiece::stars:
    case ScenePiece::moon: return clear && dark;
    case ScenePiece::sun: return clear && !dark;
    case ScenePiece::harborLamp: return dark;
    case ScenePiece::bookshopLeaves: return inputs.season == SeasonSetting::autumn;
    case ScenePiece::snowCaps: return inputs.season == SeasonSetting::winter;
    default: return true;
    }
}

void drawScenePiece(const SceneEntry& entry, const SceneInputs& inputs, uint64_t stars)
{
    if (!pieceShows(entry, inputs)) return;
    switch (entry.piece) {
    case ScenePiece::skyGradient:
    case ScenePiece::stars:
    case ScenePiece::sun:
    case ScenePiece::moon: drawSkyPiece(entry.piece, inputs, stars); break;
    case ScenePiece::snowCaps: drawSnowCapsFor(inputs.location, inputs.season); break;
    default:
        switch (inputs.location) {
        case Location::garden: drawGardenPiece(entry.piece, inputs); break;
        case Location::school: drawSchoolPiece(entry.piece); break;
        case Location::station: drawStationPiece(entry.piece, entry.index); break;
        case Location::harbor: drawHarborPiece(entry.piece, inputs); break;
        case Location::rooftop: drawRooftopPiece(entry.piece, entry.index, inputs); break;
        case Location::bookshop: drawBookshopPiece(entry.piece, inputs); break;
        }
    }
}

// Up to the snow strips' number of boxes that hold every pixel of a piece.
struct EntryBoxes {
    PixelBox boxes[snowStripCapacity] = {};
    int count = 0;
};

static EntryBoxes boxesOf(const SceneEntry& entry, Location location)
{
    EntryBoxes result;
    if (entry.piece == ScenePiece::snowCaps) {
        const SnowStrips strips = snowStripsOf(location);
        for (int i = 0; i < strips.count; ++i) {
            const SnowStrip& s = strips.strips[i];
            result.boxes[result.count++] = {static_cast<int>(s.x), static_cast<int>(s.y),
                                            static_cast<int>(s.x) + static_cast<int>(s.w),
                                            static_cast<int>(s.y) + static_cast<int>(s.h)};
        }
        return result;
    }
    for (const PixelBox& box : entry.bounds)
        if (box.left < box.right) result.boxes[result.count++] = box;
    return result;
}

// Whether a piece may share a pixel with a box.
static bool entryMeets(const SceneEntry& entry, Location location, const PixelBox& box)
{
    const EntryBoxes boxes = boxesOf(entry, location);
    for (int i = 0; i < boxes.count; ++i)
        if (boxesMeet(boxes.boxes[i], box)) return true;
    return false;
}

// Whether two pieces may share a pixel.
static bool entriesMeet(const SceneEntry& a, const SceneEntry& b, Location location)
{
    const EntryBoxes boxes = boxesOf(b, location);
    for (int i = 0; i < boxes.count; ++i)
        if (entryMeets(a, location, boxes.boxes[i])) return true;
    return false;
}

// Whether a piece after the stars covers the star with opaque colour.
static bool starHidden(const SceneEntries& entries, int starsAt, const SceneInputs& inputs, const PixelBox& star)
{
    for (int i = starsAt + 1; i < entries.count; ++i)
        if (pieceShows(entries.entries[i], inputs) && boxWithin(star, entries.entries[i].cover)) return true;
    return false;
}

ScenePlan planScene(const SceneEntries& entries, const SceneInputs& inputs)
{
    ScenePlan plan;
    plan.shownStars = 0;
    for (int i = 0; i < entries.count; ++i) {
        const SceneEntry& entry = entries.entries[i];
        if (!pieceShows(entry, inputs)) continue;
        if (entry.piece == ScenePiece::stars) {
            // Each star shown is a moving piece of its own.
            for (int star = 0; star < starCount; ++star) {
                const PixelBox box = starBox(star);
                if (starHidden(entries, i, inputs, box)) continue;
                plan.shownStars |= uint64_t{1} << star;
                for (int later = i + 1; later < entries.count; ++later)
                    if (entryMeets(entries.entries[later], inputs.location, box)) plan.redrawn[later] = true;
            }
            plan.redrawn[i] = plan.shownStars != 0;
            continue;
        }
        if (entry.moves) plan.redrawn[i] = true;
        if (!plan.redrawn[i]) continue;
        for (int later = i + 1; later < entries.count; ++later)
            if (entriesMeet(entries.entries[later], entry, inputs.location)) plan.redrawn[later] = true;
    }
    return plan;
}
