#pragma once
// The photo key's snapshot of the window.

inline constexpr const char* snapshotFileName = "tamsel-snapshot.png";

// Writes the window's last picture as "tamsel-snapshot.png" into the working
// directory, replacing the previous one only once the new one is whole. Logs
// the outcome; false when nothing was written. Needs the window.
bool writeSnapshot();
