#pragma once
// The hearts that rise from a petted cat.

#include "render_and_shell/particle_pool.h"

// Every live heart, in slot order, so a later one covers an earlier one.
void drawHearts(const ParticlePool& particles);
