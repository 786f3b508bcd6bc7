#include "shell/frame_loop.h"

#include <cstdio>

#include "common/log.h"
#include "platform/stop_requests.h"
#include "render/compositor.h"
#include "render/font_manager.h"
#include "shell/canvas_drawing.h"
#include "shell/frame_input.h"
#include "shell/gui_pointer.h"
#include "shell/input_latch_glfw.h"
#include "shell/player_input.h"
#include "shell/settings_window.h"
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
    ClearBackground({22, 22, 28, 255});
    drawCanvasInWindow(game.canvas, input.letterbox);
    drawFrameRateText(input.windowWidth);
    EndDrawing();
}

void runFrameLoop(Game& game, std::optional<uint32_t> frameLimit)
{
    while (!WindowShouldClose()) {
        // A press and its release from one poll: the release reaches raylib now, a frame after the press.
        releaseLatchedInput();
        const FrameInput input = readFrameInput();
        game.fonts.viewportScale = input.letterbox.scale;
        const float pointerX = input.pointer.x;
        const float pointerY = input.pointer.y;

        handlePlayerInput(game, input);
        runWorldSteps(game, input.dt);

        beginCanvasDrawing(game.canvas);
        setGuiPointer(pointerX, pointerY);
        const UiAction action =
            composeFrame(game.world, game.particles, game.ui, game.badges, game.aim, pointerX, pointerY,
                         input.leftPressed, game.settings.muteAll, game.loop.journalOpen, game.loop.flashTimeLeft,
                         &game.untexturedShader);
        if (game.settings.settingsOpen && drawSettingsWindow(game)) {
            // "Quit": this frame is neither presented nor counted.
            endCanvasDrawing();
            return;
        }
        if (game.loop.inspectorOpen) drawDevInspector(game);
        setGuiPointer(-1.0f, -1.0f);
        endCanvasDrawing();

        applyUiAction(game, action, pointerX, pointerY);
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
