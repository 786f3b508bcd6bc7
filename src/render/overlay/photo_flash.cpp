// The white flash over the canvas when a snapshot is taken.

#include "render/overlay/photo_flash.h"

#include <algorithm>

#include "render/table_primitives.h"

void drawPhotoFlash(float flashTimeLeft)
{
    const float alpha = std::min(flashTimeLeft / photoFlashSeconds * 235.0f, 255.0f);
    tableCanvasCover({255, 255, 255, static_cast<unsigned char>(alpha)});
}

