// What stands at the location in front of its background: the school's people
// and winter shelter, the garden's tree, fountain, birds and autumn leaf pile,
// the station's train with its passengers.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "render/scenery/props_drawing.h"
#include "render/palette.h"
#include "render/shapes.h"
#include "render/table_primitives.h"

static constexpr float twoPi = 6.2831855f;

// A facing of +1 or -1 as a float.
static float facingOf(int32_t facing)
{
    return static_cast<float>(facing);
}

// ---- garden ----

static constexpr Color barkBrown = {92, 64, 40, 255};
static constexpr Color barkLine = {61, 41, 25, 255};
static constexpr Color crownDark = {58, 97, 61, 255};
static constexpr Color crownMiddle = {76, 124, 80, 255};
static constexpr Color crownLight = {101, 156, 105, 255};

// The tree with its hollow, its low limb and a crown swaying in the wind.
static void drawGardenTree(const GardenTree& tree, float t)
{
    const float x = tree.x;
    const float y = tree.y;
    const float hx = tree.hollow.x;
    const float hy = tree.hollow.y;
    const float bx = tree.branch.x;
    const float by = tree.branch.y;
    // Two sway offsets, up to 4 px at 1.4 rad/s and up to 3 px at 1.8 rad/s; the left and top
    // clumps follow a and the right ones follow b, so the crown never moves as one block, and the
    // two light clumps on top sway 1.2 times as far.
    const float a = 4.0f * std::sin(1.4f * t);
    const float b = 3.0f * std::cos(1.8f * t);
    // Shadow, trunk and the low limb come first; the limb runs from 80 px up the trunk to 12 px
    // short of the branch point, and the bark lines and hollow are then drawn over the trunk.
    tableEllipse(x, y + 4.0f, 75.0f, 14.0f, shadow71);
    tableRect(x - 26.0f, y - 170.0f, 52.0f, 170.0f, barkBrown);
    tableLine(x - 10.0f, y - 80.0f, bx - 12.0f, by, 16.0f, barkBrown);
    tableLine(x - 10.0f, y - 10.0f, x - 6.0f, y - 120.0f, 3.0f, barkLine);
    tableLine(x + 10.0f, y - 10.0f, x + 8.0f, y - 100.0f, 3.0f, barkLine);
    tableEllipse(hx, hy - 18.0f, 18.0f, 24.0f, {36, 23, 14, 255});
    tableEllipseLines(hx, hy - 18.0f, 18.0f, 24.0f, {115, 82, 53, 255});
    // The crown clumps come after the trunk, whose top is at y - 170, so they hide it; within the
    // crown the dark clumps go first and the light ones last, on top.
    tableEllipse(x - 45.0f + a, y - 145.0f, 46.0f, 36.0f, crownDark);
    tableEllipse(x + 45.0f + b, y - 140.0f, 52.0f, 40.0f, crownDark);
    tableEllipse(x + a, y - 195.0f, 62.0f, 45.0f, crownDark);
    tableEllipse(x - 60.0f + a, y - 170.0f, 55.0f, 44.0f, crownMiddle);
    tableEllipse(x + 25.0f + b, y - 175.0f, 58.0f, 46.0f, crownMiddle);
    tableEllipse(x - 20.0f + a, y - 215.0f, 65.0f, 50.0f, crownMiddle);
    tableEllipse(x - 30.0f + 1.2f * a, y - 230.0f, 48.0f, 38.0f, crownLight);
    tableEllipse(x + 20.0f + 1.2f * b, y - 220.0f, 52.0f, 40.0f, crownLight);
    tableEllipse(bx + 10.0f + a, by - 28.0f, 28.0f, 22.0f, crownLight);
}

