#pragma once
// Closing the audio device without ever holding the shutdown. The audio
// layer's close waits for its device thread, which waits on the sound server:
// a server that was killed or stopped during the run would keep the game from
// ever ending. The close runs on a thread of its own and is given a bounded time.

#include <chrono>

// How long the audio device is given to close.
inline constexpr std::chrono::seconds audioCloseBound{2};

// Closes the audio device when it is open, waiting at most `bound`. False when
// it did not close in time: a warning line says so, the close is left to
// finish (or never) on its thread, and the process must end without waiting
// for it once everything else is released.
bool closeAudioDeviceWithin(std::chrono::milliseconds bound);
