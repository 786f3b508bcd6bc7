// The overlay as the player sees it: the top bar, an open popup, the travel menu
// and the shop, drawn for real.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "canvas_capture.h"
#include "picture_checks.h"
#include "render/overlay/item_icons.h"
#include "render/overlay/location_icons.h"
#include "render/overlay/overlay_layout.h"
#include "render/overlay/overlay_ui.h"
#include "text_checks.h"

namespace {

constexpr Color field = {40, 70, 50, 255};   // an opaque stand-in for the game picture
constexpr Color heartPink = {255, 80, 121, 255};
constexpr Color barText = {45, 55, 72, 255};
constexpr Color muteRed = {239, 68, 68, 255};
constexpr Color gold = {217, 119, 6, 255};
constexpr Color fishBlue = {2, 132, 199, 255};
constexpr Color dropCyan = {6, 182, 212, 255};
constexpr Color selectedBlue = {59, 130, 246, 255};
constexpr Color rowNormal = {248, 250, 252, 255};
constexpr Color white = {255, 255, 255, 255};

// The controls the checks look into, where the overlay lays them out.
constexpr Rectangle locationPill = pillRect(TopBarPill::location);
constexpr Rectangle heartPill = pillRect(TopBarPill::heartMeter);
constexpr Rectangle rationsPill = pillRect(TopBarPill::rations);
constexpr Rectangle shopPill = pillRect(TopBarPill::shop);

constexpr Rectangle toolsRow(int k)
{
    return popupRowRect(toolsPanelRect, k);
}

constexpr Rectangle foodRow(int k)
{
    return popupRowRect(foodPanelRect, k);
}

// A pixel of the canvas, `dx` and `dy` pixels into a control from its top-left
// corner, so that a check follows the control wherever the layout puts it.
struct Spot {
    int x, y;
};

constexpr Spot spotIn(Rectangle control, int dx, int dy)
{
    return {static_cast<int>(control.x) + dx, static_cast<int>(control.y) + dy};
}

// Where the pointer rests when it is over no control.
constexpr Spot pointerAway = {640, 400};

Color colourAt(const Image& picture, Spot spot)
{
    return pixelAt(picture, spot.x, spot.y);
}

int brightness(Color c)
{
    return c.r + c.g + c.b;
}

// The overlay over a plain field, without a press.
Image captureOverlay(UiState ui, const World& world, float px, float py, bool muted)
{
    return captureCanvas([&] {
        ClearBackground(field);
        drawOverlayUi(ui, world, px, py, false, muted);
    });
}

Image captureOverlay(UiState ui, const World& world, Spot pointer, bool muted)
{
    return captureOverlay(ui, world, static_cast<float>(pointer.x), static_cast<float>(pointer.y), muted);
}

World worldWithCats(float firstAffection)
{
    World world;
    world.catCount = 2;
    world.cats[0].affection = firstAffection;
    world.cats[1].affection = 100.0f;
    return world;
}

}   // namespace

TEST(OverlayPicture, TopBarHeartMeterAndSpeaker)
{
    const World world = worldWithCats(50.0f);
    Image sound = captureOverlay(UiState{}, world, 640, 400, false);
    Image silent = captureOverlay(UiState{}, world, 640, 400, true);
    saveArtefact(sound, "overlay-top-bar.png");

    // The heart's point: one pixel only the left triangle covers, one only the right.
    EXPECT_TRUE(near(pixelAt(sound, 214, 27), heartPink, 2));
    EXPECT_TRUE(near(pixelAt(sound, 217, 27), heartPink, 2));
    // Affection 50 fills half the 44-pixel track: pink at its start, the track beyond 250.
    EXPECT_TRUE(near(pixelAt(sound, 240, 23), heartPink, 2));
    EXPECT_FALSE(near(pixelAt(sound, 260, 23), heartPink, 2));
    EXPECT_LT(brightness(pixelAt(sound, 260, 23)), brightness(pixelAt(sound, 325, 23))) << "the track is darker than the pill";

    // The speaker's cone (two triangles) in both states.
    EXPECT_TRUE(near(pixelAt(sound, 1242, 23), barText, 2));
    EXPECT_TRUE(near(pixelAt(silent, 1243, 26), barText, 2));
    // Waves when sounding, the red slash when muted.
    EXPECT_TRUE(near(pixelAt(sound, 1246, 23), barText, 2));
    EXPECT_TRUE(near(pixelAt(silent, 1239, 19), muteRed, 2));
    EXPECT_FALSE(near(pixelAt(sound, 1239, 19), muteRed, 2));
    EXPECT_FALSE(near(pixelAt(silent, 1246, 23), barText, 2)) << "no waves behind the slash";

    // Nothing but the bar at the top: the play field and the bottom strip are the field's colour
    // apart from the action bar.
    EXPECT_EQ(countPixelsDifferentFrom(sound, {0, 60, 1280, 560}, field, 0), 0);
    UnloadImage(sound);
    UnloadImage(silent);
}

