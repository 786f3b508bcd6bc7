// Cats drawn from shapes: a shadow, a body in the pose of its activity, coat
// colours and markings, a head with ears, eyes, nose and whiskers, and a tail.
// Every point is given as if the cat faced right and mirrors with its facing.

#include "render/cats/cat_drawing.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "render/bezier_curves.h"
#include "render/palette.h"
#include "render/shapes.h"
#include "render/table_primitives.h"

// Float pi, used for degree-to-radian conversion in closed eyes and for the half-sine arc of a
// pounce.
static constexpr float pi = 3.14159265f;

static constexpr Color calicoOrange = orange600;
static constexpr Color calicoDark = slate800;
static constexpr Color eyeStroke = {74, 44, 17, 255};
static constexpr Color widePupil = {17, 24, 39, 255};
static constexpr Color slitPupil = {26, 26, 26, 255};
static constexpr Color whisker = white216;
static constexpr Color blackCoatWhisker = white178;
// A low alpha, so the single stroke on a black coat shows as a faint sheen over the body.
static constexpr Color blackCoatSheen = {255, 255, 255, 30};
static constexpr Color crumbColour = {166, 104, 53, 255};
static constexpr Color tongueColour = nosePink;
static constexpr Color blushColour = {255, 130, 150, 102};
static constexpr Color earthColour = {92, 67, 45, 255};
static constexpr Color ballColour = {132, 204, 22, 255};

// Where a cat stands and which way it looks: every drawing point is relative to it.
struct CatPlace {
    float x;
    float y;
    // Always exactly +1 or -1 once built by placeOf, so multiplying by it mirrors without scaling.
    float facing;   // +1 right, -1 left
};

static CatPlace placeOf(float x, float y, int32_t facing)
{
    // Any negative facing maps to -1; zero or positive maps to +1, so a facing of 0 draws the cat
    // looking right.
    return {x, y, facing < 0 ? -1.0f : 1.0f};
}

static CatPlace placeOf(const Cat& cat)
{
    return placeOf(cat.x, cat.y, cat.facing);
}

// The canvas point of a facing-relative point.
static Vector2 pointAt(const CatPlace& place, float u, float v)
{
    // Only u is mirrored; v (up is negative, since canvas y grows downward) is the same in both
    // facings. Example: x=100, facing -1, u=22 gives 78.
    return {place.x + u * place.facing, place.y + v};
}

// A rounded rectangle; it keeps its width when mirrored.
static void roundRect(const CatPlace& place, float dx, float dy, float w, float h, float roundness, Color colour)
{
    // A mirrored rectangle starts at x - dx - w. For the chest (dx=6, w=15) facing left, left =
    // x-21, spanning x-21..x-6, the mirror of x+6..x+21. The symmetric body (dx=-22, w=44) stays
    // at x-22 either way.
    const float left = place.facing > 0.0f ? place.x + dx : place.x - dx - w;
    DrawRectangleRounded({left, place.y + dy, w, h}, roundness, 6, colour);
}

// An ellipse on the truncated centre.
static void ellipseAt(const CatPlace& place, float u, float v, float rx, float ry, Color colour)
{
    const Vector2 centre = pointAt(place, u, v);
    // DrawEllipse takes an integer centre, so the point is truncated toward zero and may shift up
    // to a pixel from the float position.
    DrawEllipse(static_cast<int>(centre.x), static_cast<int>(centre.y), rx, ry, colour);
}

// A disc on the truncated centre.
static void discAt(const CatPlace& place, float u, float v, float radius, Color colour)
{
    const Vector2 centre = pointAt(place, u, v);
    DrawCircle(static_cast<int>(centre.x), static_cast<int>(centre.y), radius, colour);
}

// A thick line with round ends.
static void stroke(const CatPlace& place, float u1, float v1, float u2, float v2, float w, Color colour)
{
    const Vector2 a = pointAt(place, u1, v1);
    const Vector2 b = pointAt(place, u2, v2);
    DrawLineEx(a, b, w, colour);
    // Discs of half the width at both ends round the caps, so strokes meeting end to end show no
    // notches at the joints.
    DrawCircleV(a, w / 2.0f, colour);
    DrawCircleV(b, w / 2.0f, colour);
}

// A leg in the body colour from hip to foot, with its paw at the foot.
static void legWithPaw(const CatPlace& place, float u1, float v1, float u2, float v2, const CatPalette& palette)
{
    stroke(place, u1, v1, u2, v2, 5.5f, palette.body);
    // The paw disc is drawn after the leg, so it covers the line's end cap.
    discAt(place, u2, v2, 3.5f, palette.paw);
}

