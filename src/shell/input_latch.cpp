#include "shell/input_latch.h"

// The changed flag of the event's key or button; null when the event changes no
// state raylib keeps (a repeat, or a code outside raylib's tables).
static bool* changedFlag(InputLatch& latch, const InputEvent& event)
{
    if (event.action == InputAction::repeat || event.code < 0) return nullptr;
    if (event.source == InputSource::key) return event.code < latchedKeyLimit ? &latch.keyChanged[event.code] : nullptr;
    return event.code < latchedButtonLimit ? &latch.buttonChanged[event.code] : nullptr;
}

// Whether handing the event over now would change its key or button a second time in this window.
static bool wouldChangeTwice(InputLatch& latch, const InputEvent& event)
{
    const bool* flag = changedFlag(latch, event);
    return flag != nullptr && *flag;
}

// Hands one event over and notes the change it makes.
static void handOver(InputLatch& latch, const InputEvent& event, InputHandOver& now)
{
    if (bool* flag = changedFlag(latch, event)) *flag = true;
    now.events[now.count] = event;
    now.count += 1;
}

// Takes the oldest held event out of the latch.
static InputEvent takeOldest(InputLatch& latch)
{
    const InputEvent event = latch.held[latch.first];
    latch.first = (latch.first + 1) % inputLatchCapacity;
    latch.count -= 1;
    return event;
}

// Puts an event at the back of the held ones; the latch has room.
static void hold(InputLatch& latch, const InputEvent& event)
{
    latch.held[(latch.first + latch.count) % inputLatchCapacity] = event;
    latch.count += 1;
}

void admitInputEvent(InputLatch& latch, const InputEvent& event, InputHandOver& now)
{
    if (latch.count == 0 && !wouldChangeTwice(latch, event)) {
        handOver(latch, event, now);
        return;
    }
    // Behind the held ones, so that the order stays the order of the events.
    if (latch.count == inputLatchCapacity) handOver(latch, takeOldest(latch), now);
    hold(latch, event);
}

void releaseDueInputEvents(InputLatch& latch, InputHandOver& now)
{
    while (latch.count > 0 && !wouldChangeTwice(latch, latch.held[latch.first]))
        handOver(latch, takeOldest(latch), now);
    for (bool& changed : latch.keyChanged) changed = false;
    for (bool& changed : latch.buttonChanged) changed = false;
}
