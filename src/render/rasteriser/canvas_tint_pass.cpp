// The frame's full-canvas tints laid over the picture, the steady ones in one pass where that pays.

#include "render/rasteriser/canvas_tint_pass.h"

#include <GLFW/glfw3.h>

#include <cstdio>
#include <cstring>

#include "render/rasteriser/software_rasteriser.h"
#include "render/shapes.h"
#include "rlgl.h"

// x * y / 255 as the software rasteriser's 8-bit blend rounds it:
// (t + (t >> 8) + 128) >> 8, which is also (257 t + 32768) >> 16.
static int multiplyBytes(int x, int y)
{
    const int t = x * y;
    return (t + (t >> 8) + 128) >> 8;
}

// The start of the one-pass shader: it reads the pixel under it (framebuffer
// fetch) as whole bytes; each tint's step follows, then the write.
static constexpr const char* passStart = "#version 330\n"
                                         "#extension GL_EXT_shader_framebuffer_fetch : require\n"
                                         "in vec2 fragTexCoord;\n"
                                         "in vec4 fragColor;\n"
                                         "inout vec4 finalColor;\n"
                                         "void main()\n"
                                         "{\n"
                                         "    vec4 p = floor(finalColor * 255.0 + 0.5);\n";
static constexpr const char* passEnd = "    finalColor = p / 255.0;\n"
                                       "}\n";

// One tint's step: the tint's own share, worked out here, plus the pixel's
// share (257 (255 - a) p + 32768) >> 16, all in whole numbers below 2^24 that
// float holds exactly. The rasteriser reads constants far faster than uniforms,
// so each tint list has its own shader.
static int appendTintStep(char* text, size_t capacity, Color tint)
{
    const int a = tint.a;
    return std::snprintf(text, capacity, "    p = vec4(%d.0, %d.0, %d.0, %d.0) + floor((p * %d.0 + 32768.0) / 65536.0);\n",
                         multiplyBytes(tint.r, a), multiplyBytes(tint.g, a), multiplyBytes(tint.b, a), a,
                         257 * (255 - a));
}

// The shader source for the first `count` tints.
static void writePassSource(char* text, size_t capacity, const Color* tints, int count)
{
    size_t used = static_cast<size_t>(std::snprintf(text, capacity, "%s", passStart));
    for (int i = 0; i < count && used < capacity; ++i)
        used += static_cast<size_t>(appendTintStep(text + used, capacity - used, tints[i]));
    if (used < capacity) std::snprintf(text + used, capacity - used, "%s", passEnd);
}

// One built pass: the tints it lays and its shader.
struct TintPassShader {
    Color tints[canvasTintCapacity] = {};
    int count = 0;
    Shader shader = {};
};

// Enough for every time of day with every weather and season.
inline constexpr int tintPassCapacity = 16;

// The passes built so far. They live for the process, next to the GL context
// they belong to, because the layers that draw the tints hold no resources of
// their own; none is built where a pass could not give the separate blends'
// bytes.
struct TintPasses {
    bool checked = false;
    bool possible = false;
    TintPassShader passes[tintPassCapacity] = {};
    int count = 0;
};

static TintPasses tintPasses;

bool canvasTintsInOnePass()
{
    if (!tintPasses.checked) {
        tintPasses.checked = true;
        // A GPU rounds its blends its own way and lays separate tints fast anyway.
        tintPasses.possible =
            runsOnSoftwareRasteriser() && glfwExtensionSupported("GL_EXT_shader_framebuffer_fetch") == GLFW_TRUE;
    }
    return tintPasses.possible;
}

// Whether a built pass lays exactly these tints.
static bool laysTints(const TintPassShader& pass, const Color* tints, int count)
{
    if (pass.count != count) return false;
    for (int i = 0; i < count; ++i)
        if (std::memcmp(&pass.tints[i], &tints[i], sizeof(Color)) != 0) return false;
    return true;
}

// The pass for these tints, built the first time they meet; null when it cannot be.
static const Shader* passFor(TintPasses& passes, const Color* tints, int count)
{
    for (int i = 0; i < passes.count; ++i)
        if (laysTints(passes.passes[i], tints, count)) return &passes.passes[i].shader;
    if (passes.count >= tintPassCapacity) return nullptr;
    char source[1024];
    writePassSource(source, sizeof source, tints, count);
    const Shader shader = LoadShaderFromMemory(nullptr, source);
    if (shader.id == 0 || shader.id == rlGetShaderIdDefault()) {
        passes.possible = false;   // the driver would refuse the next ones too
        return nullptr;
    }
    TintPassShader& pass = passes.passes[passes.count++];
    for (int i = 0; i < count; ++i) pass.tints[i] = tints[i];
    pass.count = count;
    pass.shader = shader;
    return &pass.shader;
}

// One tint blended over the boxes.
static void drawTint(Color tint, const PixelBox* boxes, int boxCount)
{
    for (int i = 0; i < boxCount; ++i) {
        const PixelBox& box = boxes[i];
        drawFilledRect(box.left, box.top, box.right - box.left, box.bottom - box.top, tint);
    }
}

// A pass over the boxes that writes its result unblended, then the caller's
// shader again. A box of whole pixels takes in exactly its own pixels.
static void drawPass(const Shader& pass, const Shader* shapesShader, const PixelBox* boxes, int boxCount)
{
    rlDrawRenderBatchActive();
    BeginShaderMode(pass);
    rlDisableColorBlend();
    for (int i = 0; i < boxCount; ++i) {
        const PixelBox& box = boxes[i];
        DrawRectangle(box.left, box.top, box.right - box.left, box.bottom - box.top, WHITE);
    }
    rlDrawRenderBatchActive();
    rlEnableColorBlend();
    if (shapesShader != nullptr) BeginShaderMode(*shapesShader);
    else EndShaderMode();
}

// How many tints are laid: the list's count, at most its room.
static int tintsLaid(const CanvasTints& tints)
{
    return tints.count < canvasTintCapacity ? tints.count : canvasTintCapacity;
}

// How many of them are steady.
static int steadyTintsLaid(const CanvasTints& tints)
{
    return tints.steadyCount < tintsLaid(tints) ? tints.steadyCount : tintsLaid(tints);
}

void drawSteadyCanvasTints(const CanvasTints& tints, const Shader* shapesShader, const PixelBox* boxes, int boxCount)
{
    const int steady = steadyTintsLaid(tints);
    if (steady >= 2 && canvasTintsInOnePass()) {
        const Shader* pass = passFor(tintPasses, tints.colours, steady);
        if (pass != nullptr) {
            drawPass(*pass, shapesShader, boxes, boxCount);
            return;
        }
    }
    for (int i = 0; i < steady; ++i) drawTint(tints.colours[i], boxes, boxCount);
}

void drawChangingCanvasTints(const CanvasTints& tints)
{
    for (int i = steadyTintsLaid(tints); i < tintsLaid(tints); ++i) drawTint(tints.colours[i], &wholeCanvasBox, 1);
}

void drawCanvasTints(const CanvasTints& tints, const Shader* shapesShader)
{
    drawSteadyCanvasTints(tints, shapesShader, &wholeCanvasBox, 1);
    drawChangingCanvasTints(tints);
}

bool sameSteadyTints(const CanvasTints& a, const CanvasTints& b)
{
    const int steady = steadyTintsLaid(a);
    return steady == steadyTintsLaid(b) &&
           std::memcmp(a.colours, b.colours, sizeof(Color) * static_cast<size_t>(steady)) == 0;
}