// A quadratic curve in the body colour: a tail, drawn as 12 round-jointed pieces.
static void curve(const CatPlace& place, Vector2 p0, Vector2 p1, Vector2 p2, float w, Color colour)
{
    // Samples are taken in facing-relative space and mirrored one by one. That matches mirroring
    // the control points first, because the curve is an affine combination of them. A disc at the
    // start and at each joint rounds the cap and the bends.
    Vector2 previous = pointAt(place, p0.x, p0.y);
    DrawCircleV(previous, w / 2.0f, colour);
    for (int i = 1; i <= 12; ++i) {
        const Vector2 onCurve = bezierPoint(p0, p1, p2, static_cast<float>(i) / 12.0f);
        const Vector2 next = pointAt(place, onCurve.x, onCurve.y);
        DrawLineEx(previous, next, w, colour);
        DrawCircleV(next, w / 2.0f, colour);
        previous = next;
    }
}

// A filled triangle that stays visible in both facings.
static void triangleAt(const CatPlace& place, Vector2 a, Vector2 b, Vector2 c, Color colour)
{
    // Every corner is mirrored, which reverses the triangle's winding when facing left;
    // drawFilledTriangle receives both windings.
    drawFilledTriangle(pointAt(place, a.x, a.y), pointAt(place, b.x, b.y), pointAt(place, c.x, c.y), colour);
}

// What a state does to the eyes.
enum class EyeMode : uint8_t { normal, closed, wide };

static EyeMode eyeModeOf(CatState state)
{
    // States not listed here, such as idle, walking, sitting or relieving, get normal eyes, the
    // only mode that blinks.
    switch (state) {
    case CatState::sleeping:
    case CatState::eating:
    case CatState::drinking:
    case CatState::purring:
    case CatState::grooming:
    case CatState::sheltering: return EyeMode::closed;
    case CatState::stalking:
    case CatState::pouncing:
    case CatState::catnipJoy: return EyeMode::wide;
    default: return EyeMode::normal;
    }
}

// How far a pounce has come, 0..1 over the state's duration.
static float pounceProgress(const Cat& cat)
{
    // The divisor is held at 0.1 or more, so a zero duration cannot divide by zero. Timer 0.3 over
    // duration 0.6 gives 0.5, the top of the arc.
    return cat.stateTimer / std::max(cat.stateDuration, 0.1f);
}

CatPose computeCatPose(const Cat& cat, float clock)
{
    const float t = clock;
    // Each case sets only the fields its motion uses; the rest keep CatPose's defaults.
    CatPose pose;
    switch (cat.state) {
    case CatState::idle:
        pose.breath = 1.5f * std::sin(2.5f * t);
        pose.tailSway = 0.25f * std::sin(3.0f * t);
        break;
    case CatState::walking:
    case CatState::fetching:
        // |sin(18t)| repeats every π/18, while the legs' sin(9t) repeats every 2π/9, so the body
        // bobs four times per leg cycle.
        pose.bob = 2.0f * std::fabs(std::sin(18.0f * t));
        pose.frontSwing = 8.0f * std::sin(9.0f * t);
        // Front and back swings are opposite. In drawCatStanding the legs at -14 and 19 take the
        // front swing and those at -7 and 12 the back one, so diagonal pairs move together.
        pose.backSwing = -8.0f * std::sin(9.0f * t);
        pose.tailSway = 0.35f * std::sin(9.0f * t);
        break;
    case CatState::sitting:
    case CatState::batting:
        pose.breath = std::sin(2.0f * t);
        pose.tailSway = 0.15f * std::sin(1.8f * t);
        break;
    case CatState::sleeping: pose.breath = 1.8f * std::sin(1.6f * t); break;
    case CatState::purring:
        pose.shiver = 0.7f * std::sin(36.0f * t);
        pose.tailSway = 0.15f * std::sin(4.0f * t);
        break;
    // The lift is negative, meaning upward. It is 0 at the start and end of the pounce and -22 at
    // its midpoint.
    case CatState::pouncing: pose.pounceLift = -22.0f * std::sin(pi * pounceProgress(cat)); break;
    case CatState::sheltering: pose.breath = std::sin(1.6f * t); break;
    case CatState::perching:
        pose.breath = std::sin(2.2f * t);
        pose.tailSway = 0.22f * std::sin(1.8f * t);
        break;
    default: break;
    }
    return pose;
}

void drawCatTail(float x, float y, int32_t facing, float baseDY, float sway, const CatPalette& palette, Coat coat)
{
    const CatPlace place = placeOf(x, y, facing);
    const float d = baseDY;
    // The tail leaves the rump at (-20, d), and its tip moves 25 px per unit of sway: a sway of
    // 0.25·sin gives ±6.25 px.
    curve(place, {-20.0f, d}, {-36.0f, d - 18.0f}, {25.0f * sway - 30.0f, d - 30.0f}, 5.0f, palette.body);
    // Only calico tails get the two coloured bands, drawn over the body-coloured curve.
    if (coat != Coat::calico) return;
    stroke(place, -26.0f, d - 10.0f, -30.0f, d - 14.0f, 5.0f, calicoOrange);
    stroke(place, -32.0f, d - 18.0f, -34.0f, d - 22.0f, 5.0f, calicoDark);
}