// The stone fountain with two ripples running out over its pool and a jet on top.
static void drawFountain(const Fountain& fountain, float t)
{
    const float x = fountain.x;
    const float y = fountain.y;
    tableEllipse(x, y + 4.0f, 58.0f, 12.0f, shadow71);
    tableEllipse(x, y - 2.0f, 48.0f, 10.0f, {179, 171, 160, 255});
    tableRect(x - 46.0f, y - 14.0f, 92.0f, 12.0f, {158, 150, 139, 255});
    tableEllipse(x, y - 14.0f, 46.0f, 12.0f, {197, 189, 176, 255});
    tableEllipse(x, y - 16.0f, 42.0f, 10.0f, {107, 114, 109, 255});
    tableEllipse(x, y - 16.0f, 40.0f, 9.0f, {79, 174, 207, 255});
    // Each ripple's phase p grows with the clock and wraps at 2.5, and the second ripple is 1.2
    // ahead. Its radius runs from 12 up to 37 and then restarts, at 0.22 of that height so it lies
    // flat on the pool. For example, at t = 1 ripple 0 has p 1.5 and radius 27, and ripple 1 has p
    // 2.7, which wraps to 0.2, for radius 14.
    for (int k = 0; k < 2; ++k) {
        const float p = positiveFmod(1.5f * t + 1.2f * static_cast<float>(k), 2.5f);
        const float radius = 10.0f * p + 12.0f;
        tableEllipseLines(x, y - 16.0f, radius, 0.22f * radius, {255, 255, 255, 115});
    }
    // The column is drawn after the ripples so that it stands over them.
    tableRect(x - 10.0f, y - 48.0f, 20.0f, 34.0f, {171, 163, 150, 255});
    tableRect(x - 6.0f, y - 48.0f, 4.0f, 34.0f, {212, 204, 192, 255});
    tableEllipse(x, y - 48.0f, 22.0f, 6.0f, {190, 182, 168, 255});
    tableEllipse(x, y - 49.0f, 19.0f, 4.5f, {96, 184, 214, 255});
    // The jet rises from y - 50, between 8 and 12 px tall, pulsing at 6 rad/s.
    tableLine(x, y - 50.0f, x, y - 50.0f - (10.0f + 2.0f * std::sin(6.0f * t)), 2.5f, {235, 250, 255, 220});
}

// One small bird standing on its feet at (x, y), head down when pecking.
static void drawBird(const Bird& bird)
{
    const float x = bird.x;
    const float y = bird.y;
    const float f = facingOf(bird.facing);
    // When pecking, the head sits 6 px forward and 2 px below y; otherwise it sits 4 px forward
    // and 6 px up. Every x offset is multiplied by the facing f.
    const float dx = bird.headDown ? 6.0f : 4.0f;
    const float dy = bird.headDown ? 2.0f : -6.0f;
    // Only foraging birds cast a shadow. Flying or fleeing birds get a flapping triangle wing, and
    // every other state gets the folded ellipse.
    const bool inFlight = bird.state == BirdState::flying || bird.state == BirdState::fleeing;
    if (bird.state == BirdState::foraging) tableEllipse(x, y + 1.0f, 7.0f, 2.5f, shadow63);
    tableLine(x, y - 2.0f, x - 12.0f * f, y - 4.0f, 2.5f, {74, 53, 37, 255});
    tableEllipse(x, y - 3.0f, 6.5f, 4.5f, {139, 90, 43, 255});
    tableEllipse(x + 2.0f * f, y - 2.0f, 3.5f, 3.5f, {232, 216, 195, 255});
    tableCircle(x + dx * f, y + dy, 3.8f, {110, 68, 35, 255});
    tableCircle(x + (dx + 1.2f) * f, y + dy - 0.8f, 0.9f, {0, 0, 0, 255});
    // The beak tip droops 1.5 px when pecking and 0.5 px otherwise.
    const float e = bird.headDown ? 1.5f : 0.5f;
    const Vector2 beakTop = {x + (dx + 3.0f) * f, y + dy - 0.5f};
    const Vector2 beakBottom = {x + (dx + 3.0f) * f, y + dy + 1.2f};
    const Vector2 beakTip = {x + (dx + 6.5f) * f, y + dy + e};
    drawFilledTriangle(beakTop, beakTip, beakBottom, {230, 154, 36, 255});
    if (inFlight) {
        // sin(wingPhase) moves both wing tips between 9 px above and 9 px below their rest height,
        // while the root stays fixed at the shoulder.
        const float w = std::sin(bird.wingPhase);
        const Vector2 root = {x - f, y - 3.0f};
        const Vector2 back = {x - 4.0f * f, y + 9.0f * w - 4.0f};
        const Vector2 front = {x + 3.0f * f, y + 9.0f * w - 2.0f};
        drawFilledTriangle(root, back, front, birdWing);
    } else {
        tableEllipse(x - f, y - 4.0f, 4.5f, 2.5f, birdWing);
    }
}

