#pragma once
// The run between start-up and shutdown, one frame after the other.

#include <cstdint>
#include <optional>

#include "shell/game.h"

// Runs frames until the window is closed, the game quits or the frame limit is reached.
void runFrameLoop(Game& game, std::optional<uint32_t> frameLimit);
