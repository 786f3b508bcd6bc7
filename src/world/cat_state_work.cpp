// The work of each cat state in one step, and what happens when its time is up.

#include "world/cat_state_work.h"

#include <algorithm>
#include <cmath>

#include "world/cat_activity.h"
#include "world/cat_needs.h"

// A stalking cat pounces once its target is this close.
static constexpr float pounceRange = 70.0f;

// Moves x toward target by at most maxStep.
static void moveToward(float& x, float target, float maxStep)
{
    const float d = target - x;
    const float step = std::min(std::fabs(d), maxStep);
    x += d >= 0.0f ? step : -step;
}

// The cat turns toward an item: right only when the item lies right of it.
static void faceItem(Cat& cat, float itemX)
{
    cat.facing = itemX > cat.x ? 1 : -1;
}

// The item a reference points at, when it is set and the item still has something left.
static CareItem* liveItem(CareItem* list, uint64_t count, ItemSlot slot)
{
    if (!slot || *slot >= count) return nullptr;
    CareItem& item = list[*slot];
    return item.amount > careItemEmptyAmount ? &item : nullptr;
}

// The item a reference points at, full or empty.
static CareItem* referencedItem(CareItem* list, uint64_t count, ItemSlot slot)
{
    if (!slot || *slot >= count) return nullptr;
    return &list[*slot];
}

// Whether another cat holds the ball in its mouth on its way back with it.
// Such a ball is out of reach: no other cat bats or catches it.
static bool ballHeldByAnotherCat(const World& world, const Cat& cat)
{
    if (world.ball.state != BallState::carried) return false;
    for (uint64_t i = 0; i < world.catCount; ++i) {
        const Cat& other = world.cats[i];
        if (&other != &cat && other.state == CatState::fetching && other.carryingBall && other.toy) return true;
    }
    return false;
}

// Walks on toward the target; on arrival the cat takes to the item it was sent
// to, catnip first, or chooses what to do next.
static void workWalking(World& world, Cat& cat)
{
    const float d = cat.targetX - cat.x;
    if (std::fabs(d) > 3.0f) {
        cat.facing = d > 0.0f ? 1 : -1;
        moveToward(cat.x, cat.targetX, cat.walkSpeed / worldStepsPerSecond);
        return;
    }
    cat.x = cat.targetX;
    if (const CareItem* patch = liveItem(world.catnipPatches, world.catnipPatchCount, cat.catnipPatch)) {
        faceItem(cat, patch->x);
        enterCatState(cat, CatState::catnipJoy, 7.0f);
    } else if (const CareItem* food = liveItem(world.foodBowls, world.foodBowlCount, cat.foodBowl)) {
        faceItem(cat, food->x);
        enterCatState(cat, CatState::eating, 6.0f);
    } else if (const CareItem* water = liveItem(world.waterBowls, world.waterBowlCount, cat.waterBowl)) {
        faceItem(cat, water->x);
        enterCatState(cat, CatState::drinking, 5.0f);
    } else {
        chooseNextActivity(cat, world.canvasWidth, world.rng);
    }
}

// The end of a meal: trust grows, more for gourmet food, and the cat sits.
static void finishMeal(World& world, Cat& cat)
{
    const CareItem* bowl = referencedItem(world.foodBowls, world.foodBowlCount, cat.foodBowl);
    const float bonus = bowl && bowl->gourmet ? 8.0f : 3.0f;
    raiseNeed(cat.affection, cat.sociabilityFactor * bonus);
    cat.foodBowl.reset();
    sitCat(cat);
}

// Bites from the bowl; returns true when the meal is over and the step ends.
static bool workEating(World& world, Cat& cat)
{
    CareItem* bowl = referencedItem(world.foodBowls, world.foodBowlCount, cat.foodBowl);
    if (!bowl) {
        sitCat(cat);
        return true;
    }
    if (bowl->amount <= careItemEmptyAmount) {
        finishMeal(world, cat);
        return true;
    }
    faceItem(cat, bowl->x);
    const bool gourmet = bowl->gourmet;
    const float bite = std::min(bowl->amount, cat.appetiteFactor * 0.3f * (gourmet ? 1.3f : 1.0f));
    bowl->amount -= bite;
    const float gain = bite * (gourmet ? 0.7f : 0.5f);
    raiseNeed(cat.fullness, gain);
    raiseNeed(cat.bladder, 0.2f * gain);
    raiseNeed(cat.affection, cat.sociabilityFactor * 0.8f / worldStepsPerSecond * (gourmet ? 2.5f : 1.0f));
    return false;
}

