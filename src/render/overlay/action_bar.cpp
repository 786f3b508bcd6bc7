// The action bar with its tool and "Food & Care" buttons, and the popup each opens.

#include "render/overlay/action_bar.h"

#include "render/palette.h"
#include "render/text/font_manager.h"
#include "render/overlay/item_icons.h"
#include "render/overlay/location_icons.h"
#include "render/overlay/overlay_drawing.h"
#include "render/overlay/overlay_hit_tests.h"
#include "render/overlay/overlay_labels.h"
#include "render/overlay/overlay_layout.h"
#include "render/table_primitives.h"

// Fills of an option row and of the two bar buttons, by look (active, hovered, normal).
static constexpr Color optionFills[3] = {blue500, slate200, slate50};
// Indexed by tagOf(ControlLook) like optionFills; the bar buttons' idle fill is slate100 where an
// option row's is slate50, and the food button turns emerald rather than blue when active.
static constexpr Color toolButtonFills[3] = {blue500, slate200, slate100};
static constexpr Color foodButtonFills[3] = {emerald500, slate200, slate100};

// Fills by the look controlLook gives for the selection and the pointer (px, py), then draws the
// label at the shared label offset, white on the selected row. Returns rect unchanged so callers
// can place an icon relative to it.
Rectangle drawOptionButton(Rectangle rect, float px, float py, bool selected, const char* label)
{
    DrawRectangleRounded(rect, 0.25f, 4, optionFills[tagOf(controlLook(selected, rect, px, py))]);
    const Vector2 text = offsetFrom(rect, controlLabelOffset);
    drawCanvasText(label, text.x, text.y, 13.0f, selected ? white255 : overlayText);
    return rect;
}

// A popup's shadow and panel.
static void drawPopupPanel(Rectangle panel)
{
    // The shadow ellipse sits at a fixed y of 573 whatever the panel's position; only its centre x
    // follows the panel.
    tableEllipse(panel.x + panel.width / 2.0f, 573.0f, 91.2f, 16.0f, {0, 0, 0, 38});
    drawRoundedPanel(panel, 0.15f, 6, {255, 255, 255, 245}, white180);
}

// The four tools; the selected one's row is filled blue with a white icon.
static void drawToolsPopup(const UiState& ui, float px, float py)
{
    drawPopupPanel(toolsPanelRect);
    // Row k is laid out by popupRowRect and labelled from toolRowLabels[k], so both must follow
    // Tool's order from 0 to toolCount - 1.
    for (int k = 0; k < toolCount; ++k) {
        const Tool tool = static_cast<Tool>(k);
        const bool selected = tool == ui.tool;
        const Rectangle row = drawOptionButton(popupRowRect(toolsPanelRect, k), px, py, selected, toolRowLabels[k]);
        const Vector2 icon = offsetFrom(row, rowIconOffset);
        drawToolIcon(tool, icon.x, icon.y, selected ? white255 : blue600);
    }
}

// A food-and-care row's icon.
static void drawCareRowIcon(CareRow row, float cx, float cy)
{
    // A CareRow not listed here draws no icon.
    switch (row) {
    case CareRow::kibble: drawBowlIcon(cx, cy, amber600); break;
    case CareRow::gourmet: drawFishIcon(cx, cy, IconSize::row); break;
    case CareRow::catnip: drawLeafIcon(cx, cy, IconSize::row, green600); break;
    case CareRow::water: drawDropIcon(cx, cy); break;
    }
}

// Kibble, gourmet and catnip with their stock, and fresh water; never selected.
static void drawFoodCarePopup(const World& world, float px, float py)
{
    drawPopupPanel(foodPanelRect);
    for (int k = 0; k < careRowCount; ++k) {
        const CareRow careRow = static_cast<CareRow>(k);
        // careRowLabel writes the row's text, with its stock from world, into this 32-byte buffer,
        // and its result is used as the label.
        char label[32];
        const Rectangle row =
            drawOptionButton(popupRowRect(foodPanelRect, k), px, py, false, careRowLabel(label, careRow, world));
        const Vector2 icon = offsetFrom(row, rowIconOffset);
        drawCareRowIcon(careRow, icon.x, icon.y);
    }
}

void drawOpenPopup(const UiState& ui, const World& world, float px, float py)
{
    // Both checks run, but popup holds one value, so at most one popup is drawn and any other
    // value draws nothing.
    if (ui.popup == Popup::tools) drawToolsPopup(ui, px, py);
    if (ui.popup == Popup::foodCare) drawFoodCarePopup(world, px, py);
}

void drawActionBar(const UiState& ui, float px, float py)
{
    // Shadow first, then the panel, then each button's fill, icon and text, so later parts cover
    // earlier ones.
    tableEllipse(640.0f, 686.0f, 172.8f, 16.0f, shadow35);
    drawRoundedPanel(actionBarRect, 0.5f, 6, {255, 255, 255, 225}, {255, 255, 255, 150});

    const ControlLook toolLook = toolButtonLook(ui, px, py);
    // The active look alone switches the icon and text to white.
    const bool toolActive = toolLook == ControlLook::active;
    DrawRectangleRounded(toolButtonRect, 0.4f, 4, toolButtonFills[tagOf(toolLook)]);
    const Vector2 toolIcon = offsetFrom(toolButtonRect, barButtonIconOffset);
    drawToolIcon(ui.tool, toolIcon.x, toolIcon.y, toolActive ? white255 : blue600);
    const Vector2 toolText = offsetFrom(toolButtonRect, controlLabelOffset);
    char label[48];
    drawCanvasText(toolButtonLabel(label, ui.tool), toolText.x, toolText.y, 13.0f, toolActive ? white255 : overlayText);

    const ControlLook foodLook = foodButtonLook(ui, px, py);
    const bool foodActive = foodLook == ControlLook::active;
    DrawRectangleRounded(foodButtonRect, 0.4f, 4, foodButtonFills[tagOf(foodLook)]);
    const Vector2 foodIcon = offsetFrom(foodButtonRect, barButtonIconOffset);
    drawBowlIcon(foodIcon.x, foodIcon.y, foodActive ? white255 : Color{5, 150, 105, 255});
    const Vector2 foodText = offsetFrom(foodButtonRect, controlLabelOffset);
    // The food button's text is fixed; only the tool button's comes from the selected tool.
    drawCanvasText("Food & Care v", foodText.x, foodText.y, 13.0f, foodActive ? white255 : overlayText);
}
