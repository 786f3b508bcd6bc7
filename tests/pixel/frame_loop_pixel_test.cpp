// The frame loop in the test window: it stops at its frame limit with every frame
// counted, feeds the frames' time to the world, sets the text scale from the
// window it presents in, and starts without a photo flash.

#include <gtest/gtest.h>

#include "canvas_capture.h"
#include "picture_checks.h"
#include "shell/frame_loop.h"
#include "shell/game.h"
#include "shell/game_start.h"
#include "shell/letterbox.h"

namespace {

// A game as start-up sets it up, without sound: its fonts, canvas, shader and
// the garden, released as shutdown releases them (the test window stays open).
struct StartedGame {
    Game game;

    StartedGame() { EXPECT_FALSE(startGame(game).has_value()); }
    ~StartedGame() { releaseGame(game); }
    StartedGame(const StartedGame&) = delete;
    StartedGame& operator=(const StartedGame&) = delete;
};

}   // namespace

TEST(FrameLoop, EndsAtItsFrameLimitWithEveryFrameCounted)
{
    for (const uint32_t limit : {1u, 3u}) {
        StartedGame started;
        runFrameLoop(started.game, limit);
        EXPECT_EQ(started.game.loop.framesPresented, limit);
    }
}

TEST(FrameLoop, TheFramesTimeReachesTheWorld)
{
    StartedGame started;
    runFrameLoop(started.game, 3);
    // What the world stepped and what waits for the next step add up to the
    // frames' time: more than none, at most 0.1 s a frame.
    const float fed = started.game.world.clock + started.game.loop.stepAccumulator;
    EXPECT_GT(fed, 0.0f);
    EXPECT_LE(fed, 0.3f + 1e-5f);
}

TEST(FrameLoop, TheTextScaleIsTheWindowsLetterboxScale)
{
    StartedGame started;
    started.game.fonts.viewportScale = 0.25f;   // left from a smaller window
    runFrameLoop(started.game, 1);
    const Letterbox window =
        computeLetterbox(static_cast<float>(GetScreenWidth()), static_cast<float>(GetScreenHeight()));
    EXPECT_FLOAT_EQ(started.game.fonts.viewportScale, window.scale);
}

// A new game's first frame has no photo flash over it: the hint bar's left end,
// which the flash whitens, looks as in the first frame of a game whose flash has
// long run out.
TEST(FrameLoop, TheFirstFrameShowsNoPhotoFlash)
{
    Color hintBarEnd[2];
    for (const bool flashRunOut : {false, true}) {
        StartedGame started;
        if (flashRunOut) started.game.loop.flashTimeLeft = -1.0f;
        runFrameLoop(started.game, 1);
        Image frame = LoadImageFromTexture(started.game.canvas.texture);
        ImageFlipVertical(&frame);
        hintBarEnd[flashRunOut] = pixelAt(frame, 19, 56);
        UnloadImage(frame);
    }
    EXPECT_TRUE(near(hintBarEnd[0], hintBarEnd[1], 6));
}
