// ALSA's error handler, found at run time: the game is built without ALSA's
// headers, and the audio layer opens the library itself with dlopen.

#include "platform/sound_library_messages.h"

#include <dlfcn.h>

// ALSA's handler type: where the message comes from, an error number, and printf-style text.
typedef void (*AlsaErrorHandler)(const char* file, int line, const char* function, int error, const char* format, ...);
typedef int (*SetAlsaErrorHandler)(AlsaErrorHandler handler);

// In place of ALSA's own handler, which prints each message on standard error.
static void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void silenceSoundLibraryMessages()
{
    // Kept open for the run, so that the handler stays in place however often the audio layer opens and closes it.
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return;
    const auto setHandler = reinterpret_cast<SetAlsaErrorHandler>(dlsym(library, "snd_lib_error_set_handler"));
    if (setHandler != nullptr) setHandler(ignoreAlsaMessage);
}
