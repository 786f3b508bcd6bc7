// The drawing tables' primitives read back from real pixels: a thick line given
// by its end points as two numbers each or as two points.

#include <gtest/gtest.h>

#include "canvas_capture.h"
#include "picture_checks.h"
#include "render/table_primitives.h"

// Both forms of a line lie between their end points at their thickness, the very
// same pixels, across and along the canvas and slanted.
TEST(TableLine, BothFormsDrawTheSameThickLineBetweenTheirEnds)
{
    struct Case {
        const char* what;
        Vector2 from, to;
        float thickness;
        Vector2 inside;    // a pixel of the line's middle
        Vector2 outside;   // a pixel just beyond its thickness
    };
    const Case cases[] = {
        {"upright, as a mast", {384.0f, 424.8f}, {384.0f, 375.8f}, 3.0f, {384.0f, 400.0f}, {387.0f, 400.0f}},
        {"level, as a pipe", {376.0f, 371.8f}, {392.0f, 371.8f}, 3.0f, {384.0f, 371.0f}, {384.0f, 375.0f}},
        {"slanted, as a stay", {951.2f, 574.0f}, {919.2f, 600.0f}, 1.2f, {935.0f, 587.0f}, {935.0f, 595.0f}},
    };
    for (const Case& c : cases) {
        Image points = captureCanvas([&] { tableLine(c.from, c.to, c.thickness, RED); });
        Image numbers = captureCanvas([&] { tableLine(c.from.x, c.from.y, c.to.x, c.to.y, c.thickness, RED); });
        EXPECT_TRUE(near(pixelAt(points, static_cast<int>(c.inside.x), static_cast<int>(c.inside.y)), RED, 0)) << c.what;
        EXPECT_EQ(pixelAt(points, static_cast<int>(c.outside.x), static_cast<int>(c.outside.y)).a, 0) << c.what;
        EXPECT_EQ(differingPixels(points, numbers, {0, 0, 1280, 720}), 0) << c.what;
        UnloadImage(points);
        UnloadImage(numbers);
    }
}
