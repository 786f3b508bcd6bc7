#include "shell/frame_loop.h"

#include <cstdio>

#include "common/log.h"
#include "platform/stop_requests.h"
#include "render/colour_clear.h"
#include "render/font_manager.h"
#include "shell/canvas_drawing.h"
#include "shell/canvas_frame.h"
#include "shell/frame_input.h"
#include "shell/input_latch_glfw.h"
#include "shell/player_input.h"
#include "shell/step_driver.h"
#include "shell/ui_actions.h"

// The frame-rate text in the window's top right corner, at a fixed size.
static void drawFrameRateText(float windowWidth)
{
    char text[32];
    const int length = std::snprintf(text, sizeof text, "FPS: %d", GetFPS());
    const char* shown = (length >= 0 && length < static_cast<int>(sizeof text)) ? text : "FPS: 60";
    const Color colour = {100, 200, 100, 220};
    const Font* font = fontManagerRef != nullptr ? activeFont(*fontManagerRef) : nullptr;
    if (font != nullptr) DrawTextEx(*font, shown, {windowWidth - 80.0f, 8.0f}, 14.0f, 1.0f, colour);
    else DrawText(shown, static_cast<int>(windowWidth - 80.0f), 8, 14, colour);
}

// Shows the canvas letterboxed in the window, then the frame rate.
static void presentCanvas(const Game& game, const FrameInput& input)
{
    BeginDrawing();
    clearColourOnly({22, 22, 28, 255});
    drawCanvasInWindow(game.canvas, input.letterbox);
    drawFrameRateText(input.windowWidth);
    EndDrawing();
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

        const PlayerRequests requests = handlePlayerInput(game, input);
        runWorldSteps(game, input.dt, input.wallClock);
        const FrameActions actions = drawCanvasFrame(game, input.pointer, input.leftPressed, input.wallClock);
        // "Quit": this frame is neither presented nor counted.
        if (applyFrameActions(game, requests, actions, input.pointer)) return;
        presentCanvas(game, input);

        game.loop.framesPresented += 1;
        if (frameLimit && game.loop.framesPresented >= *frameLimit) {
            logLine(LogLevel::info, "Reached target frame limit (%u frames). Exiting cleanly.", *frameLimit);
            return;
        }
        // A stop asked for by the system ends the run here, after a whole frame.
        if (stopRequested()) return;
    }
}
