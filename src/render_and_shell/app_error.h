#pragma once
// The errors that can end a run. An error that leaves the game's entry is
// reported as "error: <name>" with exit status 1.

#include <cstdint>

enum class AppError : uint8_t {
    MissingFrameCount,
    InvalidFrameCount,
    OutOfMemory,
    InitWindow,
    LoadRenderTexture,
    LoadFont,
};

inline constexpr const char* appErrorNames[] = {
    "MissingFrameCount", "InvalidFrameCount", "OutOfMemory", "InitWindow", "LoadRenderTexture", "LoadFont",
};

inline const char* appErrorName(AppError error)
{
    return appErrorNames[static_cast<int>(error)];
}
