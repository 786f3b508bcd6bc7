// The ball's aim preview and its shadow, without a window.

#include <gtest/gtest.h>

#include "render/scenery/ball_preview.h"

namespace {

// A ball on the default ground line (floor 468, radius 11) with its centre at (x, y).
Ball ballAt(float x, float y)
{
    Ball ball;
    ball.floorY = 468.0f;
    ball.radius = 11.0f;
    ball.gravity = 720.0f;
    ball.pos = {x, y};
    return ball;
}

struct AimCase {
    const char* what;
    Vector2 ballPos;
    Vector2 dragStart;
    Vector2 pointer;
    int dots;
    Vector2 firstDot;   // only checked when there are dots
    float dotSpacingX;  // the x distance between neighbouring dots
};

// Worked by hand: vx = 2.8 (start - pointer), each step vy += 720 x 0.035, y += vy x 0.035,
// stop once y reaches 457, else x += vx x 0.035 and a dot.
const AimCase aimCases[] = {
    {"short lob lands after ten dots", {640, 457}, {640, 400}, {590, 450}, 10, {644.9f, 452.982f}, 4.9f},
    {"strong throw is cut at sixteen dots", {640, 457}, {640, 400}, {540, 500}, 16, {649.8f, 448.082f}, 9.8f},
    {"aiming straight down shows nothing", {640, 457}, {640, 400}, {640, 350}, 0, {}, 0.0f},
    {"no pull from the floor shows nothing", {640, 457}, {640, 400}, {640, 400}, 0, {}, 0.0f},
    {"a ball high up falls for all sixteen dots", {640, 300}, {500, 500}, {500, 500}, 16, {640.0f, 300.882f}, 0.0f},
    {"a ball lower down reaches the floor after ten", {640, 400}, {500, 500}, {500, 500}, 10, {640.0f, 400.882f}, 0.0f},
    {"the preview ignores the right wall", {1270, 457}, {640, 400}, {540, 500}, 16, {1279.8f, 448.082f}, 9.8f},
};

class AimPreviewTest : public testing::TestWithParam<AimCase> {};

TEST_P(AimPreviewTest, DotsFollowTheFlightUntilTheFloor)
{
    const AimCase& c = GetParam();
    const Ball ball = ballAt(c.ballPos.x, c.ballPos.y);
    const AimPreview preview = ballAimPreview(ball, c.dragStart, c.pointer.x, c.pointer.y);
    ASSERT_EQ(preview.count, c.dots) << c.what;
    if (c.dots == 0) return;
    EXPECT_NEAR(preview.dots[0].x, c.firstDot.x, 0.01f);
    EXPECT_NEAR(preview.dots[0].y, c.firstDot.y, 0.01f);
    for (int i = 0; i < preview.count; ++i) {
        EXPECT_LT(preview.dots[i].y, ball.floorY - ball.radius) << "dot " << i << " is at or below the floor";
        if (i > 0) {
            EXPECT_NEAR(preview.dots[i].x - preview.dots[i - 1].x, c.dotSpacingX, 0.01f) << "dot " << i;
        }
    }
}

TEST(AimPreview, ARisingThrowSlowsAndTurnsDown)
{
    const Ball ball = ballAt(640, 457);
    const AimPreview preview = ballAimPreview(ball, {640, 400}, 540, 500);
    ASSERT_EQ(preview.count, 16);
    // vy starts at -280 and gains 25.2 per dot, so the flight peaks after the eleventh dot.
    EXPECT_LT(preview.dots[10].y, preview.dots[9].y);
    EXPECT_GT(preview.dots[11].y, preview.dots[10].y);
}

INSTANTIATE_TEST_SUITE_P(Cases, AimPreviewTest, testing::ValuesIn(aimCases));

struct ShadowCase {
    const char* what;
    float ballY;
    float radiusX;
    unsigned char alpha;
};

// Floor 468, radius 11: the ball's bottom is (457 - y) above the floor.
const ShadowCase shadowCases[] = {
    {"on the floor", 457.0f, 13.2f, 63},
    {"sunk below its resting height", 468.0f, 13.2f, 63},
    {"halfway up", 367.0f, 11.0f, 31},
    {"162 above: smallest", 295.0f, 9.24f, 6},
    {"far above: no smaller", 157.0f, 9.24f, 6},
};

class BallShadowTest : public testing::TestWithParam<ShadowCase> {};

TEST_P(BallShadowTest, ShrinksAndFadesWithHeight)
{
    const ShadowCase& c = GetParam();
    const BallShadow shadow = ballShadow(ballAt(640, c.ballY));
    EXPECT_NEAR(shadow.radiusX, c.radiusX, 0.001f) << c.what;
    EXPECT_EQ(shadow.alpha, c.alpha) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, BallShadowTest, testing::ValuesIn(shadowCases));

}   // namespace
