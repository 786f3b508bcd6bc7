#pragma once
// Waiting for an effect instead of sleeping and assuming it happened: each wait
// checks again every 50 ms until the effect is there or a generous deadline has
// passed, so that a busy machine only makes the tests slower.

#include <chrono>
#include <filesystem>
#include <string>

#include "background_game.h"

// Long enough for a machine loaded many times over; a step that works is seen much sooner.
inline constexpr double generousSeconds = 60.0;

// Waits until `done()` holds; false when the deadline passed first.
template <typename Done>
bool waitUntil(Done done, double timeoutSeconds = generousSeconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        pause(0.05);
    }
    return true;
}

// How often `part` occurs in `text`.
inline int occurrences(const std::string& text, const std::string& part)
{
    int seen = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++seen;
    return seen;
}

// Waits until the file is there and reads it; empty when it never came. The game
// puts its files in place whole, so a file that is there is complete.
inline std::string waitForFile(const std::filesystem::path& path, double timeoutSeconds = generousSeconds)
{
    std::string text;
    waitUntil([&] { return std::filesystem::is_regular_file(path) && !(text = fileText(path.string())).empty(); },
              timeoutSeconds);
    return text;
}

// Where a game writes: its own lines go to standard error, raylib's to standard output.
enum class GameStream { ownLines, raylibLines };

// The whole of one of the game's output files so far.
inline std::string gameOutput(const RunningGame& game, GameStream stream = GameStream::ownLines)
{
    return fileText(game.directory + (stream == GameStream::ownLines ? "/stderr.txt" : "/stdout.txt"));
}

// Waits until the game's output holds the text `count` times.
inline bool waitForLog(const RunningGame& game, const std::string& text, int count = 1,
                       GameStream stream = GameStream::ownLines, double timeoutSeconds = generousSeconds)
{
    return waitUntil([&] { return occurrences(gameOutput(game, stream), text) >= count; }, timeoutSeconds);
}
