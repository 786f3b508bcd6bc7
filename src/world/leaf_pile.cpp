// The garden's autumn leaf pile, which shakes when a cat runs through it.

#include "world/leaf_pile.h"

#include "world/world.h"

void placeLeafPile(World& world)
{
    LeafPile& pile = world.leafPile;
    // Starts from defaults so that a shake or a timer left over from an earlier scene does not
    // carry over.
    pile = LeafPile{};
    pile.x = 0.52f * world.canvasWidth;
    pile.y = world.groundY;
    pile.radius = 44.0f;
    pile.shakeDuration = 1.2f;
    pile.present = true;
}

bool leafPileInSeason(const LeafPile& pile, SeasonSetting season)
{
    return pile.present && season == SeasonSetting::autumn;
}

void stepLeafPile(World& world, SeasonSetting season)
{
    LeafPile& pile = world.leafPile;
    // With no pile, or outside autumn, nothing advances: a running shake stays frozen until autumn
    // comes back.
    if (!leafPileInSeason(pile, season)) return;
    if (pile.shaking) {
        pile.shakeTimer -= worldStepSeconds;
        if (pile.shakeTimer <= 0.0f) {
            pile.shaking = false;
            pile.shakeTimer = 0.0f;
        }
    }
    for (uint64_t c = 0; c < world.catCount; ++c) {
        const Cat& cat = world.cats[c];
        // Only one shake runs at a time. A shake that ran out earlier in this same step can be
        // started again by a cat in this step.
        if (pile.shaking) break;
        const bool moving =
            cat.state == CatState::walking || cat.state == CatState::stalking || cat.state == CatState::pouncing;
        if (!moving || distanceBetween(cat.x, cat.y, pile.x, pile.y) > pile.radius) continue;
        pile.shaking = true;
        pile.shakeTimer = pile.shakeDuration;
    }
}
