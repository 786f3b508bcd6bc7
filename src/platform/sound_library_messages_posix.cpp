// ALSA's error handler, found at run time: the game is built without ALSA's
// headers, and the audio layer opens the library itself with dlopen.

#include "platform/sound_library_messages.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

// ALSA's handler type: where the message comes from, an error number, and printf-style text.
typedef void (*AlsaErrorHandler)(const char* file, int line, const char* function, int error, const char* format, ...);
typedef int (*SetAlsaErrorHandler)(AlsaErrorHandler handler);
typedef const char* (*AlsaErrorText)(int error);

// Set once before the audio device opens, read by the handler on whichever thread ALSA reports from.
static SoundLibraryMessageSink alsaSink = nullptr;
static AlsaErrorText alsaErrorText = nullptr;

// ALSA's configuration evaluator reports a failure once where it happens and
// then again at every level it passes through ("function ... returned error",
// "error evaluating strings", "Evaluate error: ..."): those repeat what was just said.
static bool passesOnAnEarlierError(const char* function)
{
    return std::strcmp(function, "_snd_config_evaluate") == 0 || std::strcmp(function, "snd_config_expand") == 0 ||
           std::strncmp(function, "snd_func_", 9) == 0;
}

// Formats the message as ALSA's own handler would, without its source position.
static void onAlsaMessage(const char*, int, const char* function, int error, const char* format, ...)
{
    if (alsaSink == nullptr || format == nullptr) return;
    if (function != nullptr && passesOnAnEarlierError(function)) return;
    char message[512];
    va_list arguments;
    va_start(arguments, format);
    int length = std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    if (length < 0) return;
    if (error != 0 && alsaErrorText != nullptr && static_cast<size_t>(length) < sizeof message)
        std::snprintf(message + length, sizeof message - length, ": %s", alsaErrorText(error));
    alsaSink("ALSA", format, message);
}

void routeSoundLibraryMessages(SoundLibraryMessageSink sink)
{
    // Kept open for the run, so that the handler stays in place however often the audio layer opens and closes it.
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return;
    const auto setHandler = reinterpret_cast<SetAlsaErrorHandler>(dlsym(library, "snd_lib_error_set_handler"));
    if (setHandler == nullptr) return;
    alsaErrorText = reinterpret_cast<AlsaErrorText>(dlsym(library, "snd_strerror"));
    alsaSink = sink;
    setHandler(onAlsaMessage);
}