void drawCatMarkings(float x, float y, int32_t facing, float dx, float dy, float width, const CatPalette& palette,
                     Coat coat)
{
    const CatPlace place = placeOf(x, y, facing);
    const float w = width;
    // Every Coat value has a case. Tuxedo adds nothing to the body; its white blaze is drawn on
    // the head.
    switch (coat) {
    case Coat::orangeTabby:
    case Coat::brownTabby:
        // Three back-slanting stripes, at the part's start, its middle and 80% of its width.
        stroke(place, dx, dy, dx - 3.0f, dy + 8.0f, 2.5f, palette.stripe);
        stroke(place, dx + w / 2.0f, dy, dx + w / 2.0f - 2.0f, dy + 9.0f, 2.5f, palette.stripe);
        stroke(place, dx + 0.8f * w, dy + 1.0f, dx + 0.8f * w - 2.5f, dy + 8.0f, 2.5f, palette.stripe);
        break;
    case Coat::tuxedo: break;
    case Coat::calico:
        ellipseAt(place, dx + 2.0f, dy + 7.0f, 7.0f, 5.0f, calicoOrange);
        ellipseAt(place, dx + w / 2.0f + 4.0f, dy + 6.0f, 6.0f, 4.5f, calicoDark);
        break;
    case Coat::black: stroke(place, dx - 2.0f, dy + 3.0f, dx + 0.6f * w, dy + 3.0f, 2.0f, blackCoatSheen); break;
    }
}

// One closed eye: an arc bulging upward over its centre.
static void drawClosedEye(const CatPlace& place, float cu, float cv, Color colour)
{
    float previousU = 0.0f;
    float previousV = 0.0f;
    // Nine samples from 162° down to 18° in 18° steps give eight strokes. Subtracting the sine
    // makes the arc bulge upward: at k=4 the angle is 90° and the point is (cu, cv-3).
    for (int k = 0; k < 9; ++k) {
        const float angle = (162.0f - 18.0f * static_cast<float>(k)) * (pi / 180.0f);
        const float u = cu + 3.0f * std::cos(angle);
        const float v = cv - 3.0f * std::sin(angle);
        if (k > 0) stroke(place, previousU, previousV, u, v, 1.5f, colour);
        previousU = u;
        previousV = v;
    }
}

// Both eyes in the mode of the cat's state; normal eyes blink now and then.
static void drawEyes(const CatPlace& place, float hx, float hy, const CatPalette& palette, Coat coat, float t,
                     EyeMode mode)
{
    // Black coats get white lids and blink lines, so they show against the dark fur.
    const Color lidColour = coat == Coat::black ? white255 : eyeStroke;
    if (mode == EyeMode::closed) {
        drawClosedEye(place, hx - 3.0f, hy - 1.0f, lidColour);
        drawClosedEye(place, hx + 5.0f, hy - 1.0f, lidColour);
        return;
    }
    // sin(0.9t)+cos(1.7t) can reach at most 2, so passing 1.8 happens only in brief moments when
    // both terms are near their peaks. That gives irregular blinks, and only in normal mode.
    if (mode == EyeMode::normal && std::sin(0.9f * t) + std::cos(1.7f * t) > 1.8f) {
        stroke(place, hx - 5.0f, hy - 1.0f, hx - 1.0f, hy - 1.0f, 1.5f, lidColour);
        stroke(place, hx + 3.0f, hy - 1.0f, hx + 7.0f, hy - 1.0f, 1.5f, lidColour);
        return;
    }
    // The eyes sit at hx-3 and hx+5. Wide eyes get a round pupil nearly filling the eye; otherwise
    // a narrow slit.
    for (const float cu : {hx - 3.0f, hx + 5.0f}) {
        ellipseAt(place, cu, hy - 1.0f, 3.0f, 4.0f, palette.eye);
        if (mode == EyeMode::wide) discAt(place, cu, hy - 1.0f, 2.7f, widePupil);
        else ellipseAt(place, cu, hy - 1.0f, 1.2f, 3.2f, slitPupil);
    }
    // Catchlights sit 1 px left of and 1.5 px above each eye centre.
    discAt(place, hx - 4.0f, hy - 2.5f, 0.9f, white255);
    discAt(place, hx + 4.0f, hy - 2.5f, 0.9f, white255);
}

