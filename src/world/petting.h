#pragma once
// What a petting stroke does to the cats under it: trust, purrs or fleeing, and
// the badge counts that petting raises; and what makes the pointer's movement a
// stroke at all.

#include <cstdint>
#include <optional>

#include "world/badges.h"
#include "world/vec2.h"
#include "world/world.h"

// What one stroke did: whether a cat purred, the volume its purr asks for, and the
// cats that purred (in cat order), from each of which a heart rises.
struct StrokeResult {
    bool purred = false;
    float purrVolume = 0.0f;   // before the 0.4 factor and the 0..1 limit
    uint64_t purringCount = 0;
    uint8_t purringCats[catCapacity] = {};
};

// The petting tool's stroke tracker.
struct PettingStroke {
    bool active = false;     // the button is held and a stroke is tracked
    float distance = 0.0f;   // qualifying movement since the last stroke
    Vec2 lastPointer;
};

// One frame of the tracker with the button `down` and the pointer at `pointer`
// after `dt` seconds: every 18 px of movement between 30 and 2500 px/s is one
// stroke, whose speed this returns; letting go forgets the stroke.
std::optional<float> trackStroke(PettingStroke& stroke, bool down, Vec2 pointer, float dt);

// A frame in which the tool does not run ends the tracking; the distance so far is kept.
void pauseStroke(PettingStroke& stroke);

// The body zone a point on a cat falls in, by its facing.
PetZone petZoneAt(const Cat& cat, Vec2 pointer);

// One stroke at `pointer` at `speed` px/s over every cat under it: they purr and
// gain trust, or flee when stroked too fast or low on the back before they trust enough.
StrokeResult strokeCatsAt(World& world, BadgeStats& badges, Vec2 pointer, float speed);
