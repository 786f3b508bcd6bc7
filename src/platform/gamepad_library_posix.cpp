// The gamepad library on POSIX systems, where there is none to keep loaded.

#include "platform/gamepad_library.h"

// Gamepads here come through the kernel's device files, not a library that is unloaded.
void keepGamepadLibraryLoaded() {}