void drawCatHead(float x, float y, int32_t facing, float headDX, float headDY, const CatPalette& palette, Coat coat,
                 float clock, bool eyesClosed, bool wideEyes)
{
    const CatPlace place = placeOf(x, y, facing);
    const float hx = headDX;
    const float hy = headDY;
    // Ears are drawn first, the back one in body colour and the front one in frontEar, then the
    // inner ears. The radius-14 head disc covers their bases, and muzzle, eyes, nose and whiskers
    // go on top in that order.
    triangleAt(place, {hx - 8.0f, hy - 8.0f}, {hx - 12.0f, hy - 22.0f}, {hx - 1.0f, hy - 12.0f}, palette.body);
    triangleAt(place, {hx + 3.0f, hy - 12.0f}, {hx + 10.0f, hy - 22.0f}, {hx + 12.0f, hy - 8.0f}, palette.frontEar);
    triangleAt(place, {hx - 7.0f, hy - 9.0f}, {hx - 10.0f, hy - 19.0f}, {hx - 2.0f, hy - 12.0f}, palette.innerEar);
    triangleAt(place, {hx + 4.0f, hy - 12.0f}, {hx + 8.0f, hy - 19.0f}, {hx + 10.0f, hy - 9.0f}, palette.innerEar);
    discAt(place, hx, hy, 14.0f, palette.body);
    if (coat == Coat::calico) discAt(place, hx - 4.0f, hy - 3.0f, 9.0f, calicoOrange);
    ellipseAt(place, hx + 3.0f, hy + 4.0f, 7.0f, 5.0f, palette.muzzle);
    if (coat == Coat::tuxedo)
        triangleAt(place, {hx + 2.0f, hy - 4.0f}, {hx + 5.0f, hy + 4.0f}, {hx - 1.0f, hy + 4.0f}, white255);
    // Closed wins over wide when both flags are set.
    const EyeMode mode = eyesClosed ? EyeMode::closed : (wideEyes ? EyeMode::wide : EyeMode::normal);
    drawEyes(place, hx, hy, palette, coat, clock, mode);
    triangleAt(place, {hx + 2.0f, hy + 3.0f}, {hx + 4.0f, hy + 3.0f}, {hx + 3.0f, hy + 4.5f}, palette.nose);
    const Color whiskerColour = coat == Coat::black ? blackCoatWhisker : whisker;
    // Three whiskers on each side: the back set runs from hx-2 out to hx-14, the front set from
    // hx+6 to hx+18.
    stroke(place, hx - 2.0f, hy + 3.0f, hx - 14.0f, hy + 1.0f, 1.0f, whiskerColour);
    stroke(place, hx - 2.0f, hy + 5.0f, hx - 14.0f, hy + 7.0f, 1.0f, whiskerColour);
    stroke(place, hx - 2.0f, hy + 4.0f, hx - 13.0f, hy + 4.0f, 1.0f, whiskerColour);
    stroke(place, hx + 6.0f, hy + 3.0f, hx + 18.0f, hy + 1.0f, 1.0f, whiskerColour);
    stroke(place, hx + 6.0f, hy + 5.0f, hx + 18.0f, hy + 7.0f, 1.0f, whiskerColour);
    stroke(place, hx + 6.0f, hy + 4.0f, hx + 17.0f, hy + 4.0f, 1.0f, whiskerColour);
}

// The head of a cat at a facing-relative offset, eyes by the cat's state.
static void headOf(const Cat& cat, float hx, float hy, const CatPalette& palette, float clock)
{
    // The eye mode comes from the state through eyeModeOf, then is split back into the two flags
    // drawCatHead takes.
    const EyeMode mode = eyeModeOf(cat.state);
    drawCatHead(cat.x, cat.y, cat.facing, hx, hy, palette, cat.coat, clock, mode == EyeMode::closed,
                mode == EyeMode::wide);
}

// The markings of a cat's coat on a body part.
static void markingsOf(const Cat& cat, float dx, float dy, float width, const CatPalette& palette)
{
    drawCatMarkings(cat.x, cat.y, cat.facing, dx, dy, width, palette, cat.coat);
}

// Used for walking and fetching. The bob from computeCatPose raises hips, paws, body and head
// together. Drawing order is tail, legs, body, markings, chest, head, so each later part covers
// the earlier ones.
void drawCatStanding(const Cat& cat, const CatPalette& palette, float clock)
{
    const CatPlace place = placeOf(cat);
    const CatPose pose = computeCatPose(cat, clock);
    const float bob = pose.bob;
    drawCatTail(cat.x, cat.y, cat.facing, -18.0f - bob, pose.tailSway, palette, cat.coat);
    // Hips sit at -14-bob on the body's underside and feet at -bob, each foot shifted forward or
    // back by its pair's swing.
    legWithPaw(place, -14.0f, -14.0f - bob, -14.0f + pose.frontSwing, -bob, palette);
    legWithPaw(place, -7.0f, -14.0f - bob, -7.0f + pose.backSwing, -bob, palette);
    legWithPaw(place, 12.0f, -14.0f - bob, 12.0f + pose.backSwing, -bob, palette);
    legWithPaw(place, 19.0f, -14.0f - bob, 19.0f + pose.frontSwing, -bob, palette);
    roundRect(place, -22.0f, -32.0f - bob, 44.0f, 22.0f, 0.5f, palette.body);
    markingsOf(cat, -10.0f, -32.0f - bob, 20.0f, palette);
    roundRect(place, 6.0f, -26.0f - bob, 15.0f, 14.0f, 0.5f, palette.chest);
    headOf(cat, 22.0f, -32.0f - bob, palette, clock);
}

