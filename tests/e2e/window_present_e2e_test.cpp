// What the real game's window shows as it is resized, unmapped and mapped
// again, and uncovered, on an X server with shared memory (the frames at scale
// 1 go through a shared-memory image) and on one without it (every frame goes
// through GL): the game in its letterbox place, the bars in their colour.

#include <gtest/gtest.h>

#include "game_driver.h"

namespace {

constexpr Color barColour = {22, 22, 28, 255};

class PresentedWindow : public PlayingTheGame {
protected:
    // Resizes the window and waits until it shows the game at that size.
    void resizeTo(int width, int height)
    {
        ASSERT_EQ(xdo({"windowsize", game.window, std::to_string(width), std::to_string(height)}).exitStatus, 0);
        ASSERT_TRUE(waitForPicture([&](const Image& now) { return showsTheGameIn(now, width, height); }))
            << "the window never showed the game at " << width << "x" << height;
    }

    // The window is `width` x `height`, the action bar at its letterbox place and
    // every pixel of the bars, but for the frame-rate corner, in the bars' colour.
    bool showsTheGameIn(const Image& picture, int width, int height) const
    {
        if (picture.width != width || picture.height != height) return false;
        const float scale = std::min(width / 1280.0f, height / 720.0f);
        const float left = (width - 1280.0f * scale) / 2.0f;
        const float top = (height - 720.0f * scale) / 2.0f;
        const Rectangle fence = {left + fenceArea.x * scale, top + fenceArea.y * scale, fenceArea.width * scale,
                                 fenceArea.height * scale};
        if (countNear(picture, fence, {241, 245, 249, 255}, 40) <= fence.width * fence.height / 2) return false;
        if (scale != 1.0f) return true;
        const Rectangle bars[] = {{0, 0, left, static_cast<float>(height - 40)},
                                  {left + 1280, 40, left, static_cast<float>(height - 40)},
                                  {0, 40, static_cast<float>(width - 96), top - 40},
                                  {0, top + 720, static_cast<float>(width), top}};
        for (const Rectangle& bar : bars) {
            const int pixels = static_cast<int>(std::max(0.0f, bar.width) * std::max(0.0f, bar.height));
            if (countNear(picture, bar, barColour, 0) != pixels) return false;
        }
        return true;
    }

    // The frame-rate text's green in the window's top right corner.
    static int frameRateTextPixels(const Image& picture)
    {
        return countNear(picture, {static_cast<float>(picture.width - 80), 8, 80, 18}, {100, 200, 100, 255}, 60);
    }

    // Sizes at scale 1 with bars left and right, above and below, a scale
    // below 1, and the canvas's own size again.
    void resizeThroughEverySize()
    {
        ASSERT_NO_FATAL_FAILURE(resizeTo(1600, 720));
        ASSERT_NO_FATAL_FAILURE(resizeTo(1280, 900));
        ASSERT_NO_FATAL_FAILURE(resizeTo(1000, 600));
        ASSERT_NO_FATAL_FAILURE(resizeTo(1280, 720));
        ASSERT_TRUE(waitForPicture([](const Image& now) { return frameRateTextPixels(now) > 10; }));
    }
};

// The same on an X server that has no shared-memory extension.
class PresentedWindowWithoutSharedMemory : public PresentedWindow {
protected:
    static void SetUpTestSuite()
    {
        SetTraceLogLevel(LOG_WARNING);
        display = startVirtualDisplay(false);
    }
};

}   // namespace

TEST_F(PresentedWindow, EverySizeShowsTheGameInItsPlace)
{
    ASSERT_NO_FATAL_FAILURE(launch("present-sizes"));
    ASSERT_NO_FATAL_FAILURE(resizeThroughEverySize());
    EXPECT_TRUE(seeAFrame());
}

TEST_F(PresentedWindow, AWindowMappedAgainOrUncoveredIsDrawnAnew)
{
    ASSERT_NO_FATAL_FAILURE(launch("present-expose"));
    ASSERT_NO_FATAL_FAILURE(resizeTo(1600, 720));
    // Unmapped, as an iconified window is, then shown again.
    ASSERT_EQ(xdo({"windowunmap", "--sync", game.window}).exitStatus, 0);
    ASSERT_EQ(xdo({"windowmap", "--sync", game.window}).exitStatus, 0);
    ASSERT_TRUE(waitForPicture([&](const Image& now) { return showsTheGameIn(now, 1600, 720); }));
    // A window of pure magenta laid over the scenery and the right bar, then taken away.
    const std::string geometry = xdo({"getwindowgeometry", game.window}).standardOutput;
    int x = 0;
    int y = 0;
    const size_t at = geometry.find("Position: ");
    ASSERT_NE(at, std::string::npos) << geometry;
    ASSERT_EQ(std::sscanf(geometry.c_str() + at, "Position: %d,%d", &x, &y), 2) << geometry;
    ASSERT_TRUE(coverAndUncover(display.name, x + 900, y + 100, 700, 400, 0xff00ff));
    const Rectangle covered = {900, 100, 700, 400};
    ASSERT_TRUE(waitForPicture([&](const Image& now) {
        return countNear(now, covered, {255, 0, 255, 255}, 0) == 0 && showsTheGameIn(now, 1600, 720);
    }));
    // And it still answers the pointer, back at the canvas's own size.
    ASSERT_NO_FATAL_FAILURE(resizeTo(1280, 720));
    EXPECT_TRUE(seeAFrame());
}

TEST_F(PresentedWindowWithoutSharedMemory, EverySizeShowsTheGameInItsPlace)
{
    ASSERT_NO_FATAL_FAILURE(launch("present-sizes-no-shm"));
    ASSERT_NO_FATAL_FAILURE(resizeThroughEverySize());
    EXPECT_TRUE(seeAFrame());
}
