#pragma once
// A close request on the game's window, as a window manager sends it when the
// player clicks the window's close button. Apart from game_driver.h, since
// Xlib's names clash with raylib's.

#include <string>

// Sends WM_DELETE_WINDOW to the window (its X id in decimal) on the display; false when the display cannot be reached.
bool requestWindowClose(const std::string& displayName, const std::string& window);
