// The start-up and the shutdown of a run, shared by every program that draws the game.

#include "shell/game_start.h"

#include "raylib.h"
#include "render/rasteriser/predrawn_gradients.h"
#include "render/rasteriser/untextured_shader.h"
#include "render/text/font_manager.h"
#include "render_and_shell/log.h"
#include "shell/audio_device_close.h"
#include "shell/game_constants.h"
#include "shell/sound_bank.h"
#include "shell/sound_synthesis.h"
#include "shell/window_present.h"
#include "world/location_setup.h"

// The error line of a canvas that could not be created; main then logs the
// error's name on its own line as for every error that ends the run.
static void logRenderTextureError(AppError error)
{
    logLine(LogLevel::error, "Failed to load render texture: %s", appErrorName(error));
}

std::optional<AppError> startGame(Game& game)
{
    loadEmbeddedFonts(game.fonts);
    game.canvas = LoadRenderTexture(startWindowWidth, startWindowHeight);
    if (!IsRenderTextureValid(game.canvas)) {
        logRenderTextureError(AppError::LoadRenderTexture);
        releaseGame(game);
        return AppError::LoadRenderTexture;
    }
    SetTextureFilter(game.canvas.texture, TEXTURE_FILTER_BILINEAR);
    game.untexturedShader = loadUntexturedShader();
    setupLocation(game.world, Location::garden);
    return std::nullopt;
}

void startGameAudio(Game& game)
{
    if (!IsAudioDeviceReady()) InitAudioDevice();
    if (IsAudioDeviceReady()) game.sounds = buildSoundBank();
}

bool releaseGame(Game& game)
{
    unloadSoundBank(game.sounds);
    const bool audioClosed = closeAudioDeviceWithin(audioCloseBound);
    if (game.untexturedShader.id != 0) UnloadShader(game.untexturedShader);
    game.untexturedShader = {};
    releasePredrawnGradients();
    releaseWindowPresent(game.present);
    releaseBackgroundCache(game.background);
    if (IsRenderTextureValid(game.canvas)) UnloadRenderTexture(game.canvas);
    game.canvas = {};
    unloadFonts(game.fonts);
    return audioClosed;
}
