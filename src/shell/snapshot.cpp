// The snapshot: the window's picture read back as raylib's screenshot reads it,
// encoded to PNG in memory and written so that a failure keeps the old one.

#include "shell/snapshot.h"

#include <cerrno>
#include <cstdlib>
#include <optional>

#include "render_and_shell/log.h"
#include "platform/file_replace.h"
#include "platform/working_directory.h"
#include "raylib.h"
#include "rlgl.h"

// The picture of a frame shown through the window image: its pixels, red,
// green, blue and opaque, as a screenshot holds them.
static Image copyWindowImage(const WindowImage& image)
{
    Image picture = {};
    auto* pixels = static_cast<unsigned char*>(MemAlloc(static_cast<unsigned int>(image.width * image.height * 4)));
    if (pixels == nullptr) return picture;
    for (int y = 0; y < image.height; ++y) {
        const unsigned char* from = image.pixels + 4 * static_cast<long>(y) * image.rowPixels;
        unsigned char* to = pixels + 4 * static_cast<long>(y) * image.width;
        for (int x = 0; x < image.width; ++x, from += 4, to += 4) {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
            to[3] = 255;
        }
    }
    picture.data = pixels;
    picture.width = image.width;
    picture.height = image.height;
    picture.mipmaps = 1;
    picture.format = PIXELFORMAT_UNCOMPRESSED_R8G8B8A8;
    return picture;
}

// The window's picture at the size raylib's screenshot takes: the render size,
// scaled on a high-DPI window. A frame put through the window image is there,
// not in the back buffer.
static Image readWindowPicture(const WindowPresent& present)
{
    if (present.lastRoute == PresentRoute::sharedMemory && present.image.pixels != nullptr)
        return copyWindowImage(present.image);
    Vector2 scale = {1.0f, 1.0f};
    if (IsWindowState(FLAG_WINDOW_HIGHDPI)) scale = GetWindowScaleDPI();
    const int width = static_cast<int>(static_cast<float>(GetRenderWidth()) * scale.x);
    const int height = static_cast<int>(static_cast<float>(GetRenderHeight()) * scale.y);
    Image picture = {};
    picture.data = rlReadScreenPixels(width, height);
    picture.width = width;
    picture.height = height;
    picture.mipmaps = 1;
    picture.format = PIXELFORMAT_UNCOMPRESSED_R8G8B8A8;
    return picture;
}

// Encodes and writes the picture; the reason when it could not be written.
static std::optional<FileWriteError> writePicture(const Image& picture)
{
    if (picture.data == nullptr) return FileWriteError{ENOMEM};
    int size = 0;
    unsigned char* png = ExportImageToMemory(picture, ".png", &size);
    if (png == nullptr || size <= 0) {
        MemFree(png);
        return FileWriteError{ENOMEM};
    }
    const std::optional<FileWriteError> failure = replaceFileContents(snapshotFileName, png, static_cast<size_t>(size));
    MemFree(png);
    return failure;
}

bool writeSnapshot(const WindowPresent& present)
{
    Image picture = readWindowPicture(present);
    const std::optional<FileWriteError> failure = writePicture(picture);
    MemFree(picture.data);
    if (failure) {
        logLine(LogLevel::error, "Failed to write %s: %s", snapshotFileName, fileWriteErrorText(*failure));
        return false;
    }
    // raylib's own line for a screenshot, with the folder it names. The game
    // never changes its working directory, so it is the one the window opened in;
    // it is looked up in full, as raylib's own lookup gives up on a long path.
    char* folder = copyWorkingDirectory();
    TraceLog(LOG_INFO, "SYSTEM: [%s/%s] Screenshot taken successfully", folder != nullptr ? folder : ".",
             snapshotFileName);
    std::free(folder);
    return true;
}
