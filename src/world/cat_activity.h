#pragma once
// The cats' activity state machine: walking, entering states and choosing what to do next.

#include <optional>

#include "world/world.h"

// Sends the cat walking to targetX, facing it (right when the target is at or right of it).
void walkCatTo(Cat& cat, float targetX);

// Enters a state with its timer at 0, for the given duration or the state's default.
void enterCatState(Cat& cat, CatState state, std::optional<float> duration = std::nullopt);

// The state a cat sits in after most activities: five seconds of sitting.
void sitCat(Cat& cat);

// What a cat does next once its state ends: a state for a duration, or a wander
// to a spot that one more draw picks. A cat waking from sleep is rested as well.
struct ActivityChoice {
    CatState state = CatState::idle;
    float duration = 0.0f;
    bool wanders = false;
    bool wakesRested = false;
};

// The choice for the cat's ending state (its current `state`), its needs and the
// first draw p; takes no draw itself.
ActivityChoice chooseActivity(const Cat& cat, float p);

// Where a wander ends for the draw r in [0, 1): within the middle of the canvas.
float wanderTargetX(float canvasWidth, float r);

// Chooses the next state when an idle, walking, sitting, sleeping, purring or
// grooming state ends (or a walk arrives with nothing to eat, drink or enjoy).
// Always takes one draw, and one more for a wander.
void chooseNextActivity(Cat& cat, float canvasWidth, Rng& rng);