// Sips from the bowl; returns true when the bowl is gone or empty and the step ends.
static bool workDrinking(World& world, Cat& cat)
{
    CareItem* bowl = referencedItem(world.waterBowls, world.waterBowlCount, cat.waterBowl);
    if (!bowl) {
        sitCat(cat);
        return true;
    }
    if (bowl->amount <= careItemEmptyAmount) {
        cat.waterBowl.reset();
        sitCat(cat);
        return true;
    }
    faceItem(cat, bowl->x);
    const float sip = std::min(bowl->amount, 20.0f / worldStepsPerSecond);
    bowl->amount -= sip;
    const float gain = 0.5f * sip;
    raiseNeed(cat.hydration, gain);
    raiseNeed(cat.bladder, 0.35f * gain);
    raiseNeed(cat.affection, cat.sociabilityFactor * 0.4f / worldStepsPerSecond);
    return false;
}

// Rolls in the catnip while any is left; the joy lasts its full time regardless.
static void workCatnipJoy(World& world, Cat& cat)
{
    if (CareItem* patch = liveItem(world.catnipPatches, world.catnipPatchCount, cat.catnipPatch)) {
        faceItem(cat, patch->x);
        patch->amount -= std::min(patch->amount, 16.0f / worldStepsPerSecond);
    }
    raiseNeed(cat.affection, cat.sociabilityFactor * 1.5f / worldStepsPerSecond);
    raiseNeed(cat.energy, 8.0f / worldStepsPerSecond);
}

// Paws at the ball once it lies close and slow, sending it flying.
static void workBatting(World& world, Cat& cat)
{
    raiseNeed(cat.affection, 0.5f / worldStepsPerSecond);
    Ball& ball = world.ball;
    if (!cat.toy || cat.carryingBall) return;
    if (distanceBetween(cat.x, cat.y, ball.pos.x, ball.pos.y) >= 50.0f) return;
    if (cat.stateTimer <= 0.6f || ballSpeedSeenByCats(ball) >= 40.0f) return;
    if (ballHeldByAnotherCat(world, cat)) return;
    const float r1 = drawUniform(world.rng);
    const float r2 = drawUniform(world.rng);
    ball.vel = {static_cast<float>(cat.facing) * (180.0f + 80.0f * r1), -140.0f - 60.0f * r2};
    ball.state = BallState::flying;
}

// Creeps toward a bird, the ball or the last play point, pouncing once close.
static void workStalking(World& world, Cat& cat)
{
    if (cat.stalkTargetX) {
        const float d = *cat.stalkTargetX - cat.x;
        cat.facing = d >= 0.0f ? 1 : -1;
        if (std::fabs(d) < pounceRange) {
            enterCatState(cat, CatState::pouncing, 0.8f);
        } else {
            moveToward(cat.x, *cat.stalkTargetX, 55.0f / worldStepsPerSecond);
        }
        return;
    }
    float targetX = cat.playTargetX.value_or(cat.x);
    float targetY = cat.playTargetY.value_or(cat.y);
    if (cat.toy) {
        targetX = world.ball.pos.x;
        targetY = world.ball.pos.y;
    }
    const float dx = targetX - cat.x;
    const float dy = targetY - cat.y;
    cat.facing = dx >= 0.0f ? 1 : -1;
    if (std::sqrt(dx * dx + dy * dy) < pounceRange) {
        enterCatState(cat, CatState::pouncing, 0.8f);
    } else {
        moveToward(cat.x, targetX, 50.0f / worldStepsPerSecond);
    }
}

// Leaps toward the bird, the ball or the last play point.
static void workPouncing(World& world, Cat& cat)
{
    float targetX = cat.x;
    float threshold = 8.0f;
    if (cat.stalkTargetX) {
        targetX = *cat.stalkTargetX;
        threshold = 6.0f;
    } else if (cat.toy) {
        targetX = world.ball.pos.x;
    } else if (cat.playTargetX) {
        targetX = *cat.playTargetX;
    }
    const float d = targetX - cat.x;
    if (std::fabs(d) <= threshold) return;
    cat.facing = d >= 0.0f ? 1 : -1;
    moveToward(cat.x, targetX, 4.0f);
}

// Puts the fetched ball down in front of the cat, rolling gently, and sits.
// A ball taken from its mouth meanwhile (a new throw) is left where it is.
static void dropFetchedBall(World& world, Cat& cat)
{
    Ball& ball = world.ball;
    if (ball.state == BallState::carried) {
        ball.pos = {cat.x + static_cast<float>(cat.facing) * 22.0f, ball.floorY - ball.radius};
        ball.vel = {20.0f, -30.0f};
        ball.state = BallState::rolling;
    }
    cat.carryingBall = false;
    raiseNeed(cat.affection, 3.0f);
    sitCat(cat);
}

