#include "platform/window_image.h"

// The window is always drawn through GL here.
bool openWindowImage(WindowImage&, void*, int, int)
{
    return false;
}

void waitForWindowImage(WindowImage&) {}

void putWindowImage(WindowImage&) {}

void closeWindowImage(WindowImage&) {}

void skipNextBufferSwap() {}
