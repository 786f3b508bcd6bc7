// The travel menu below the location button, one row per location.

#include "render/overlay/travel_menu.h"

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

static constexpr TravelRowColours travelRowColours[3] = {
    {{240, 253, 244, 255}, {34, 197, 94, 255}, {21, 128, 61, 255}, {20, 83, 45, 255}, {22, 101, 52, 255}},
    {{241, 245, 249, 255}, {148, 163, 184, 255}, {71, 85, 105, 255}, {30, 41, 59, 255}, {100, 116, 139, 255}},
    {{248, 250, 252, 255}, {226, 232, 240, 255}, {71, 85, 105, 255}, {30, 41, 59, 255}, {100, 116, 139, 255}},
};

// One row: its box, the accent bar on the current location, icon, name and description.
static void drawTravelRow(const World& world, Location location, float px, float py)
{
    const Rectangle row = travelRowRect(tagOf(location));
    const TravelRowLook look = travelRowLook(world, location, px, py);
    const TravelRowColours& colours = travelRowColours[tagOf(look)];
    drawRoundedPanel(row, 0.22f, 4, colours.fill, colours.outline);
    if (look == TravelRowLook::current)
        DrawRectangleRounded({row.x + 3.0f, row.y + 6.0f, 4.0f, row.height - 12.0f}, 0.5f, 4, {22, 163, 74, 255});
    drawLocationIcon(location, row.x + 22.0f, row.y + 21.0f, colours.icon);
    drawCanvasText(travelRowNames[tagOf(location)], row.x + 40.0f, row.y + 7.0f, 13.0f, colours.name);
    drawCanvasText(travelRowDescriptions[tagOf(location)], row.x + 40.0f, row.y + 24.0f, 10.0f, colours.description);
}

void drawTravelMenu(const World& world, float px, float py)
{
    tableEllipse(171.0f, 208.0f, 148.8f, 16.0f, {0, 0, 0, 56});
    drawRoundedPanel(travelPanelRect, 0.06f, 6, {255, 255, 255, 248}, {255, 255, 255, 200});
    drawCanvasText("TRAVEL TO DESTINATION", 30.0f, 54.0f, 10.0f, {100, 116, 139, 255});
    for (int k = 0; k < locationCount; ++k) drawTravelRow(world, static_cast<Location>(k), px, py);
}
