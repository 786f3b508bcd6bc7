// The garden's tree: its trunk, its hollow and its low branch.

#include "world/garden_tree.h"

#include <cmath>

#include "world/world.h"

void placeGardenTree(World& world)
{
    GardenTree& tree = world.tree;
    tree.x = 0.22f * world.canvasWidth;
    tree.y = world.groundY;
    const float footX = std::round(tree.x);
    const float footY = std::round(world.groundY);
    tree.hollow = {footX + 12.0f, footY};
    tree.branch = {footX - 56.0f, footY - 88.0f};
    tree.present = true;
}
