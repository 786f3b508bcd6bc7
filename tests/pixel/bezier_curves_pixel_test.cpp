// Bezier curves read back from real pixels: a stroke follows its curve from end
// to end, every segment of it, and a filled curve reaches down to its bottom.

#include <gtest/gtest.h>

#include "canvas_capture.h"
#include "picture_checks.h"
#include "render/bezier_curves.h"

namespace {

constexpr Color ink = {200, 40, 40, 255};

// A steep arch, as the station's iron draws them: twelve straight pieces stay
// within a pixel of it, two pieces drawn as one miss it by about three.
constexpr Vector2 archFoot = {400.0f, 100.0f};
constexpr Vector2 archPull = {470.0f, 500.0f};
constexpr Vector2 archEnd = {540.0f, 100.0f};
constexpr int archSegments = 12;

// Whether the pixel nearest the curve at t, or one beside it, is inked.
bool inkedNear(const Image& picture, float t)
{
    const Vector2 p = bezierPoint(archFoot, archPull, archEnd, t);
    return countColour(picture, {p.x - 1.0f, p.y - 1.0f, 3.0f, 3.0f}, ink) > 0;
}

}   // namespace

TEST(BezierStroke, FollowsItsCurveThroughEverySegment)
{
    Image picture = captureCanvas([] { bezierStroke(archFoot, archPull, archEnd, archSegments, 2.0f, ink); });
    // the middle of each segment and the points between them
    for (int k = 0; k <= 2 * archSegments; ++k) {
        const float t = static_cast<float>(k) / (2.0f * archSegments);
        EXPECT_TRUE(inkedNear(picture, t)) << "t = " << t;
    }
    UnloadImage(picture);
}

TEST(BezierFilledDown, FillsFromTheCurveDownToTheBottomInEverySegment)
{
    const float bottomY = 50.0f;   // above the curve on the canvas: the fill runs up to it
    Image picture = captureCanvas([&] { bezierFilledDown(archFoot, archPull, archEnd, archSegments, bottomY, ink); });
    for (int k = 1; k < 2 * archSegments; ++k) {
        const float t = static_cast<float>(k) / (2.0f * archSegments);
        const Vector2 p = bezierPoint(archFoot, archPull, archEnd, t);
        // a column between the curve and the bottom line, clear of both edges
        const float top = bottomY + 3.0f;
        EXPECT_GT(countColour(picture, {p.x, top, 1.0f, p.y - top - 4.0f}, ink), 0.8f * (p.y - top - 4.0f))
            << "t = " << t;
    }
    UnloadImage(picture);
}
