// Playing the real binary under Xvfb with xdotool, as a player would: a photo,
// kibble from the food popup, and travel through the top bar, each checked on
// the snapshots the game itself writes.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game_driver.h"
#include "raylib.h"

class PlayOnTheBinary : public PlayingTheGame {};

// Pixels in a rectangle whose colour moved by more than `threshold` in some channel.
static int strongDifferences(const Image& a, const Image& b, Rectangle area, int threshold)
{
    int count = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
            const Color p = GetImageColor(a, x, y);
            const Color q = GetImageColor(b, x, y);
            const int dr = std::abs(p.r - q.r);
            const int dg = std::abs(p.g - q.g);
            const int db = std::abs(p.b - q.b);
            if (dr > threshold || dg > threshold || db > threshold) ++count;
        }
    }
    return count;
}

// Pixels in a rectangle within `tolerance` of a colour on every channel.
static int pixelsNear(const Image& image, Rectangle area, Color colour, int tolerance)
{
    int count = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
            const Color p = GetImageColor(image, x, y);
            if (std::abs(p.r - colour.r) <= tolerance && std::abs(p.g - colour.g) <= tolerance &&
                std::abs(p.b - colour.b) <= tolerance)
                ++count;
        }
    }
    return count;
}

// Pixels in a rectangle far bluer than they are red: the blue bowls on grass, path or cats.
static int bluishPixels(const Image& image, Rectangle area)
{
    int count = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
            const Color p = GetImageColor(image, x, y);
            if (p.b - p.r > 40) ++count;
        }
    }
    return count;
}

// Keeps an artefact of a failing run.
static void keep(const Image& image, const std::string& directory, const char* name)
{
    if (image.data != nullptr) ExportImage(image, (directory + "/" + name).c_str());
}

TEST_F(PlayOnTheBinary, PhotoKeyWritesTheWindowAsA1280x720Png)
{
    ASSERT_NO_FATAL_FAILURE(launch("play-photo"));
    Image photo = takePhoto();
    ASSERT_NE(photo.data, nullptr) << "no tamsel-snapshot.png in the working directory";
    EXPECT_EQ(photo.width, 1280);
    EXPECT_EQ(photo.height, 720);
    // The picture of the game, not an empty buffer: the action bar's white pill is there.
    EXPECT_GT(pixelsNear(photo, {470, 664, 160, 36}, {241, 245, 249, 255}, 12), 2000);
    UnloadImage(photo);

    // The next photo overwrites it; raylib's own numbered screenshots are not written.
    struct stat first {};
    ASSERT_EQ(stat(snapshotPath().c_str(), &first), 0);
    pause(0.1);
    pressKey("c");
    struct stat second {};
    bool rewritten = false;
    for (int attempt = 0; attempt < 50 && !rewritten; ++attempt) {
        pause(0.1);
        rewritten = stat(snapshotPath().c_str(), &second) == 0 &&
                    (second.st_mtim.tv_sec != first.st_mtim.tv_sec || second.st_mtim.tv_nsec != first.st_mtim.tv_nsec);
    }
    EXPECT_TRUE(rewritten);
    EXPECT_FALSE(std::filesystem::exists(game.directory + "/screenshot000.png"));
    EXPECT_TRUE(stillRunning(game));
}

TEST_F(PlayOnTheBinary, KibbleFromTheFoodPopupPutsABowlDownAndSpendsARation)
{
    ASSERT_NO_FATAL_FAILURE(launch("play-kibble"));
    // Daylight whatever the clock says: T twice goes dawn, then day.
    pressKey("t");
    pressKey("t");
    pause(0.3);
    Image earlier = takePhoto();
    ASSERT_NE(earlier.data, nullptr);
    // Travel to the garden afresh: its two cats stand idle at x 448 and 806 for
    // the next 3.5 s, and the ball rests at x 640.
    clickAt(100, 23);
    clickAt(170, 91, 0.1);
    Image before = takePhoto();
    ASSERT_NE(before.data, nullptr);

    clickAt(729, 682, 0.1);   // "Food & Care v"
    // "Kibble (3)" at x 670: the bowl goes down there, clear of the ball, and
    // the photo comes before the cats that walk to it can hide it.
    Image after = clickThenPhoto(670, 507);
    ASSERT_NE(after.data, nullptr);
    keep(before, game.directory, "before.png");
    keep(after, game.directory, "after.png");

    // The kibble bowl's blue body, rim and inside stand on the ground line under the click.
    const Rectangle bowl = {652, 452, 36, 22};
    EXPECT_LT(bluishPixels(before, bowl), 10);
    EXPECT_GT(bluishPixels(after, bowl), 150);
    // "Rations: 3/3" became "Rations: 2/3": travel kept the count, the kibble spent one.
    const Rectangle counter = {1018, 12, 96, 22};
    EXPECT_EQ(strongDifferences(earlier, before, counter, 100), 0);
    EXPECT_GT(strongDifferences(before, after, counter, 100), 4);
    EXPECT_TRUE(stillRunning(game));
    UnloadImage(earlier);
    UnloadImage(before);
    UnloadImage(after);
}

TEST_F(PlayOnTheBinary, TravellingThroughTheTopBarChangesTheScene)
{
    ASSERT_NO_FATAL_FAILURE(launch("play-travel"));
    pressKey("t");
    pressKey("t");
    pause(0.3);
    Image garden = takePhoto();
    ASSERT_NE(garden.data, nullptr);
    Image gardenAgain = takePhoto();
    ASSERT_NE(gardenAgain.data, nullptr);

    clickAt(100, 23);    // the location button opens the travel menu
    clickAt(170, 138);   // "The School"
    moveTo(900, 300);    // out of the way of the top bar
    pause(0.3);
    Image school = takePhoto();
    ASSERT_NE(school.data, nullptr);
    keep(garden, game.directory, "garden.png");
    keep(school, game.directory, "school.png");

    // The scenery between the top bar and the action bar: the garden stays the
    // garden from photo to photo, and the school is another picture.
    const Rectangle scenery = {0, 70, 1280, 580};
    const int pixels = 1280 * 580;
    EXPECT_LT(strongDifferences(garden, gardenAgain, scenery, 60), pixels / 50);
    EXPECT_GT(strongDifferences(garden, school, scenery, 60), pixels / 5);
    // The location button's text changed with it.
    EXPECT_GT(strongDifferences(garden, school, {46, 12, 140, 22}, 100), 20);
    EXPECT_TRUE(stillRunning(game));
    UnloadImage(garden);
    UnloadImage(gardenAgain);
    UnloadImage(school);
}
