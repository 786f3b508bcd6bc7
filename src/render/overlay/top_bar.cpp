// The top bar: location button, heart meter, rations counter, shop and mute buttons.

#include "render/overlay/top_bar.h"

#include "render/text/font_manager.h"
#include "render/overlay/location_icons.h"
#include "render/overlay/overlay_drawing.h"
#include "render/overlay/overlay_hit_tests.h"
#include "render/overlay/overlay_labels.h"
#include "render/table_primitives.h"

// Fill and outline of a pill, by look.
struct PillColours {
    Color fill;
    Color outline;
};

static constexpr PillColours pillColours[3] = {
    {{255, 255, 255, 220}, {255, 255, 255, 140}},
    {{255, 255, 255, 250}, {148, 163, 184, 255}},
    {{226, 232, 240, 255}, {100, 116, 139, 255}},
};

static constexpr Color barText = {45, 55, 72, 255};
static constexpr Color heartPink = {255, 80, 121, 255};
static constexpr Color amber = {217, 119, 6, 255};
static constexpr Color slate = {71, 85, 105, 255};

// A pill's soft shadow, then the pill itself in its look.
static void drawPill(TopBarPill pill, PillLook look)
{
    const PillLayout& layout = topBarPills[tagOf(pill)];
    tableEllipse(layout.shadowX, 25.0f, layout.shadowRadius, 12.0f, {0, 0, 0, 25});
    const PillColours& colours = pillColours[tagOf(look)];
    drawRoundedPanel(layout.rect, 0.5f, 6, colours.fill, colours.outline);
}

// The current location's icon and name with the menu's arrow.
static void drawLocationButton(const UiState& ui, const World& world, float px, float py)
{
    drawPill(TopBarPill::location, topBarPillLook(ui, TopBarPill::location, px, py));
    drawLocationIcon(world.location, 34.0f, 23.0f, locationIconColours[tagOf(world.location)]);
    char label[48];
    drawCanvasText(locationButtonLabel(label, world.location, ui.travelOpen), 48.0f, 16.0f, 13.0f, barText);
}

// A heart, a bar over its track for the first cat's affection, and the percentage.
static void drawHeartMeter(const UiState& ui, const World& world, float px, float py)
{
    drawPill(TopBarPill::heartMeter, topBarPillLook(ui, TopBarPill::heartMeter, px, py));
    DrawCircleV({212.5f, 21.32f}, 3.92f, heartPink);
    DrawCircleV({219.5f, 21.32f}, 3.92f, heartPink);
    tableTriangle(209.0f, 21.32f, 216.0f, 29.72f, 216.0f, 21.32f, heartPink);
    tableTriangle(216.0f, 21.32f, 216.0f, 29.72f, 223.0f, 21.32f, heartPink);
    const float affection = shownAffection(world);
    DrawRectangleRounded({228.0f, 19.0f, 44.0f, 8.0f}, 0.5f, 4, {0, 0, 0, 28});
    DrawRectangleRounded({228.0f, 19.0f, heartBarWidth(affection), 8.0f}, 0.5f, 4, heartPink);
    char label[16];
    drawCanvasText(affectionLabel(label, affection), 278.0f, 16.0f, 12.0f, barText);
}

// A kibble bowl and the count of rations left.
static void drawRationsCounter(const UiState& ui, const World& world, float px, float py)
{
    drawPill(TopBarPill::rations, topBarPillLook(ui, TopBarPill::rations, px, py));
    tableEllipse(1006.0f, 24.0f, 5.72f, 3.9f, amber);
    tableEllipse(1006.0f, 22.0f, 4.94f, 2.08f, {202, 138, 4, 255});
    tableRect(1000.0f, 21.0f, 10.0f, 1.0f, amber);
    char label[32];
    drawCanvasText(rationsLabel(label, world.kibblePortions), 1020.0f, 16.0f, 12.0f, barText);
}

// A shopping bag and "Shop".
static void drawShopButton(const UiState& ui, float px, float py)
{
    drawPill(TopBarPill::shop, topBarPillLook(ui, TopBarPill::shop, px, py));
    DrawRectangleRounded({1136.8f, 21.6f, 8.4f, 7.0f}, 0.2f, 4, slate);
    tableCircleLines(1141.0f, 21.0f, 2.52f, slate);
    tableRect(1137.0f, 21.0f, 6.0f, 2.0f, slate);
    drawCanvasText("Shop", 1157.0f, 16.0f, 13.0f, barText);
}

// A speaker, struck through in red when muted, else with two sound waves.
static void drawMuteButton(const UiState& ui, float px, float py, bool muted)
{
    drawPill(TopBarPill::mute, topBarPillLook(ui, TopBarPill::mute, px, py));
    tableRect(1237.0f, 20.0f, 2.0f, 4.0f, barText);
    tableTriangle(1240.3f, 20.9f, 1243.9f, 27.5f, 1243.9f, 18.5f, barText);
    tableTriangle(1240.3f, 20.9f, 1240.3f, 25.1f, 1243.9f, 27.5f, barText);
    if (muted) {
        tableLine(1237.75f, 17.75f, 1248.7f, 28.7f, 2.5f, {239, 68, 68, 255});
        return;
    }
    tableLine(1245.7f, 20.3f, 1246.6f, 23.0f, 2.0f, barText);
    tableLine(1246.6f, 23.0f, 1245.7f, 25.7f, 2.0f, barText);
    tableLine(1247.5f, 19.1f, 1248.7f, 23.0f, 2.0f, barText);
    tableLine(1248.7f, 23.0f, 1247.5f, 26.9f, 2.0f, barText);
}

void drawTopBar(const UiState& ui, const World& world, float px, float py, bool muted)
{
    drawLocationButton(ui, world, px, py);
    drawHeartMeter(ui, world, px, py);
    drawRationsCounter(ui, world, px, py);
    drawShopButton(ui, px, py);
    drawMuteButton(ui, px, py, muted);
}
