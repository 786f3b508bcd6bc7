#pragma once
// The test program's own window as the X server knows it. (Kept apart from
// raylib, whose names clash with Xlib's.)

#include <string>

// The X window id of raylib's window, as xdotool writes it.
std::string ownWindowId();

// Returns once the server has carried out every request of the window's connection.
void waitForServer();
