#pragma once
// Counting pixels of pictures: of a colour, or where two pictures differ. Shared
// by the pixel tests, which draw into a canvas, and the end-to-end tests, which
// read the game's snapshots and window.

#include <gtest/gtest.h>

#include <cstdlib>

#include "raylib.h"

// A colour seen beside the one wanted, and whether the two agree. It counts as a
// bool where pixels are counted, and as a check's result in an assertion, which
// then names both colours; the words are put together only when a check asks.
struct ColourComparison {
    Color got;
    Color want;
    int tolerance;
    bool agrees;

    operator bool() const { return agrees; }

    operator ::testing::AssertionResult() const
    {
        ::testing::AssertionResult result = agrees ? ::testing::AssertionSuccess() : ::testing::AssertionFailure();
        return result << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << "), want ("
                      << int(want.r) << ", " << int(want.g) << ", " << int(want.b) << ") within " << tolerance;
    }
};

// Whether two colours agree within `tolerance` on red, green and blue; alpha is not compared.
// The one colour comparison of the picture tests.
inline ColourComparison near(Color got, Color want, int tolerance)
{
    const bool agrees = std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
                        std::abs(got.b - want.b) <= tolerance;
    return {got, want, tolerance, agrees};
}

// The pixels of a rectangle that lie inside the picture, one call of `visit(x, y)` each.
template <typename Visit>
void forEachPixel(const Image& image, Rectangle area, Visit visit)
{
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x)
            if (x >= 0 && y >= 0 && x < image.width && y < image.height) visit(x, y);
}

// Pixels of a rectangle within `tolerance` of a colour on red, green and blue.
inline int countNear(const Image& image, Rectangle area, Color colour, int tolerance)
{
    int count = 0;
    forEachPixel(image, area, [&](int x, int y) { count += near(GetImageColor(image, x, y), colour, tolerance); });
    return count;
}

// Pixels of a rectangle of `colour` within `tolerance` on every channel, alpha
// included: a translucent pixel of the right hue is not the colour.
inline int countColour(const Image& image, Rectangle area, Color colour, int tolerance = 6)
{
    int count = 0;
    forEachPixel(image, area, [&](int x, int y) {
        const Color p = GetImageColor(image, x, y);
        count += near(p, colour, tolerance) && std::abs(p.a - colour.a) <= tolerance;
    });
    return count;
}

// Pixels of a rectangle whose red, green or blue differ at all between two pictures.
inline int differingPixels(const Image& a, const Image& b, Rectangle area)
{
    int count = 0;
    forEachPixel(a, area, [&](int x, int y) { count += !near(GetImageColor(a, x, y), GetImageColor(b, x, y), 0); });
    return count;
}

// Pixels of a rectangle whose colour moved by more than `threshold` in some channel.
inline int strongDifferences(const Image& a, const Image& b, Rectangle area, int threshold)
{
    int count = 0;
    forEachPixel(a, area,
                 [&](int x, int y) { count += !near(GetImageColor(a, x, y), GetImageColor(b, x, y), threshold); });
    return count;
}