// One leaf of the pile's heap.
struct PileLeaf {
    float shareX;    // x offset as a share of the pile's radius
    float pixelsX;   // and in pixels
    // Added to the pile's y; every entry in the table is negative, so each leaf sits above the
    // ground point.
    float offsetY;
    // Whether the leaf follows the pile's horizontal or its vertical tremble.
    bool shakesX;
    bool shakesY;
    float radiusX;
    float radiusY;
    // Passed unchanged to drawRotatedEllipse.
    float angle;
    Color colour;
};

// The pile's shades from the bottom layer up, darkest first.
static constexpr Color pileDeep = {158, 66, 26, 255};
static constexpr Color pileRust = {199, 83, 30, 255};
static constexpr Color pileAmber = {217, 125, 37, 255};
static constexpr Color pileGold = {232, 163, 42, 255};

// Bottom layer first; only some leaves move with the shake.
static constexpr PileLeaf pileLeaves[10] = {
    {-0.45f, 0.0f, -4.0f, true, false, 18.0f, 12.0f, -0.2f, pileDeep},
    {0.4f, 0.0f, -3.0f, true, false, 20.0f, 13.0f, 0.3f, pileDeep},
    {0.0f, 0.0f, -8.0f, true, false, 22.0f, 14.0f, 0.05f, pileDeep},
    {-0.3f, 0.0f, -12.0f, false, false, 16.0f, 11.0f, 0.4f, pileRust},
    {0.25f, 0.0f, -14.0f, false, false, 17.0f, 12.0f, -0.3f, pileRust},
    {-0.15f, 0.0f, -18.0f, false, false, 15.0f, 10.0f, -0.15f, pileAmber},
    {0.1f, 0.0f, -20.0f, false, false, 16.0f, 11.0f, 0.2f, pileAmber},
    {0.0f, -6.0f, -24.0f, true, true, 13.0f, 9.0f, 0.1f, pileGold},
    {0.0f, 14.0f, -16.0f, true, true, 12.0f, 8.0f, -0.35f, pileGold},
    {0.0f, -18.0f, -10.0f, true, true, 14.0f, 9.0f, 0.25f, pileGold},
};

// The autumn leaf pile; it trembles and throws up loose leaves while shaking.
static void drawLeafPile(const LeafPile& pile, float t)
{
    const float x = pile.x;
    const float y = pile.y;
    const float r = pile.radius;
    // sx and sy tremble by 3 px at 36 rad/s and by 2 px at 42 rad/s while shaking. When the pile
    // is still, both are 0, so every leaf sits at its rest place.
    const float sx = pile.shaking ? 3.0f * std::sin(36.0f * t) : 0.0f;
    const float sy = pile.shaking ? 2.0f * std::cos(42.0f * t) : 0.0f;
    tableEllipse(x, y + 6.0f, 1.15f * r, 0.42f * r, shadow56);
    // The dark mound under the leaves trembles both ways.
    tableEllipse(x + sx, y + sy, 1.05f * r, 0.52f * r, {110, 50, 25, 255});
    for (const PileLeaf& leaf : pileLeaves) {
        // With r = 40, the first leaf's centre is at (x - 18, y - 4). The three gold leaves use
        // pixel offsets instead of shares, so their spread does not scale with the radius.
        float cx = x + leaf.shareX * r + leaf.pixelsX;
        float cy = y + leaf.offsetY;
        if (leaf.shakesX) cx = cx + sx;
        if (leaf.shakesY) cy = cy + sy;
        drawRotatedEllipse(cx, cy, leaf.radiusX, leaf.radiusY, leaf.angle, leaf.colour);
    }
    // Loose leaves are only thrown up while the pile is shaking.
    if (!pile.shaking) return;
    // s turns 10 rad per unit of shake timer and is wrapped into one turn.
    const float s = positiveFmod(10.0f * pile.shakeTimer, twoPi);
    for (int k = 0; k < 5; ++k) {
        const float fk = static_cast<float>(k);
        // Five loose leaves, a fifth of a turn apart, circle the pile. Leaf k sits 18 + 8k px out
        // and 6k px higher, bobs up to 16 px with sin(s + k), and is tilted by its own angle a.
        // For example, leaf 2 is 34 px out and 12 px higher.
        const float a = s + twoPi * fk / 5.0f;
        drawRotatedEllipse(x + (18.0f + 8.0f * fk) * std::cos(a), y - 20.0f - 16.0f * std::sin(s + fk) - 6.0f * fk, 6.0f,
                           3.5f, a, {230, 144, 34, 255});
    }
}

