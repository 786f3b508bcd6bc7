// The travel menu below the location button, one row per location.

#include "render/overlay/travel_menu.h"

#include "render/palette.h"
#include "render/text/font_manager.h"
#include "render/overlay/location_icons.h"
#include "render/overlay/overlay_drawing.h"
#include "render/overlay/overlay_hit_tests.h"
#include "render/overlay/overlay_labels.h"
#include "render/table_primitives.h"

// The colours of a travel row, by look.
struct TravelRowColours {
    Color fill;
    Color outline;
    Color icon;
    Color name;
    Color description;
};

// Indexed by the tag of a TravelRowLook, so the entries must stay in that enumeration's order.
static constexpr TravelRowColours travelRowColours[3] = {
    {{240, 253, 244, 255}, green500, green700, green900, {22, 101, 52, 255}},
    {slate100, slate400, slate600, slate800, slate500},
    {slate50, slate200, slate600, slate800, slate500},
};

// One row: its box, the accent bar on the current location, icon, name and description.
static void drawTravelRow(const World& world, Location location, float px, float py)
{
    // Row k starts at y = 70 + 47k: for example tag 2 gives y 164, and each 42-high row leaves a
    // 5-pixel gap before the next.
    const Rectangle row = travelRowRect(tagOf(location));
    const TravelRowLook look = travelRowLook(world, location, px, py);
    const TravelRowColours& colours = travelRowColours[tagOf(look)];
    drawRoundedPanel(row, 0.22f, 4, colours.fill, colours.outline);
    // The accent bar is 4 wide, 3 in from the row's left edge, and inset 6 at the top and bottom,
    // so it is 42 - 12 = 30 high.
    if (look == TravelRowLook::current)
        DrawRectangleRounded({row.x + 3.0f, row.y + 6.0f, 4.0f, row.height - 12.0f}, 0.5f, 4, green600);
    // The icon is centred 21 down, half the row's height. The text starts 40 in, to the right of
    // the icon.
    drawLocationIcon(location, row.x + 22.0f, row.y + 21.0f, colours.icon);
    drawCanvasText(travelRowNames[tagOf(location)], row.x + 40.0f, row.y + 7.0f, 13.0f, colours.name);
    drawCanvasText(travelRowDescriptions[tagOf(location)], row.x + 40.0f, row.y + 24.0f, 10.0f, colours.description);
}

void drawTravelMenu(const World& world, float px, float py)
{
    // Centred at x 171, the middle of the panel (16 + 310 / 2).
    tableEllipse(171.0f, 208.0f, 148.8f, 16.0f, shadow56);
    drawRoundedPanel(travelPanelRect, 0.06f, 6, {255, 255, 255, 248}, white200);
    drawCanvasText("TRAVEL TO DESTINATION", 30.0f, 54.0f, 10.0f, slate500);
    // Rows are drawn in the enumeration's order, from the value 0 up to locationCount - 1.
    for (int k = 0; k < locationCount; ++k) drawTravelRow(world, static_cast<Location>(k), px, py);
}
