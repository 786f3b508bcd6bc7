// One world step of one cat.

#include "world/cat_step.h"

#include "world/cat_needs.h"
#include "world/cat_reactions.h"
#include "world/cat_state_work.h"

// Stimuli react first, then needs drift, before the state's work runs.
void stepCat(World& world, Cat& cat)
{
    reactToStimuli(world, cat);
    driftNeeds(cat);
    // When the work ends the step, such as an emptied bowl or a dropped ball, the timer is not
    // advanced and endState is skipped.
    if (workState(world, cat)) return;
    cat.stateTimer += worldStepSeconds;
    if (cat.stateTimer >= cat.stateDuration) endState(world, cat);
}
