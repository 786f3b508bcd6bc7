// The shop: the dimmed canvas, the panel with its two product cards and the Close button.

#include "render/overlay/shop_panel.h"

#include "render/text/font_manager.h"
#include "render/overlay/item_icons.h"
#include "render/overlay/location_icons.h"
#include "render/overlay/overlay_drawing.h"
#include "render/overlay/overlay_layout.h"
#include "render/table_primitives.h"

static constexpr Color shopText = {30, 41, 59, 255};
static constexpr Color gold = {217, 119, 6, 255};

Rectangle drawShopCard(Rectangle card, Rectangle button, float px, float py, const char* title, const char* label,
                       float labelOffsetX, int labelBaseSize)
{
    drawRoundedPanel(card, 0.15f, 4, {248, 250, 252, 255}, {226, 232, 240, 255});
    drawCanvasText(title, card.x + 38.0f, card.y + 18.0f, 14.0f, shopText);
    const bool hovered = rectangleHolds(button, px, py);
    DrawRectangleRounded(button, 0.35f, 4, hovered ? Color{29, 78, 216, 255} : Color{37, 99, 235, 255});
    drawCanvasText(label, button.x + labelOffsetX, button.y + 8.0f, static_cast<float>(labelBaseSize),
                   {255, 255, 255, 255});
    return card;
}

// The crown left of the shop's title: a band, three points and three pearls.
static void drawCrownEmblem()
{
    tableRect(443.0f, 223.0f, 13.0f, 2.0f, gold);
    tableTriangle(443.7f, 223.52f, 443.7f, 217.76f, 450.0f, 223.52f, gold);
    tableTriangle(443.7f, 223.52f, 450.0f, 214.7f, 456.3f, 223.52f, gold);
    tableTriangle(450.0f, 223.52f, 456.3f, 217.76f, 456.3f, 223.52f, gold);
    tableCircle(443.0f, 217.0f, 1.44f, gold);
    tableCircle(450.0f, 214.0f, 1.44f, gold);
    tableCircle(456.0f, 217.0f, 1.44f, gold);
}

void drawShopPanel(float px, float py)
{
    tableCanvasCover({0, 0, 0, 140});
    tableEllipse(640.0f, 366.0f, 211.2f, 24.0f, {0, 0, 0, 63});
    drawRoundedPanel(shopPanelRect, 0.08f, 6, {255, 255, 255, 250}, {226, 232, 240, 255});
    drawCrownEmblem();
    drawCanvasText("Caretaker Club & Specialty Shop", 468.0f, 213.0f, 16.0f, shopText);

    const Rectangle gourmet = drawShopCard(gourmetCardRect, gourmetButtonRect, px, py, "Gourmet Salmon Cans (x3)",
                                           "+3 Cans", 12.0f, 12);
    drawFishIcon(gourmet.x + 20.0f, gourmet.y + 27.0f, IconSize::shop);
    const Rectangle catnip = drawShopCard(catnipCardRect, catnipButtonRect, px, py, "Catnip Joy Treats (x3)",
                                          "+3 Pouches", 6.0f, 11);
    drawLeafIcon(catnip.x + 20.0f, catnip.y + 27.0f, IconSize::shop, {22, 163, 74, 255});

    const bool closeHovered = rectangleHolds(shopCloseRect, px, py);
    DrawRectangleRounded(shopCloseRect, 0.35f, 4, closeHovered ? Color{148, 163, 184, 255} : Color{203, 213, 225, 255});
    drawCanvasText("Close", 622.0f, 486.0f, 13.0f, shopText);
}
