#include "shell/pointer_tools.h"

#include <algorithm>
#include <cmath>

#include "world/badges.h"
#include "world/cat_behaviour.h"

// Affection gained per stroke, by petting zone.
static constexpr float petZoneGains[4] = {1.5f, 1.25f, 1.0f, 1.4f};

static constexpr float playBandTop = 48.0f;
static constexpr float playBandBottom = 655.0f;
static constexpr Rectangle travelMenuPanel = {16.0f, 44.0f, 310.0f, 320.0f};

// Slower or faster pointer movement than this is no stroke at all.
static constexpr float slowestStroke = 30.0f;
static constexpr float fastestStroke = 2500.0f;
static constexpr float strokeLength = 18.0f;
// A stroke faster than this startles a cat that does not trust the player yet.
static constexpr float startlingSpeed = 800.0f;
static constexpr float trustToStay = 80.0f;
static constexpr float fullTrust = 100.0f;

// A rectangle holds a point on all four of its edges.
static bool rectangleHolds(Rectangle r, Vector2 p)
{
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

// x held within lo..hi, lo winning when the two cross.
static float holdWithin(float x, float lo, float hi)
{
    return std::max(lo, std::min(x, hi));
}

std::optional<Tool> toolThatRuns(const Game& game, Vector2 pointer)
{
    if (game.ui.shopOpen) return std::nullopt;
    if (game.ui.travelOpen && rectangleHolds(travelMenuPanel, pointer)) return std::nullopt;
    if (pointer.y < playBandTop || pointer.y > playBandBottom) return std::nullopt;
    if (game.ui.popup != Popup::none) return std::nullopt;
    return game.ui.tool;
}

ToolButtons toolButtons(const Game& game, const FrameInput& input)
{
    if (game.settings.settingsOpen || game.loop.journalOpen || game.loop.inspectorOpen || game.ui.travelOpen)
        return {};
    return {input.leftDown, input.leftPressed, input.leftReleased};
}

PetZone petZoneAt(const Cat& cat, Vector2 pointer)
{
    const float ahead = (pointer.x - cat.x) * static_cast<float>(cat.facing);
    const float heightAboveFeet = cat.y - pointer.y;
    if (ahead > 6.0f) return heightAboveFeet >= 0.5f * cat.height ? PetZone::frontHigh : PetZone::frontLow;
    return heightAboveFeet < 0.42f * cat.height ? PetZone::backLow : PetZone::backHigh;
}

// Whether the pointer lies on the cat's body box, edges included.
static bool pointerTouchesCat(const Cat& cat, Vector2 pointer)
{
    const float halfWidth = cat.width / 2.0f;
    return cat.x - halfWidth <= pointer.x && pointer.x <= cat.x + halfWidth && cat.y - cat.height <= pointer.y &&
           pointer.y <= cat.y;
}

// Cats busy with food, the litter or the ball take no notice of a stroke.
static bool ignoresStrokes(CatState state)
{
    return state == CatState::eating || state == CatState::relieving || state == CatState::pouncing ||
           state == CatState::fetching;
}

// The startled cat backs away 55 px from the way it faces.
static void fleeFromStroke(Cat& cat)
{
    const float away = cat.facing > 0 ? cat.x - 55.0f : cat.x + 55.0f;
    walkCatTo(cat, holdWithin(away, 40.0f, 1240.0f));
}

// A heart rises from the purring cat.
static void releaseHeart(ParticlePool& pool, const Cat& cat)
{
    Particle& heart = takeParticleSlot(pool);
    const float r1 = drawUniform(pool.rng);
    const float r2 = drawUniform(pool.rng);
    const float r3 = drawUniform(pool.rng);
    heart.x = cat.x + 16.0f * r1 - 8.0f;
    heart.y = cat.y - 30.0f;
    heart.vx = 20.0f * r2 - 10.0f;
    heart.vy = -35.0f - 25.0f * r3;
    heart.age = 0.0f;
    heart.lifetime = 1.4f;
    heart.colour = {244, 63, 94, 255};
    heart.active = true;
}

// Counts the cats at full trust and raises the record when there are more than ever.
static void recordTrustedCats(const World& world, BadgeStats& badges)
{
    uint32_t trusted = 0;
    for (uint64_t i = 0; i < world.catCount; ++i)
        if (world.cats[i].affection >= fullTrust) ++trusted;
    if (trusted > 0 && trusted > badges.maxTrustedCats) {
        badges.maxTrustedCats = trusted;
        checkBadgeUnlocks(badges);
    }
}

StrokeResult strokeCats(Game& game, Vector2 pointer, float speed)
{
    World& world = game.world;
    StrokeResult result;
    const float strength = holdWithin(speed / 500.0f, 0.2f, 1.0f);
    for (uint64_t i = 0; i < world.catCount; ++i) {
        Cat& cat = world.cats[i];
        if (!pointerTouchesCat(cat, pointer) || ignoresStrokes(cat.state)) continue;
        const PetZone zone = petZoneAt(cat, pointer);
        cat.lastPetZone = zone;
        if ((speed > startlingSpeed || zone == PetZone::backLow) && cat.affection < trustToStay) {
            fleeFromStroke(cat);
            continue;
        }
        enterCatState(cat, CatState::purring, 2.0f);
        cat.affection =
            std::min(cat.affection + petZoneGains[tagOf(zone)] * 1.5f * strength * cat.sociabilityFactor, fullTrust);
        releaseHeart(game.particles, cat);
        result.purred = true;
        result.purrVolume = zone == PetZone::frontLow ? 1.25f * strength : strength;
        game.badges.pettingSeconds += zone == PetZone::backLow ? 0.4f : 0.25f;
        checkBadgeUnlocks(game.badges);
        recordTrustedCats(world, game.badges);
    }
    return result;
}

void runGentlePet(Game& game, Vector2 pointer, ToolButtons buttons, float dt)
{
    PettingStroke& stroke = game.loop.petting;
    if (!buttons.down) {
        stroke.active = false;
        stroke.distance = 0.0f;
        return;
    }
    if (!stroke.active) {
        stroke.active = true;
        stroke.distance = 0.0f;
        stroke.lastPointer = pointer;
        return;
    }
    if (dt <= 0.0f) return;
    const float dx = pointer.x - stroke.lastPointer.x;
    const float dy = pointer.y - stroke.lastPointer.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float speed = d / dt;
    if (speed < slowestStroke || speed > fastestStroke) {
        stroke.lastPointer = pointer;
        return;
    }
    if (stroke.distance + d < strokeLength) {
        stroke.distance += d;
        stroke.lastPointer = pointer;
        return;
    }
    const StrokeResult result = strokeCats(game, pointer, speed);
    stroke.distance = 0.0f;
    stroke.lastPointer = pointer;
    // A purr already under way is neither restarted nor made louder.
    if (result.purred && !isSoundEffectPlaying(game.sounds, SoundEffect::purr))
        playSoundEffect(game.sounds, SoundEffect::purr, holdWithin(result.purrVolume * 0.4f, 0.0f, 1.0f),
                        game.loop.muted);
}

void wakeFeatherWand(FeatherWand& wand, Vector2 pointer)
{
    if (wand.active) return;
    wand.active = true;
    for (int i = 0; i < ropePointCount; ++i) {
        const Vec2 pos = {pointer.x, pointer.y + static_cast<float>(i) * wand.segmentLength};
        wand.points[i].pos = pos;
        wand.points[i].prev = pos;
    }
}

void runFeatherWand(FeatherWand& wand, Vector2 pointer)
{
    wakeFeatherWand(wand, pointer);
    wand.anchor = {pointer.x, pointer.y};
}

bool runSoftBall(BallAim& aim, Ball& ball, Vector2 pointer, ToolButtons buttons)
{
    if (buttons.pressed) {
        aim.dragging = true;
        aim.dragStart = pointer;
        return false;
    }
    if (!buttons.released || !aim.dragging) return false;
    aim.dragging = false;
    ball.pos = {aim.dragStart.x, std::min(aim.dragStart.y, ball.floorY - ball.radius)};
    ball.vel = {3.5f * (aim.dragStart.x - pointer.x), 3.5f * (aim.dragStart.y - pointer.y)};
    ball.state = BallState::flying;
    return true;
}

Vec2 laserDotFor(const World& world, Vector2 pointer)
{
    return {holdWithin(pointer.x, 20.0f, std::max(world.canvasWidth - 20.0f, 20.0f)),
            holdWithin(pointer.y, std::max(world.groundY - 120.0f, 40.0f), world.groundY + 40.0f)};
}

void runLaserPointer(LaserPointer& laser, const World& world, Vector2 pointer)
{
    const Vec2 dot = laserDotFor(world, pointer);
    if (!laser.active) {
        laser.active = true;
        laser.prevDot = dot;
    }
    laser.dot = dot;
}

void runPointerTool(Game& game, const FrameInput& input, float dt)
{
    const Vector2 pointer = input.pointer;
    const std::optional<Tool> tool = toolThatRuns(game, pointer);
    if (!tool) {
        game.loop.petting.active = false;
        return;
    }
    const ToolButtons buttons = toolButtons(game, input);
    switch (*tool) {
    case Tool::gentlePet: runGentlePet(game, pointer, buttons, dt); break;
    case Tool::featherWand: runFeatherWand(game.world.wand, pointer); break;
    case Tool::softBall:
        if (runSoftBall(game.aim, game.world.ball, pointer, buttons))
            playSoundEffect(game.sounds, SoundEffect::ballThrow, 0.3f, game.loop.muted);
        break;
    case Tool::laserPointer: runLaserPointer(game.world.laser, game.world, pointer); break;
    }
}
