/*
 * Checks how a window of any size shows the 1280 by 720 canvas: one scale, the smaller of the
 * width and height ratios, with equal bars on the axis that has room left over. It then checks how
 * a mouse position maps back into canvas coordinates, clamped to the canvas edges.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "shell/letterbox.h"

struct LetterboxCase {
    float width, height;
    float scale, offsetX, offsetY;
};

TEST(Letterbox, ScaleAndBars)
{
    // For 1000x1000, 1000/1280 = 0.78125 is smaller than 1000/720, so the canvas is 562.5 tall and
    // each bar is (1000 - 562.5) / 2 = 218.75. A 0x0 window comes out as if it were 1x1.
    const LetterboxCase cases[] = {
        {1280, 720, 1.0f, 0.0f, 0.0f},
        {1920, 1080, 1.5f, 0.0f, 0.0f},
        {1000, 1000, 0.78125f, 0.0f, 218.75f},
        {2000, 720, 1.0f, 360.0f, 0.0f},
        {640, 360, 0.5f, 0.0f, 0.0f},
        {0, 0, 1.0f / 1280, 0.0f, (1.0f - 720.0f / 1280) / 2},
    };
    for (const LetterboxCase& c : cases) {
        const Letterbox box = computeLetterbox(c.width, c.height);
        EXPECT_FLOAT_EQ(box.scale, c.scale) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(box.offsetX, c.offsetX) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(box.offsetY, c.offsetY) << c.width << "x" << c.height;
    }
}

struct PointerCase {
    float width, height;
    Vector2 mouse;
    Vector2 pointer;
};

TEST(Letterbox, MouseMapsIntoTheCanvasAndClamps)
{
    const float nan = std::nanf("");
    // With scale 0.78125 and a 218.75 bar, y = 100 maps to (100 - 218.75) / 0.78125, which is
    // below zero and clamps to 0. NaN ends at the far corner.
    const PointerCase cases[] = {
        {1280, 720, {300, 200}, {300, 200}},
        {1920, 1080, {960, 540}, {640, 360}},
        {1000, 1000, {500, 100}, {640, 0}},        // over the top bar
        {1000, 1000, {1000, 900}, {1280, 720}},    // over the bottom bar, right edge
        {1280, 720, {-50, 800}, {0, 720}},
        {1280, 720, {nan, nan}, {1280, 720}},
    };
    for (const PointerCase& c : cases) {
        const Vector2 pointer = mapPointerToCanvas(computeLetterbox(c.width, c.height), c.mouse);
        EXPECT_FLOAT_EQ(pointer.x, c.pointer.x);
        EXPECT_FLOAT_EQ(pointer.y, c.pointer.y);
    }
}
