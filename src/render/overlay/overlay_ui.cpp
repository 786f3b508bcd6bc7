// The overlay UI: top bar, travel menu, shop, action bar and popups.

#include "render/overlay/overlay_ui.h"

#include "render/overlay/action_bar.h"
#include "render/overlay/overlay_hit_tests.h"
#include "render/overlay/shop_panel.h"
#include "render/overlay/top_bar.h"
#include "render/overlay/travel_menu.h"

// Draws the overlay in its order and then, on a press, hands the click to the hit tests.
UiAction drawOverlayUi(UiState& ui, const World& world, float pointerX, float pointerY, bool pressed, bool muted)
{
    drawTopBar(ui, world, pointerX, pointerY, muted);
    if (ui.travelOpen) drawTravelMenu(world, pointerX, pointerY);
    if (ui.shopOpen) {
        drawShopPanel(pointerX, pointerY);
    } else {
        drawOpenPopup(ui, world, pointerX, pointerY);
        drawActionBar(ui, pointerX, pointerY);
    }
    if (!pressed) return UiAction::none;
    return handleOverlayClick(ui, pointerX, pointerY);
}
