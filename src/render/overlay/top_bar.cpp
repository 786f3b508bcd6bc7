// The top bar: location button, heart meter, rations counter, shop and mute buttons.

#include "render/overlay/top_bar.h"

#include "render/palette.h"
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
    {white220, {255, 255, 255, 140}},
    {white250, slate400},
    {slate200, slate500},
};

static constexpr Color heartPink = {255, 80, 121, 255};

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
    const Vector2 icon = pillIconCentre(TopBarPill::location);
    drawLocationIcon(world.location, icon.x, icon.y, locationIconColours[tagOf(world.location)]);
    const Vector2 text = pillTextCorner(TopBarPill::location);
    char label[48];
    drawCanvasText(locationButtonLabel(label, world.location, ui.travelOpen), text.x, text.y, 13.0f, overlayText);
}

// A heart around (cx, cy): two lobes over a point made of two halves.
static void drawHeartIcon(float cx, float cy)
{
    DrawCircleV({cx - 3.5f, cy - 1.68f}, 3.92f, heartPink);
    DrawCircleV({cx + 3.5f, cy - 1.68f}, 3.92f, heartPink);
    tableTriangle(cx - 7.0f, cy - 1.68f, cx, cy + 6.72f, cx, cy - 1.68f, heartPink);
    tableTriangle(cx, cy - 1.68f, cx, cy + 6.72f, cx + 7.0f, cy - 1.68f, heartPink);
}

// A heart, a bar over its track for the first cat's affection, and the percentage.
static void drawHeartMeter(const UiState& ui, const World& world, float px, float py)
{
    drawPill(TopBarPill::heartMeter, topBarPillLook(ui, TopBarPill::heartMeter, px, py));
    const Vector2 icon = pillIconCentre(TopBarPill::heartMeter);
    drawHeartIcon(icon.x, icon.y);
    const float affection = shownAffection(world);
    const Rectangle track = heartTrackRect();
    DrawRectangleRounded(track, 0.5f, 4, {0, 0, 0, 28});
    DrawRectangleRounded({track.x, track.y, heartBarWidth(affection), track.height}, 0.5f, 4, heartPink);
    const Vector2 text = pillTextCorner(TopBarPill::heartMeter);
    char label[16];
    drawCanvasText(affectionLabel(label, affection), text.x, text.y, 12.0f, overlayText);
}

// A kibble bowl around (cx, cy): body, food and rim.
static void drawRationsBowlIcon(float cx, float cy)
{
    tableEllipse(cx, cy + 1.0f, 5.72f, 3.9f, amber600);
    tableEllipse(cx, cy - 1.0f, 4.94f, 2.08f, yellow600);
    tableRect(cx - 6.0f, cy - 2.0f, 10.0f, 1.0f, amber600);
}

// A kibble bowl and the count of rations left.
static void drawRationsCounter(const UiState& ui, const World& world, float px, float py)
{
    drawPill(TopBarPill::rations, topBarPillLook(ui, TopBarPill::rations, px, py));
    const Vector2 icon = pillIconCentre(TopBarPill::rations);
    drawRationsBowlIcon(icon.x, icon.y);
    const Vector2 text = pillTextCorner(TopBarPill::rations);
    char label[32];
    drawCanvasText(rationsLabel(label, world.kibblePortions), text.x, text.y, 12.0f, overlayText);
}

// A shopping bag around (cx, cy): the bag, its handle and the handle's base.
static void drawBagIcon(float cx, float cy)
{
    DrawRectangleRounded({cx - 4.2f, cy - 1.4f, 8.4f, 7.0f}, 0.2f, 4, slate600);
    tableCircleLines(cx, cy - 2.0f, 2.52f, slate600);
    tableRect(cx - 4.0f, cy - 2.0f, 6.0f, 2.0f, slate600);
}

// A shopping bag and "Shop".
static void drawShopButton(const UiState& ui, float px, float py)
{
    drawPill(TopBarPill::shop, topBarPillLook(ui, TopBarPill::shop, px, py));
    const Vector2 icon = pillIconCentre(TopBarPill::shop);
    drawBagIcon(icon.x, icon.y);
    const Vector2 text = pillTextCorner(TopBarPill::shop);
    drawCanvasText("Shop", text.x, text.y, 13.0f, overlayText);
}

// A speaker around (cx, cy), struck through in red when muted, else with two sound waves.
static void drawSpeakerIcon(float cx, float cy, bool muted)
{
    tableRect(cx - 6.0f, cy - 3.0f, 2.0f, 4.0f, overlayText);
    tableTriangle(cx - 2.7f, cy - 2.1f, cx + 0.9f, cy + 4.5f, cx + 0.9f, cy - 4.5f, overlayText);
    tableTriangle(cx - 2.7f, cy - 2.1f, cx - 2.7f, cy + 2.1f, cx + 0.9f, cy + 4.5f, overlayText);
    if (muted) {
        tableLine(cx - 5.25f, cy - 5.25f, cx + 5.7f, cy + 5.7f, 2.5f, red500);
        return;
    }
    tableLine(cx + 2.7f, cy - 2.7f, cx + 3.6f, cy, 2.0f, overlayText);
    tableLine(cx + 3.6f, cy, cx + 2.7f, cy + 2.7f, 2.0f, overlayText);
    tableLine(cx + 4.5f, cy - 3.9f, cx + 5.7f, cy, 2.0f, overlayText);
    tableLine(cx + 5.7f, cy, cx + 4.5f, cy + 3.9f, 2.0f, overlayText);
}

// The mute button: its pill and the speaker.
static void drawMuteButton(const UiState& ui, float px, float py, bool muted)
{
    drawPill(TopBarPill::mute, topBarPillLook(ui, TopBarPill::mute, px, py));
    const Vector2 icon = pillIconCentre(TopBarPill::mute);
    drawSpeakerIcon(icon.x, icon.y, muted);
}

void drawTopBar(const UiState& ui, const World& world, float px, float py, bool muted)
{
    drawLocationButton(ui, world, px, py);
    drawHeartMeter(ui, world, px, py);
    drawRationsCounter(ui, world, px, py);
    drawShopButton(ui, px, py);
    drawMuteButton(ui, px, py, muted);
}
