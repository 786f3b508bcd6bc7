// The sound libraries' own messages on Windows: there are none to silence.

#include "platform/sound_library_messages.h"

// The audio layer's Windows back ends report through the audio layer's own
// log, which reaches raylib's lines; none prints on its own.
void silenceSoundLibraryMessages() {}
