// Bezier curves read back from real pixels: a stroke follows its curve from end
// to end, every segment of it, and a filled curve reaches down to its bottom.

#include <gtest/gtest.h>

#include "canvas_capture.h"
#include "picture_checks.h"
#include "render/bezier_curves.h"

namespace {

constexpr Color ink = {200, 40, 40, 255};

// A wide quarter bend: twelve straight pieces stay within a pixel of it, two
// pieces drawn as one miss it by four.
constexpr Vector2 bendStart = {200.0f, 600.0f};
constexpr Vector2 bendPull = {800.0f, 600.0f};
constexpr Vector2 bendEnd = {800.0f, 0.0f};
constexpr int bendSegments = 12;

// Whether the pixel nearest the curve at t, or one beside it, is inked.
bool inkedNear(const Image& picture, float t)
{
    const Vector2 p = bezierPoint(bendStart, bendPull, bendEnd, t);
    return countColour(picture, {p.x - 1.0f, p.y - 1.0f, 3.0f, 3.0f}, ink) > 0;
}

}   // namespace

TEST(BezierStroke, FollowsItsCurveThroughEverySegment)
{
    Image picture = captureCanvas([] { bezierStroke(bendStart, bendPull, bendEnd, bendSegments, 2.0f, ink); });
    // the middle of each segment and the points between them
    for (int k = 0; k <= 2 * bendSegments; ++k) {
        const float t = static_cast<float>(k) / (2.0f * bendSegments);
        EXPECT_TRUE(inkedNear(picture, t)) << "t = " << t;
    }
    UnloadImage(picture);
}

TEST(BezierFilledDown, FillsFromTheCurveDownToTheBottomInEverySegment)
{
    const float bottomY = 700.0f;
    Image picture = captureCanvas([&] { bezierFilledDown(bendStart, bendPull, bendEnd, bendSegments, bottomY, ink); });
    for (int k = 1; k < 2 * bendSegments; ++k) {
        const float t = static_cast<float>(k) / (2.0f * bendSegments);
        const Vector2 p = bezierPoint(bendStart, bendPull, bendEnd, t);
        // a column between the curve and the bottom line, clear of both edges
        const float top = p.y + 5.0f;
        const float height = bottomY - 3.0f - top;
        EXPECT_GT(countColour(picture, {p.x, top, 1.0f, height}, ink), 0.8f * height) << "t = " << t;
    }
    UnloadImage(picture);
}
