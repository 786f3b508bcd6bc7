#pragma once
// The garden's tree: where its trunk stands, its hollow and its low branch.

#include "world/vec2.h"

struct GardenTree {
    float x = 0.0f;   // foot of the trunk, on the ground line
    float y = 0.0f;
    Vec2 hollow;
    Vec2 branch;
    bool present = false;
};

struct World;

// Plants the tree at 22 % of the canvas width, its hollow and branch on whole pixels from its foot.
void placeGardenTree(World& world);
