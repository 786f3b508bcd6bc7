/*
 * Holds the global FontManager pointer, which starts out null.
 */
#include "render/font_manager.h"

FontManager* fontManagerRef = nullptr;
