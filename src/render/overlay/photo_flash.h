#pragma once
// The white flash over the canvas when a snapshot is taken.

// How long the flash lasts, from a snapshot to nothing.
inline constexpr float photoFlashSeconds = 0.35f;

// The flash with this much of its time left, fading out as it runs down.
void drawPhotoFlash(float flashTimeLeft);
