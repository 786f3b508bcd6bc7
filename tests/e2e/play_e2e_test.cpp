// Playing the real binary under Xvfb with xdotool, as a player would: a photo,
// kibble from the food popup, and travel through the top bar, each checked on
// the snapshots the game itself writes.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game_driver.h"
#include "picture_checks.h"
#include "raylib.h"
#include "waiting.h"

class PlayOnTheBinary : public PlayingTheGame {};

namespace {

// The open travel menu and the open food popup, away from the rows that are clicked.
constexpr Rectangle travelMenu = {30, 200, 280, 150};
constexpr Rectangle foodPopup = {640, 560, 170, 90};

// Pixels in a rectangle far bluer than they are red: the blue bowls on grass, path or cats.
int bluishPixels(const Image& image, Rectangle area)
{
    int count = 0;
    forEachPixel(image, area, [&](int x, int y) {
        const Color p = GetImageColor(image, x, y);
        count += p.b - p.r > 40;
    });
    return count;
}

}  // namespace

TEST_F(PlayOnTheBinary, PhotoKeyWritesTheWindowAsA1280x720Png)
{
    ASSERT_NO_FATAL_FAILURE(launch("play-photo"));
    Image photo = takePhoto();
    ASSERT_NE(photo.data, nullptr) << "no tamsel-snapshot.png in the working directory";
    EXPECT_EQ(photo.width, 1280);
    EXPECT_EQ(photo.height, 720);
    // The picture of the game, not an empty buffer: the action bar's white pill is there.
    EXPECT_GT(countNear(photo, {470, 664, 160, 36}, {241, 245, 249, 255}, 12), 2000);
    UnloadImage(photo);

    // The next photo overwrites it; raylib's own numbered screenshots are not written.
    struct stat first {};
    ASSERT_EQ(stat(snapshotPath().c_str(), &first), 0);
    const auto rewritten = [&] {
        struct stat second {};
        return stat(snapshotPath().c_str(), &second) == 0 &&
               (second.st_mtim.tv_sec != first.st_mtim.tv_sec || second.st_mtim.tv_nsec != first.st_mtim.tv_nsec);
    };
    Image before = windowPicture();
    xdo({"keydown", "c"});
    EXPECT_TRUE(waitUntil(rewritten));
    xdo({"keyup", "c"});
    EXPECT_TRUE(waitForFlashOver(before));
    UnloadImage(before);
    EXPECT_FALSE(std::filesystem::exists(game.directory + "/screenshot000.png"));
    EXPECT_TRUE(stillRunning(game));
}

TEST_F(PlayOnTheBinary, KibbleFromTheFoodPopupPutsABowlDownAndSpendsARation)
{
    ASSERT_NO_FATAL_FAILURE(launch("play-kibble"));
    // Daylight whatever the clock says: T twice goes dawn, then day.
    ASSERT_NO_FATAL_FAILURE(pressKey("t"));
    ASSERT_NO_FATAL_FAILURE(pressKey("t"));
    Image earlier = windowPicture();
    ASSERT_NE(earlier.data, nullptr);
    // Travel to the garden afresh: its two cats stand idle at x 448 and 806, and
    // the ball rests at x 640.
    ASSERT_NO_FATAL_FAILURE(clickUntilChanged(100, 23, travelMenu));
    ASSERT_NO_FATAL_FAILURE(clickUntilChanged(170, 91, travelMenu));
    Image before = windowPicture();
    ASSERT_NE(before.data, nullptr);

    ASSERT_NO_FATAL_FAILURE(clickUntilChanged(729, 682, foodPopup));   // "Food & Care v"
    // "Kibble (3)" at x 670: the bowl goes down there, clear of the ball; it is
    // looked for from the first frame after the click on, before a cat can have
    // walked over it. The kibble bowl's blue body, rim and inside stand on the
    // ground line under the click.
    const Rectangle bowl = {652, 452, 36, 22};
    EXPECT_LT(bluishPixels(before, bowl), 10);
    moveTo(670, 507);
    xdo({"mousedown", "1"});
    Image after = {};
    EXPECT_TRUE(waitUntil([&] {
        UnloadImage(after);
        after = windowPicture();
        return after.data != nullptr && bluishPixels(after, bowl) > 150;
    })) << "no bowl under the click";
    xdo({"mouseup", "1"});
    ASSERT_NE(after.data, nullptr);
    keep(before, "before.png");
    keep(after, "after.png");

    // "Rations: 3/3" became "Rations: 2/3": travel kept the count, the kibble spent one.
    // The digits' smoothed strokes move few pixels by 100 levels, more by 60.
    const Rectangle counter = {1018, 12, 96, 22};
    EXPECT_EQ(strongDifferences(earlier, before, counter, 60), 0);
    EXPECT_GT(strongDifferences(before, after, counter, 60), 4);
    // The save, which no cat can cover, counts the same.
    ASSERT_TRUE(seeAFrame());
    ASSERT_NO_FATAL_FAILURE(pressKey("Escape"));
    ASSERT_NO_FATAL_FAILURE(clickGuiButton(503, 509));
    EXPECT_NE(waitForFile(game.directory + "/tamsel-save.json").find(R"("kibblePortions":2,)"), std::string::npos);
    EXPECT_TRUE(stillRunning(game));
    UnloadImage(earlier);
    UnloadImage(before);
    UnloadImage(after);
}

TEST_F(PlayOnTheBinary, TravellingThroughTheTopBarChangesTheScene)
{
    ASSERT_NO_FATAL_FAILURE(launch("play-travel"));
    ASSERT_NO_FATAL_FAILURE(pressKey("t"));
    ASSERT_NO_FATAL_FAILURE(pressKey("t"));
    Image garden = takePhoto();
    ASSERT_NE(garden.data, nullptr);
    Image gardenAgain = takePhoto();
    ASSERT_NE(gardenAgain.data, nullptr);

    ASSERT_NO_FATAL_FAILURE(clickUntilChanged(100, 23, travelMenu));    // the location button opens the travel menu
    ASSERT_NO_FATAL_FAILURE(clickUntilChanged(170, 138, travelMenu));   // "The School"
    Image school = takePhoto();
    ASSERT_NE(school.data, nullptr);
    keep(garden, "garden.png");
    keep(gardenAgain, "garden-again.png");
    keep(school, "school.png");

    // The scenery around the cats' band: the garden stays the garden from photo
    // to photo, and the school is another picture.
    EXPECT_LT(sceneryDifferences(garden, gardenAgain, 60), sceneryPixels / 50);
    EXPECT_GT(sceneryDifferences(garden, school, 60), sceneryPixels / 5);
    // The location button's text changed with it.
    EXPECT_GT(strongDifferences(garden, school, {46, 12, 140, 22}, 100), 20);
    EXPECT_TRUE(stillRunning(game));
    UnloadImage(garden);
    UnloadImage(gardenAgain);
    UnloadImage(school);
}