void drawCatSitting(const Cat& cat, const CatPalette& palette, float clock)
{
    const CatPlace place = placeOf(cat);
    const float t = clock;
    // Computes the same sin(2t) breath as computeCatPose's sitting case instead of reading the
    // pose. It moves only the upper body and head; the haunch, tail and front paws stay on the
    // ground.
    const float b = std::sin(2.0f * t);
    curve(place, {-14.0f, -8.0f}, {8.0f + 1.5f * std::sin(1.8f * t), -4.0f}, {16.0f, -10.0f}, 5.0f, palette.body);
    ellipseAt(place, -8.0f, -12.0f, 14.0f, 12.0f, palette.body);
    roundRect(place, -14.0f, b - 38.0f, 28.0f, 32.0f, 0.45f, palette.body);
    markingsOf(cat, -14.0f, b - 36.0f, 12.0f, palette);
    roundRect(place, -6.0f, b - 32.0f, 14.0f, 22.0f, 0.5f, palette.chest);
    discAt(place, 4.0f, -4.0f, 3.5f, palette.paw);
    discAt(place, 10.0f, -4.0f, 3.5f, palette.paw);
    headOf(cat, 2.0f, b - 42.0f, palette, clock);
}

// Standing still, breathing, the tail swaying.
static void drawIdle(const Cat& cat, const CatPalette& palette, float clock)
{
    const CatPlace place = placeOf(cat);
    const CatPose pose = computeCatPose(cat, clock);
    const float b = pose.breath;
    drawCatTail(cat.x, cat.y, cat.facing, b - 18.0f, pose.tailSway, palette, cat.coat);
    // Idle legs are fixed from -14 to the ground. Only the body, markings, chest, head and tail
    // rise with the breath.
    for (const float u : {-14.0f, -7.0f, 12.0f, 19.0f}) legWithPaw(place, u, -14.0f, u, 0.0f, palette);
    roundRect(place, -22.0f, b - 32.0f, 44.0f, 22.0f, 0.5f, palette.body);
    markingsOf(cat, -10.0f, b - 32.0f, 20.0f, palette);
    roundRect(place, 6.0f, b - 26.0f, 15.0f, 14.0f, 0.5f, palette.chest);
    headOf(cat, 22.0f, b - 32.0f, palette, clock);
}

// Curled up asleep with the tail around the body.
static void drawSleeping(const Cat& cat, const CatPalette& palette, float clock)
{
    const CatPlace place = placeOf(cat);
    // The same breath formula as computeCatPose's sleeping case, applied to body, tail and head
    // but not to the tucked paw.
    const float b = 1.8f * std::sin(1.6f * clock);
    roundRect(place, -26.0f, b - 20.0f, 52.0f, 20.0f, 0.55f, palette.body);
    markingsOf(cat, -16.0f, b - 20.0f, 24.0f, palette);
    ellipseAt(place, 8.0f, -6.0f, 4.5f, 3.5f, palette.paw);
    // The tail curls from the rump forward under the head and is drawn after the body, so it lies
    // over it.
    curve(place, {-20.0f, b - 10.0f}, {-28.0f, b - 6.0f}, {0.0f, b - 6.0f}, 5.0f, palette.body);
    headOf(cat, 18.0f, b - 14.0f, palette, clock);
}

// The crouched body over a bowl shared by eating and drinking.
static void drawCrouchedBody(const Cat& cat, const CatPalette& palette)
{
    // The hind legs start at -10 and the front ones at -8, lower than standing, so the body
    // crouches toward the bowl.
    const CatPlace place = placeOf(cat);
    legWithPaw(place, -14.0f, -10.0f, -14.0f, 0.0f, palette);
    legWithPaw(place, -7.0f, -10.0f, -7.0f, 0.0f, palette);
    legWithPaw(place, 12.0f, -8.0f, 12.0f, 0.0f, palette);
    legWithPaw(place, 18.0f, -8.0f, 18.0f, 0.0f, palette);
    ellipseAt(place, 0.0f, -14.0f, 22.0f, 12.0f, palette.body);
    markingsOf(cat, -6.0f, -20.0f, 14.0f, palette);
    roundRect(place, 8.0f, -14.0f, 12.0f, 9.0f, 0.4f, palette.chest);
}

