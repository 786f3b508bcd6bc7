#pragma once
// The input latch between GLFW and raylib: its callbacks go in front of
// raylib's own key, mouse-button and cursor-position callbacks and hand the
// events on to them.

// Puts the latch in front of raylib's callbacks; once, right after the window opened.
void installInputLatch();

// Hands raylib the held events that are due; once per frame, before the frame reads its input.
void releaseLatchedInput();
