// What lies under the pointer: the action of a click and the look of each control.

#include "render/overlay/overlay_hit_tests.h"

// While the travel menu is open it takes every click: a row travels, anything
// outside the panel (the location button included) closes the menu.
static UiAction clickWithTravelOpen(UiState& ui, float px, float py)
{
    // Rows are tested first. The row index k is the Location's value, so row order follows the
    // enum.
    for (int k = 0; k < locationCount; ++k) {
        if (rectangleHolds(travelRowRect(k), px, py)) {
            ui.travelOpen = false;
            return travelToAction(static_cast<Location>(k));
        }
    }
    // handleOverlayClick opens the menu from this button, so a second click on it closes the menu
    // with no action.
    if (rectangleHolds(pillRect(TopBarPill::location), px, py)) {
        ui.travelOpen = false;
        return UiAction::none;
    }
    // A click inside the panel but off every row keeps the menu open. Every path except a row
    // returns none, so the click never reaches the pills, shop or bar.
    if (!rectangleHolds(travelPanelRect, px, py)) ui.travelOpen = false;
    return UiAction::none;
}

// The open shop hides the popups and the action bar; only its buttons answer.
static UiAction clickInShop(UiState& ui, float px, float py)
{
    // The restock buttons leave the shop open. Only the close button clears shopOpen.
    if (rectangleHolds(gourmetButtonRect, px, py)) return UiAction::restockGourmet;
    if (rectangleHolds(catnipButtonRect, px, py)) return UiAction::restockCatnip;
    if (rectangleHolds(shopCloseRect, px, py)) {
        ui.shopOpen = false;
        return UiAction::closeShop;
    }
    return UiAction::none;
}

// A row of the open popup, then the two bar buttons, which toggle their popup.
static UiAction clickOnActionBar(UiState& ui, float px, float py)
{
    // Rows answer only while their own popup is open. The row index selects the action from
    // careRowActions.
    if (ui.popup == Popup::foodCare) {
        for (int k = 0; k < popupRowCount; ++k) {
            if (rectangleHolds(popupRowRect(foodPanelRect, k), px, py)) {
                ui.popup = Popup::none;
                return careRowActions[k];
            }
        }
    }
    if (ui.popup == Popup::tools) {
        for (int k = 0; k < popupRowCount; ++k) {
            if (rectangleHolds(popupRowRect(toolsPanelRect, k), px, py)) {
                // The row index becomes the Tool, so the tool rows must follow the Tool enum's
                // order.
                ui.tool = static_cast<Tool>(k);
                ui.popup = Popup::none;
                return selectToolAction(ui.tool);
            }
        }
    }
    // Clicking the open popup's button closes it. Clicking the other button switches popups; for
    // example, with foodCare open, the tool button opens tools.
    if (rectangleHolds(toolButtonRect, px, py)) {
        ui.popup = (ui.popup == Popup::tools) ? Popup::none : Popup::tools;
        return UiAction::none;
    }
    if (rectangleHolds(foodButtonRect, px, py)) {
        ui.popup = (ui.popup == Popup::foodCare) ? Popup::none : Popup::foodCare;
        return UiAction::none;
    }
    // A click elsewhere leaves any open popup as it is.
    return UiAction::none;
}

UiAction handleOverlayClick(UiState& ui, float px, float py)
{
    // The order sets priority: the open travel menu, then the top-bar pills (which answer even
    // over the shop), then the shop, then the action bar.
    if (ui.travelOpen) return clickWithTravelOpen(ui, px, py);
    if (rectangleHolds(pillRect(TopBarPill::location), px, py)) {
        // Opening the travel menu closes any popup.
        ui.travelOpen = true;
        ui.popup = Popup::none;
        return UiAction::none;
    }
    // shopOpen is not set here; the caller acts on openShop.
    if (rectangleHolds(pillRect(TopBarPill::shop), px, py)) return UiAction::openShop;
    if (rectangleHolds(pillRect(TopBarPill::mute), px, py)) return UiAction::toggleMute;
    if (ui.shopOpen) return clickInShop(ui, px, py);
    return clickOnActionBar(ui, px, py);
}

PillLook topBarPillLook(const UiState& ui, TopBarPill pill, float px, float py)
{
    // The heart meter and rations counter are never hovered.
    if (pill == TopBarPill::heartMeter || pill == TopBarPill::rations) return PillLook::normal;
    // An open menu wins over hovering on the location button.
    if (pill == TopBarPill::location && ui.travelOpen) return PillLook::menuOpen;
    return rectangleHolds(pillRect(pill), px, py) ? PillLook::hovered : PillLook::normal;
}

TravelRowLook travelRowLook(const World& world, Location row, float px, float py)
{
    // The current location's row shows as current even under the pointer.
    if (row == world.location) return TravelRowLook::current;
    return rectangleHolds(travelRowRect(tagOf(row)), px, py) ? TravelRowLook::hovered : TravelRowLook::normal;
}

ControlLook controlLook(bool active, Rectangle control, float px, float py)
{
    // Active wins over hovering.
    if (active) return ControlLook::active;
    return rectangleHolds(control, px, py) ? ControlLook::hovered : ControlLook::normal;
}

ControlLook toolButtonLook(const UiState& ui, float px, float py)
{
    return controlLook(ui.popup == Popup::tools, toolButtonRect, px, py);
}

ControlLook foodButtonLook(const UiState& ui, float px, float py)
{
    return controlLook(ui.popup == Popup::foodCare, foodButtonRect, px, py);
}