// Head down at the bowl, chewing, crumbs flying.
static void drawEating(const Cat& cat, const CatPalette& palette, float clock)
{
    const CatPlace place = placeOf(cat);
    const float t = clock;
    const float w = std::sin(7.0f * t);
    // The tail is drawn before the crouched body, so its base stays hidden behind it.
    curve(place, {-18.0f, -14.0f}, {-24.0f, -28.0f}, {5.25f * w - 14.0f, -34.0f}, 5.0f, palette.body);
    drawCrouchedBody(cat, palette);
    // The head dips and rises 0..2 px at twice the crumbs' rough rate, as chewing.
    headOf(cat, 22.0f, 2.0f * std::fabs(std::sin(14.0f * t)) - 12.0f, palette, clock);
    for (int k = 0; k < 3; ++k) {
        const float fk = static_cast<float>(k);
        // Three crumbs share one motion with phase offsets of 0, 1 and 2 radians, so they scatter
        // instead of moving as one.
        discAt(place, 25.0f + 6.0f * std::sin(16.0f * t + fk), -3.0f + 3.0f * std::cos(12.0f * t + fk), 1.2f,
               crumbColour);
    }
}

// Head down at the water, lapping.
static void drawDrinking(const Cat& cat, const CatPalette& palette, float clock)
{
    const CatPlace place = placeOf(cat);
    const float t = clock;
    const float w = std::sin(4.0f * t);
    curve(place, {-18.0f, -14.0f}, {-24.0f, -28.0f}, {2.4f * w - 14.0f, -32.0f}, 5.0f, palette.body);
    drawCrouchedBody(cat, palette);
    headOf(cat, 22.0f, -12.0f, palette, clock);
    // The tongue shows only while sin(16t) > 0.2, part of each lapping cycle.
    if (std::sin(16.0f * t) > 0.2f) ellipseAt(place, 30.0f, -5.0f, 2.5f, 3.5f, tongueColour);
}

// How the last petting stroke shapes a purring cat.
struct PurrShape {
    float tailFrequency;
    float shiverAmplitude;
    float shiverFrequency;
    float bodyRaise;
    float headDX;
    float headDY;
};

// Indexed by the pet zone's tag.
static constexpr PurrShape purrShapes[4] = {
    {4.0f, 0.95f, 44.0f, -3.0f, 24.0f, -40.0f},
    {4.0f, 0.7f, 36.0f, -3.0f, 26.0f, -38.0f},
    {4.0f, 0.7f, 36.0f, -5.0f, 24.0f, -36.0f},
    {7.0f, 0.7f, 36.0f, 2.0f, 24.0f, -36.0f},
};

// Standing tall and trembling with pleasure, blushing, eyes shut.
static void drawPurring(const Cat& cat, const CatPalette& palette, float clock)
{
    const CatPlace place = placeOf(cat);
    const float t = clock;
    const PurrShape& shape = purrShapes[tagOf(cat.lastPetZone)];
    // The shiver s is added to body, markings, chest, head and blush, so they tremble together
    // while legs and tail stay put.
    const float s = shape.shiverAmplitude * std::sin(shape.shiverFrequency * t);
    const float o = shape.bodyRaise;
    const float hdx = shape.headDX;
    const float hdy = shape.headDY;
    curve(place, {-18.0f, -20.0f}, {-24.0f, -38.0f}, {2.25f * std::sin(shape.tailFrequency * t) - 12.0f, -42.0f}, 5.0f,
          palette.body);
    for (const float u : {-14.0f, -7.0f, 12.0f, 19.0f}) legWithPaw(place, u, -14.0f, u, 0.0f, palette);
    roundRect(place, -22.0f, o - 34.0f + s, 44.0f, 22.0f, 0.5f, palette.body);
    markingsOf(cat, -10.0f, o - 34.0f + s, 20.0f, palette);
    roundRect(place, 6.0f, o - 28.0f + s, 15.0f, 14.0f, 0.5f, palette.chest);
    headOf(cat, hdx, hdy + o + s, palette, clock);
    // The blush discs follow the head's offsets, so they stay on the cheeks as it trembles.
    discAt(place, hdx - 2.0f, hdy + 2.0f + o + s, 3.5f, blushColour);
    discAt(place, hdx + 4.0f, hdy + 2.0f + o + s, 3.5f, blushColour);
}

// Sitting up, licking a raised paw or washing the face.
static void drawGrooming(const Cat& cat, const CatPalette& palette, float clock)
{
    const CatPlace place = placeOf(cat);
    const float t = clock;
    ellipseAt(place, 0.0f, -18.0f, 18.0f, 20.0f, palette.body);
    legWithPaw(place, 8.0f, -4.0f, 8.0f, 0.0f, palette);
    // sin(1.5t) > 0.2 selects the raised-paw licking phase; otherwise the cat washes its face with
    // a slower paw.
    if (std::sin(1.5f * t) > 0.2f) {
        const float w = std::sin(26.0f * t);
        stroke(place, -6.0f, -10.0f, 8.0f + 4.0f * w, 2.0f * w - 30.0f, 5.0f, palette.body);
        discAt(place, 8.0f + 4.0f * w, 2.0f * w - 30.0f, 3.5f, palette.paw);
        headOf(cat, 12.0f, -34.0f, palette, clock);
        return;
    }
    const float w = std::sin(9.0f * t);
    stroke(place, 10.0f, -14.0f, 16.0f, 5.0f * w - 30.0f, 5.0f, palette.body);
    discAt(place, 16.0f, 5.0f * w - 30.0f, 4.0f, palette.paw);
    headOf(cat, 10.0f, -36.0f, palette, clock);
}

