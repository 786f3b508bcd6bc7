// The game's sounds for real: a private PulseAudio server with a null sink gives
// the game an audio device, and the sink's monitor is recorded while keys are
// pressed. Where no such server can start, the game is still played the same
// way and only the listening is skipped.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game_driver.h"
#include "sound_server.h"
#include "waiting.h"

// Everything the sink's monitor heard between start and stop, as 16-bit mono samples.
struct Recording {
    pid_t pid = -1;
    std::string file;
};

// One second of the recording's samples, in bytes.
static constexpr size_t bytesPerSecond = 44100 * 2;

static size_t recordedBytes(const Recording& recording)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(recording.file, error);
    return error ? 0 : static_cast<size_t>(size);
}

// Starts recording and waits until the stream delivers samples, so that nothing
// played from here on is missed.
static Recording startRecording(const PulseServer& server, const std::string& file)
{
    Recording recording;
    recording.file = file;
    recording.pid = spawn({parecBinary, "--server=" + server.address, std::string("--device=") + sinkName + ".monitor",
                           "--format=s16le", "--rate=44100", "--channels=1", "--raw"},
                          {}, file);
    waitUntil([&] { return recordedBytes(recording) > 0; });
    return recording;
}

// Stops the recording once it holds `seconds` of sound past `from` bytes, and
// returns the loudest sample from there on.
static int stopRecording(Recording& recording, size_t from, double seconds)
{
    const size_t wanted = from + static_cast<size_t>(seconds * bytesPerSecond);
    waitUntil([&] { return recordedBytes(recording) >= wanted; });
    endChild(recording.pid, SIGTERM);
    const std::string bytes = fileText(recording.file);
    int peak = 0;
    for (size_t i = from & ~size_t{1}; i + 1 < bytes.size(); i += 2) {
        const int16_t sample = static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) |
                                                    (static_cast<uint8_t>(bytes[i + 1]) << 8));
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

// Above the quietest sound at its volume, far above silence.
static constexpr int heard = 500;

class SoundOnTheBinary : public PlayingTheGame {
protected:
    static void SetUpTestSuite()
    {
        PlayingTheGame::SetUpTestSuite();
        server = startPulseServer();
    }
    static void TearDownTestSuite()
    {
        endChild(server.pid, SIGTERM);
        PlayingTheGame::TearDownTestSuite();
    }

    bool listening() const { return !server.address.empty(); }

    void launchWithSound(const std::string& scratch)
    {
        std::vector<std::string> environment;
        if (listening()) environment.push_back("PULSE_SERVER=" + server.address);
        launch(scratch, environment);
    }

    // Records while `play` runs and for a while after, when there is a server to
    // listen on; -1 when not listening. What was recorded before `play` is not counted.
    template <typename Play>
    int loudestWhile(const std::string& name, Play play)
    {
        Recording recording;
        if (listening()) recording = startRecording(server, game.directory + "/" + name + ".raw");
        const size_t from = listening() ? recordedBytes(recording) : 0;
        play();
        // long enough for the longest sound to have reached the monitor
        const size_t playedUntil = listening() ? recordedBytes(recording) : 0;
        return listening() ? stopRecording(recording, from, (playedUntil - from) / double(bytesPerSecond) + 1.2) : -1;
    }

    // The top bar's mute button, pressed until its icon changed.
    void clickMute()
    {
        const Rectangle pill = {1220, 8, 46, 30};
        ASSERT_TRUE(moveOntoPill(1243, 23, pill));
        ASSERT_NO_FATAL_FAILURE(clickUntilChanged(1243, 23, {1232, 14, 22, 18}, 0.05));
    }

    inline static PulseServer server;
};

TEST_F(SoundOnTheBinary, MelodyAndShutterAreHeard)
{
    ASSERT_NO_FATAL_FAILURE(launchWithSound("sound-melody"));
    const int quiet = loudestWhile("quiet", [] {});
    const int melody = loudestWhile("melody", [this] { pressKey("m"); });
    const int shutter = loudestWhile("shutter", [this] {
        std::filesystem::remove(snapshotPath());
        pressKey("c");
    });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(stillRunning(game));
    Image photo = loadPhoto();
    EXPECT_NE(photo.data, nullptr) << "the photo is written with its sound";
    UnloadImage(photo);
    if (!listening()) GTEST_SKIP() << "no PulseAudio server here: the keys were played but not listened to";

    EXPECT_NE(fileText(game.directory + "/stdout.txt").find("AUDIO: Device initialized successfully"),
              std::string::npos);
    EXPECT_EQ(quiet, 0) << "the garden makes no sound of its own";
    EXPECT_GT(melody, heard) << "M plays the chord";
    EXPECT_GT(shutter, heard) << "C sounds the shutter";
}

TEST_F(SoundOnTheBinary, MutedGameStartsNothingAndUnmutingStartsNothing)
{
    ASSERT_NO_FATAL_FAILURE(launchWithSound("sound-muted"));
    ASSERT_NO_FATAL_FAILURE(clickMute());
    const int muted = loudestWhile("muted", [this] {
        std::filesystem::remove(snapshotPath());
        pressKey("c");
        pressKey("m");
    });
    ASSERT_FALSE(HasFatalFailure());
    Image photo = loadPhoto();
    EXPECT_NE(photo.data, nullptr) << "a photo while muted is still written";
    UnloadImage(photo);

    ASSERT_NO_FATAL_FAILURE(clickMute());   // unmute
    const int unmuted = loudestWhile("unmuted", [] {});
    const int melody = loudestWhile("melody", [this] { pressKey("m"); });
    EXPECT_TRUE(stillRunning(game));
    if (!listening()) GTEST_SKIP() << "no PulseAudio server here: the keys were played but not listened to";

    EXPECT_EQ(muted, 0) << "neither the shutter nor the chord starts while muted";
    EXPECT_EQ(unmuted, 0) << "unmuting starts nothing";
    EXPECT_GT(melody, heard) << "once unmuted, M is heard again";
}
