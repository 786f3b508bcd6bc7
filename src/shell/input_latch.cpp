// The input latch: held key and button events in order, runs of taps in one
// entry, and the pointer kept where each button's event happened.

#include "shell/input_latch.h"

#include <climits>

// The changed flag of the event's key or button; null when the event changes no
// state raylib keeps (a move, a repeat, or a code outside raylib's tables).
static bool* changedFlag(InputLatch& latch, const InputEvent& event)
{
    if (event.source == InputSource::pointerMove || event.action == InputAction::repeat || event.code < 0)
        return nullptr;
    if (event.source == InputSource::key) return event.code < latchedKeyLimit ? &latch.keyChanged[event.code] : nullptr;
    return event.code < latchedButtonLimit ? &latch.buttonChanged[event.code] : nullptr;
}

// Whether the event may reach raylib in this window: it changes no key or button
// a second time, and a button's event does not move the pointer from where an
// earlier button's change in this window happened.
static bool dueNow(InputLatch& latch, const InputEvent& event)
{
    const bool* flag = changedFlag(latch, event);
    if (flag != nullptr && *flag) return false;
    const bool movesThePointer = event.source == InputSource::mouseButton && event.pointer != latch.givenPointer;
    return !(movesThePointer && latch.pointerFixed);
}

// A press for a release and a release for a press: the turns of a run.
static InputAction otherTurn(InputAction action)
{
    return action == InputAction::press ? InputAction::release : InputAction::press;
}

// The action of a run's last event.
static InputAction lastTurn(const HeldInput& entry)
{
    return entry.events % 2 == 1 ? entry.next.action : otherTurn(entry.next.action);
}

// Whether the event continues the entry's run: the same key, or the same button
// at the same place, taking the next turn of press and release.
static bool continuesRun(const HeldInput& entry, const InputEvent& event)
{
    const InputEvent& run = entry.next;
    const bool turns = event.action != InputAction::repeat && run.action != InputAction::repeat;
    const bool samePlace = event.source != InputSource::mouseButton || event.pointer == run.pointer;
    return turns && event.source == run.source && event.code == run.code && event.scancode == run.scancode &&
           event.mods == run.mods && samePlace && event.action == otherTurn(lastTurn(entry)) &&
           entry.events < INT_MAX;
}

static HeldInput& entryAt(InputLatch& latch, int index)
{
    return latch.held[(latch.first + index) % (heldInputLimit + 1)];
}

void admitInputEvent(InputLatch& latch, const InputEvent& event)
{
    InputEvent stamped = event;
    if (stamped.source == InputSource::mouseButton) stamped.pointer = latch.latestPointer;
    if (latch.count > 0 && continuesRun(entryAt(latch, latch.count - 1), stamped)) {
        entryAt(latch, latch.count - 1).events += 1;
        return;
    }
    // With the room taken, this one goes in the spare slot and the oldest is due at once; the
    // callers take what is due after each event, so the spare is free again before the next.
    if (latch.count == heldInputLimit + 1) return;
    entryAt(latch, latch.count) = {stamped, 1};
    latch.count += 1;
}

void admitPointerMove(InputLatch& latch, PointerPosition to)
{
    latch.latestPointer = to;
}

// A move of the pointer to a place, as an event of its own.
static InputEvent pointerMoveTo(PointerPosition to)
{
    InputEvent move;
    move.source = InputSource::pointerMove;
    move.pointer = to;
    return move;
}

// Takes the oldest held entry's next event out of the latch.
static InputEvent takeOldest(InputLatch& latch)
{
    HeldInput& entry = entryAt(latch, 0);
    const InputEvent event = entry.next;
    entry.events -= 1;
    entry.next.action = otherTurn(entry.next.action);
    if (entry.events == 0) {
        latch.first = (latch.first + 1) % (heldInputLimit + 1);
        latch.count -= 1;
    }
    return event;
}

bool takeDueInputEvent(InputLatch& latch, InputEvent& event)
{
    if (latch.count > 0) {
        const InputEvent& next = entryAt(latch, 0).next;
        const bool overdue = latch.count > heldInputLimit;
        if (!overdue && !dueNow(latch, next)) return false;
        if (next.source == InputSource::mouseButton && next.pointer != latch.givenPointer) {
            event = pointerMoveTo(next.pointer);
            latch.givenPointer = next.pointer;
            return true;
        }
        event = takeOldest(latch);
        if (bool* flag = changedFlag(latch, event)) {
            *flag = true;
            if (event.source == InputSource::mouseButton) latch.pointerFixed = true;
        }
        return true;
    }
    if (latch.pointerFixed || latch.givenPointer == latch.latestPointer) return false;
    event = pointerMoveTo(latch.latestPointer);
    latch.givenPointer = latch.latestPointer;
    return true;
}

void beginInputWindow(InputLatch& latch)
{
    for (bool& changed : latch.keyChanged) changed = false;
    for (bool& changed : latch.buttonChanged) changed = false;
    latch.pointerFixed = false;
}
