// The shader that draws shapes without a texture lookup.

#include "render/rasteriser/untextured_shader.h"

// Takes the varyings of raylib's default vertex shader and keeps the colour.
static constexpr const char* untexturedFragmentShader = "#version 330\n"
                                                        "in vec2 fragTexCoord;\n"
                                                        "in vec4 fragColor;\n"
                                                        "out vec4 finalColor;\n"
                                                        "void main() { finalColor = fragColor; }\n";

Shader loadUntexturedShader()
{
    return LoadShaderFromMemory(nullptr, untexturedFragmentShader);
}

void beginUntexturedShapes(const Shader* shader)
{
    if (shader != nullptr) BeginShaderMode(*shader);
}

void endUntexturedShapes(const Shader* shader)
{
    if (shader != nullptr) EndShaderMode();
}
