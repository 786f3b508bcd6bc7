// The game's entry: the command line, start-up in its fixed order, the frame
// loop, and shutdown in the reverse order.

#include <cstdio>
#include <optional>

#include "platform/gamepad_library.h"
#include "platform/process_allocator.h"
#include "platform/process_end.h"
#include "platform/sound_library_messages.h"
#include "platform/standard_streams.h"
#include "platform/stop_requests.h"
#include "raylib.h"
#include "render_and_shell/log.h"
#include "shell/command_line.h"
#include "shell/frame_loop.h"
#include "shell/game.h"
#include "shell/game_constants.h"
#include "shell/game_start.h"
#include "shell/input_latch_glfw.h"
#include "shell/raylib_lines.h"

// "Tamsel Native Engine v0.1.5-native": no level word, no colour.
static void writeVersionBanner()
{
    char banner[96];
    const int length = std::snprintf(banner, sizeof banner, "%s Native Engine v%s\n", gameTitle, gameVersion);
    writeToStandardError(banner, static_cast<size_t>(length));
}

// Opens the window as the options ask; false when there is no display to open it on.
static bool openWindow(const CommandLineOptions& options)
{
    unsigned int flags = FLAG_WINDOW_RESIZABLE | FLAG_VSYNC_HINT;
    if (options.headless) flags |= FLAG_WINDOW_HIDDEN;
    SetConfigFlags(flags);
    InitWindow(startWindowWidth, startWindowHeight, gameTitle);
    if (!IsWindowReady()) return false;
    SetWindowMinSize(minimumWindowWidth, minimumWindowHeight);
    SetTargetFPS(targetFrameRate);
    SetExitKey(KEY_NULL);   // Esc belongs to the game
    keepGamepadLibraryLoaded();
    installInputLatch();
    logLine(LogLevel::info, "Initialized %s v%s window (%dx%d @ %d FPS)", gameTitle, gameVersion, GetScreenWidth(),
            GetScreenHeight(), targetFrameRate);
    return true;
}

// Logs the shutdown line and releases everything the run acquired, in the
// reverse order of acquisition, the window last; false when the audio device
// was left closing and the process must end at once.
static bool shutDown(Game& game)
{
    logLine(LogLevel::info, "%s engine shutdown cleanly after %u frames.", gameTitle, game.loop.framesPresented);
    const bool audioClosed = releaseGame(game);
    CloseWindow();
    return audioClosed;
}

// A whole run after a successful command-line scan.
static std::optional<AppError> runGame(const CommandLineOptions& options)
{
    if (!openWindow(options)) return AppError::InitWindow;

    Game game;
    if (const std::optional<AppError> error = startGame(game)) {
        // startGame has released what it loaded: only the window is left
        CloseWindow();
        return error;
    }
    startGameAudio(game);

    runFrameLoop(game, options.frameLimit);
    const bool audioClosed = shutDown(game);
    shutdownFinished();
    if (!audioClosed) {
        finishLogLines();
        endProcessNow(0);
    }
    return std::nullopt;
}

int main(int argc, char** argv)
{
    // Before anything opens a file: a closed standard stream would lend its
    // number to the display connection, and the log text would go into it.
    openClosedStandardStreams();
    ignoreBrokenPipes();
    // Before anything slow, so that a stop asked for during start-up still ends in the normal shutdown.
    installStopRequestHandlers();
    routeRaylibLines();
    silenceSoundLibraryMessages();
    configureProcessAllocator();
    const CommandLineScan scan = scanCommandLine(argc, argv);
    std::optional<AppError> error = scan.error;
    if (!error && scan.options.showVersion) {
        writeVersionBanner();
        finishLogLines();
        return 0;
    }
    if (!error) error = runGame(scan.options);
    if (error) logLine(LogLevel::error, "%s", appErrorName(*error));
    finishLogLines();
    return error ? 1 : 0;
}