TEST(OverlayPicture, TopBarShowsTheLocationIconInItsOwnColour)
{
    // A pixel of each icon's main shape around (34, 23), clear of its white or light details.
    struct Case {
        Location location;
        int x, y;
        Color colour;
    };
    const Case cases[] = {
        {Location::garden, 31, 22, {22, 163, 74, 255}},     // the leaf, above its vein
        {Location::school, 30, 23, {2, 132, 199, 255}},     // the wall left of the door
        {Location::station, 34, 22, {71, 85, 105, 255}},    // the train front between window and lamps
        {Location::harbor, 33, 24, {2, 132, 199, 255}},     // the anchor's shank
        {Location::rooftop, 30, 24, {217, 119, 6, 255}},    // the wall left of the window
        {Location::bookshop, 29, 26, {133, 77, 14, 255}},   // the left page below its lines
    };
    for (const Case& c : cases) {
        World world = worldWithCats(50.0f);
        world.location = c.location;
        Image picture = captureOverlay(UiState{}, world, 640, 400, false);
        EXPECT_TRUE(near(pixelAt(picture, c.x, c.y), c.colour, 2)) << "location " << tagOf(c.location);
        UnloadImage(picture);
    }
}

namespace {

// The rows and columns, counted from an icon's centre, that a kind of pixel takes
// up within the 19 x 19 square around that centre.
struct IconBox {
    int top = 99, bottom = -99, left = 99, right = -99;
};

bool operator==(const IconBox& a, const IconBox& b)
{
    return a.top == b.top && a.bottom == b.bottom && a.left == b.left && a.right == b.right;
}

std::ostream& operator<<(std::ostream& out, const IconBox& box)
{
    return out << "rows " << box.top << " to " << box.bottom << ", columns " << box.left << " to " << box.right;
}

template <typename Which>
IconBox iconBox(const Image& image, int cx, int cy, Which counts)
{
    IconBox box;
    for (int y = cy - 9; y <= cy + 9; ++y) {
        for (int x = cx - 9; x <= cx + 9; ++x) {
            if (!counts(pixelAt(image, x, y))) continue;
            box.top = std::min(box.top, y - cy);
            box.bottom = std::max(box.bottom, y - cy);
            box.left = std::min(box.left, x - cx);
            box.right = std::max(box.right, x - cx);
        }
    }
    return box;
}

}   // namespace

// Every location's icon where it belongs, to the pixel: in the top bar around (34, 23)
// and in its travel row around (48, 91 + 47 k), in the current and the normal look. The
// centres are whole pixels, so an icon covers the same boxes around its centre wherever
// it is drawn: the whole icon against the background at the square's corner, its part
// in the icon's own colour and its details, so that neither the icon nor a part of it
// can sit a pixel off.
TEST(OverlayPicture, EveryLocationIconSitsOnItsCentreToThePixel)
{
    struct Case {
        Location location;
        IconBox whole;
        IconBox own;
        IconBox details;   // its parts in other colours: vein, door, window, lamps, spine
    };
    const Case cases[locationCount] = {
        {Location::garden, {-4, 2, -5, 5}, {-3, 2, -5, 4}, {-4, 2, -5, 5}},    // the vein pokes out of the leaf
        {Location::school, {-5, 3, -5, 4}, {-5, 2, -5, 4}, {1, 3, -2, -1}},    // the door ends a row below the walls
        {Location::station, {-5, 3, -4, 3}, {-5, 3, -4, 3}, {-4, 2, -3, 1}},   // from the window to the lamps
        {Location::harbor, {-6, 4, -5, 4}, {-6, 4, -5, 4}, IconBox{}},         // the anchor is all of one colour
        {Location::rooftop, {-5, 3, -5, 4}, {-5, 3, -5, 4}, {0, 2, -2, -1}},   // the lit window
        {Location::bookshop, {-4, 3, -6, 5}, {-4, 3, -6, 5}, {-4, 3, -5, 3}},  // the spine and the page lines
    };
    constexpr Color currentRowIcon = {21, 128, 61, 255};
    constexpr Color normalRowIcon = {71, 85, 105, 255};
    for (const Case& current : cases) {
        World world = worldWithCats(50.0f);
        world.location = current.location;
        UiState ui;
        ui.travelOpen = true;   // which also makes the location pill opaque: one colour around its icon
        Image picture = captureOverlay(ui, world, 640, 400, false);
        struct IconSpot {
            const char* where;
            const Case& icon;
            int cx, cy;
            Color own;
        };
        const Spot inPill = spotIn(locationPill, 18, 15);
        std::vector<IconSpot> spots = {
            {"the top bar", current, inPill.x, inPill.y, locationIconColours[tagOf(current.location)]}};
        for (const Case& row : cases) {
            const Spot inRow = spotIn(travelRowRect(tagOf(row.location)), 22, 21);
            spots.push_back({"a travel row", row, inRow.x, inRow.y,
                             row.location == current.location ? currentRowIcon : normalRowIcon});
        }
        for (const IconSpot& spot : spots) {
            const Color background = pixelAt(picture, spot.cx - 9, spot.cy - 9);
            const auto painted = [&](Color c) { return !near(c, background, 3); };
            const auto own = [&](Color c) { return near(c, spot.own, 2); };
            const std::string what = std::string(locationDisplayNames[tagOf(spot.icon.location)]) + " in " +
                                     spot.where + " while at " + locationDisplayNames[tagOf(current.location)];
            EXPECT_EQ(iconBox(picture, spot.cx, spot.cy, painted), spot.icon.whole) << what << ": the whole icon";
            EXPECT_EQ(iconBox(picture, spot.cx, spot.cy, own), spot.icon.own) << what << ": its own colour";
            EXPECT_EQ(iconBox(picture, spot.cx, spot.cy, [&](Color c) { return painted(c) && !own(c); }),
                      spot.icon.details)
                << what << ": its details";
        }
        UnloadImage(picture);
    }
}

