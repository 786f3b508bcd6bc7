#pragma once
// Shapes without a texture lookup. raylib's default shader multiplies every
// pixel by a texel, for shapes always the white one; on a software rasteriser
// that lookup is the largest part of filling a pixel. This shader gives the
// vertex colour alone, which is the same value. Text still needs the lookup,
// so only the layers without text use it.

#include "raylib.h"

// The shader; raylib's default one when it cannot be built, which draws the same.
Shader loadUntexturedShader();

// Shapes from here on skip the texture lookup; nothing changes for a null shader.
void beginUntexturedShapes(const Shader* shader);

// Back to raylib's default shader, for text and textures.
void endUntexturedShapes(const Shader* shader);
