#pragma once
// Turns frame time into fixed world steps of 1/60 s.

// The frame time the driver and the tools use: at most 0.1 s, a NaN counts as
// 0.1 s, and a negative time counts as none.
float limitFrameTime(float frameTime);

// Takes one fixed step out of the accumulator when a whole step is there.
bool takeFixedStep(float& accumulator);
