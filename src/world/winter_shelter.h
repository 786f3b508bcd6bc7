#pragma once
// The school's winter shelter, a box that the first cat sleeping inside occupies.

#include <cstdint>
#include <optional>

#include "world/world_enums.h"

struct WinterShelter {
    float x = 0.0f;   // bottom centre of the box, on the ground line
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    std::optional<uint32_t> occupantId;
    bool occupied = false;
    bool present = false;
};

struct World;

// The school's set-up stands the box at 22 % of the canvas width.
void placeWinterShelter(World& world);

// Whether the box is there in this effective season: only at the school in
// winter; only then does it step and show.
bool shelterInSeason(const WinterShelter& shelter, SeasonSetting season);

// One step in the effective season: in winter a sleeper inside takes the box, and leaves it on waking.
void stepWinterShelter(World& world, SeasonSetting season);
