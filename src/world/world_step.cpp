#include "world/world_step.h"

void stepWorld(World& world)
{
    world.clock += worldStepSeconds;
}
