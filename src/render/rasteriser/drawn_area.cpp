// The canvas tiles that the draws since a start touched, noted from the
// vertices raylib is handed: its drawing calls are linked through the
// wrappers at the end of this file, which note and then hand on.

#include "render/rasteriser/drawn_area.h"

#include <algorithm>
#include <cmath>

#include "rlgl.h"

// Every tile of a row.
static constexpr uint64_t fullRow = ~uint64_t{0} >> (64 - drawnAreaColumns);

// The tiles that the bounds widened by two pixels meet, within the canvas; a
// NaN never comes this far.
static void markTiles(DrawnArea& area, float left, float top, float right, float bottom)
{
    constexpr float margin = 2.0f;
    if (right + margin < 0.0f || bottom + margin < 0.0f || left - margin >= canvasWidthPixels ||
        top - margin >= canvasHeightPixels)
        return;
    const int firstColumn = static_cast<int>(std::max(left - margin, 0.0f)) / drawnAreaTile;
    const int lastColumn = static_cast<int>(std::min(right + margin, canvasWidthPixels - 1.0f)) / drawnAreaTile;
    const int firstRow = static_cast<int>(std::max(top - margin, 0.0f)) / drawnAreaTile;
    const int lastRow = static_cast<int>(std::min(bottom + margin, canvasHeightPixels - 1.0f)) / drawnAreaTile;
    const uint64_t columns = (~uint64_t{0} >> (63 - lastColumn)) & (~uint64_t{0} << firstColumn);
    for (int row = firstRow; row <= lastRow; ++row) area.rows[row] |= columns;
}

// The corners of one primitive of a kind; 0 for a kind it does not know.
static int cornersOf(int kind)
{
    if (kind == RL_LINES) return 2;
    if (kind == RL_TRIANGLES) return 3;
    if (kind == RL_QUADS) return 4;
    return 0;
}

void noteDrawnKind(DrawnAreaNotes& notes, int kind)
{
    if (notes.cornersSoFar > 0) markTiles(notes.area, notes.left, notes.top, notes.right, notes.bottom);
    notes.kind = kind;
    notes.cornersSoFar = 0;
}

void noteDrawnVertex(DrawnAreaNotes& notes, float x, float y)
{
    const int corners = cornersOf(notes.kind);
    if (corners == 0 || std::isnan(x) || std::isnan(y)) {
        notes.area.everything = true;
        return;
    }
    if (notes.cornersSoFar == 0) {
        notes.left = notes.right = x;
        notes.top = notes.bottom = y;
    } else {   // no NaN comes this far, so plain comparisons do
        notes.left = x < notes.left ? x : notes.left;
        notes.right = x > notes.right ? x : notes.right;
        notes.top = y < notes.top ? y : notes.top;
        notes.bottom = y > notes.bottom ? y : notes.bottom;
    }
    if (++notes.cornersSoFar < corners) return;
    markTiles(notes.area, notes.left, notes.top, notes.right, notes.bottom);
    notes.cornersSoFar = 0;
}

void noteTransformedDraw(DrawnAreaNotes& notes)
{
    notes.area.everything = true;
}

// The notes of the draws handed to raylib now: one for the process, because
// raylib's own drawing calls reach the wrappers below with nothing else.
static DrawnAreaNotes processNotes;

void markDrawnBox(DrawnArea& area, const PixelBox& box)
{
    if (box.left >= box.right || box.top >= box.bottom) return;
    markTiles(area, static_cast<float>(box.left), static_cast<float>(box.top), static_cast<float>(box.right),
              static_cast<float>(box.bottom));
}

void noteDrawnBox(const PixelBox& box)
{
    if (processNotes.noting) markDrawnBox(processNotes.area, box);
}

void startNotingDrawnArea()
{
    processNotes = DrawnAreaNotes{};
    processNotes.noting = true;
}

DrawnArea stopNotingDrawnArea(bool& noted)
{
    noted = processNotes.noting;
    if (processNotes.cornersSoFar > 0) noteDrawnKind(processNotes, 0);
    processNotes.noting = false;
    return processNotes.area;
}

DrawnArea widenedDrawnArea(const DrawnArea& area)
{
    DrawnArea wide;
    wide.everything = area.everything;
    for (int row = 0; row < drawnAreaRows; ++row) {
        const uint64_t across = (area.rows[row] | area.rows[row] << 1 | area.rows[row] >> 1) & fullRow;
        for (int next = std::max(row - 1, 0); next <= std::min(row + 1, drawnAreaRows - 1); ++next)
            wide.rows[next] |= across;
    }
    return wide;
}

