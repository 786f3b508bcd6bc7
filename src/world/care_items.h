#pragma once
// Food bowls, water bowls and catnip patches: placing them, and removing them
// once they have stood empty for their lifetime.

#include "world/badges.h"
#include "world/world.h"

// Each returns whether it placed an item; a refusal changes nothing.
bool placeFoodBowl(World& world, float x, bool gourmet);
bool placeWaterBowl(World& world, float x);
bool placeCatnipPatch(World& world, float x);

// The player serving food or water: the item placed, and when it was, the meal or
// refill counted and checked for badges. Returns whether it placed the item.
bool serveFood(World& world, BadgeStats& badges, float x, bool gourmet);
bool serveWater(World& world, BadgeStats& badges, float x);

// The world step's expiry: food bowls, then water bowls, then catnip patches.
void expireCareItems(World& world);