// ---- school ----

static constexpr Color legSlate = slate700;
static constexpr Color uniformBlue = blue900;
static constexpr Color skinPink = {251, 207, 232, 255};

// A pupil walking or waiting, in uniform with a satchel.
static void drawPupil(const Pedestrian& person)
{
    const float x = person.x;
    const float y = person.y;
    const float f = facingOf(person.facing);
    // Legs swing up to 6 px with walkPhase only while walking; any other state stands with
    // straight legs.
    const float s = person.state == PedestrianState::walking ? 6.0f * std::sin(person.walkPhase) : 0.0f;
    // The two feet move by opposite amounts, so the legs scissor.
    tableLine(x - 3.0f, y - 16.0f, x - 3.0f + s * f, y, 3.2f, legSlate);
    tableLine(x + 3.0f, y - 16.0f, x + 3.0f - s * f, y, 3.2f, legSlate);
    tableRect(x - 6.0f, y - 32.0f, 12.0f, 17.0f, uniformBlue);
    tableRect(x - 2.0f, y - 32.0f, 4.0f, 6.0f, white255);
    tableRect(x - 1.0f, y - 29.0f, 2.0f, 8.0f, {220, 38, 38, 255});
    tableRect(x - 7.0f * f, y - 24.0f, 5.0f, 8.0f, amber900);
    // The hair circle comes first, then the face 2 px lower, so the hair shows only as a fringe on
    // top.
    tableCircle(x, y - 38.0f, 6.0f, yellow300);
    tableCircle(x, y - 36.0f, 5.0f, skinPink);
}

// A cyclist in a helmet, pedalling.
static void drawCyclist(const Pedestrian& person)
{
    const float x = person.x;
    const float y = person.y;
    const float f = facingOf(person.facing);
    const float p = person.pedalPhase;
    const Color frame = sky600;
    // Two wheels centred 14 px either side of x, 8 px above the ground point.
    tableCircleLines(x - 14.0f * f, y - 8.0f, 8.0f, legSlate);
    tableCircleLines(x + 14.0f * f, y - 8.0f, 8.0f, legSlate);
    tableLine(x - 14.0f * f, y - 8.0f, x, y - 8.0f, 2.0f, frame);
    tableLine(x, y - 8.0f, x - 4.0f * f, y - 20.0f, 2.0f, frame);
    tableLine(x, y - 8.0f, x + 10.0f * f, y - 22.0f, 2.0f, frame);
    // The leg runs from the seat to a pedal circling 5 px around (x, y - 8) as pedalPhase turns.
    tableLine(x - 4.0f * f, y - 22.0f, x + 5.0f * std::cos(p), y - 8.0f + 5.0f * std::sin(p), 3.0f, legSlate);
    tableRect(x - 5.0f * f, y - 34.0f, 10.0f, 15.0f, uniformBlue);
    tableLine(x - 2.0f * f, y - 30.0f, x + 10.0f * f, y - 22.0f, 2.5f, uniformBlue);
    // The helmet circle sits 2 px above the head and is drawn over it, leaving only the lower face
    // showing.
    tableCircle(x + 2.0f * f, y - 38.0f, 6.0f, skinPink);
    tableCircle(x + 2.0f * f, y - 40.0f, 6.0f, slate800);
}

// Everyone in the school yard who has not left it.
static void drawSchoolPeople(const SchoolYard& school)
{
    // The count is clamped to pedestrianCapacity so a larger count never reads past the array.
    const uint64_t count = std::min<uint64_t>(school.pedestrianCount, pedestrianCapacity);
    for (uint64_t i = 0; i < count; ++i) {
        const Pedestrian& person = school.pedestrians[i];
        if (person.state == PedestrianState::gone) continue;
        // Every figure that is not gone gets its shadow first; the cycling state picks the
        // bicycle, and every other state picks the pupil.
        tableEllipse(person.x, person.y, 10.0f, 4.0f, shadow56);
        if (person.state == PedestrianState::cycling) drawCyclist(person);
        else drawPupil(person);
    }
}