DrawnArea drawnAreaWithGapsFilled(const DrawnArea& area, int gap)
{
    DrawnArea filled = area;
    for (uint64_t& row : filled.rows) {
        int lastTile = -1;   // the last tile of the row met so far
        for (int column = 0; column < drawnAreaColumns; ++column) {
            if ((row >> column & 1) == 0) continue;
            const int missing = column - lastTile - 1;
            if (lastTile >= 0 && missing > 0 && missing <= gap)
                row |= ((uint64_t{1} << missing) - 1) << (lastTile + 1);
            lastTile = column;
        }
    }
    return filled;
}

bool drawnAreaWithin(const DrawnArea& inner, const DrawnArea& outer)
{
    if (outer.everything) return true;
    if (inner.everything) return false;
    for (int row = 0; row < drawnAreaRows; ++row)
        if ((inner.rows[row] & ~outer.rows[row]) != 0) return false;
    return true;
}

DrawnArea drawnAreaUnion(const DrawnArea& a, const DrawnArea& b)
{
    DrawnArea both;
    both.everything = a.everything || b.everything;
    for (int row = 0; row < drawnAreaRows; ++row) both.rows[row] = a.rows[row] | b.rows[row];
    return both;
}

// The runs of tiles of one row that are touched (or not), as boxes one tile row high.
static int rowRuns(uint64_t row, bool touched, int rowIndex, PixelBox* runs)
{
    const uint64_t wanted = touched ? row : ~row & fullRow;
    int count = 0;
    int column = 0;
    while (column < drawnAreaColumns) {
        if ((wanted >> column & 1) == 0) {
            ++column;
            continue;
        }
        const int first = column;
        while (column < drawnAreaColumns && (wanted >> column & 1) != 0) ++column;
        const int top = rowIndex * drawnAreaTile;
        runs[count++] = {first * drawnAreaTile, top, std::min(column * drawnAreaTile, wholeCanvasBox.right),
                         std::min(top + drawnAreaTile, wholeCanvasBox.bottom)};
    }
    return count;
}

DrawnAreaBoxes drawnAreaBoxes(const DrawnArea& area, bool touched)
{
    DrawnAreaBoxes result;
    if (area.everything) {
        if (touched) result.boxes[result.count++] = wholeCanvasBox;
        return result;
    }
    PixelBox aboveRuns[drawnAreaColumns];
    int aboveBoxes[drawnAreaColumns];   // the box each run of the row above went into
    int aboveCount = 0;
    for (int row = 0; row < drawnAreaRows; ++row) {
        PixelBox runs[drawnAreaColumns];
        int boxes[drawnAreaColumns];
        const int runCount = rowRuns(area.rows[row], touched, row, runs);
        for (int i = 0; i < runCount; ++i) {
            boxes[i] = -1;
            for (int j = 0; j < aboveCount; ++j)
                if (aboveRuns[j].left == runs[i].left && aboveRuns[j].right == runs[i].right) boxes[i] = aboveBoxes[j];
            if (boxes[i] >= 0) {
                result.boxes[boxes[i]].bottom = runs[i].bottom;
                continue;
            }
            boxes[i] = result.count;
            result.boxes[result.count++] = runs[i];
        }
        std::copy(runs, runs + runCount, aboveRuns);
        std::copy(boxes, boxes + runCount, aboveBoxes);
        aboveCount = runCount;
    }
    return result;
}

// raylib's drawing calls, linked here in their place (see CMakeLists.txt):
// each notes what it is handed while the area is being noted, then hands it on.
extern "C" {
void __real_rlBegin(int mode);
void __real_rlVertex2f(float x, float y);
void __real_rlVertex3f(float x, float y, float z);
void __real_rlPushMatrix(void);

void __wrap_rlBegin(int mode)
{
    if (processNotes.noting) noteDrawnKind(processNotes, mode);
    __real_rlBegin(mode);
}

void __wrap_rlVertex2f(float x, float y)
{
    if (processNotes.noting) noteDrawnVertex(processNotes, x, y);
    __real_rlVertex2f(x, y);
}

void __wrap_rlVertex3f(float x, float y, float z)
{
    if (processNotes.noting) noteDrawnVertex(processNotes, x, y);
    __real_rlVertex3f(x, y, z);
}

void __wrap_rlPushMatrix(void)
{
    if (processNotes.noting) noteTransformedDraw(processNotes);
    __real_rlPushMatrix();
}
}
