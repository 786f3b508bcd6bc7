#include "shell/sound_library_lines.h"

#include <cstring>
#include <mutex>

#include "platform/sound_library_messages.h"
#include "render_and_shell/log.h"

bool firstOfItsKind(LoggedMessageKinds& logged, const char* kind)
{
    for (int i = 0; i < logged.count; ++i)
        if (std::strcmp(logged.kinds[i], kind) == 0) return false;
    if (logged.count == LoggedMessageKinds::capacity) return false;
    logged.kinds[logged.count++] = kind;
    return true;
}

// One warning line for the first message of each kind, its text escaped as
// outside text always is. The libraries report on whichever thread they run,
// with no way to pass a record along: the kinds seen live here, under a lock of their own.
static void logSoundLibraryMessage(const char* library, const char* kind, const char* message)
{
    static std::mutex kindsLock;
    static LoggedMessageKinds logged;
    {
        std::lock_guard<std::mutex> hold(kindsLock);
        if (!firstOfItsKind(logged, kind)) return;
    }
    char escaped[4 * 160 + 1];
    const size_t length = std::strlen(message);
    escapeControlCharacters(message, length < 160 ? length : 160, escaped);
    logLine(LogLevel::warning, "%s: %s", library, escaped);
}

void routeSoundLibraryLines()
{
    routeSoundLibraryMessages(logSoundLibraryMessage);
}
