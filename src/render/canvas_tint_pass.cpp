#include "render/canvas_tint_pass.h"

#include <GLFW/glfw3.h>

#include <cstring>

#include "render/table_primitives.h"
#include "rlgl.h"

// The shader reads the pixel under it (framebuffer fetch) and applies up to
// four tints in integer steps that float holds exactly: x * y / 255 rounded as
// the rasteriser's 8-bit multiply does, (t + (t >> 8) + 128) >> 8, then a
// saturating add. Unused slots hold a clear tint, which leaves a pixel as it is.
static constexpr const char* oneTintPassShader =
    "#version 330\n"
    "#extension GL_EXT_shader_framebuffer_fetch : require\n"
    "in vec2 fragTexCoord;\n"
    "in vec4 fragColor;\n"
    "uniform vec4 tints[4];\n"
    "inout vec4 finalColor;\n"
    "vec4 multiply(vec4 x, vec4 y)\n"
    "{\n"
    "    vec4 t = x * y;\n"
    "    return floor((t + floor(t / 256.0) + 128.0) / 256.0);\n"
    "}\n"
    "void main()\n"
    "{\n"
    "    vec4 pixel = floor(finalColor * 255.0 + 0.5);\n"
    "    for (int i = 0; i < 4; ++i) {\n"
    "        vec4 tint = tints[i];\n"
    "        vec4 over = multiply(tint, vec4(tint.aaa, 255.0));\n"
    "        pixel = min(over + multiply(pixel, vec4(255.0 - tint.a)), vec4(255.0));\n"
    "    }\n"
    "    finalColor = pixel / 255.0;\n"
    "}\n";

// The one-pass shader, built the first time two tints meet. It lives for the
// process, next to the GL context it belongs to, because the layers that draw
// the tints hold no resources of their own; it is never built where the pass
// could not give the separate blends' bytes.
struct OneTintPass {
    bool tried = false;
    bool ready = false;
    Shader shader = {};
    int tintsLocation = -1;
};

static OneTintPass oneTintPass;

// Whether GL is the software rasteriser whose 8-bit blend the shader repeats;
// a GPU rounds its blends its own way and lays separate tints fast anyway.
static bool runsOnSoftwareRasteriser()
{
    using GetStringFunction = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetStringFunction>(glfwGetProcAddress("glGetString"));
    if (getString == nullptr) return false;
    const unsigned char* renderer = getString(0x1F01);   // GL_RENDERER
    return renderer != nullptr && std::strstr(reinterpret_cast<const char*>(renderer), "llvmpipe") != nullptr;
}

// Builds the shader once, where the rasteriser can read the pixel under it.
static void prepareOneTintPass(OneTintPass& pass)
{
    if (pass.tried) return;
    pass.tried = true;
    if (!runsOnSoftwareRasteriser() || !glfwExtensionSupported("GL_EXT_shader_framebuffer_fetch")) return;
    pass.shader = LoadShaderFromMemory(nullptr, oneTintPassShader);
    if (pass.shader.id == 0 || pass.shader.id == rlGetShaderIdDefault()) return;
    pass.tintsLocation = GetShaderLocation(pass.shader, "tints");
    pass.ready = pass.tintsLocation >= 0;
}

// Each tint as its own full-canvas blend.
static void drawTintsOneByOne(const CanvasTints& tints)
{
    for (int i = 0; i < tints.count; ++i) tableRect(0.0f, 0.0f, 1280.0f, 720.0f, tints.colours[i]);
}

// Every tint in one full-canvas pass that writes its result unblended.
static void drawTintsInOnePass(const OneTintPass& pass, const CanvasTints& tints, const Shader* shapesShader)
{
    float values[4 * canvasTintCapacity] = {};   // clear tints past the count
    for (int i = 0; i < tints.count && i < canvasTintCapacity; ++i) {
        const Color c = tints.colours[i];
        values[4 * i] = c.r;
        values[4 * i + 1] = c.g;
        values[4 * i + 2] = c.b;
        values[4 * i + 3] = c.a;
    }
    rlDrawRenderBatchActive();
    BeginShaderMode(pass.shader);
    SetShaderValueV(pass.shader, pass.tintsLocation, values, SHADER_UNIFORM_VEC4, canvasTintCapacity);
    rlDisableColorBlend();
    DrawRectangle(0, 0, 1280, 720, WHITE);
    rlDrawRenderBatchActive();
    rlEnableColorBlend();
    if (shapesShader != nullptr) BeginShaderMode(*shapesShader);
    else EndShaderMode();
}

bool canvasTintsInOnePass()
{
    prepareOneTintPass(oneTintPass);
    return oneTintPass.ready;
}

void drawCanvasTints(const CanvasTints& tints, const Shader* shapesShader)
{
    if (tints.count < 2 || !canvasTintsInOnePass()) {
        drawTintsOneByOne(tints);
        return;
    }
    drawTintsInOnePass(oneTintPass, tints, shapesShader);
}