TEST(OverlayPicture, PillsAndPanelsHaveTheirOutlines)
{
    // A pixel of each outline's top edge, where the fill or the field would show without it.
    struct Case {
        const char* what;
        UiState ui;
        Spot pointer;
        Spot edge;   // a pixel of the row just above the control
        Color outline;
    };
    UiState travel;
    travel.travelOpen = true;
    UiState shop;
    shop.shopOpen = true;
    const Case cases[] = {
        {"a pill in its normal look: white at 140 over the field", UiState{}, pointerAway, spotIn(rationsPill, 70, -1),
         {158, 172, 163, 255}},
        {"the shop pill hovered", UiState{}, spotIn(shopPill, 42, 15), spotIn(shopPill, 42, -1), {148, 163, 184, 255}},
        {"the location pill while the menu is open", travel, pointerAway, spotIn(locationPill, 84, -1),
         {100, 116, 139, 255}},
        {"the travel panel: white at 200 over the field", travel, pointerAway, spotIn(travelPanelRect, 154, -1),
         {209, 215, 211, 255}},
        {"the current location's travel row", travel, pointerAway, spotIn(travelRowRect(0), 144, -1),
         {34, 197, 94, 255}},
        {"a hovered travel row", travel, spotIn(travelRowRect(1), 174, 20), spotIn(travelRowRect(1), 144, -1),
         {148, 163, 184, 255}},
        {"a travel row in its normal look", travel, pointerAway, spotIn(travelRowRect(2), 144, -1),
         {226, 232, 240, 255}},
        {"the shop panel", shop, {640, 600}, spotIn(shopPanelRect, 220, -1), {226, 232, 240, 255}},
    };
    for (const Case& c : cases) {
        Image picture = captureOverlay(c.ui, worldWithCats(50.0f), c.pointer, false);
        EXPECT_TRUE(near(colourAt(picture, c.edge), c.outline, 2)) << c.what;
        UnloadImage(picture);
    }
}

TEST(OverlayPicture, IconsKeepTheirSmallParts)
{
    // Pixels of the parts that a glance at the main shape would miss.
    struct Case {
        const char* what;
        Location location;
        Popup popup;
        int x, y;
        Color colour;
    };
    constexpr Color pawBlue = {37, 99, 235, 255};
    const Case cases[] = {
        {"the book's dark spine over the pages", Location::bookshop, Popup::none, 34, 23, {83, 37, 5, 255}},
        {"the paw's outer left toe", Location::garden, Popup::tools, 487, 505, pawBlue},
        {"the paw's inner left toe", Location::garden, Popup::tools, 490, 502, pawBlue},
        {"the paw's inner right toe", Location::garden, Popup::tools, 493, 502, pawBlue},
        {"the paw's outer right toe", Location::garden, Popup::tools, 496, 505, pawBlue},
    };
    for (const Case& c : cases) {
        UiState ui;
        ui.popup = c.popup;
        ui.tool = Tool::softBall;
        World world = worldWithCats(50.0f);
        world.location = c.location;
        Image picture = captureOverlay(ui, world, 640, 400, false);
        EXPECT_TRUE(near(pixelAt(picture, c.x, c.y), c.colour, 2)) << c.what;
        UnloadImage(picture);
    }
}

TEST(OverlayPicture, LocationButtonLooks)
{
    // An empty spot inside the location pill, right of its text.
    constexpr Spot spot = spotIn(locationPill, 169, 22);
    struct Case {
        const char* what;
        bool travelOpen;
        Spot pointer;
        Color fill;
    };
    const Case cases[] = {
        {"normal: white at 220 over the field", false, pointerAway, {225, 230, 227, 255}},
        {"hovered: nearly opaque white", false, spot, {251, 251, 251, 255}},
        {"menu open, pointer away", true, pointerAway, {226, 232, 240, 255}},
        {"menu open wins over hover", true, spot, {226, 232, 240, 255}},
    };
    for (const Case& c : cases) {
        UiState ui;
        ui.travelOpen = c.travelOpen;
        Image picture = captureOverlay(ui, worldWithCats(50.0f), c.pointer, false);
        EXPECT_TRUE(near(colourAt(picture, spot), c.fill, 2)) << c.what;
        UnloadImage(picture);
    }
}

