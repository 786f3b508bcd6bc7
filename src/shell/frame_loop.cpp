// The run between start-up and shutdown, one frame after the other.

#include "shell/frame_loop.h"

#include "render_and_shell/log.h"
#include "platform/stop_requests.h"
#include "render/text/font_manager.h"
#include "shell/canvas_drawing.h"
#include "shell/canvas_frame.h"
#include "shell/frame_input.h"
#include "shell/input_latch_glfw.h"
#include "shell/player_input.h"
#include "shell/step_driver.h"
#include "shell/ui_actions.h"
#include "shell/window_present.h"

FrameStart startFrame(Game& game, const FrameInput& input)
{
    FrameStart start;
    start.requests = handlePlayerInput(game, input);
    // After the keys, so that a T or S press shows in this same frame.
    start.moment = momentOf(game.world, input.wallClock);
    runWorldSteps(game, input.dt, start.moment);
    return start;
}

// Reads the frame's input once, lets the keys and the pointer change what this
// frame shows, steps the world, draws, and only then carries out what the
// player asked for in the picture.
void runFrameLoop(Game& game, std::optional<uint32_t> frameLimit)
{
    while (!WindowShouldClose()) {
        // A press and its release from one poll: the release reaches raylib now, a frame after the press.
        releaseLatchedInput();
        const FrameInput input = readFrameInput();
        game.fonts.viewportScale = input.letterbox.scale;

        const FrameStart start = startFrame(game, input);
        const FrameActions actions = drawCanvasFrame(game, input.pointer, input.leftPressed, start.moment);
        // "Quit": this frame is neither presented nor counted.
        if (applyFrameActions(game, start.requests, actions, input.pointer, start.moment)) return;
        presentCanvas(game.present, game.canvas, input.letterbox, input.windowWidth, GetFPS());

        game.loop.framesPresented += 1;
        if (frameLimit && game.loop.framesPresented >= *frameLimit) {
            logLine(LogLevel::info, "Reached target frame limit (%u frames). Exiting cleanly.", *frameLimit);
            return;
        }
        // A stop asked for by the system ends the run here, after a whole frame.
        if (stopRequested()) return;
    }
}
