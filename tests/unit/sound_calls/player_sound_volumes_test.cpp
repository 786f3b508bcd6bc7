// The volume of every sound the player starts: the shutter, the melody, the
// restock, the throw and the purr. raylib's SetSoundVolume, PlaySound and
// IsSoundPlaying are replaced at link time (this program is linked with
// --wrap), so that each start is recorded with its volume without an audio
// device; the snapshot writer is replaced too, so a photo touches no disk.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "raylib.h"
#include "shell/frame_input.h"
#include "shell/game.h"
#include "shell/player_input.h"
#include "shell/pointer_tools.h"
#include "shell/ui_actions.h"
#include "world/location_setup.h"

namespace {

// One call of raylib's sound functions, the sound named by the tag it carries.
struct SoundCall {
    bool play;       // PlaySound; else SetSoundVolume
    int effect;      // the bank's index
    float volume;    // for SetSoundVolume
};

// What the replaced functions saw; file-static, as the functions they stand for have no context.
std::vector<SoundCall> calls;

// Each member of the bank carries its index in its frame count; it has no samples.
int effectOf(const Sound& sound)
{
    return static_cast<int>(sound.frameCount) - 1;
}

}  // namespace

extern "C" void __wrap_SetSoundVolume(Sound sound, float volume)
{
    calls.push_back({false, effectOf(sound), volume});
}

extern "C" void __wrap_PlaySound(Sound sound)
{
    calls.push_back({true, effectOf(sound), 0.0f});
}

extern "C" bool __wrap_IsSoundPlaying(Sound)
{
    return false;
}

// writeSnapshot(const WindowPresent&): the photo counts as written.
extern "C" bool __wrap__Z13writeSnapshotRK13WindowPresent()
{
    return true;
}

namespace {

constexpr float ground = 468.0f;
constexpr float sixteenth = 0.0625f;

// A garden with one trusting cat at x 500 and every sound present.
std::unique_ptr<Game> gameWithEverySound()
{
    auto game = std::make_unique<Game>();
    setupLocation(game->world, Location::garden);
    game->world.groundY = ground;
    Cat cat;
    cat.x = 500.0f;
    cat.y = ground;
    cat.targetX = cat.x;
    cat.width = 64.0f;
    cat.height = 44.0f;
    cat.facing = 1;
    cat.affection = 90.0f;
    cat.sociabilityFactor = 1.0f;
    cat.state = CatState::sitting;
    cat.stateTimer = 1.0f;
    cat.stateDuration = 5.0f;
    game->world.cats[0] = cat;
    game->world.catCount = 1;
    for (int i = 0; i < soundEffectCount; ++i) {
        game->sounds.present[i] = true;
        game->sounds.sounds[i].frameCount = static_cast<unsigned>(i + 1);
    }
    return game;
}

FrameInput frameAt(Vector2 pointer, bool down, bool pressed, bool released)
{
    FrameInput input;
    input.dt = sixteenth;
    input.pointer = pointer;
    input.leftDown = down;
    input.leftPressed = pressed;
    input.leftReleased = released;
    return input;
}

// One stroke along the ground from `from` by `by` pixels in a sixteenth of a second.
void stroke(Game& game, float from, float by)
{
    runPointerTool(game, frameAt({from, ground}, true, true, false), sixteenth);
    runPointerTool(game, frameAt({from + by, ground}, true, false, false), sixteenth);
}

struct VolumeCase {
    const char* what;
    std::function<void(Game&)> play;
    SoundEffect effect;
    float volume;
};

}  // namespace

TEST(PlayerSounds, EachStartsItsSoundAtItsVolume)
{
    // A stroke of 18 px in a sixteenth of a second is 288 px/s: strength 0.576.
    const float slowStrength = 288.0f / 500.0f;
    const VolumeCase cases[] = {
        {"the photo key",
         [](Game& game) {
             FrameInput input;
             input.dt = sixteenth;
             input.photoKeyPressed = true;
             carryOutPlayerRequests(game, handlePlayerInput(game, input));
         },
         SoundEffect::shutter, 0.55f},
        {"the melody key",
         [](Game& game) {
             FrameInput input;
             input.dt = sixteenth;
             input.melodyKeyPressed = true;
             carryOutPlayerRequests(game, handlePlayerInput(game, input));
         },
         SoundEffect::melody, 0.45f},
        {"a gourmet restock", [](Game& game) { applyUiAction(game, UiAction::restockGourmet, 500.0f, 420.0f); },
         SoundEffect::purchase, 0.35f},
        {"a catnip restock", [](Game& game) { applyUiAction(game, UiAction::restockCatnip, 500.0f, 420.0f); },
         SoundEffect::purchase, 0.35f},
        {"a throw of the ball",
         [](Game& game) {
             game.ui.tool = Tool::softBall;
             runPointerTool(game, frameAt({300.0f, 400.0f}, true, true, false), sixteenth);
             runPointerTool(game, frameAt({200.0f, 420.0f}, false, false, true), sixteenth);
         },
         SoundEffect::ballThrow, 0.3f},
        {"a slow stroke over the back", [](Game& game) { stroke(game, 480.0f, 18.0f); }, SoundEffect::purr,
         slowStrength * 0.4f},
        {"a slow stroke low in front", [](Game& game) { stroke(game, 510.0f, 18.0f); }, SoundEffect::purr,
         1.25f * slowStrength * 0.4f},
        // 1600 px/s: the strength is held at 1
        {"a fast stroke low in front", [](Game& game) { stroke(game, 420.0f, 100.0f); }, SoundEffect::purr,
         1.25f * 0.4f},
    };
    for (const VolumeCase& c : cases) {
        for (const bool muted : {false, true}) {
            auto game = gameWithEverySound();
            game->settings.muteAll = muted;
            calls.clear();
            c.play(*game);
            if (muted) {
                EXPECT_TRUE(calls.empty()) << c.what << ", muted";
                continue;
            }
            ASSERT_EQ(calls.size(), 2u) << c.what;
            EXPECT_FALSE(calls[0].play) << c.what << ": the volume is set before the sound starts";
            EXPECT_EQ(calls[0].effect, static_cast<int>(c.effect)) << c.what;
            EXPECT_FLOAT_EQ(calls[0].volume, c.volume) << c.what;
            EXPECT_TRUE(calls[1].play) << c.what;
            EXPECT_EQ(calls[1].effect, static_cast<int>(c.effect)) << c.what;
        }
    }
}