// The winter cat box with a snowy roof, and the sleeping cat's head in its door.
static void drawWinterShelter(const WinterShelter& shelter, float t)
{
    const float x = shelter.x;
    const float y = shelter.y;
    const float w = shelter.width;
    const float h = shelter.height;
    const Color plank = {92, 56, 30, 255};
    const Color catDark = {46, 46, 48, 255};
    tableEllipse(x, y + 3.0f, 0.58f * w, 9.0f, {0, 0, 0, 66});
    // The box body starts 10 px below the shelter's top, and the roof's eaves at y - h + 14
    // overlap it by 4 px.
    tableRect(x - 0.5f * w, y - h + 10.0f, w, h - 10.0f, {122, 78, 45, 255});
    tableLine(x - 0.5f * w, y - h + 24.0f, x + 0.5f * w, y - h + 24.0f, 1.5f, plank);
    tableLine(x - 0.5f * w, y - h + 38.0f, x + 0.5f * w, y - h + 38.0f, 1.5f, plank);
    // The doorway is a dark ellipse, with an orange cushion and a pale rim at its foot.
    tableEllipse(x - 10.0f, y - 14.0f, 14.0f, 17.0f, {43, 25, 16, 255});
    tableEllipse(x - 10.0f, y - 3.0f, 13.0f, 6.0f, {217, 110, 67, 255});
    tableEllipse(x - 10.0f, y - 6.0f, 11.0f, 3.5f, {240, 230, 214, 255});
    // The cat's head and ears show only when the shelter is occupied. A small pink circle on its
    // face bobs 0.8 px at 2.2 rad/s.
    if (shelter.occupied) {
        tableEllipse(x - 10.0f, y - 10.0f, 9.0f, 7.0f, catDark);
        drawFilledTriangle({x - 19.0f, y - 21.0f}, {x - 16.0f, y - 15.0f}, {x - 12.0f, y - 17.0f}, catDark);
        drawFilledTriangle({x - 3.0f, y - 21.0f}, {x - 8.0f, y - 17.0f}, {x - 5.0f, y - 14.0f}, catDark);
        tableCircle(x - 10.0f, y - 9.0f + 0.8f * std::sin(2.2f * t), 1.2f, {245, 201, 201, 255});
    }
    // The roof is drawn last so it overlaps the box. The snow triangle peaks 2 px higher but stops
    // 2 px short at each eave and 1 px higher at the bottom edge, leaving a dark rim below it.
    drawFilledTriangle({x, y - h - 4.0f}, {x - 0.5f * w - 8.0f, y - h + 14.0f}, {x + 0.5f * w + 8.0f, y - h + 14.0f},
                       {74, 44, 23, 255});
    drawFilledTriangle({x, y - h - 6.0f}, {x - 0.5f * w - 6.0f, y - h + 13.0f}, {x + 0.5f * w + 6.0f, y - h + 13.0f},
                       {240, 246, 255, 235});
}

// ---- station ----

static constexpr Color doorBlue = {52, 73, 94, 255};
static constexpr Color passengerCoats[3] = {blue900, slate600, amber900};

