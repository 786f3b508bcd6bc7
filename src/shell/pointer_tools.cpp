// The pointer tools over the play band: petting strokes, the feather wand,
// the soft ball and the laser pointer.

#include "shell/pointer_tools.h"

#include "render/overlay/overlay_layout.h"
#include "world/petting.h"
#include "world/toys.h"

static constexpr float playBandTop = 48.0f;
static constexpr float playBandBottom = 655.0f;

// The world's two-float point for a pointer position.
static Vec2 worldPoint(Vector2 pointer)
{
    return {pointer.x, pointer.y};
}

std::optional<Tool> toolThatRuns(const Game& game, Vector2 pointer)
{
    // The checks run in this order. The shop stops the tool anywhere, the travel menu only over
    // its panel, then the band (its edges 48 and 655 count as inside), then any popup. A stop here
    // also pauses the petting stroke in runPointerTool.
    if (game.ui.shopOpen) return std::nullopt;
    if (game.ui.travelOpen && rectangleHolds(travelPanelRect, pointer.x, pointer.y)) return std::nullopt;
    if (pointer.y < playBandTop || pointer.y > playBandBottom) return std::nullopt;
    if (game.ui.popup != Popup::none) return std::nullopt;
    return game.ui.tool;
}

ToolButtons toolButtons(const Game& game, const FrameInput& input)
{
    // The tool still runs, so the wand and the laser follow the pointer. It only sees no button,
    // so nothing is stroked, aimed or thrown.
    if (game.settings.settingsOpen || game.loop.journalOpen || game.loop.inspectorOpen || game.ui.travelOpen)
        return {};
    return {input.leftDown, input.leftPressed, input.leftReleased};
}

// A heart rises from the purring cat.
static void releaseHeart(ParticlePool& pool, const Cat& cat)
{
    Particle& heart = takeParticleSlot(pool);
    const float r1 = drawUniform(pool.rng);
    const float r2 = drawUniform(pool.rng);
    const float r3 = drawUniform(pool.rng);
    // A draw r1 of 0.5 puts the heart right above the cat's x, 30 pixels above its y. The three
    // draws come in a fixed order, so each heart takes three values from the pool's generator.
    heart.x = cat.x + 16.0f * r1 - 8.0f;
    heart.y = cat.y - 30.0f;
    heart.vx = 20.0f * r2 - 10.0f;
    heart.vy = -35.0f - 25.0f * r3;
    heart.age = 0.0f;
    heart.lifetime = 1.4f;
    heart.colour = {244, 63, 94, 255};
    heart.active = true;
}

StrokeResult strokeCats(Game& game, Vector2 pointer, float speed)
{
    const StrokeResult result = strokeCatsAt(game.world, game.badges, worldPoint(pointer), speed);
    // Each purring cat is named by its index into world.cats, and each gets exactly one heart.
    for (uint64_t k = 0; k < result.purringCount; ++k) releaseHeart(game.particles, game.world.cats[result.purringCats[k]]);
    return result;
}

void runGentlePet(Game& game, Vector2 pointer, ToolButtons buttons, float dt)
{
    const std::optional<float> speed = trackStroke(game.loop.petting, buttons.down, worldPoint(pointer), dt);
    // No speed from trackStroke means no stroke this frame, and so no hearts and no purr.
    if (!speed) return;
    const StrokeResult result = strokeCats(game, pointer, *speed);
    // A purr already under way is neither restarted nor made louder.
    if (result.purred && !isSoundEffectPlaying(game.sounds, SoundEffect::purr))
        playSoundEffect(game.sounds, SoundEffect::purr, holdWithin(result.purrVolume * 0.4f, 0.0f, 1.0f),
                        game.settings.muteAll);
}

void runFeatherWand(FeatherWand& wand, Vector2 pointer)
{
    holdFeatherWand(wand, worldPoint(pointer));
}

bool runSoftBall(BallAim& aim, Ball& ball, Vector2 pointer, ToolButtons buttons)
{
    // A press returns at once, so a frame that holds both the press and the release only starts
    // the aim. The input latch normally keeps a release in a later frame.
    if (buttons.pressed) {
        aim.dragging = true;
        aim.dragStart = pointer;
        return false;
    }
    // A release with no press seen by this tool throws nothing. That happens when the press came
    // outside the band or while a window held the buttons. Otherwise the ball goes from the press
    // point to the release point.
    if (!buttons.released || !aim.dragging) return false;
    aim.dragging = false;
    throwBall(ball, worldPoint(aim.dragStart), worldPoint(pointer));
    return true;
}

void runLaserPointer(LaserPointer& laser, const World& world, Vector2 pointer)
{
    pointLaser(laser, world, worldPoint(pointer));
}

void runPointerTool(Game& game, const FrameInput& input, float dt)
{
    const Vector2 pointer = input.pointer;
    const std::optional<Tool> tool = toolThatRuns(game, pointer);
    if (!tool) {
        // Whenever no tool runs, the petting stroke is paused, whichever tool is chosen.
        pauseStroke(game.loop.petting);
        return;
    }
    const ToolButtons buttons = toolButtons(game, input);
    switch (*tool) {
    case Tool::gentlePet: runGentlePet(game, pointer, buttons, dt); break;
    case Tool::featherWand: runFeatherWand(game.world.wand, pointer); break;
    // The throw sound plays only on the frame runSoftBall reports a throw, not on the press that
    // starts the aim.
    case Tool::softBall:
        if (runSoftBall(game.aim, game.world.ball, pointer, buttons))
            playSoundEffect(game.sounds, SoundEffect::ballThrow, 0.3f, game.settings.muteAll);
        break;
    case Tool::laserPointer: runLaserPointer(game.world.laser, game.world, pointer); break;
    }
}
