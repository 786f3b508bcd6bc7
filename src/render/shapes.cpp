// Filled triangles, fans and rotated ellipses that are drawn whichever way their points run.

#include "render/shapes.h"

#include <cmath>

#include "render/rasteriser/predrawn_gradients.h"
#include "rlgl.h"

// Twice the signed area of a triangle; negative when its points run
// counter-clockwise on the screen (y down), the order raylib draws.
static float signedArea2(Vector2 a, Vector2 b, Vector2 c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

void drawFilledTriangle(Vector2 a, Vector2 b, Vector2 c, Color colour)
{
    if (signedArea2(a, b, c) > 0.0f) DrawTriangle(a, c, b, colour);
    else DrawTriangle(a, b, c, colour);
}

// The most points a fan is reordered in one piece; larger clockwise fans are
// drawn triangle by triangle.
static constexpr int fanCapacity = 32;

void drawFilledFan(const Vector2* points, int count, Color colour)
{
    if (count < 3) return;
    float area2 = 0.0f;
    for (int i = 1; i + 1 < count; ++i) area2 += signedArea2(points[0], points[i], points[i + 1]);
    if (area2 <= 0.0f) {
        DrawTriangleFan(points, count, colour);
        return;
    }
    if (count > fanCapacity) {
        for (int i = 1; i + 1 < count; ++i) drawFilledTriangle(points[0], points[i], points[i + 1], colour);
        return;
    }
    // Clockwise: keep the pivot and reverse the rim.
    Vector2 reversed[fanCapacity];
    reversed[0] = points[0];
    for (int i = 1; i < count; ++i) reversed[i] = points[count - i];
    DrawTriangleFan(reversed, count, colour);
}

void drawRotatedEllipse(float centerX, float centerY, float radiusX, float radiusY, float angle, Color colour)
{
    const float ca = std::cos(angle);
    const float sa = std::sin(angle);
    Vector2 points[16];
    for (int k = 0; k < 16; ++k) {
        const float degrees = 22.5f * static_cast<float>(k);
        const float radians = degrees * (3.14159265f / 180.0f);
        const float u = radiusX * std::cos(radians);
        const float v = radiusY * std::sin(radians);
        points[k] = {centerX + u * ca - v * sa, centerY + u * sa + v * ca};
    }
    drawFilledFan(points, 16, colour);
}

CircleRim circleRim(float radius)
{
    if (radius <= 0.0f) radius = 0.1f;   // as raylib keeps a circle from vanishing
    CircleRim rim;
    for (int k = 0; k < CircleRim::points; ++k) {
        // Read through a volatile, so that the compiler cannot work the sine out
        // itself, more precisely than the library raylib calls.
        volatile float angle = DEG2RAD * static_cast<float>(10 * k);
        float sine = 0.0f;
        float cosine = 0.0f;
        sincosf(angle, &sine, &cosine);
        rim.dx[k] = cosine * radius;
        rim.dy[k] = sine * radius;
    }
    return rim;
}

void drawCircleOnRim(int centerX, int centerY, const CircleRim& rim, Color colour)
{
    const float x = static_cast<float>(centerX);
    const float y = static_cast<float>(centerY);
    const Texture2D shapes = GetShapesTexture();
    const Rectangle area = GetShapesTextureRectangle();
    const float left = area.x / shapes.width;
    const float top = area.y / shapes.height;
    const float right = (area.x + area.width) / shapes.width;
    const float bottom = (area.y + area.height) / shapes.height;
    rlSetTexture(shapes.id);
    rlBegin(RL_QUADS);
    // Each quad two segments: the centre, then the rim 20, 10 and 0 degrees on from the quad's start.
    for (int k = 0; k + 2 < CircleRim::points; k += 2) {
        rlColor4ub(colour.r, colour.g, colour.b, colour.a);
        rlTexCoord2f(left, top);
        rlVertex2f(x, y);
        rlTexCoord2f(right, top);
        rlVertex2f(x + rim.dx[k + 2], y + rim.dy[k + 2]);
        rlTexCoord2f(right, bottom);
        rlVertex2f(x + rim.dx[k + 1], y + rim.dy[k + 1]);
        rlTexCoord2f(left, bottom);
        rlVertex2f(x + rim.dx[k], y + rim.dy[k]);
    }
    rlEnd();
    rlSetTexture(0);
}

// From here on shapes replace the pixels under them; what came before is
// drawn first, blended as it was.
static void beginUnblendedShapes()
{
    rlDrawRenderBatchActive();
    rlDisableColorBlend();
}

// Blending again, after the unblended shapes are drawn.
static void endUnblendedShapes()
{
    rlDrawRenderBatchActive();
    rlEnableColorBlend();
}

void drawVerticalGradient(int x, int y, int width, int height, Color top, Color bottom)
{
    if (top.a != 255 || bottom.a != 255) {
        DrawRectangleGradientV(x, y, width, height, top, bottom);
        return;
    }
    beginUnblendedShapes();
    if (!copyPredrawnGradient(x, y, width, height, top, bottom)) DrawRectangleGradientV(x, y, width, height, top, bottom);
    endUnblendedShapes();
}

// The smallest rectangle, in pixels, that pays for the flushes of drawing it unblended.
static constexpr long largeRectArea = 256L * 256L;

void drawFilledRect(int x, int y, int width, int height, Color colour)
{
    if (colour.a != 255 || static_cast<long>(width) * height < largeRectArea) {
        DrawRectangle(x, y, width, height, colour);
        return;
    }
    beginUnblendedShapes();
    DrawRectangle(x, y, width, height, colour);
    endUnblendedShapes();
}
