// What a petting stroke does to the cats under it, and the badge counts it raises.

#include "world/petting.h"

#include <algorithm>

#include "world/cat_activity.h"

// Affection gained per stroke, by petting zone.
static constexpr float petZoneGains[4] = {1.5f, 1.25f, 1.0f, 1.4f};

// A stroke faster than this startles a cat that does not trust the player yet.
static constexpr float startlingSpeed = 800.0f;
static constexpr float trustToStay = 80.0f;
static constexpr float fullTrust = 100.0f;

// Slower or faster pointer movement than this is no stroke at all.
static constexpr float slowestStroke = 30.0f;
static constexpr float fastestStroke = 2500.0f;
static constexpr float strokeLength = 18.0f;

std::optional<float> trackStroke(PettingStroke& stroke, bool down, Vec2 pointer, float dt)
{
    if (!down) {
        stroke.active = false;
        stroke.distance = 0.0f;
        return std::nullopt;
    }
    if (!stroke.active) {
        stroke.active = true;
        stroke.distance = 0.0f;
        stroke.lastPointer = pointer;
        return std::nullopt;
    }
    if (dt <= 0.0f) return std::nullopt;
    const float d = distanceBetween(stroke.lastPointer.x, stroke.lastPointer.y, pointer.x, pointer.y);
    const float speed = d / dt;
    stroke.lastPointer = pointer;
    if (speed < slowestStroke || speed > fastestStroke) return std::nullopt;
    if (stroke.distance + d < strokeLength) {
        stroke.distance += d;
        return std::nullopt;
    }
    stroke.distance = 0.0f;
    return speed;
}

void pauseStroke(PettingStroke& stroke)
{
    stroke.active = false;
}

PetZone petZoneAt(const Cat& cat, Vec2 pointer)
{
    const float ahead = (pointer.x - cat.x) * static_cast<float>(cat.facing);
    const float heightAboveFeet = cat.y - pointer.y;
    if (ahead > 6.0f) return heightAboveFeet >= 0.5f * cat.height ? PetZone::frontHigh : PetZone::frontLow;
    return heightAboveFeet < 0.42f * cat.height ? PetZone::backLow : PetZone::backHigh;
}

// Whether the pointer lies on the cat's body box, edges included.
static bool pointerTouchesCat(const Cat& cat, Vec2 pointer)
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

StrokeResult strokeCatsAt(World& world, BadgeStats& badges, Vec2 pointer, float speed)
{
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
        result.purringCats[result.purringCount++] = static_cast<uint8_t>(i);
        result.purred = true;
        result.purrVolume = zone == PetZone::frontLow ? 1.25f * strength : strength;
        badges.pettingSeconds += zone == PetZone::backLow ? 0.4f : 0.25f;
        checkBadgeUnlocks(badges);
        recordTrustedCats(world, badges);
    }
    return result;
}
