// The counts of care items in hand, and what the shop and the inspector add to them.

#include "world/stock.h"

#include <limits>

#include "world/world.h"

uint32_t addToStock(uint32_t stock, uint32_t added)
{
    const uint32_t largest = std::numeric_limits<uint32_t>::max();
    return stock > largest - added ? largest : stock + added;
}

uint32_t addKibbleRations(uint32_t portions)
{
    return addToStock(portions, 5u);
}

void giveKibbleRations(World& world)
{
    world.kibblePortions = addKibbleRations(world.kibblePortions);
}