// One car of the train with its left end at cx; the doors slide apart as they open.
static void drawTrainCar(float cx, float top, float doorOpen)
{
    // Body 295 px wide; the roof strip overhangs it by 4 px at each end.
    tableRect(cx, top, 295.0f, 60.0f, {44, 62, 80, 255});
    tableRect(cx - 4.0f, top - 8.0f, 303.0f, 10.0f, {26, 37, 47, 255});
    tableRect(cx, top + 42.0f, 295.0f, 6.0f, {243, 156, 18, 255});
    for (int j = 0; j < 4; ++j) {
        const float wx = cx + 16.0f + 70.0f * static_cast<float>(j);
        tableRect(wx, top + 10.0f, 38.0f, 24.0f, {236, 240, 241, 255});
        tableRectLines(wx, top + 10.0f, 38.0f, 24.0f, {127, 140, 141, 255});
    }
    // The dark doorway is 40 px wide, and each of its two 20 px leaves slides 18 px outward per
    // unit of doorOpen. At doorOpen 1 this exposes 36 px, from cx + 222 to cx + 258.
    tableRect(cx + 220.0f, top + 8.0f, 40.0f, 50.0f, {17, 17, 22, 255});
    tableRect(cx + 220.0f - 18.0f * doorOpen, top + 8.0f, 20.0f, 50.0f, doorBlue);
    tableRect(cx + 240.0f + 18.0f * doorOpen, top + 8.0f, 20.0f, 50.0f, doorBlue);
    // Wheel centres sit 64 px below the car top, 4 px under the body's bottom edge.
    const float wheelXs[4] = {40.0f, 70.0f, 225.0f, 255.0f};
    for (float wheelX : wheelXs) tableCircle(cx + wheelX, top + 64.0f, 7.0f, doorBlue);
}

// One passenger walking off the platform.
static void drawPassenger(const Passenger& passenger)
{
    const float x = passenger.x;
    const float y = passenger.y;
    // Legs swing up to 5 px, mirrored by facing.
    const float s = 5.0f * std::sin(passenger.walkPhase) * facingOf(passenger.facing);
    tableEllipse(x, y, 10.0f, 4.0f, shadow56);
    tableLine(x - 3.0f, y - 18.0f, x - 3.0f + s, y, 3.0f, legSlate);
    tableLine(x + 3.0f, y - 18.0f, x + 3.0f - s, y, 3.0f, legSlate);
    // The coat is picked by kind modulo 3; kind 4, for example, wears slate600.
    tableRect(x - 6.0f, y - 34.0f, 12.0f, 18.0f, passengerCoats[passenger.kind % 3]);
    tableCircle(x, y - 40.0f, 6.0f, skinPink);
    tableCircle(x, y - 42.0f, 6.0f, slate800);
}

// The three cars, each whole before the next, then the passengers.
static void drawTrain(const TrainStation& station)
{
    // The car top is 65 px above the ground line, which puts the wheel centres 1 px above it.
    const float top = station.refGroundY - 65.0f;
    // Cars are placed 310 px apart, a 295 px body plus a 15 px gap.
    for (int i = 0; i < 3; ++i)
        drawTrainCar(station.trainX + 310.0f * static_cast<float>(i), top, station.doorOpen);
    const uint64_t count = std::min<uint64_t>(station.passengerCount, passengerCapacity);
    for (uint64_t i = 0; i < count; ++i)
        if (station.passengers[i].state != PedestrianState::gone) drawPassenger(station.passengers[i]);
}

// ---- by location ----

// The garden: tree, fountain, birds, and in autumn the leaf pile.
static void drawGardenProps(const World& world, SeasonSetting season)
{
    const float t = world.clock;
    // Each garden prop is drawn only when present; birds are clamped to birdCapacity, and the leaf
    // pile shows only when leafPileInSeason allows it for this season.
    if (world.tree.present) drawGardenTree(world.tree, t);
    if (world.fountain.present) drawFountain(world.fountain, t);
    if (world.birds.present) {
        const uint64_t count = std::min<uint64_t>(world.birds.count, birdCapacity);
        for (uint64_t i = 0; i < count; ++i) drawBird(world.birds.birds[i]);
    }
    if (leafPileInSeason(world.leafPile, season)) drawLeafPile(world.leafPile, t);
}

// The school: its people, and in winter the cat shelter.
static void drawSchoolProps(const World& world, SeasonSetting season)
{
    if (world.school.present) drawSchoolPeople(world.school);
    if (shelterInSeason(world.shelter, season)) drawWinterShelter(world.shelter, world.clock);
}

void drawLocationProps(const World& world, const Moment& moment)
{
    const SeasonSetting season = moment.season;
    switch (world.location) {
    case Location::garden: drawGardenProps(world, season); break;
    case Location::school: drawSchoolProps(world, season); break;
    case Location::station:
        // A parked train is not drawn here.
        if (world.station.present && world.station.state != TrainState::parked) drawTrain(world.station);
        break;
    // These locations have no props of their own to draw.
    case Location::harbor:
    case Location::rooftop:
    case Location::bookshop: break;
    }
}
