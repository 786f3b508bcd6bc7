// The gamepad libraries on Windows, pinned so that they outlive the window layer's unloading.

#include "platform/gamepad_library.h"

#include <windows.h>

// The gamepad libraries the window layer looks for, newest first; it opens the first it finds.
static const wchar_t* const gamepadLibraries[] = {L"xinput1_4.dll", L"xinput1_3.dll", L"xinput9_1_0.dll",
                                                  L"xinput1_2.dll", L"xinput1_1.dll"};

void keepGamepadLibraryLoaded()
{
    // Pinned, a library outlives every FreeLibrary, so its thread never runs unmapped code.
    for (const wchar_t* name : gamepadLibraries) {
        HMODULE library = nullptr;
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN, name, &library);
    }
}
