#pragma once
// The part of the canvas that the draws since a start touched, told from the
// vertices handed to raylib: every primitive marks the square tiles that its
// corners' bounds, widened by two pixels, meet. It may hold more than was
// drawn, never less, so that what lies outside it is known to be untouched.

#include <cstdint>

#include "render/pixel_box.h"
#include "world/canvas_size.h"

inline constexpr int drawnAreaTile = 20;   // pixels on a side
inline constexpr int drawnAreaColumns = (static_cast<int>(canvasWidthPixels) + drawnAreaTile - 1) / drawnAreaTile;
inline constexpr int drawnAreaRows = (static_cast<int>(canvasHeightPixels) + drawnAreaTile - 1) / drawnAreaTile;
static_assert(drawnAreaColumns <= 64, "a row of tiles is one 64-bit word");

// The tiles touched, one bit per tile, the leftmost in the lowest bit; or the
// whole canvas, where a draw could not be placed (a transformed vertex, a
// vertex outside a primitive, a coordinate that is not a number).
struct DrawnArea {
    uint64_t rows[drawnAreaRows] = {};
    bool everything = false;
};

// What the noting knows between two vertices: the area so far, the kind of
// primitive raylib draws (RL_LINES, RL_TRIANGLES or RL_QUADS; 0 before the
// first), how many corners of the current one came, and their bounds.
struct DrawnAreaNotes {
    bool noting = false;
    DrawnArea area;
    int kind = 0;
    int cornersSoFar = 0;
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

// The start of a run of primitives of one kind; a primitive left unfinished is marked whole.
void noteDrawnKind(DrawnAreaNotes& notes, int kind);

// One corner of a primitive, in canvas pixels; the last corner marks the primitive's tiles.
void noteDrawnVertex(DrawnAreaNotes& notes, float x, float y);

// A draw whose vertices are moved by a matrix: its place is not known.
void noteTransformedDraw(DrawnAreaNotes& notes);

// Adds the tiles a box of pixels meets.
void markDrawnBox(DrawnArea& area, const PixelBox& box);

// Notes pixels written other than through raylib's drawing calls: a copy from
// another framebuffer. Nothing while no noting is going on.
void noteDrawnBox(const PixelBox& box);

// Clears the area and notes every draw handed to raylib from now on.
void startNotingDrawnArea();

// Stops noting and returns the area noted since the start; false in `noted`
// when no start came first.
DrawnArea stopNotingDrawnArea(bool& noted);

// The area with every tile's neighbours, the diagonal ones too.
DrawnArea widenedDrawnArea(const DrawnArea& area);

// The area with every gap of up to `gap` tiles between two of its tiles in a
// row filled: more tiles in fewer runs.
DrawnArea drawnAreaWithGapsFilled(const DrawnArea& area, int gap);

// Whether every tile of `inner` is a tile of `outer`.
bool drawnAreaWithin(const DrawnArea& inner, const DrawnArea& outer);

// Both areas' tiles.
DrawnArea drawnAreaUnion(const DrawnArea& a, const DrawnArea& b);

// The area as boxes that share no pixel: the touched tiles (`touched`) or the
// others, as runs along a row of tiles, a run merged with the same run of the row above.
inline constexpr int drawnAreaBoxCapacity = (drawnAreaColumns / 2 + 1) * drawnAreaRows;

struct DrawnAreaBoxes {
    PixelBox boxes[drawnAreaBoxCapacity] = {};
    int count = 0;
};

DrawnAreaBoxes drawnAreaBoxes(const DrawnArea& area, bool touched);
