#include "platform/gamepad_library.h"

// Gamepads here come through the kernel's device files, not a library that is unloaded.
void keepGamepadLibraryLoaded() {}
