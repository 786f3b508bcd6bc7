#pragma once
// The window layer opens the system's gamepad library at start-up and closes it
// again when the window closes. Some systems keep a device-watching thread of
// that library running past the close; once the library is unmapped under it,
// that thread crashes the process on its way out.

// Keeps the gamepad library, if the window layer opened one, mapped until the
// process ends; once, after the window is open.
void keepGamepadLibraryLoaded();