TEST(OverlayPicture, HeartMeterBarEnds)
{
    Image empty = captureOverlay(UiState{}, worldWithCats(0.0f), 640, 400, false);
    Image full = captureOverlay(UiState{}, worldWithCats(100.0f), 640, 400, false);
    // At 0 the bar is a 2-pixel sliver at the track's start; at 100 it reaches x 272.
    EXPECT_TRUE(near(pixelAt(empty, 228, 23), heartPink, 2));
    EXPECT_FALSE(near(pixelAt(empty, 231, 23), heartPink, 2));
    EXPECT_TRUE(near(pixelAt(full, 270, 23), heartPink, 2));
    EXPECT_FALSE(near(pixelAt(full, 274, 23), heartPink, 2));
    UnloadImage(empty);
    UnloadImage(full);
}

// Over a white field only the pills' soft shadows and contents darken the top
// bar. Down a column beside each pill's contents the shadow lies 2 px below the
// pill's middle: its rows centre on y 25, the first and the last adding up to 49.
TEST(OverlayPicture, EachPillsShadowLiesJustBelowItsMiddle)
{
    struct Case {
        const char* pill;
        int x;   // a column of the pill's shadow clear of its icon and text
    };
    const Case cases[] = {
        {"location", spotIn(locationPill, 154, 0).x},
        {"heart meter", spotIn(heartPill, 115, 0).x},
        {"rations", spotIn(rationsPill, 110, 0).x},
        {"shop", spotIn(shopPill, 70, 0).x},
        {"mute", spotIn(pillRect(TopBarPill::mute), 8, 0).x},
    };
    UiState ui;
    const World world = worldWithCats(50.0f);
    Image picture = captureCanvas([&] {
        ClearBackground(white);
        drawOverlayUi(ui, world, 640, 400, false, false);
    });
    for (const Case& c : cases) {
        int first = -1;
        int last = -1;
        for (int y = 0; y < 60; ++y) {
            if (brightness(pixelAt(picture, c.x, y)) == 3 * 255) continue;
            if (first < 0) first = y;
            EXPECT_TRUE(last < 0 || last == y - 1) << c.pill << ": the shadow is in one piece";
            last = y;
        }
        ASSERT_GE(first, 0) << c.pill;
        EXPECT_EQ(first + last, 49) << c.pill << ": rows " << first << " to " << last;
    }
    UnloadImage(picture);
}

TEST(OverlayPicture, HoverBrightensAPill)
{
    const World world = worldWithCats(50.0f);
    Image away = captureOverlay(UiState{}, world, 640, 400, false);
    // An empty spot inside the shop pill.
    const Spot inShop = spotIn(shopPill, 75, 22);
    Image over = captureOverlay(UiState{}, world, inShop, false);
    EXPECT_GT(brightness(colourAt(over, inShop)), brightness(colourAt(away, inShop)));
    // The heart meter has no hover look.
    const Spot inHeart = spotIn(heartPill, 120, 22);
    Image overHeart = captureOverlay(UiState{}, world, inHeart, false);
    EXPECT_EQ(brightness(colourAt(overHeart, inHeart)), brightness(colourAt(away, inHeart)));
    UnloadImage(away);
    UnloadImage(over);
    UnloadImage(overHeart);
}

TEST(OverlayPicture, ToolsPopupFollowsTheSelectedTool)
{
    UiState ui;
    ui.popup = Popup::tools;
    ui.tool = Tool::softBall;
    Image picture = captureOverlay(ui, worldWithCats(50.0f), 640, 400, false);
    saveArtefact(picture, "overlay-tools-popup.png");

    // The selected third row is blue with a white ball; the others are light with a blue icon.
    EXPECT_TRUE(near(colourAt(picture, spotIn(toolsRow(2), 166, 31)), selectedBlue, 2));
    EXPECT_TRUE(near(colourAt(picture, spotIn(toolsRow(2), 18, 18)), white, 2));
    EXPECT_TRUE(near(colourAt(picture, spotIn(toolsRow(0), 166, 21)), rowNormal, 2));
    EXPECT_TRUE(near(colourAt(picture, spotIn(toolsRow(0), 18, 18)), {37, 99, 235, 255}, 2)) << "the paw's pad";
    // The tool button is active (blue) and carries the ball in white.
    EXPECT_TRUE(near(colourAt(picture, spotIn(toolButtonRect, 157, 31)), selectedBlue, 2));
    EXPECT_TRUE(near(colourAt(picture, spotIn(toolButtonRect, 20, 18)), white, 2));
    // The food popup is not drawn.
    EXPECT_TRUE(near(colourAt(picture, spotIn(foodPanelRect, 128, 77)), field, 2));
    UnloadImage(picture);
}

TEST(OverlayPicture, FoodCarePopupIcons)
{
    UiState ui;
    ui.popup = Popup::foodCare;
    Image picture = captureOverlay(ui, worldWithCats(50.0f), 640, 400, false);
    saveArtefact(picture, "overlay-food-popup.png");

    // The fish's tail (a triangle) in the gourmet row, and the drop's point in the water row.
    EXPECT_TRUE(near(colourAt(picture, spotIn(foodRow(1), 23, 18)), fishBlue, 2));
    EXPECT_TRUE(near(colourAt(picture, spotIn(foodRow(3), 18, 14)), dropCyan, 2));
    // Food rows never look selected; the food button is active in green.
    EXPECT_TRUE(near(colourAt(picture, spotIn(foodRow(0), 162, 21)), rowNormal, 2));
    EXPECT_TRUE(near(colourAt(picture, spotIn(foodButtonRect, 159, 31)), {16, 185, 129, 255}, 2));
    UnloadImage(picture);
}

