#pragma once
// The run between start-up and shutdown, one frame after the other.

#include <cstdint>
#include <optional>

#include "shell/game.h"

// Runs frames until the window is closed, the game quits, the frame limit is
// reached or the system asks the game to stop.
void runFrameLoop(Game& game, std::optional<uint32_t> frameLimit);
