#pragma once
// What the system's sound libraries print on their own. The audio layer opens
// them itself at run time; left alone, they write their errors straight to
// standard error, between the game's lines and in no form of the game's.

// Receives one message of a sound library: the library's name, the kind of
// message (the same text for every message of that kind, whatever its details)
// and the message itself. It may be called on any thread.
typedef void (*SoundLibraryMessageSink)(const char* library, const char* kind, const char* message);

// Sends the sound libraries' own messages to `sink` from now on, instead of
// standard error; once, before the audio device is opened. Messages that only
// pass on an error just reported are not sent. Where the system has no such
// library, nothing happens.
void routeSoundLibraryMessages(SoundLibraryMessageSink sink);
