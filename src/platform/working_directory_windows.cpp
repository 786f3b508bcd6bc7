// The working folder's full name on Windows.

#include "platform/working_directory.h"

#include <cstdlib>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

// The system's own wide-character lookup, sized to the path: the runtime's
// narrow one gives up past MAX_PATH. In UTF-8, as the game names its files.
char* copyWorkingDirectory()
{
    const DWORD needed = GetCurrentDirectoryW(0, nullptr);
    if (needed == 0) return nullptr;
    wchar_t* wide = static_cast<wchar_t*>(std::malloc(needed * sizeof(wchar_t)));
    if (wide == nullptr) return nullptr;
    const DWORD length = GetCurrentDirectoryW(needed, wide);
    char* path = nullptr;
    if (length > 0 && length < needed) {
        const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
        if (bytes > 0) path = static_cast<char*>(std::malloc(static_cast<size_t>(bytes)));
        if (path != nullptr && WideCharToMultiByte(CP_UTF8, 0, wide, -1, path, bytes, nullptr, nullptr) != bytes) {
            std::free(path);
            path = nullptr;
        }
    }
    std::free(wide);
    return path;
}
