#pragma once
// The photo key's snapshot of the window.

#include "shell/window_present.h"

inline constexpr const char* snapshotFileName = "tamsel-snapshot.png";

// Writes the window's last picture, as `present` showed it, as
// "tamsel-snapshot.png" into the working directory, replacing the previous one
// only once the new one is whole. Logs the outcome; false when nothing was
// written. Needs the window.
bool writeSnapshot(const WindowPresent& present);
