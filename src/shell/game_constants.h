#pragma once
// Fixed facts about the program and its window; the canvas size is the world's.

#include "world/canvas_size.h"

inline constexpr const char* gameTitle = "Tamsel";
inline constexpr const char* gameVersion = "0.1.5-native";
inline constexpr int startWindowWidth = 1280;
inline constexpr int startWindowHeight = 720;
inline constexpr int minimumWindowWidth = 640;
inline constexpr int minimumWindowHeight = 360;
inline constexpr int targetFrameRate = 60;
