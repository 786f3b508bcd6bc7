#pragma once
// The sound libraries' own messages as the game's log lines: one warning line
// for the first message of each kind ("warning: ALSA: cannot find card '0'"),
// the repeats left out, so that standard error carries only the game's lines.

#include <cstdint>

// The kinds of message already logged; past its room, a new kind is left out too.
struct LoggedMessageKinds {
    static constexpr int capacity = 32;
    const char* kinds[capacity] = {};
    int count = 0;
};

// Whether a message of this kind is the first of its kind, remembering it when
// so. Kinds are compared by their text; the text must outlive the record.
bool firstOfItsKind(LoggedMessageKinds& logged, const char* kind);

// Sends the sound libraries' messages to the game's log from now on; once,
// before the audio device is opened.
void routeSoundLibraryLines();
