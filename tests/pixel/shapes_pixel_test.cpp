// Filled triangles and fans appear whichever way their points run; a rotated
// ellipse goes evenly once round; circles on a shared rim are raylib's circles to the bit.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "canvas_capture.h"
#include "render/shapes.h"
#include "rlgl.h"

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

namespace {

// Everything a batch of draws holds: each vertex's position, texture point and
// colour, and each draw's mode, size and texture.
struct BatchContents {
    std::vector<float> vertices;
    std::vector<float> texcoords;
    std::vector<unsigned char> colours;
    std::vector<int> draws;

    bool operator==(const BatchContents&) const = default;
};

// What `draw` puts into a batch of its own, bit for bit.
BatchContents batchOf(const std::function<void()>& draw)
{
    rlRenderBatch batch = rlLoadRenderBatch(1, 8192);
    rlSetRenderBatchActive(&batch);
    draw();
    BatchContents contents;
    int vertexCount = 0;
    for (int i = 0; i < batch.drawCounter; ++i) {
        const rlDrawCall& call = batch.draws[i];
        contents.draws.insert(contents.draws.end(), {call.mode, call.vertexCount, static_cast<int>(call.textureId)});
        vertexCount += call.vertexCount;
    }
    const rlVertexBuffer& buffer = batch.vertexBuffer[0];
    contents.vertices.assign(buffer.vertices, buffer.vertices + 3 * vertexCount);
    contents.texcoords.assign(buffer.texcoords, buffer.texcoords + 2 * vertexCount);
    contents.colours.assign(buffer.colors, buffer.colors + 4 * vertexCount);
    rlSetRenderBatchActive(nullptr);
    rlUnloadRenderBatch(batch);
    return contents;
}

// Radii of the hearts' lobes and the waves' dots, and others around and far from them.
constexpr float rimRadii[] = {3.0f, 2.0f, 0.0f, 0.5f, 1.75f, 7.3f, 40.0f, 333.3f};

}   // namespace

TEST(FilledShapes, CirclesOnASharedRimAreDrawCirclesVertexForVertex)
{
    for (const float radius : rimRadii) {
        SCOPED_TRACE(radius);
        const CircleRim rim = circleRim(radius);
        // Forty centres across the canvas and past its edges, each in a colour of its own.
        const auto centres = [](const std::function<void(int, int, Color)>& circle) {
            for (int i = 0; i < 40; ++i) {
                const Color colour = {static_cast<unsigned char>(9 * i), 90, 140, static_cast<unsigned char>(255 - 5 * i)};
                circle(-7 + 37 * i, 719 - 23 * i, colour);
            }
        };
        const BatchContents drawn =
            batchOf([&] { centres([&](int x, int y, Color c) { DrawCircle(x, y, radius, c); }); });
        const BatchContents onRim =
            batchOf([&] { centres([&](int x, int y, Color c) { drawCircleOnRim(x, y, rim, c); }); });
        ASSERT_EQ(drawn.vertices.size(), 40u * 72u * 3u);
        EXPECT_EQ(drawn.draws, onRim.draws);
        // Compared as bits: a float that differs in its last place is a different vertex.
        ASSERT_EQ(drawn.vertices.size(), onRim.vertices.size());
        EXPECT_EQ(std::memcmp(drawn.vertices.data(), onRim.vertices.data(), drawn.vertices.size() * sizeof(float)), 0);
        EXPECT_EQ(std::memcmp(drawn.texcoords.data(), onRim.texcoords.data(), drawn.texcoords.size() * sizeof(float)),
                  0);
        EXPECT_EQ(drawn.colours, onRim.colours);
    }
}

// A rotated ellipse goes once round: its sixteen points spread evenly over the
// whole turn, so that what it covers is the same turned half round its centre, at
// any angle, and reaches its radii along its axes when it is not turned.
TEST(FilledShapes, ARotatedEllipseGoesEvenlyOnceRound)
{
    constexpr int cx = 640;
    constexpr int cy = 360;
    for (const float angle : {0.0f, 0.7f, 2.0f}) {
        SCOPED_TRACE(angle);
        Image picture = captureCanvas([&] { drawRotatedEllipse(cx, cy, 60, 20, angle, GREEN); });
        const auto covered = [&](int x, int y) { return pixelAt(picture, x, y).a != 0; };
        int pixels = 0;
        int unmatched = 0;
        for (int y = cy - 70; y < cy + 70; ++y) {
            for (int x = cx - 70; x < cx + 70; ++x) {
                if (!covered(x, y)) continue;
                ++pixels;
                unmatched += !covered(2 * cx - 1 - x, 2 * cy - 1 - y);
            }
        }
        EXPECT_GT(pixels, 3000);
        EXPECT_EQ(unmatched, 0);
        if (angle == 0.0f) {
            EXPECT_TRUE(covered(cx - 60, cy) && !covered(cx - 61, cy)) << "left end";
            EXPECT_TRUE(covered(cx + 59, cy) && !covered(cx + 60, cy)) << "right end";
            EXPECT_TRUE(covered(cx, cy - 20) && !covered(cx, cy - 21)) << "top";
            EXPECT_TRUE(covered(cx, cy + 19) && !covered(cx, cy + 20)) << "bottom";
        }
        UnloadImage(picture);
    }
}
