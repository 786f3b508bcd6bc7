#pragma once
// The photo key's snapshot of the window.

inline constexpr const char* snapshotFileName = "tamsel-snapshot.png";

// Writes the window's last picture as "tamsel-snapshot.png" into the working
// directory, over the previous one. Needs the window.
void writeSnapshot();
