// Filled triangles and fans appear whichever way their points run.

#include <gtest/gtest.h>

#include "canvas_capture.h"
#include "render/shapes.h"

static constexpr Color background = {0, 0, 0, 0};

TEST(FilledShapes, TrianglesAppearInBothWindings)
{
    const Vector2 top = {200, 100};
    const Vector2 left = {100, 300};
    const Vector2 right = {300, 300};
    Image picture = captureCanvas([&] {
        drawFilledTriangle(top, left, right, RED);            // counter-clockwise on screen
        drawFilledTriangle({600, 100}, {700, 300}, {500, 300}, RED);   // clockwise
    });
    EXPECT_EQ(pixelAt(picture, 200, 250).r, 230);
    EXPECT_EQ(pixelAt(picture, 600, 250).r, 230);
    EXPECT_EQ(pixelAt(picture, 50, 50).a, 0);
    UnloadImage(picture);
}

TEST(FilledShapes, ClockwiseFanAndRotatedEllipseAppear)
{
    const Vector2 square[] = {{100, 400}, {200, 400}, {200, 500}, {100, 500}};   // clockwise on screen
    Image picture = captureCanvas([&] {
        drawFilledFan(square, 4, BLUE);
        drawRotatedEllipse(600, 450, 60, 20, 0.7f, GREEN);
    });
    EXPECT_GT(pixelAt(picture, 150, 450).b, 200);
    EXPECT_GT(pixelAt(picture, 600, 450).g, 200);
    EXPECT_EQ(countPixelsDifferentFrom(picture, {560, 380, 10, 10}, background, 0), 0)
        << "the ellipse is turned, not a circle";
    UnloadImage(picture);
}
