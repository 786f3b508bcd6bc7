// The shop: the dimmed canvas, the panel with its two product cards and the Close button.

#include "render/overlay/shop_panel.h"

#include "render/palette.h"
#include "render/text/font_manager.h"
#include "render/overlay/item_icons.h"
#include "render/overlay/location_icons.h"
#include "render/overlay/overlay_drawing.h"
#include "render/overlay/overlay_layout.h"
#include "render/table_primitives.h"

// Draws the card and its button, then returns the card rectangle unchanged so the caller can place
// the product icon with offsetFrom. The title starts 38 right of the card's edge, which leaves
// room for that icon, centred 20 in. The button's hover look uses the same button rectangle
// through rectangleHolds, edges included. The label's x offset and base size come from the caller:
// the gourmet card passes 12 and 12, the catnip card 6 and 11.
Rectangle drawShopCard(Rectangle card, Rectangle button, float px, float py, const char* title, const char* label,
                       float labelOffsetX, int labelBaseSize)
{
    drawRoundedPanel(card, 0.15f, 4, slate50, slate200);
    drawCanvasText(title, card.x + 38.0f, card.y + 18.0f, 14.0f, slate800);
    const bool hovered = rectangleHolds(button, px, py);
    DrawRectangleRounded(button, 0.35f, 4, hovered ? Color{29, 78, 216, 255} : blue600);
    drawCanvasText(label, button.x + labelOffsetX, button.y + 8.0f, static_cast<float>(labelBaseSize),
                   white255);
    return card;
}

// The crown left of the shop's title: a band, three points and three pearls.
static void drawCrownEmblem()
{
    // Drawn in fixed canvas coordinates just right of shopPanelRect's corner at (420, 195), so the
    // crown does not follow the panel if its rectangle moves. The band spans x 443 to 456, the
    // triangles rise from the band to points at 217.76, 214.7 and 217.76, and a pearl sits near
    // each point.
    tableRect(443.0f, 223.0f, 13.0f, 2.0f, amber600);
    tableTriangle(443.7f, 223.52f, 443.7f, 217.76f, 450.0f, 223.52f, amber600);
    tableTriangle(443.7f, 223.52f, 450.0f, 214.7f, 456.3f, 223.52f, amber600);
    tableTriangle(450.0f, 223.52f, 456.3f, 217.76f, 456.3f, 223.52f, amber600);
    tableCircle(443.0f, 217.0f, 1.44f, amber600);
    tableCircle(450.0f, 214.0f, 1.44f, amber600);
    tableCircle(456.0f, 217.0f, 1.44f, amber600);
}

// The dimming covers the whole canvas first, so everything drawn before the shop is darkened and
// the panel stays bright. The shadow is centred at x 640, the panel's middle (420 + 440 / 2).
void drawShopPanel(float px, float py)
{
    tableCanvasCover(dim140);
    tableEllipse(640.0f, 366.0f, 211.2f, 24.0f, shadow63);
    drawRoundedPanel(shopPanelRect, 0.08f, 6, white250, slate200);
    drawCrownEmblem();
    drawCanvasText("Caretaker Club & Specialty Shop", 468.0f, 213.0f, 16.0f, slate800);

    const Rectangle gourmet = drawShopCard(gourmetCardRect, gourmetButtonRect, px, py, "Gourmet Salmon Cans (x3)",
                                           "+3 Cans", 12.0f, 12);
    // Each icon is drawn after its card so it sits on top; for the gourmet card this is (440 + 20,
    // 325 + 27) = (460, 352), halfway down the 54-high card.
    const Vector2 fish = offsetFrom(gourmet, shopCardIconOffset);
    drawFishIcon(fish.x, fish.y, IconSize::shop);
    const Rectangle catnip = drawShopCard(catnipCardRect, catnipButtonRect, px, py, "Catnip Joy Treats (x3)",
                                          "+3 Pouches", 6.0f, 11);
    const Vector2 leaf = offsetFrom(catnip, shopCardIconOffset);
    drawLeafIcon(leaf.x, leaf.y, IconSize::shop, green600);

    const bool closeHovered = rectangleHolds(shopCloseRect, px, py);
    DrawRectangleRounded(shopCloseRect, 0.35f, 4, closeHovered ? slate400 : slate300);
    // The label's position is fixed on the canvas, 32 right of and 9 below the button's corner at
    // (590, 477), rather than computed from shopCloseRect.
    drawCanvasText("Close", 622.0f, 486.0f, 13.0f, slate800);
}