TEST(OverlayPicture, TravelMenuMarksTheCurrentLocation)
{
    UiState ui;
    ui.travelOpen = true;
    World world = worldWithCats(50.0f);
    world.location = Location::school;
    Image picture = captureOverlay(ui, world, spotIn(travelRowRect(0), 174, 20), false);   // over the first row
    saveArtefact(picture, "overlay-travel-menu.png");

    // The school's row has the green accent bar and the current look; the garden row is hovered.
    const Rectangle garden = travelRowRect(tagOf(Location::garden));
    const Rectangle school = travelRowRect(tagOf(Location::school));
    EXPECT_TRUE(near(colourAt(picture, spotIn(school, 4, 21)), {22, 163, 74, 255}, 2));
    EXPECT_TRUE(near(colourAt(picture, spotIn(school, 282, 33)), {240, 253, 244, 255}, 2));
    EXPECT_TRUE(near(colourAt(picture, spotIn(garden, 282, 10)), {241, 245, 249, 255}, 2));
    EXPECT_TRUE(near(colourAt(picture, spotIn(travelRowRect(2), 282, 11)), rowNormal, 2));
    EXPECT_FALSE(near(colourAt(picture, spotIn(garden, 4, 20)), {22, 163, 74, 255}, 2)) << "no accent on other rows";
    // The school roof in the row's icon colour (the triangle above the walls).
    EXPECT_TRUE(near(colourAt(picture, spotIn(school, 22, 17)), {21, 128, 61, 255}, 2));
    UnloadImage(picture);
}

// With each location in turn the current one: all six rows are drawn, the current
// one in its own fill with the accent bar over all but 6 px at each end of its
// height, the others plain.
TEST(OverlayPicture, TravelMenuDrawsEveryRowAndMarksWhicheverIsCurrent)
{
    constexpr Color currentFill = {240, 253, 244, 255};
    constexpr Color accent = {22, 163, 74, 255};
    UiState ui;
    ui.travelOpen = true;
    for (int current = 0; current < locationCount; ++current) {
        World world = worldWithCats(50.0f);
        world.location = static_cast<Location>(current);
        Image picture = captureOverlay(ui, world, 640, 400, false);
        for (int row = 0; row < locationCount; ++row) {
            const Rectangle rect = travelRowRect(row);
            const bool isCurrent = row == current;
            // Right of the texts, and down the accent bar's column.
            EXPECT_TRUE(near(colourAt(picture, spotIn(rect, 282, 21)), isCurrent ? currentFill : rowNormal, 2))
                << "row " << row << ", current " << current;
            if (!isCurrent) {
                EXPECT_TRUE(near(colourAt(picture, spotIn(rect, 5, 21)), rowNormal, 2)) << "row " << row;
                continue;
            }
            EXPECT_TRUE(near(colourAt(picture, spotIn(rect, 5, 5)), currentFill, 2)) << "above the bar, row " << row;
            EXPECT_TRUE(near(colourAt(picture, spotIn(rect, 5, 6)), accent, 2)) << "the bar's top, row " << row;
            EXPECT_TRUE(near(colourAt(picture, spotIn(rect, 5, 35)), accent, 2)) << "the bar's bottom, row " << row;
            EXPECT_TRUE(near(colourAt(picture, spotIn(rect, 5, 36)), currentFill, 2)) << "below the bar, row " << row;
        }
        UnloadImage(picture);
    }
}

TEST(OverlayPicture, ShopCoversTheActionBarAndDimsTheTravelMenu)
{
    UiState ui;
    ui.shopOpen = true;
    ui.popup = Popup::tools;
    const World world = worldWithCats(50.0f);
    Image shop = captureOverlay(ui, world, 640, 600, false);
    saveArtefact(shop, "overlay-shop.png");

    // The crown: a pixel of each of its three triangles.
    EXPECT_TRUE(near(colourAt(shop, spotIn(shopPanelRect, 24, 25)), gold, 2));
    EXPECT_TRUE(near(colourAt(shop, spotIn(shopPanelRect, 30, 24)), gold, 2));
    EXPECT_TRUE(near(colourAt(shop, spotIn(shopPanelRect, 35, 25)), gold, 2));
    // The salmon can's fish tail, a card and its button, the Close button.
    EXPECT_TRUE(near(colourAt(shop, spotIn(gourmetCardRect, 26, 27)), fishBlue, 2));
    EXPECT_TRUE(near(colourAt(shop, spotIn(gourmetCardRect, 260, 45)), rowNormal, 2));
    EXPECT_TRUE(near(colourAt(shop, spotIn(gourmetButtonRect, 68, 27)), {37, 99, 235, 255}, 2));
    EXPECT_TRUE(near(colourAt(shop, spotIn(shopCloseRect, 10, 28)), {203, 213, 225, 255}, 2));
    // The hidden popup and action bar leave only the dimmed field, from below the panel
    // down to the bar's bottom.
    const Color dimmed = pixelAt(shop, 100, 600);
    EXPECT_LT(brightness(dimmed), brightness(field));
    const float belowPanel = shopPanelRect.y + shopPanelRect.height + 5.0f;
    const Rectangle hidden = {actionBarRect.x, belowPanel, actionBarRect.width,
                              actionBarRect.y + actionBarRect.height - belowPanel};
    EXPECT_EQ(countPixelsDifferentFrom(shop, hidden, dimmed, 0), 0);

    // Hovering the restock button darkens it.
    Image hovered = captureOverlay(ui, world, spotIn(gourmetButtonRect, 42, 13), false);
    EXPECT_TRUE(near(colourAt(hovered, spotIn(gourmetButtonRect, 68, 27)), {29, 78, 216, 255}, 2));

    // With the travel menu open as well, it lies under the dimming: darker than white,
    // brighter than the dimmed field.
    ui.travelOpen = true;
    Image both = captureOverlay(ui, world, 640, 600, false);
    const Color panel = colourAt(both, spotIn(travelPanelRect, 284, 16));
    EXPECT_LT(brightness(panel), 3 * 200);
    EXPECT_GT(brightness(panel), brightness(dimmed) + 100);
    UnloadImage(shop);
    UnloadImage(hovered);
    UnloadImage(both);
}

