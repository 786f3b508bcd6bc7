#pragma once
// What a window of an X display shows right now, read from the X server: the
// picture a player sees, without the game taking a snapshot of its own. (Kept
// apart from raylib, whose names clash with Xlib's.)

#include <string>
#include <vector>

struct WindowPixels {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;   // row by row, opaque
};

// The window's pixels; none when the display or the window cannot be read.
WindowPixels readWindowPixels(const std::string& displayName, const std::string& windowId);

// Lays a window of one flat colour over the rectangle of the display's screen,
// then takes it away again, leaving what lay beneath to be drawn anew; false
// when the display cannot be reached.
bool coverAndUncover(const std::string& displayName, int x, int y, int width, int height,
                     unsigned long colourPixel);
