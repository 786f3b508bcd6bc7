#pragma once
// The settings window (Esc) and the developer inspector (F3), drawn with raygui
// over the game picture.

#include "shell/game.h"

// Draws the settings window and carries out its action; true when "Quit" was pressed.
bool drawSettingsWindow(Game& game);

// Draws the developer inspector and carries out its action.
void drawDevInspector(Game& game);