TEST(OverlayPicture, OnlyAPressChangesTheState)
{
    const World world = worldWithCats(50.0f);
    struct Case {
        const char* what;
        Popup popup;
        bool shopOpen;
        bool travelOpen;
        Spot pointer;
    };
    const Spot overKibble = spotIn(foodRow(0), 82, 11);
    const Case cases[] = {
        {"over the location button", Popup::none, false, false, spotIn(locationPill, 84, 15)},
        {"over a food row", Popup::foodCare, false, false, overKibble},
        {"over the shop's Close", Popup::none, true, false, spotIn(shopCloseRect, 50, 13)},
        {"over a travel row", Popup::none, false, true, spotIn(travelRowRect(0), 144, 20)},
    };
    for (const Case& c : cases) {
        UiState ui;
        ui.popup = c.popup;
        ui.shopOpen = c.shopOpen;
        ui.travelOpen = c.travelOpen;
        UiAction action = UiAction::openShop;
        const float px = static_cast<float>(c.pointer.x);
        const float py = static_cast<float>(c.pointer.y);
        Image picture = captureCanvas([&] { action = drawOverlayUi(ui, world, px, py, false, false); });
        EXPECT_EQ(action, UiAction::none) << c.what;
        EXPECT_EQ(ui.popup, c.popup) << c.what;
        EXPECT_EQ(ui.shopOpen, c.shopOpen) << c.what;
        EXPECT_EQ(ui.travelOpen, c.travelOpen) << c.what;
        UnloadImage(picture);
    }

    // The same point with a press acts, after the frame is drawn.
    UiState ui;
    ui.popup = Popup::foodCare;
    UiAction action = UiAction::none;
    const float px = static_cast<float>(overKibble.x);
    const float py = static_cast<float>(overKibble.y);
    Image picture = captureCanvas([&] { action = drawOverlayUi(ui, world, px, py, true, false); });
    EXPECT_EQ(action, UiAction::serveKibble);
    EXPECT_EQ(ui.popup, Popup::none);
    EXPECT_TRUE(near(colourAt(picture, spotIn(foodRow(0), 162, 21)), {226, 232, 240, 255}, 2))
        << "the popup was drawn, its row under the pointer, before the click closed it";
    UnloadImage(picture);
}

namespace {

// The open looks the label and icon tables draw: the tools popup with the ball chosen,
// the food popup and the shop.
UiState toolsPopupWithTheBall()
{
    UiState ui;
    ui.popup = Popup::tools;
    ui.tool = Tool::softBall;
    return ui;
}

UiState foodPopup()
{
    UiState ui;
    ui.popup = Popup::foodCare;
    return ui;
}

UiState shopPanel()
{
    UiState ui;
    ui.shopOpen = true;
    return ui;
}

}   // namespace

