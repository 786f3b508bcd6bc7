#pragma once
// The size of the canvas the game is played and drawn on, in its own pixels.

inline constexpr float canvasWidthPixels = 1280.0f;
inline constexpr float canvasHeightPixels = 720.0f;
