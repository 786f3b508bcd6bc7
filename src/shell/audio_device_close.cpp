// Closing the audio device on a thread of its own, within a bounded time.

#include "shell/audio_device_close.h"

#include <future>
#include <system_error>
#include <thread>

#include "raylib.h"
#include "render_and_shell/log.h"

bool closeAudioDeviceWithin(std::chrono::milliseconds bound)
{
    if (!IsAudioDeviceReady()) return true;
    std::promise<void> closing;
    std::future<void> closed = closing.get_future();
    try {
        std::thread closer([done = std::move(closing)]() mutable {
            CloseAudioDevice();
            done.set_value();
        });
        if (closed.wait_for(bound) == std::future_status::ready) {
            closer.join();
            return true;
        }
        // Left running: it may end when the server comes back, or never.
        closer.detach();
    } catch (const std::system_error&) {
        // No thread to spare: close here, as the audio layer would.
        CloseAudioDevice();
        return true;
    }
    logLine(LogLevel::warning, "Audio device did not close within %lld seconds; shutting down without it.",
            static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(bound).count()));
    return false;
}
