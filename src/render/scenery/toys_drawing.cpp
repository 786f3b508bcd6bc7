// The toys over the cats: the feather wand or the laser dot, the ball's aim
// preview and the ball with its shadow.

#include <cmath>

#include "render/palette.h"
#include "render/scenery/ball_preview.h"
#include "render/scenery/toys_drawing.h"
#include "render/table_primitives.h"

// How far the rod's far end lies right of and above the anchor: 70 / sqrt(2).
static constexpr float rodReach = 49.497475f;

static constexpr Color featherColours[4] = {
    cyan500, {236, 72, 153, 255}, brass, {168, 85, 247, 255}};

// The rod held at the pointer, the string down its rope and the feathered lure.
static void drawFeatherWand(const FeatherWand& wand, float t)
{
    const float ax = wand.anchor.x;
    const float ay = wand.anchor.y;
    tableLine(ax + rodReach + 3.0f, ay - rodReach + 3.0f, ax + 3.0f, ay + 3.0f, 3.5f, shadow35);
    tableLine(ax + rodReach, ay - rodReach, ax, ay, 3.5f, {194, 94, 46, 255});
    tableCircle(ax, ay, 3.0f, slate300);
    for (int i = 0; i + 1 < ropePointCount; ++i) {
        const Vec2 from = wand.points[i].pos;
        const Vec2 to = wand.points[i + 1].pos;
        tableLine(from.x, from.y, to.x, to.y, 1.8f, {255, 255, 255, 210});
    }
    const float px = wand.points[ropePointCount - 1].pos.x;
    const float py = wand.points[ropePointCount - 1].pos.y;
    tableCircle(px, py, 4.5f, amber500);
    tableCircle(px, py, 1.5f, amber900);
    const float w = 4.0f * std::sin(18.0f * t);
    for (int k = 0; k < 4; ++k) {
        const float fk = static_cast<float>(k);
        const float endX = px + 16.0f * std::cos(0.8f * fk) + w + 6.0f * fk - 9.0f;
        const float endY = py + 16.0f * std::sin(0.8f * fk);
        tableLine(px, py, endX, endY, 4.0f, featherColours[k]);
    }
}

// The laser dot, pulsing, with a wide glow of its own at night.
static void drawLaserDot(const LaserPointer& laser, float t, bool night)
{
    const float lx = laser.dot.x;
    const float ly = laser.dot.y;
    const float m = 1.0f + 0.18f * std::sin(28.0f * t);
    if (night) tableGlow(lx, ly, 110.0f, {254, 243, 199, 65}, {253, 230, 138, 0});
    tableGlow(lx, ly, 12.0f * m, {239, 68, 68, 215}, {239, 68, 68, 0});
    tableCircle(lx, ly, 3.2f * m, {255, 241, 242, 255});
}

// The dots of where the dragged ball would fly.
static void drawBallAimPreview(const Ball& ball, const BallAim& aim, float pointerX, float pointerY)
{
    const AimPreview preview = ballAimPreview(ball, aim.dragStart, pointerX, pointerY);
    for (int i = 0; i < preview.count; ++i)
        tableCircle(preview.dots[i].x, preview.dots[i].y, 2.5f, white180);
}

// The ball's shadow on the floor line under it.
static void drawBallShadow(const Ball& ball)
{
    const BallShadow shadow = ballShadow(ball);
    tableEllipse(ball.pos.x, ball.floorY, shadow.radiusX, 4.0f, {0, 0, 0, shadow.alpha});
}

// The ball with its highlight and outline.
static void drawBall(const Ball& ball)
{
    const float x = ball.pos.x;
    const float y = ball.pos.y;
    const float r = ball.radius;
    tableCircle(x, y, r, rose500);
    tableCircle(x - 3.0f, y - 3.0f, 0.35f * r, rose400);
    tableCircleLines(x, y, r, {190, 18, 60, 255});
}

void drawToys(const World& world, const UiState& ui, const BallAim& aim, float pointerX, float pointerY,
              const Moment& moment)
{
    const float t = world.clock;
    if (ui.tool == Tool::featherWand && world.wand.active) {
        drawFeatherWand(world.wand, t);
    } else if (ui.tool == Tool::laserPointer && world.laser.active) {
        const bool night = moment.phase == DayPhase::night;
        drawLaserDot(world.laser, t, night);
    }
    if (aim.dragging) drawBallAimPreview(world.ball, aim, pointerX, pointerY);
    if (world.ball.state != BallState::carried) drawBallShadow(world.ball);
    drawBall(world.ball);
}
