// One frame's picture in the canvas: the game with its overlay, then the open windows.

#include "shell/canvas_frame.h"

#include "render/compositor.h"
#include "shell/canvas_drawing.h"
#include "render/gui/gui_pointer.h"

bool asksToQuit(const FrameActions& actions)
{
    for (int i = 0; i < actions.settings.count; ++i)
        if (actions.settings.items[i].kind == SettingsActionKind::quit) return true;
    return false;
}

FrameActions drawCanvasFrame(Game& game, Vector2 pointer, bool leftPressed, const Moment& moment)
{
    FrameActions actions;
    beginCanvasDrawing(game.canvas);
    setGuiPointer(pointer.x, pointer.y);
    actions.overlay = composeFrame(game.world, game.particles, game.ui, game.badges, game.aim, pointer.x, pointer.y,
                                   leftPressed, game.settings.muteAll, game.loop.journalOpen, game.loop.flashTimeLeft,
                                   moment, &game.untexturedShader, &game.background);
    if (game.settings.settingsOpen) actions.settings = drawSettingsWindow(game);
    // After "Quit" the frame is never shown, so the inspector is not drawn into it.
    if (game.loop.inspectorOpen && !asksToQuit(actions)) actions.inspector = drawDevInspector(game);
    setGuiPointer(-1.0f, -1.0f);
    endCanvasDrawing();
    return actions;
}
