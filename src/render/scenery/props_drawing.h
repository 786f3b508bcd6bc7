#pragma once
// The location's props: people, shelter, tree, fountain, birds, leaf pile and train.

#include "world/moment.h"
#include "world/world.h"

// The props in the frame's moment: the leaf pile and the shelter show in the seasons the world has them.
void drawLocationProps(const World& world, const Moment& moment);
