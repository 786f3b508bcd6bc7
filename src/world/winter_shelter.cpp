// The school's winter shelter, which the first cat sleeping inside occupies.

#include "world/winter_shelter.h"

#include "world/world.h"

void placeWinterShelter(World& world)
{
    WinterShelter& shelter = world.shelter;
    // Rebuilding from a default shelter clears any occupant left from an earlier visit before the
    // box is placed, e.g. canvas width 800 puts its centre at x 176.
    shelter = WinterShelter{};
    shelter.x = 0.22f * world.canvasWidth;
    shelter.y = world.groundY;
    shelter.width = 78.0f;
    shelter.height = 56.0f;
    shelter.present = true;
}

// Whether a cat's feet are within the box.
static bool insideShelter(const WinterShelter& shelter, const Cat& cat)
{
    const float halfWidth = shelter.width / 2.0f;
    // Both bounds are inclusive: with width 78 and height 56, feet anywhere from x−39 to x+39 and
    // from 56 px above the ground line down to it count as inside.
    return shelter.x - halfWidth <= cat.x && cat.x <= shelter.x + halfWidth && shelter.y - shelter.height <= cat.y &&
           cat.y <= shelter.y;
}

bool shelterInSeason(const WinterShelter& shelter, SeasonSetting season)
{
    return shelter.present && season == SeasonSetting::winter;
}

void stepWinterShelter(World& world, SeasonSetting season)
{
    WinterShelter& shelter = world.shelter;
    // Outside winter the occupancy is neither checked nor cleared, so it stays as it was.
    if (!shelterInSeason(shelter, season)) return;
    for (uint64_t c = 0; c < world.catCount; ++c) {
        const Cat& cat = world.cats[c];
        const bool sleeping = cat.state == CatState::sleeping;
        // Cats are checked in list order, so the first sleeper inside takes the box and later ones
        // never displace it.
        if (sleeping && insideShelter(shelter, cat)) {
            if (!shelter.occupied) {
                shelter.occupied = true;
                shelter.occupantId = cat.id;
            }
        } else if (shelter.occupied && shelter.occupantId == cat.id && !sleeping) {
            shelter.occupied = false;
            shelter.occupantId.reset();
        }
    }
}
