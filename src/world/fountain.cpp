// The garden's fountain, a perch for the birds.

#include "world/fountain.h"

#include "world/world.h"

void placeFountain(World& world)
{
    world.fountain.x = 0.78f * world.canvasWidth;
    world.fountain.y = world.groundY;
    world.fountain.present = true;
}