// Each label against its text drawn alone at its place: one moved, resized,
// reworded or recoloured leaves pixels unlike it. The world has cans and pouches
// in stock, so that the rations counter is seen to count kibble alone.
TEST(OverlayPicture, EveryLabelStandsAtItsPlaceInItsSizeWordsAndColour)
{
    constexpr Color darkText = {45, 55, 72, 255};
    constexpr Color shopText = {30, 41, 59, 255};
    constexpr Color menuGrey = {100, 116, 139, 255};
    const UiState tools = toolsPopupWithTheBall();
    const UiState food = foodPopup();
    UiState travel;
    travel.travelOpen = true;
    const UiState shop = shopPanel();
    struct Case {
        const char* what;
        UiState ui;
        PlacedText label;
    };
    const Case cases[] = {
        {"location button", UiState{}, {"Public Garden v", 48, 16, 13, barText}},
        {"heart meter", UiState{}, {"50%", 278, 16, 12, barText}},
        {"rations counter, of kibble alone", UiState{}, {"Rations: 3/3", 1020, 16, 12, barText}},
        {"shop button", UiState{}, {"Shop", 1157, 16, 13, barText}},
        {"tool button", UiState{}, {"Petting v", 504, 675, 13, darkText}},
        {"tool button with its popup open", tools, {"Bouncy Ball v", 504, 675, 13, white}},
        {"food button", UiState{}, {"Food & Care v", 682, 675, 13, darkText}},
        {"food button with its popup open", food, {"Food & Care v", 682, 675, 13, white}},
        {"a tools row", tools, {"Gentle Pet", 510, 500, 13, darkText}},
        {"the selected tool's row", tools, {"Soft Ball", 510, 580, 13, white}},
        {"a food row with its stock", food, {"Gourmet (7)", 674, 540, 13, darkText}},
        {"travel menu title", travel, {"TRAVEL TO DESTINATION", 30, 54, 10, menuGrey}},
        {"a travel row's name", travel, {"Public Garden", 66, 77, 13, shopText}},
        {"a travel row's description", travel, {"Stone benches, soft lawns & flowers", 66, 94, 10, menuGrey}},
        {"the current location's name", travel, {"The School", 66, 124, 13, {20, 83, 45, 255}}},
        {"the current location's description", travel, {"Sunny courtyard & bicycle shed", 66, 141, 10, {22, 101, 52, 255}}},
        {"shop title", shop, {"Caretaker Club & Specialty Shop", 468, 213, 16, shopText}},
        {"gourmet card", shop, {"Gourmet Salmon Cans (x3)", 478, 343, 14, shopText}},
        {"gourmet button", shop, {"+3 Cans", 770, 345, 12, white}},
        {"catnip card", shop, {"Catnip Joy Treats (x3)", 478, 407, 14, shopText}},
        {"catnip button", shop, {"+3 Pouches", 764, 409, 11, white}},
        {"shop's Close", shop, {"Close", 622, 486, 13, shopText}},
    };
    World world = worldWithCats(50.0f);
    world.location = Location::garden;
    world.kibblePortions = 3;
    world.gourmetCans = 7;
    world.catnipTreats = 5;
    for (const Case& c : cases) {
        World shown = world;
        if (c.ui.travelOpen) shown.location = Location::school;
        Image picture = captureOverlay(c.ui, shown, 640, 400, false);
        EXPECT_EQ(pixelsUnlikeTheTextAlone(picture, c.label), 0) << c.what;
        UnloadImage(picture);
    }
}

// Each icon against the icon drawn alone at its centre over the fill around it: an
// icon moved by a pixel leaves pixels of its colour unlike it.
// The location icons have a test of their own, above.
TEST(OverlayPicture, EveryIconStandsCentredOnItsPlace)
{
    constexpr Color toolBlue = {37, 99, 235, 255};
    constexpr Color kibbleAmber = {217, 119, 6, 255};
    constexpr Color leafGreen = {22, 163, 74, 255};
    const UiState tools = toolsPopupWithTheBall();
    const UiState food = foodPopup();
    const UiState shop = shopPanel();
    struct Case {
        const char* what;
        UiState ui;
        Spot centre;   // the icon's centre
        Color colour;   // its main colour, whose pixels are compared
        std::function<void(float, float, Color)> draw;   // the icon alone, in its colour
    };
    const Case cases[] = {
        {"the tool button's paw", UiState{}, spotIn(toolButtonRect, 20, 18), toolBlue,
         [](float x, float y, Color colour) { drawToolIcon(Tool::gentlePet, x, y, colour); }},
        {"the food button's bowl", UiState{}, spotIn(foodButtonRect, 20, 18), {5, 150, 105, 255},
         [](float x, float y, Color colour) { drawBowlIcon(x, y, colour); }},
        {"the petting row's paw", tools, spotIn(toolsRow(0), 18, 18), toolBlue,
         [](float x, float y, Color colour) { drawToolIcon(Tool::gentlePet, x, y, colour); }},
        {"the wand row's wand", tools, spotIn(toolsRow(1), 18, 18), toolBlue,
         [](float x, float y, Color colour) { drawToolIcon(Tool::featherWand, x, y, colour); }},
        {"the selected ball row's ball", tools, spotIn(toolsRow(2), 18, 18), white,
         [](float x, float y, Color colour) { drawToolIcon(Tool::softBall, x, y, colour); }},
        {"the laser row's pointer", tools, spotIn(toolsRow(3), 18, 18), toolBlue,
         [](float x, float y, Color colour) { drawToolIcon(Tool::laserPointer, x, y, colour); }},
        {"the kibble row's bowl", food, spotIn(foodRow(0), 18, 18), kibbleAmber,
         [](float x, float y, Color colour) { drawBowlIcon(x, y, colour); }},
        {"the gourmet row's fish", food, spotIn(foodRow(1), 18, 18), fishBlue,
         [](float x, float y, Color) { drawFishIcon(x, y, IconSize::row); }},
        {"the catnip row's leaf", food, spotIn(foodRow(2), 18, 18), leafGreen,
         [](float x, float y, Color colour) { drawLeafIcon(x, y, IconSize::row, colour); }},
        {"the water row's drop", food, spotIn(foodRow(3), 18, 18), dropCyan,
         [](float x, float y, Color) { drawDropIcon(x, y); }},
        {"the gourmet card's fish", shop, spotIn(gourmetCardRect, 20, 27), fishBlue,
         [](float x, float y, Color) { drawFishIcon(x, y, IconSize::shop); }},
        {"the catnip card's leaf", shop, spotIn(catnipCardRect, 20, 27), leafGreen,
         [](float x, float y, Color colour) { drawLeafIcon(x, y, IconSize::shop, colour); }},
    };
    for (const Case& c : cases) {
        const World world = worldWithCats(50.0f);
        Image picture = captureOverlay(c.ui, world, 640, 400, false);
        const float cx = static_cast<float>(c.centre.x);
        const float cy = static_cast<float>(c.centre.y);
        const Rectangle area = {cx - 14.0f, cy - 14.0f, 28.0f, 28.0f};
        Color fill = pixelAt(picture, static_cast<int>(area.x), static_cast<int>(area.y));
        fill.a = 255;
        Image alone = captureCanvas([&] {
            ClearBackground(fill);
            c.draw(cx, cy, c.colour);
        });
        int shown = 0;
        int unlike = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
                const bool inAlone = near(pixelAt(alone, x, y), c.colour, 2);
                shown += inAlone ? 1 : 0;
                unlike += inAlone != near(pixelAt(picture, x, y), c.colour, 2) ? 1 : 0;
            }
        EXPECT_GT(shown, 10) << c.what;
        EXPECT_EQ(unlike, 0) << c.what;
        UnloadImage(picture);
        UnloadImage(alone);
    }
}

