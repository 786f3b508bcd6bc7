#pragma once
// The start-up and the shutdown of a run, in the order the game needs, shared
// by the game, the bench, the picture tool and the pixel tests.

#include <optional>

#include "render_and_shell/app_error.h"
#include "shell/game.h"

// Loads what every frame draws with, once the window is open: the fonts, the
// canvas and its shader, then the garden. A canvas that cannot be made is
// logged, what was loaded is released and the error is returned.
std::optional<AppError> startGame(Game& game);

// Opens the audio device if needed and makes the sounds; the game runs silent without one.
void startGameAudio(Game& game);

// Releases what the two above acquired, in the reverse order, and nothing that
// was never acquired; the window stays open. False when the audio device was
// left closing, so that the process must end at once.
bool releaseGame(Game& game);