// Carries the ball back toward the drop point; returns true when it was dropped.
static bool workFetching(World& world, Cat& cat)
{
    const float d = cat.fetchDropX - cat.x;
    if (std::fabs(d) > 15.0f) {
        cat.facing = d >= 0.0f ? 1 : -1;
        moveToward(cat.x, cat.fetchDropX, 1.5f);
    }
    Ball& ball = world.ball;
    if (cat.toy && cat.carryingBall && ball.state == BallState::carried) {
        ball.pos = {cat.facing > 0 ? cat.x + 24.0f : cat.x - 24.0f, cat.y - 14.0f};
    }
    if (std::fabs(d) <= 15.0f && cat.carryingBall) {
        dropFetchedBall(world, cat);
        return true;
    }
    return false;
}

bool workState(World& world, Cat& cat)
{
    switch (cat.state) {
    case CatState::walking:
        workWalking(world, cat);
        return false;
    case CatState::eating:
        return workEating(world, cat);
    case CatState::drinking:
        return workDrinking(world, cat);
    case CatState::grooming:
        raiseNeed(cat.cleanliness, 10.0f / worldStepsPerSecond);
        return false;
    case CatState::relieving:
        if (cat.stateTimer >= 0.8f * cat.stateDuration) cat.bladder = 0.0f;
        return false;
    case CatState::catnipJoy:
        workCatnipJoy(world, cat);
        return false;
    case CatState::batting:
        workBatting(world, cat);
        return false;
    case CatState::stalking:
        workStalking(world, cat);
        return false;
    case CatState::pouncing:
        workPouncing(world, cat);
        return false;
    case CatState::fetching:
        return workFetching(world, cat);
    default:
        // idle, sitting, sleeping, purring, sheltering and perching only pass time.
        return false;
    }
}

// The end of a pounce: a miss turns to batting; a hit on the ball catches it
// (a trusting cat, three times in four) or bats it away.
static void landPounce(World& world, Cat& cat)
{
    Ball& ball = world.ball;
    const bool nearBall = cat.toy && distanceBetween(cat.x, cat.y, ball.pos.x, ball.pos.y) < 60.0f;
    if (!nearBall || ballHeldByAnotherCat(world, cat)) {
        enterCatState(cat, CatState::batting, 2.0f);
        return;
    }
    if (cat.affection >= 40.0f) {
        const float p = drawUniform(world.rng);
        if (p < 0.75f) {
            ball.vel = {0.0f, 0.0f};
            ball.state = BallState::carried;
            cat.carryingBall = true;
            cat.fetchDropX = world.canvasWidth / 2.0f;
            enterCatState(cat, CatState::fetching, 3.5f);
            return;
        }
    }
    const float r1 = drawUniform(world.rng);
    const float r2 = drawUniform(world.rng);
    const float speed = 220.0f + 80.0f * r1;
    ball.vel = {cat.facing == 1 ? speed : -speed, -170.0f - 60.0f * r2};
    ball.state = BallState::flying;
    raiseNeed(cat.affection, 1.5f);
    enterCatState(cat, CatState::batting, 2.0f);
}

// After relieving itself the cat walks 180 px toward the middle, staying 80 px off the edges.
static void walkAwayFromSpot(World& world, Cat& cat)
{
    const float w = world.canvasWidth;
    float target = cat.x > w / 2.0f ? cat.x - 180.0f : cat.x + 180.0f;
    target = std::max(std::min(target, w - 80.0f), 80.0f);
    walkCatTo(cat, target);
}

void endState(World& world, Cat& cat)
{
    switch (cat.state) {
    case CatState::eating:
        finishMeal(world, cat);
        break;
    case CatState::drinking:
        cat.waterBowl.reset();
        sitCat(cat);
        break;
    case CatState::relieving:
        cat.bladder = 0.0f;
        walkAwayFromSpot(world, cat);
        break;
    case CatState::stalking:
        cat.stalkTargetX.reset();
        sitCat(cat);
        break;
    case CatState::pouncing:
        landPounce(world, cat);
        break;
    case CatState::batting:
        raiseNeed(cat.affection, 1.0f);
        sitCat(cat);
        break;
    case CatState::fetching:
        if (cat.toy && cat.carryingBall) {
            dropFetchedBall(world, cat);
        } else {
            sitCat(cat);
        }
        break;
    case CatState::catnipJoy:
        cat.catnipPatch.reset();
        raiseNeed(cat.affection, cat.sociabilityFactor * 5.0f);
        sitCat(cat);
        break;
    default:
        // idle, walking, sitting, sleeping, purring, grooming, sheltering, perching.
        chooseNextActivity(cat, world.canvasWidth, world.rng);
        break;
    }
}
