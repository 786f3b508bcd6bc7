// A fresh scene of one location with its props and its two roster cats.

#include "world/location_setup.h"

#include "world/fountain.h"
#include "world/garden_birds.h"
#include "world/garden_tree.h"
#include "world/leaf_pile.h"
#include "world/school_and_station.h"
#include "world/toys.h"
#include "world/winter_shelter.h"

// Who lives where: two profiles per location, in spawn order.
static constexpr CatProfile catRoster[locationCount][2] = {
    {{"Milo", Coat::orangeTabby, Personality::friendly}, {"Luna", Coat::calico, Personality::playful}},
    {{"Oreo", Coat::tuxedo, Personality::shyTimid}, {"Oliver", Coat::brownTabby, Personality::gluttonous}},
    {{"Shadow", Coat::black, Personality::friendly}, {"Cleo", Coat::calico, Personality::playful}},
    {{"Barnaby", Coat::orangeTabby, Personality::gluttonous}, {"Misty", Coat::brownTabby, Personality::shyTimid}},
    {{"Socks", Coat::tuxedo, Personality::playful}, {"Nyx", Coat::black, Personality::shyTimid}},
    {{"Archimedes", Coat::brownTabby, Personality::friendly}, {"Hazel", Coat::calico, Personality::friendly}},
};

// A cat fresh from the roster, standing idle on the ground line.
static Cat spawnCat(const CatProfile& profile, int index, float canvasWidth, float groundY)
{
    const PersonalityFactors& factors = personalityFactors[tagOf(profile.personality)];
    Cat cat;
    cat.id = static_cast<uint32_t>(index + 1);
    cat.name = profile.name;
    cat.coat = profile.coat;
    cat.personality = profile.personality;
    cat.appetiteFactor = factors.appetite;
    cat.playfulnessFactor = factors.playfulness;
    cat.sociabilityFactor = factors.sociability;
    cat.walkSpeed = 80.0f * factors.speed;
    cat.x = (0.35f + 0.28f * static_cast<float>(index)) * canvasWidth;
    cat.targetX = cat.x;
    cat.y = groundY;
    cat.facing = 1;
    cat.width = 64.0f;
    cat.height = 44.0f;
    cat.fullness = 80.0f;
    cat.hydration = 85.0f;
    cat.energy = 90.0f;
    cat.bladder = 15.0f;
    cat.cleanliness = 85.0f;
    cat.affection = 15.0f;
    cat.state = CatState::idle;
    cat.stateTimer = 0.0f;
    cat.stateDuration = catStateDefaultDurations[tagOf(CatState::idle)];
    cat.fetchDropX = 300.0f;
    cat.carryingBall = false;
    cat.lastPetZone = PetZone::backHigh;
    return cat;
}

// Removes every prop and care item of the previous scene. The item arrays keep
// their old contents beyond the counts; nothing reads them there.
static void clearScene(World& world)
{
    world.fountain = Fountain{};
    world.station = TrainStation{};
    world.school = SchoolYard{};
    world.birds = BirdFlock{};
    world.tree = GardenTree{};
    world.leafPile = LeafPile{};
    world.shelter = WinterShelter{};
    world.foodBowlCount = 0;
    world.waterBowlCount = 0;
    world.catnipPatchCount = 0;
}

// Places the props that belong to the location. The garden always takes one
// draw from the World's generator for its flock, so later draws do not depend
// on how the flock itself is built.
static void placeLocationProps(World& world, Location location)
{
    switch (location) {
    case Location::school:
        placeSchoolYard(world);
        placeWinterShelter(world);
        break;
    case Location::station:
        placeTrainStation(world);
        break;
    case Location::garden: {
        placeGardenTree(world);
        placeFountain(world);
        const uint64_t flockSeed = drawU64(world.rng);
        placeGardenBirds(world, flockSeed);
        placeLeafPile(world);
        break;
    }
    case Location::harbor:
    case Location::rooftop:
    case Location::bookshop:
        break;
    }
}

void setupLocation(World& world, Location location)
{
    world.location = location;
    world.groundY = world.canvasHeight * groundLineFactors[tagOf(location)];
    resetBallOnGround(world.ball, world.canvasWidth, world.groundY);
    clearScene(world);
    placeLocationProps(world, location);
    world.catCount = 2;
    for (int i = 0; i < 2; ++i) {
        world.cats[i] = spawnCat(catRoster[tagOf(location)][i], i, world.canvasWidth, world.groundY);
    }
}
