#pragma once
// Where the overlay's controls sit on the canvas. The same rectangles decide the
// hover looks and the clicks.

#include <cstdint>

#include "raylib.h"

// Whether the rectangle holds the point; unlike raylib's test, all four edges count.
constexpr bool rectangleHolds(Rectangle r, float px, float py)
{
    return r.x <= px && px <= r.x + r.width && r.y <= py && py <= r.y + r.height;
}

// The five pills of the top bar, left to right.
enum class TopBarPill : uint8_t { location, heartMeter, rations, shop, mute };
inline constexpr int topBarPillCount = 5;

// One pill: its rectangle, the centre x and horizontal radius of its shadow, and how
// far right of the pill's left edge its icon's centre and its text begin (the mute
// pill has no text).
struct PillLayout {
    Rectangle rect;
    float shadowX;
    float shadowRadius;
    float iconX;
    float textX;
};

inline constexpr PillLayout topBarPills[topBarPillCount] = {
    {{16.0f, 8.0f, 175.0f, 30.0f}, 103.0f, 84.0f, 18.0f, 32.0f},
    {{200.0f, 8.0f, 130.0f, 30.0f}, 265.0f, 62.4f, 16.0f, 78.0f},
    {{990.0f, 8.0f, 125.0f, 30.0f}, 1052.0f, 60.0f, 16.0f, 30.0f},
    {{1125.0f, 8.0f, 85.0f, 30.0f}, 1167.0f, 40.8f, 16.0f, 32.0f},
    {{1220.0f, 8.0f, 46.0f, 30.0f}, 1243.0f, 22.08f, 23.0f, 0.0f},
};

constexpr Rectangle pillRect(TopBarPill pill)
{
    return topBarPills[static_cast<int>(pill)].rect;
}

// The centre a pill's icon is drawn around: halfway down the pill.
constexpr Vector2 pillIconCentre(TopBarPill pill)
{
    const PillLayout& layout = topBarPills[static_cast<int>(pill)];
    return {layout.rect.x + layout.iconX, layout.rect.y + layout.rect.height / 2.0f};
}

// The top-left corner of a pill's text, 8 pixels below the pill's top.
constexpr Vector2 pillTextCorner(TopBarPill pill)
{
    const PillLayout& layout = topBarPills[static_cast<int>(pill)];
    return {layout.rect.x + layout.textX, layout.rect.y + 8.0f};
}

// The heart meter's track, which the affection bar fills from its left end.
constexpr Rectangle heartTrackRect()
{
    const Rectangle pill = pillRect(TopBarPill::heartMeter);
    return {pill.x + 28.0f, pill.y + 11.0f, 44.0f, 8.0f};
}

// The travel menu: its panel and one row per location in tag order.
inline constexpr Rectangle travelPanelRect = {16.0f, 44.0f, 310.0f, 320.0f};

constexpr Rectangle travelRowRect(int k)
{
    return {26.0f, 70.0f + 47.0f * static_cast<float>(k), 290.0f, 42.0f};
}

// The shop panel with its two product cards and the Close button.
inline constexpr Rectangle shopPanelRect = {420.0f, 195.0f, 440.0f, 330.0f};
inline constexpr Rectangle gourmetCardRect = {440.0f, 325.0f, 400.0f, 54.0f};
inline constexpr Rectangle gourmetButtonRect = {758.0f, 337.0f, 72.0f, 30.0f};
inline constexpr Rectangle catnipCardRect = {440.0f, 389.0f, 400.0f, 54.0f};
inline constexpr Rectangle catnipButtonRect = {758.0f, 401.0f, 72.0f, 30.0f};
inline constexpr Rectangle shopCloseRect = {590.0f, 477.0f, 100.0f, 32.0f};

// The two popups over the action bar, four rows each.
inline constexpr Rectangle toolsPanelRect = {468.0f, 483.0f, 190.0f, 172.0f};
inline constexpr Rectangle foodPanelRect = {632.0f, 483.0f, 190.0f, 172.0f};
inline constexpr int popupRowCount = 4;

constexpr Rectangle popupRowRect(Rectangle panel, int k)
{
    return {panel.x + 6.0f, panel.y + 6.0f + 40.0f * static_cast<float>(k), 178.0f, 36.0f};
}

// The action bar and its two buttons.
inline constexpr Rectangle actionBarRect = {460.0f, 658.0f, 360.0f, 48.0f};
inline constexpr Rectangle toolButtonRect = {468.0f, 664.0f, 166.0f, 36.0f};
inline constexpr Rectangle foodButtonRect = {646.0f, 664.0f, 166.0f, 36.0f};

// The point that lies `offset` right of and below the rectangle's top-left corner.
constexpr Vector2 offsetFrom(Rectangle r, Vector2 offset)
{
    return {r.x + offset.x, r.y + offset.y};
}

// Where an option row's or a bar button's icon centre and label corner sit, right of
// and below the control's top-left corner; the bar buttons' icons sit 2 further right.
inline constexpr Vector2 rowIconOffset = {18.0f, 18.0f};
inline constexpr Vector2 barButtonIconOffset = {20.0f, 18.0f};
inline constexpr Vector2 controlLabelOffset = {36.0f, 11.0f};

// Where a shop card's product icon is centred, from the card's top-left corner.
inline constexpr Vector2 shopCardIconOffset = {20.0f, 27.0f};