// Digging a hole for the first 1.6 s, then squatting over it.
static void drawRelieving(const Cat& cat, const CatPalette& palette, float clock)
{
    const CatPlace place = placeOf(cat);
    const float t = clock;
    // During the first 1.6 s of the state's timer the cat digs; after that it squats.
    if (cat.stateTimer < 1.6f) {
        const float w = 5.0f * std::sin(16.0f * t);
        roundRect(place, -22.0f, -26.0f, 44.0f, 20.0f, 0.5f, palette.body);
        legWithPaw(place, -14.0f, -10.0f, -14.0f, 0.0f, palette);
        legWithPaw(place, 12.0f, -8.0f, 12.0f + w, 0.0f, palette);
        legWithPaw(place, 18.0f, -8.0f, 18.0f - w, 0.0f, palette);
        headOf(cat, 22.0f, -18.0f, palette, clock);
        const float offsets[3][2] = {{0.0f, 0.0f}, {7.0f, 4.0f}, {14.0f, 8.0f}};
        // positiveFmod wraps each clod's travel, so it drifts back 14 px and up 6 px, then
        // restarts. The three offsets stagger the clods along that path.
        for (const auto& offset : offsets)
            discAt(place, 8.0f - positiveFmod(12.0f * t + offset[0], 14.0f), -2.0f - positiveFmod(10.0f * t + offset[1], 6.0f),
                   1.2f, earthColour);
        return;
    }
    const float w = std::sin(3.0f * t);
    curve(place, {-18.0f, -16.0f}, {-26.0f, -35.0f}, {w - 20.0f, -42.0f}, 5.0f, palette.body);
    legWithPaw(place, -14.0f, -6.0f, -14.0f, 0.0f, palette);
    legWithPaw(place, -8.0f, -6.0f, -8.0f, 0.0f, palette);
    legWithPaw(place, 12.0f, -12.0f, 12.0f, 0.0f, palette);
    legWithPaw(place, 18.0f, -12.0f, 18.0f, 0.0f, palette);
    ellipseAt(place, 0.0f, -18.0f, 20.0f, 16.0f, palette.body);
    markingsOf(cat, -8.0f, -24.0f, 16.0f, palette);
    headOf(cat, 18.0f, -32.0f, palette, clock);
}

// Low to the ground, tail twitching, eyes wide.
static void drawStalking(const Cat& cat, const CatPalette& palette, float clock)
{
    const CatPlace place = placeOf(cat);
    const float w = std::sin(16.0f * clock);
    curve(place, {-24.0f, -10.0f}, {-32.0f, -16.0f}, {5.25f * w - 40.0f, -14.0f}, 5.0f, palette.body);
    roundRect(place, -22.0f, -18.0f, 44.0f, 16.0f, 0.5f, palette.body);
    headOf(cat, 24.0f, -16.0f, palette, clock);
}

// In the air mid-leap, one leg reaching forward.
static void drawPouncing(const Cat& cat, const CatPalette& palette, float clock)
{
    const CatPlace place = placeOf(cat);
    // The lift comes from computeCatPose, the same pounceProgress arc that shrinks the shadow, so
    // body and shadow stay in step.
    const float lift = computeCatPose(cat, clock).pounceLift;
    curve(place, {-24.0f, lift - 22.0f}, {-32.0f, lift - 30.0f}, {-38.0f, lift - 26.0f}, 5.0f, palette.body);
    roundRect(place, -20.0f, lift - 24.0f, 46.0f, 18.0f, 0.5f, palette.body);
    legWithPaw(place, 22.0f, lift - 12.0f, 28.0f, lift, palette);
    headOf(cat, 26.0f, lift - 24.0f, palette, clock);
}

// Rolling on its back in catnip bliss.
static void drawCatnipJoy(const Cat& cat, const CatPalette& palette, float clock)
{
    const CatPlace place = placeOf(cat);
    const float w = std::sin(4.0f * clock);
    roundRect(place, -20.0f, 3.0f * w - 14.0f, 40.0f, 18.0f, 0.5f, palette.body);
    // The head is placed at u=-18, behind the body's centre, unlike the forward head of the other
    // poses.
    headOf(cat, -18.0f, -12.0f, palette, clock);
}