// Over a white field only the shadows darken what the panels let through. Along a
// line clear of a panel's contents its shadow darkens one run of pixels, from the
// ellipse's one edge to the other; beside the action bar's buttons, where the
// ellipse ends under them, it darkens nothing.
TEST(OverlayPicture, ThePanelsShadowsLieUnderThemToThePixel)
{
    struct Case {
        const char* what;
        bool travelOpen;
        bool alongARow;     // a row from `from` to `to` at `at`, or else a column
        int at, from, to;
        int first, last;    // the darkened run, -1 for none
    };
    const Case cases[] = {
        {"the action bar's shadow down the gap between its buttons", false, false, 640, 650, 710, 670, 701},
        {"the action bar's shadow left of the tool button", false, true, 686, 420, 467, -1, -1},
        {"the action bar's shadow right of the food button", false, true, 686, 812, 860, -1, -1},
        {"the travel menu's shadow between its third and fourth rows", true, true, 208, 0, 400, 23, 318},
    };
    const World world = worldWithCats(50.0f);
    for (const Case& c : cases) {
        UiState ui;
        ui.travelOpen = c.travelOpen;
        Image picture = captureCanvas([&] {
            ClearBackground(white);
            drawOverlayUi(ui, world, 640, 400, false, false);
        });
        int first = -1;
        int last = -1;
        for (int k = c.from; k <= c.to; ++k) {
            const Color pixel = c.alongARow ? pixelAt(picture, k, c.at) : pixelAt(picture, c.at, k);
            if (brightness(pixel) == 3 * 255) continue;
            if (first < 0) first = k;
            EXPECT_TRUE(last < 0 || last == k - 1) << c.what << ": the shadow is in one piece";
            last = k;
        }
        EXPECT_EQ(first, c.first) << c.what;
        EXPECT_EQ(last, c.last) << c.what;
        UnloadImage(picture);
    }
}

// An open popup draws inside its panel, whose outline lies a pixel round it, and
// changes its button's look; every other pixel of the canvas, the action bar's
// included, stays as it is with the popup closed.
TEST(OverlayPicture, AnOpenPopupChangesNothingBeyondItsPanelButItsButton)
{
    struct Case {
        const char* what;
        Popup popup;
        Rectangle panel;
        Rectangle button;
    };
    const Case cases[] = {
        {"the tools popup", Popup::tools, toolsPanelRect, toolButtonRect},
        {"the food popup", Popup::foodCare, foodPanelRect, foodButtonRect},
    };
    const World world = worldWithCats(50.0f);
    Image closed = captureOverlay(UiState{}, world, pointerAway, false);
    for (const Case& c : cases) {
        UiState ui;
        ui.popup = c.popup;
        Image open = captureOverlay(ui, world, pointerAway, false);
        const Rectangle outlined = {c.panel.x - 1.0f, c.panel.y - 1.0f, c.panel.width + 2.0f, c.panel.height + 2.0f};
        int changed = 0;
        forEachPixel(open, {0.0f, 0.0f, 1280.0f, 720.0f}, [&](int x, int y) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            if (rectangleHolds(outlined, px, py) || rectangleHolds(c.button, px, py)) return;
            changed += !near(pixelAt(open, x, y), pixelAt(closed, x, y), 0);
        });
        EXPECT_EQ(changed, 0) << c.what;
        UnloadImage(open);
    }
    UnloadImage(closed);
}
