#pragma once
// What the system's sound libraries print on their own. The audio layer opens
// them itself at run time; left alone, they write their errors straight to
// standard error, between the game's lines and in no form of the game's. What
// they say there (no sound card, no such device, a device that failed) tells
// the player nothing the game does not show already: the game runs silent,
// and raylib's own line says the device could not be opened.

// Keeps the sound libraries' own messages off the game's streams from now on;
// once, before the audio device is opened. Where the system has no such
// library, nothing happens.
void silenceSoundLibraryMessages();
