// The frame as the X server shows the window: through the shared-memory image
// it must be the very picture that the GL copy and swap show, bars and
// frame-rate text included, at every window size that takes that route, and
// the GL route must still serve every other size.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "canvas_capture.h"
#include "own_window.h"
#include "shell/canvas_drawing.h"
#include "shell/letterbox.h"
#include "shell/snapshot.h"
#include "shell/window_present.h"
#include "window_picture.h"

namespace {

// What the X server shows in the window now; nothing while it is not on the screen.
WindowPixels shownPicture()
{
    waitForServer();
    return readWindowPixels(std::getenv("DISPLAY"), ownWindowId());
}

// The window shown on the screen and given the size, its frames run until its framebuffer has it.
bool showWindowAt(int width, int height)
{
    ClearWindowState(FLAG_WINDOW_HIDDEN);
    SetWindowPosition(0, 0);   // the server reads back only what lies on its screen
    SetWindowSize(width, height);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (GetRenderWidth() != width || GetRenderHeight() != height || GetScreenWidth() != width ||
           shownPicture().width != width) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        BeginDrawing();
        EndDrawing();
    }
    return true;
}

// Pixels that differ between two pictures of one size; every pixel when the sizes differ.
long differingPixels(const WindowPixels& a, const WindowPixels& b)
{
    if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size())
        return static_cast<long>(a.width) * a.height;
    long count = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4)
        if (a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2]) ++count;
    return count;
}

// Pixels of the frame-rate text's green in the window's top right corner.
int frameRateTextPixels(const WindowPixels& picture)
{
    int count = 0;
    for (int y = 8; y < 26 && y < picture.height; ++y)
        for (int x = picture.width - 80; x < picture.width; ++x) {
            const unsigned char* p = picture.rgba.data() + 4 * (static_cast<size_t>(y) * picture.width + x);
            if (p[1] > p[0] + 40 && p[1] > p[2] + 40) ++count;
        }
    return count;
}

// Saves a picture for a person to look at.
void saveShown(const WindowPixels& picture, const char* name)
{
    Image image = GenImageColor(picture.width, picture.height, BLANK);
    std::copy(picture.rgba.begin(), picture.rgba.end(), static_cast<unsigned char*>(image.data));
    saveArtefact(image, name);
    UnloadImage(image);
}

struct PresentCase {
    int width, height;
    PresentRoute route;   // the route the frame must take
};

// Scale 1 with no bars, bars left and right, above and below, an odd offset of
// one pixel; then a half-pixel offset, a window a pixel taller (a scale just above 1) and scales above and below 1, which go through GL.
const PresentCase presentCases[] = {
    {1280, 720, PresentRoute::sharedMemory}, {1600, 720, PresentRoute::sharedMemory},
    {1280, 900, PresentRoute::sharedMemory}, {1282, 720, PresentRoute::sharedMemory},
    {1281, 720, PresentRoute::glCopy}, {1920, 1080, PresentRoute::glCopy},
    {1000, 600, PresentRoute::glCopy},       {1280, 720, PresentRoute::sharedMemory},
};

class WindowPresentTest : public testing::Test {
protected:
    void TearDown() override
    {
        releaseWindowPresent(present);
        UnloadRenderTexture(canvas);
        showWindowAt(1280, 720);
        SetWindowState(FLAG_WINDOW_HIDDEN);
    }

    RenderTexture2D canvas = LoadRenderTexture(1280, 720);
    WindowPresent present;
};

}   // namespace

TEST_F(WindowPresentTest, EverySizeShowsWhatTheGlCopyShows)
{
    SetTextureFilter(canvas.texture, TEXTURE_FILTER_BILINEAR);
    WindowPresent glOnly;
    glOnly.sharedMemoryAllowed = false;
    for (const PresentCase& c : presentCases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        ASSERT_TRUE(showWindowAt(c.width, c.height));
        const Letterbox letterbox = computeLetterbox(static_cast<float>(c.width), static_cast<float>(c.height));
        const float windowWidth = static_cast<float>(GetScreenWidth());

        drawMarkedCanvas(canvas, {255, 0, 0, 255});
        EXPECT_EQ(presentCanvas(glOnly, canvas, letterbox, windowWidth, 60), PresentRoute::glCopy);
        const WindowPixels expected = shownPicture();
        ASSERT_EQ(expected.width, c.width);
        EXPECT_GT(frameRateTextPixels(expected), 10);

        // Another picture in between, so that a frame that never reached the window shows.
        drawMarkedCanvas(canvas, {255, 0, 255, 255});
        presentCanvas(glOnly, canvas, letterbox, windowWidth, 61);
        drawMarkedCanvas(canvas, {255, 0, 0, 255});
        EXPECT_EQ(presentCanvas(present, canvas, letterbox, windowWidth, 60), c.route);
        const WindowPixels shown = shownPicture();
        EXPECT_EQ(differingPixels(expected, shown), 0);
        if (HasFailure()) {
            saveShown(expected, "present-gl.png");
            saveShown(shown, "present-shared-memory.png");
            return;
        }
    }
}

TEST_F(WindowPresentTest, TheFrameRateTextFollowsEachFrame)
{
    ASSERT_TRUE(showWindowAt(1280, 720));
    const Letterbox letterbox = computeLetterbox(1280.0f, 720.0f);
    drawMarkedCanvas(canvas, {255, 0, 0, 255});
    WindowPixels previous;
    for (int rate : {60, 7, 120, 60}) {
        SCOPED_TRACE(rate);
        ASSERT_EQ(presentCanvas(present, canvas, letterbox, 1280.0f, rate), PresentRoute::sharedMemory);
        const WindowPixels shown = shownPicture();
        EXPECT_GT(frameRateTextPixels(shown), 10);
        if (!previous.rgba.empty()) { EXPECT_GT(differingPixels(previous, shown), 0); }
        previous = shown;
    }
}

// The photo key's snapshot is the picture the window shows, whichever route it took there.
TEST_F(WindowPresentTest, TheSnapshotHoldsWhatTheWindowShows)
{
    for (const PresentCase& c : {presentCases[1], presentCases[5]}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        ASSERT_TRUE(showWindowAt(c.width, c.height));
        const Letterbox letterbox = computeLetterbox(static_cast<float>(c.width), static_cast<float>(c.height));
        drawMarkedCanvas(canvas);
        ASSERT_EQ(presentCanvas(present, canvas, letterbox, static_cast<float>(GetScreenWidth()), 60), c.route);
        const WindowPixels shown = shownPicture();
        ASSERT_TRUE(writeSnapshot(present));
        Image photo = LoadImage(snapshotFileName);
        std::filesystem::remove(snapshotFileName);
        ASSERT_NE(photo.data, nullptr);
        ImageFormat(&photo, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
        WindowPixels snapshot;
        snapshot.width = photo.width;
        snapshot.height = photo.height;
        const auto* bytes = static_cast<const unsigned char*>(photo.data);
        snapshot.rgba.assign(bytes, bytes + 4 * static_cast<size_t>(photo.width) * photo.height);
        UnloadImage(photo);
        EXPECT_EQ(differingPixels(shown, snapshot), 0);
    }
}
