// The snapshot holds what raylib's own screenshot of the window holds: the same
// size and the same pixels, as the same PNG bytes; and it is logged as raylib
// logs a screenshot.

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "canvas_capture.h"
#include "process_harness.h"
#include "raylib.h"
#include "scratch_files.h"
#include "shell/snapshot.h"

namespace fs = std::filesystem;

TEST(Snapshot, IsTheScreenshotRaylibTakesOfTheWindow)
{
    // Both write into the working directory the window opened in.
    const char* screenshotName = "raylib-screenshot-for-comparison.png";
    BeginDrawing();
    ClearBackground({22, 22, 28, 255});
    DrawRectangle(100, 80, 300, 200, {244, 63, 94, 255});
    DrawCircle(900, 500, 120.0f, {16, 185, 129, 255});
    EndDrawing();

    TakeScreenshot(screenshotName);
    ASSERT_TRUE(writeSnapshot(WindowPresent{}));   // a frame shown through GL
    const std::string expected = readFile(screenshotName);
    const std::string written = readFile(snapshotFileName);
    fs::remove(screenshotName);
    fs::remove(snapshotFileName);
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(written == expected) << "sizes " << written.size() << " and " << expected.size();

    // And it is the picture drawn, not an empty buffer.
    Image photo = LoadImageFromMemory(".png", reinterpret_cast<const unsigned char*>(written.data()),
                                      static_cast<int>(written.size()));
    ASSERT_NE(photo.data, nullptr);
    EXPECT_EQ(photo.width, 1280);
    EXPECT_EQ(photo.height, 720);
    const Color inside = GetImageColor(photo, 250, 180);
    EXPECT_EQ(inside.r, 244);
    EXPECT_EQ(inside.g, 63);
    EXPECT_EQ(inside.b, 94);
    UnloadImage(photo);
}

namespace {

// raylib's lines about screenshots while a check runs, as they would be printed.
std::vector<std::string> screenshotLines;

void keepScreenshotLine(int, const char* format, va_list args)
{
    char line[1024];
    std::vsnprintf(line, sizeof line, format, args);
    if (std::string(line).find("Screenshot") != std::string::npos) screenshotLines.push_back(line);
}

}   // namespace

// The snapshot is announced with raylib's own line for a screenshot: the same
// words and the same folder, with the snapshot's file name.
TEST(Snapshot, IsAnnouncedWithTheLineRaylibWritesForItsScreenshot)
{
    const char* screenshotName = "raylib-screenshot-for-its-line.png";
    BeginDrawing();
    ClearBackground({22, 22, 28, 255});
    EndDrawing();

    screenshotLines.clear();
    SetTraceLogLevel(LOG_INFO);
    SetTraceLogCallback(keepScreenshotLine);
    TakeScreenshot(screenshotName);
    const bool written = writeSnapshot(WindowPresent{});
    SetTraceLogCallback(nullptr);
    SetTraceLogLevel(LOG_WARNING);
    fs::remove(screenshotName);
    fs::remove(snapshotFileName);
    ASSERT_TRUE(written);

    const std::string folder = fs::current_path().string();
    const std::string screenshotLine = "SYSTEM: [" + folder + "/" + screenshotName + "] Screenshot taken successfully";
    const std::string snapshotLine = "SYSTEM: [" + folder + "/" + snapshotFileName + "] Screenshot taken successfully";
    ASSERT_EQ(screenshotLines.size(), 2u);
    EXPECT_EQ(screenshotLines[0], screenshotLine) << "raylib's own";
    EXPECT_EQ(screenshotLines[1], snapshotLine);
}
