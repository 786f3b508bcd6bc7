#pragma once
// A cat in its coat and the pose of its activity, with its label.

#include "world/world.h"

void drawCat(const Cat& cat, float clock);
