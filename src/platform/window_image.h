#pragma once
// A picture of the whole window in memory that the X server shares with the
// game, put into the window in one request, and the buffer swap it stands in
// for. Where the picture cannot be had (no X, a server without shared memory,
// a window of another pixel layout) the window is drawn through GL as always.

// One image the size of the window: 4 bytes a pixel in the order blue, green,
// red, unused, rows top-down, `rowPixels` pixels from one row to the next.
struct WindowImage {
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    int rowPixels = 0;
    bool putPending = false;          // the server may still be reading the pixels
    void* display = nullptr;          // the window's X connection
    unsigned long window = 0;         // the X window
    void* context = nullptr;          // the graphics context of the puts
    void* image = nullptr;            // the X image over the pixels
    void* segment = nullptr;          // the shared-memory segment's record
};

// Makes an image of `width` x `height` for the GLFW window `glfwWindow`; false,
// with nothing held, when the system, the server or the window's pixel layout
// does not allow one.
bool openWindowImage(WindowImage& image, void* glfwWindow, int width, int height);

// Waits until the server has read the last picture put, so that the pixels may be written.
void waitForWindowImage(WindowImage& image);

// Puts the picture into the window at its top left corner.
void putWindowImage(WindowImage& image);

// Gives the image and its memory back; an image never opened is left as it is.
void closeWindowImage(WindowImage& image);

// The frame is already in the window: the buffer swap that ends it is left out.
void skipNextBufferSwap();