// Tucked up in the winter shelter, dozing.
static void drawSheltering(const Cat& cat, const CatPalette& palette, float clock)
{
    const CatPlace place = placeOf(cat);
    const float b = std::sin(1.6f * clock);
    ellipseAt(place, 0.0f, b - 12.0f, 22.0f, 14.0f, palette.body);
    markingsOf(cat, -8.0f, b - 18.0f, 16.0f, palette);
    ellipseAt(place, 8.0f, -4.0f, 4.0f, 3.0f, palette.paw);
    curve(place, {-4.0f, b - 10.0f}, {-16.0f, b - 16.0f}, {-18.0f, b - 4.0f}, 4.5f, palette.body);
    headOf(cat, 12.0f, b - 14.0f, palette, clock);
}

// Lying on a ledge with the tail hanging down.
static void drawPerching(const Cat& cat, const CatPalette& palette, float clock)
{
    const CatPlace place = placeOf(cat);
    const float b = std::sin(2.2f * clock);
    const float w = std::sin(1.8f * clock);
    ellipseAt(place, 0.0f, b - 14.0f, 24.0f, 13.0f, palette.body);
    markingsOf(cat, -8.0f, b - 20.0f, 16.0f, palette);
    ellipseAt(place, 14.0f, -2.0f, 4.0f, 5.0f, palette.paw);
    // The tail's control and end points lie below the cat's y (positive v), so it hangs down past
    // the ledge, its tip swinging up to ±6.16 px.
    curve(place, {-16.0f, b - 10.0f}, {3.96f * w - 18.0f, 10.0f}, {6.16f * w - 16.0f, 22.0f}, 4.5f, palette.body);
    headOf(cat, 16.0f, b - 24.0f, palette, clock);
}

// The shadow on the ground; wider while asleep, smaller and fainter high in a pounce.
static void drawCatShadow(const Cat& cat)
{
    // The shadow is never mirrored. It is centred on the cat's x, 2 px above its y, and drawn
    // before the body, so it lies underneath.
    float radius = cat.state == CatState::sleeping ? 38.0f : 30.0f;
    unsigned char alpha = 51;
    if (cat.state == CatState::pouncing) {
        // At the pounce's midpoint h=16: radius 30-6.4 = 23.6 and alpha max(0.2-0.112, 0.08)·255 ≈
        // 22. At the start and end h=0, giving radius 30 and alpha 51, the standing shadow.
        const float h = 16.0f * std::sin(pi * pounceProgress(cat));
        radius = std::max(30.0f - 0.4f * h, 18.0f);
        const float value = std::clamp(std::max(0.2f - 0.007f * h, 0.08f) * 255.0f, 0.0f, 255.0f);
        alpha = static_cast<unsigned char>(value);
    }
    DrawEllipse(static_cast<int>(cat.x), static_cast<int>(cat.y - 2.0f), radius, 8.0f, {0, 0, 0, alpha});
}

// The body in the pose of the cat's state.
static void drawCatPose(const Cat& cat, const CatPalette& palette, float clock)
{
    // place is used only for the extras of batting and fetching, drawn after their base pose so
    // they lie on top.
    const CatPlace place = placeOf(cat);
    switch (cat.state) {
    case CatState::idle: drawIdle(cat, palette, clock); break;
    case CatState::walking: drawCatStanding(cat, palette, clock); break;
    case CatState::sitting: drawCatSitting(cat, palette, clock); break;
    case CatState::sleeping: drawSleeping(cat, palette, clock); break;
    case CatState::eating: drawEating(cat, palette, clock); break;
    case CatState::drinking: drawDrinking(cat, palette, clock); break;
    case CatState::purring: drawPurring(cat, palette, clock); break;
    case CatState::grooming: drawGrooming(cat, palette, clock); break;
    case CatState::relieving: drawRelieving(cat, palette, clock); break;
    case CatState::stalking: drawStalking(cat, palette, clock); break;
    case CatState::pouncing: drawPouncing(cat, palette, clock); break;
    case CatState::batting:
        drawCatSitting(cat, palette, clock);
        // The batting paw swings ±8 px about u=18 in front of the sitting cat.
        discAt(place, 18.0f + 8.0f * std::sin(12.0f * clock), -22.0f, 4.5f, palette.paw);
        break;
    case CatState::fetching:
        drawCatStanding(cat, palette, clock);
        // The ball is drawn at the mouth only while carryingBall is set.
        if (cat.carryingBall) discAt(place, 28.0f, -28.0f, 6.5f, ballColour);
        break;
    case CatState::catnipJoy: drawCatnipJoy(cat, palette, clock); break;
    case CatState::sheltering: drawSheltering(cat, palette, clock); break;
    case CatState::perching: drawPerching(cat, palette, clock); break;
    }
}

void drawCat(const Cat& cat, float clock)
{
    // tagOf(cat.coat) indexes catPalettes. The order is shadow, body, then label, so the label is
    // never hidden by the cat.
    const CatPalette& palette = catPalettes[tagOf(cat.coat)];
    drawCatShadow(cat);
    drawCatPose(cat, palette, clock);
    drawCatLabel(cat);
}
