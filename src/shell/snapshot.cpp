#include "shell/snapshot.h"

#include "raylib.h"

void writeSnapshot()
{
    // raylib writes it under the working directory it found when the window opened.
    TakeScreenshot(snapshotFileName);
}
