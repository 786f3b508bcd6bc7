// The cats' activity state machine: walking, entering states and choosing what next.

#include "world/cat_activity.h"

#include <algorithm>

#include "world/cat_needs.h"

void walkCatTo(Cat& cat, float targetX)
{
    cat.targetX = targetX;
    cat.facing = targetX >= cat.x ? 1 : -1;
    // No duration is passed here, so walking takes its default duration.
    enterCatState(cat, CatState::walking);
}

void enterCatState(Cat& cat, CatState state, std::optional<float> duration)
{
    cat.state = state;
    cat.stateTimer = 0.0f;
    // A given duration is used even when it is 0; only an absent one falls back to the state's
    // default, looked up by tag.
    cat.stateDuration = duration ? *duration : catStateDefaultDurations[tagOf(state)];
}

void sitCat(Cat& cat)
{
    enterCatState(cat, CatState::sitting, 5.0f);
}

ActivityChoice chooseActivity(const Cat& cat, float p)
{
    // Needs win over the current state: a bladder of 70 or more always relieves; at 50, a p of 0.2
    // relieves too, but a p of 0.3 does not.
    if (cat.bladder >= 70.0f || (cat.bladder >= 45.0f && p < 0.25f)) return {CatState::relieving, 4.0f, false, false};
    // This is checked after the bladder, so a cat needing both relieves first.
    if (cat.cleanliness <= 40.0f && p < 0.6f) return {CatState::grooming, 5.0f, false, false};
    switch (cat.state) {
    case CatState::idle:
        // The state and duration of a wander are not entered: chooseNextActivity sends the cat
        // walking to a drawn spot instead.
        if (p < 0.45f) return {CatState::walking, 4.0f, true, false};
        if (p < 0.75f) return {CatState::sitting, 5.0f, false, false};
        return {CatState::idle, 3.5f, false, false};
    case CatState::walking:
        if (p < 0.35f) return {CatState::grooming, 4.0f, false, false};
        if (p < 0.65f) return {CatState::sitting, 5.0f, false, false};
        return {CatState::idle, 3.5f, false, false};
    // Nothing enters sheltering or perching yet; they end like sitting, a rest.
    case CatState::sitting:
    case CatState::sheltering:
    case CatState::perching:
        if (p < 0.4f) return {CatState::grooming, 4.0f, false, false};
        if (p < 0.65f) return {CatState::sleeping, 8.0f, false, false};
        return {CatState::idle, 3.5f, false, false};
    case CatState::sleeping:
        // Sleep always ends idle and rested, which raises energy by 25.
        return {CatState::idle, 3.5f, false, true};
    case CatState::purring:
        if (p < 0.65f) return {CatState::sitting, 5.0f, false, false};
        return {CatState::idle, 3.5f, false, false};
    case CatState::grooming:
        return {CatState::sitting, 5.0f, false, false};
    default:
        // Every other state has an end rule of its own and never asks.
        return {CatState::idle, 3.5f, false, false};
    }
}

float wanderTargetX(float canvasWidth, float r)
{
    const float lo = std::max(0.15f * canvasWidth, 80.0f);
    const float hi = std::min(canvasWidth - 80.0f, 0.85f * canvasWidth);
    // For a 1280 canvas, lo is 192 and hi is 1088, so an r of 0.5 gives 640.
    return lo + r * (hi - lo);
}

void chooseNextActivity(Cat& cat, float canvasWidth, Rng& rng)
{
    // p is always drawn; a second draw comes only for a wander, so the rng advances by one or two.
    const float p = drawUniform(rng);
    const ActivityChoice choice = chooseActivity(cat, p);
    if (choice.wakesRested) raiseNeed(cat.energy, 25.0f);
    if (choice.wanders) {
        const float r = drawUniform(rng);
        walkCatTo(cat, wanderTargetX(canvasWidth, r));
        return;
    }
    enterCatState(cat, choice.state, choice.duration);
}
