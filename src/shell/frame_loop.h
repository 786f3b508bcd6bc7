#pragma once
// The run between start-up and shutdown, one frame after the other.

#include <cstdint>
#include <optional>

#include "shell/frame_input.h"
#include "shell/game.h"
#include "shell/player_input.h"
#include "world/moment.h"

// What a frame has done before its picture: what the keys asked for, and the
// moment the rest of the frame sees.
struct FrameStart {
    PlayerRequests requests;
    Moment moment;
};

// The keys and the pointer tool, then the frame's moment made from the time of
// day and season they have set, then the world steps at that moment.
FrameStart startFrame(Game& game, const FrameInput& input);

// Runs frames until the window is closed, the game quits, the frame limit is
// reached or the system asks the game to stop.
void runFrameLoop(Game& game, std::optional<uint32_t> frameLimit);
