// The overlay's clicks, hover looks and labels, without a window.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "render/overlay/overlay_hit_tests.h"
#include "render/overlay/overlay_labels.h"

namespace {

// Indexed by a UiAction's integer value, so the order must follow the enum's values for failure
// messages to name the right action.
const char* const actionNames[] = {
    "none",           "selectGentlePet", "selectFeatherWand", "selectSoftBall",  "selectLaserPointer",
    "serveKibble",    "serveGourmet",    "placeCatnip",       "refillWater",     "travelToGarden",
    "travelToSchool", "travelToStation", "travelToHarbor",    "travelToRooftop", "travelToBookshop",
    "toggleMute",     "openShop",        "closeShop",         "restockGourmet",  "restockCatnip",
};

// Renders a state for failure messages; tool and popup appear as their integer values.
std::string describe(const UiState& ui)
{
    return "tool " + std::to_string(static_cast<int>(ui.tool)) + ", popup " + std::to_string(static_cast<int>(ui.popup)) +
           (ui.shopOpen ? ", shop open" : "") + (ui.travelOpen ? ", travel open" : "");
}

// Compares only the four fields the click handler is checked for; any other UiState field is
// ignored.
bool sameState(const UiState& a, const UiState& b)
{
    return a.tool == b.tool && a.popup == b.popup && a.shopOpen == b.shopOpen && a.travelOpen == b.travelOpen;
}

// Builds a state in one call. The tool defaults to gentlePet, which every shared state below uses.
UiState state(Popup popup, bool shopOpen, bool travelOpen, Tool tool = Tool::gentlePet)
{
    UiState ui;
    ui.tool = tool;
    ui.popup = popup;
    ui.shopOpen = shopOpen;
    ui.travelOpen = travelOpen;
    return ui;
}

// One press: the state before, the point, the action and the state after.
struct ClickCase {
    const char* what;
    UiState before;
    float px, py;
    UiAction action;
    UiState after;
};

// Each case starts from a copy of its before state, since handleOverlayClick changes the state it
// is given. Both the returned action and the changed state are checked.
void checkClicks(const ClickCase* cases, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const ClickCase& c = cases[i];
        UiState ui = c.before;
        const UiAction action = handleOverlayClick(ui, c.px, c.py);
        EXPECT_EQ(action, c.action) << c.what << ": got " << actionNames[static_cast<int>(action)] << ", want "
                                    << actionNames[static_cast<int>(c.action)];
        EXPECT_TRUE(sameState(ui, c.after)) << c.what << ": state " << describe(ui) << ", want " << describe(c.after);
    }
}

// Shared before and after states, covering which of the popup, shop and travel menu are open.
// travelOverShop is the travel menu opened while the shop is open; shopOverTools is the shop open
// over the tools popup.
const UiState closed = state(Popup::none, false, false);
const UiState travel = state(Popup::none, false, true);
const UiState travelOverShop = state(Popup::none, true, true);
const UiState shop = state(Popup::none, true, false);
const UiState shopOverTools = state(Popup::tools, true, false);
const UiState tools = state(Popup::tools, false, false);
const UiState food = state(Popup::foodCare, false, false);

}   // namespace

TEST(OverlayClicks, TopBarWithNothingOpen)
{
    // The location button's edges are inclusive, from (16, 8) to (191, 38), and half a pixel past
    // either is a miss. It opens the travel menu itself and returns none. The shop button, x 1125
    // to 1210, only returns openShop and leaves shopOpen false. The heart meter and rations answer
    // no click.
    const ClickCase cases[] = {
        {"location button, top-left corner", closed, 16, 8, UiAction::none, travel},
        {"location button, bottom-right corner", closed, 191, 38, UiAction::none, travel},
        {"just right of the location button", closed, 191.5f, 23, UiAction::none, closed},
        {"just below the location button", closed, 100, 38.5f, UiAction::none, closed},
        {"heart meter", closed, 265, 23, UiAction::none, closed},
        {"rations counter", closed, 1052, 23, UiAction::none, closed},
        {"shop button, left edge", closed, 1125, 23, UiAction::openShop, closed},
        {"shop button, bottom-right corner", closed, 1210, 38, UiAction::openShop, closed},
        {"gap between shop and mute", closed, 1215, 23, UiAction::none, closed},
        {"mute button, top-left corner", closed, 1220, 8, UiAction::toggleMute, closed},
        {"mute button, bottom-right corner", closed, 1266, 38, UiAction::toggleMute, closed},
        {"just right of the mute button", closed, 1266.5f, 23, UiAction::none, closed},
        {"the play field", closed, 640, 400, UiAction::none, closed},
    };
    checkClicks(cases, std::size(cases));
}

TEST(OverlayClicks, OpeningTheTravelMenuClosesThePopupButNotTheShop)
{
    // Opening travel resets the popup to none but keeps shopOpen, so a shop under the menu is
    // still there once the menu closes.
    const ClickCase cases[] = {
        {"location button with the tools popup", tools, 100, 23, UiAction::none, travel},
        {"location button with the food popup", food, 100, 23, UiAction::none, travel},
        {"location button with the shop open", shop, 100, 23, UiAction::none, travelOverShop},
        {"location button with the shop over a popup", shopOverTools, 100, 23, UiAction::none, travelOverShop},
    };
    checkClicks(cases, std::size(cases));
}

TEST(OverlayClicks, TravelMenuRows)
{
    // Rows span x 26 to 316 and are 42 pixels tall on a 47-pixel pitch from y 70. Row k covers 70
    // + 47k to 112 + 47k, so 113 to 116 is a gap and the sixth row ends at 347. A row returns its
    // travel action and closes the menu, leaving shopOpen as it was.
    const ClickCase cases[] = {
        {"first row, top-left corner", travel, 26, 70, UiAction::travelToGarden, closed},
        {"first row, exactly on its bottom edge", travel, 170, 112, UiAction::travelToGarden, closed},
        {"gap between the first two rows", travel, 170, 114, UiAction::none, travel},
        {"second row, top edge", travel, 170, 117, UiAction::travelToSchool, closed},
        {"third row", travel, 170, 185, UiAction::travelToStation, closed},
        {"fourth row", travel, 170, 232, UiAction::travelToHarbor, closed},
        {"fifth row", travel, 170, 279, UiAction::travelToRooftop, closed},
        {"last row, bottom-right corner", travel, 316, 347, UiAction::travelToBookshop, closed},
        {"row with the shop open keeps the shop", travelOverShop, 170, 90, UiAction::travelToGarden, shop},
    };
    checkClicks(cases, std::size(cases));
}

TEST(OverlayClicks, CurrentLocationRowIsClickable)
{
    // The hit test does not look at the World: the current location's row travels like any other.
    UiState ui = travel;
    EXPECT_EQ(handleOverlayClick(ui, 170, 90), UiAction::travelToGarden);
    // Choosing a row closes the menu whether or not it names the current location.
    EXPECT_FALSE(ui.travelOpen);
}

TEST(OverlayClicks, TravelMenuTakesEveryClickFirst)
{
    // While the menu is open, a click reaches nothing else. Inside its panel, x 16 to 326 and y 44
    // to 364 inclusive, a click off a row does nothing and keeps the menu open. Anywhere else the
    // click only closes the menu, even on the shop, mute or action bar buttons. A shop under the
    // menu stays open but gets no action.
    const ClickCase cases[] = {
        {"menu title", travel, 100, 58, UiAction::none, travel},
        {"panel, top-left corner", travel, 16, 44, UiAction::none, travel},
        {"panel, right edge beside a row", travel, 326, 200, UiAction::none, travel},
        {"panel, bottom edge", travel, 170, 364, UiAction::none, travel},
        {"just right of the panel", travel, 326.5f, 200, UiAction::none, closed},
        {"just below the panel", travel, 170, 364.5f, UiAction::none, closed},
        {"location button closes the menu", travel, 100, 23, UiAction::none, closed},
        {"heart meter closes the menu", travel, 265, 23, UiAction::none, closed},
        {"shop button only closes the menu", travel, 1167, 23, UiAction::none, closed},
        {"mute button only closes the menu", travel, 1243, 23, UiAction::none, closed},
        {"tool button only closes the menu", travel, 550, 682, UiAction::none, closed},
        {"food button only closes the menu", travel, 730, 682, UiAction::none, closed},
        {"the play field", travel, 640, 400, UiAction::none, closed},
        {"shop's +3 Cans under the menu", travelOverShop, 790, 350, UiAction::none, shop},
        {"shop's Close under the menu", travelOverShop, 640, 490, UiAction::none, shop},
        {"shop button under the menu", travelOverShop, 1167, 23, UiAction::none, shop},
        {"inside the panel with the shop open", travelOverShop, 100, 58, UiAction::none, travelOverShop},
    };
    checkClicks(cases, std::size(cases));
}

TEST(OverlayClicks, ShopPanel)
{
    // The restock buttons span x 758 to 830: +3 Cans covers y 337 to 367 and +3 Pouches covers 401
    // to 431. Both return their actions and keep the shop open. Close, x 590 to 690 and y 477 to
    // 509, is the one shop button that changes state: it clears shopOpen. Other clicks keep the
    // shop open. The top bar still answers, but the action bar and any popup under the shop are
    // out of reach, and the popup returns once the shop closes.
    const ClickCase cases[] = {
        {"+3 Cans, top-left corner", shop, 758, 337, UiAction::restockGourmet, shop},
        {"+3 Cans, bottom-right corner", shop, 830, 367, UiAction::restockGourmet, shop},
        {"just right of +3 Cans", shop, 830.5f, 350, UiAction::none, shop},
        {"+3 Pouches, top edge", shop, 790, 401, UiAction::restockCatnip, shop},
        {"+3 Pouches, bottom-right corner", shop, 830, 431, UiAction::restockCatnip, shop},
        {"between the two restock buttons", shop, 790, 384, UiAction::none, shop},
        {"a card beside its button", shop, 500, 350, UiAction::none, shop},
        {"shop title", shop, 600, 220, UiAction::none, shop},
        {"Close, top-left corner", shop, 590, 477, UiAction::closeShop, closed},
        {"Close, bottom-right corner", shop, 690, 509, UiAction::closeShop, closed},
        {"just below Close", shop, 640, 509.5f, UiAction::none, shop},
        {"outside the panel", shop, 100, 600, UiAction::none, shop},
        {"shop button while open", shop, 1167, 23, UiAction::openShop, shop},
        {"mute button while open", shop, 1243, 23, UiAction::toggleMute, shop},
        {"hidden tool button", shop, 550, 682, UiAction::none, shop},
        {"hidden food button", shop, 730, 682, UiAction::none, shop},
        {"hidden tools row keeps the popup", shopOverTools, 560, 500, UiAction::none, shopOverTools},
        {"Close keeps the hidden popup", shopOverTools, 640, 490, UiAction::closeShop, tools},
    };
    checkClicks(cases, std::size(cases));
}

TEST(OverlayClicks, ActionBarButtons)
{
    // The tool button spans x 468 to 634 and the food button 646 to 812, both at y 664 to 700.
    // Each opens its own popup, closes it if it is already open, or switches to it from the other
    // one, always returning none. With no popup open, the rows' places are plain play field.
    const ClickCase cases[] = {
        {"tool button opens tools, top-left corner", closed, 468, 664, UiAction::none, tools},
        {"tool button, bottom-right corner", closed, 634, 700, UiAction::none, tools},
        {"food button opens food, top-left corner", closed, 646, 664, UiAction::none, food},
        {"food button, bottom-right corner", closed, 812, 700, UiAction::none, food},
        {"between the two buttons", closed, 640, 682, UiAction::none, closed},
        {"bar left of the tool button", closed, 463, 682, UiAction::none, closed},
        {"just below the tool button", closed, 550, 700.5f, UiAction::none, closed},
        {"tool button closes tools", tools, 550, 682, UiAction::none, closed},
        {"food button switches tools to food", tools, 730, 682, UiAction::none, food},
        {"food button closes food", food, 730, 682, UiAction::none, closed},
        {"tool button switches food to tools", food, 550, 682, UiAction::none, tools},
        {"where a tools row would be, nothing open", closed, 560, 500, UiAction::none, closed},
        {"where a food row would be, nothing open", closed, 720, 500, UiAction::none, closed},
    };
    checkClicks(cases, std::size(cases));
}

TEST(OverlayClicks, ToolsPopupRows)
{
    // States expected after choosing a row: the new tool, with the popup closed.
    const UiState wandChosen = state(Popup::none, false, false, Tool::featherWand);
    const UiState ballChosen = state(Popup::none, false, false, Tool::softBall);
    const UiState laserChosen = state(Popup::none, false, false, Tool::laserPointer);
    const UiState toolsWithBall = state(Popup::tools, false, false, Tool::softBall);
    // Tool rows span x 474 to 652 and are 36 pixels tall on a 40-pixel pitch from y 489. Row k
    // covers 489 + 40k to 525 + 40k, so y 527 is in a gap and the fourth row ends at 645. The
    // panel starts at (468, 483), six pixels out from the rows. A row sets its tool, even the one
    // already chosen, and closes the popup.
    const ClickCase cases[] = {
        {"first row, top-left corner", toolsWithBall, 474, 489, UiAction::selectGentlePet, closed},
        {"second row", tools, 560, 547, UiAction::selectFeatherWand, wandChosen},
        {"third row, exactly on its bottom edge", tools, 560, 605, UiAction::selectSoftBall, ballChosen},
        {"last row, bottom-right corner", tools, 652, 645, UiAction::selectLaserPointer, laserChosen},
        {"the selected tool's row again", toolsWithBall, 560, 587, UiAction::selectSoftBall, ballChosen},
        {"gap between two rows", tools, 560, 527, UiAction::none, tools},
        {"panel corner", tools, 468, 483, UiAction::none, tools},
        {"just right of a row, inside the panel", tools, 655, 500, UiAction::none, tools},
        {"where a food row would be", tools, 720, 500, UiAction::none, tools},
        {"the play field", tools, 640, 300, UiAction::none, tools},
    };
    checkClicks(cases, std::size(cases));
}

TEST(OverlayClicks, FoodCarePopupRows)
{
    const UiState foodWithLaser = state(Popup::foodCare, false, false, Tool::laserPointer);
    const UiState laserChosen = state(Popup::none, false, false, Tool::laserPointer);
    // Food rows use the tool rows' heights and pitch but span x 638 to 816. A row returns its care
    // action and closes the popup without touching the tool.
    const ClickCase cases[] = {
        {"kibble row, top-left corner", food, 638, 489, UiAction::serveKibble, closed},
        {"gourmet row", food, 720, 547, UiAction::serveGourmet, closed},
        {"catnip row, bottom edge", food, 720, 605, UiAction::placeCatnip, closed},
        {"water row, bottom-right corner", food, 816, 645, UiAction::refillWater, closed},
        {"a row leaves the tool alone", foodWithLaser, 720, 500, UiAction::serveKibble, laserChosen},
        {"gap between two rows", food, 720, 567, UiAction::none, food},
        {"just left of a row, inside the panel", food, 636, 500, UiAction::none, food},
        {"where a tools row would be", food, 560, 500, UiAction::none, food},
        {"the play field", food, 200, 300, UiAction::none, food},
    };
    checkClicks(cases, std::size(cases));
}

// Each popup has its four rows and no more: below the last one, inside the panel or
// in the strip between the panel and the action bar, a click chooses nothing and
// leaves the popup open.
TEST(OverlayClicks, NothingBelowAPopupsLastRow)
{
    // y 650 is below the fourth row's end at 645, and 660 is above the action bar buttons' top at
    // 664.
    const ClickCase cases[] = {
        {"food panel, below the water row", food, 720, 650, UiAction::none, food},
        {"between the food panel and the bar", food, 720, 660, UiAction::none, food},
        {"tools panel, below the laser row", tools, 560, 650, UiAction::none, tools},
        {"between the tools panel and the bar", tools, 560, 660, UiAction::none, tools},
    };
    checkClicks(cases, std::size(cases));
}

TEST(OverlayLooks, TopBarPills)
{
    struct Case {
        const char* what;
        UiState ui;
        TopBarPill pill;
        float px, py;
        PillLook look;
    };
    // The location pill shows menuOpen whenever travel is open, ahead of hover. The heart meter
    // and rations never show hovered. Shop and mute show hovered up to their inclusive edges, and
    // mute does so even with the travel menu open.
    const Case cases[] = {
        {"location button away from the pointer", closed, TopBarPill::location, 640, 400, PillLook::normal},
        {"location button on its bottom-right corner", closed, TopBarPill::location, 191, 38, PillLook::hovered},
        {"open menu wins over hover", travel, TopBarPill::location, 100, 23, PillLook::menuOpen},
        {"open menu without hover", travel, TopBarPill::location, 640, 400, PillLook::menuOpen},
        {"heart meter under the pointer", closed, TopBarPill::heartMeter, 265, 23, PillLook::normal},
        {"rations under the pointer", closed, TopBarPill::rations, 1052, 23, PillLook::normal},
        {"shop on its left edge", closed, TopBarPill::shop, 1125, 23, PillLook::hovered},
        {"shop with the pointer on mute", closed, TopBarPill::shop, 1243, 23, PillLook::normal},
        {"mute on its top edge, menu open", travel, TopBarPill::mute, 1243, 8, PillLook::hovered},
    };
    for (const Case& c : cases) EXPECT_EQ(topBarPillLook(c.ui, c.pill, c.px, c.py), c.look) << c.what;
}

TEST(OverlayLooks, TravelRows)
{
    World atStation;
    atStation.location = Location::station;
    struct Case {
        const char* what;
        Location row;
        float px, py;
        TravelRowLook look;
    };
    // Hover uses the same row bounds as clicks: the garden row's bottom edge at 112 is hovered,
    // while the gap at 114 is not. The current location's row shows current ahead of hover.
    const Case cases[] = {
        {"current row away from the pointer", Location::station, 640, 400, TravelRowLook::current},
        {"current row wins over hover", Location::station, 170, 185, TravelRowLook::current},
        {"other row on its bottom edge", Location::garden, 170, 112, TravelRowLook::hovered},
        {"other row, pointer in the gap below it", Location::garden, 170, 114, TravelRowLook::normal},
        {"other row, pointer on another row", Location::bookshop, 170, 90, TravelRowLook::normal},
    };
    for (const Case& c : cases) EXPECT_EQ(travelRowLook(atStation, c.row, c.px, c.py), c.look) << c.what;
}

TEST(OverlayLooks, ActionBarButtonsAndOptionRows)
{
    // On the action bar buttons, active, which comes from the button's own popup being open, beats
    // hovered. The other button still shows hovered under the pointer.
    EXPECT_EQ(toolButtonLook(closed, 640, 400), ControlLook::normal);
    EXPECT_EQ(toolButtonLook(closed, 634, 700), ControlLook::hovered);
    EXPECT_EQ(toolButtonLook(tools, 640, 400), ControlLook::active);
    EXPECT_EQ(toolButtonLook(tools, 550, 682), ControlLook::active) << "active wins over hover";
    EXPECT_EQ(toolButtonLook(food, 550, 682), ControlLook::hovered);
    EXPECT_EQ(foodButtonLook(food, 730, 682), ControlLook::active);
    EXPECT_EQ(foodButtonLook(tools, 646, 664), ControlLook::hovered);
    EXPECT_EQ(foodButtonLook(closed, 645.5f, 682), ControlLook::normal);

    // The first tool row covers x 474 to 652 and y 489 to 525 inclusive: its corner at (652, 525)
    // is hovered, while 652.5 is not. Selected beats hovered, as active does on the bar buttons.
    const Rectangle row = {474, 489, 178, 36};
    EXPECT_EQ(controlLook(true, row, 560, 500), ControlLook::active) << "a selected row stays selected under the pointer";
    EXPECT_EQ(controlLook(false, row, 652, 525), ControlLook::hovered);
    EXPECT_EQ(controlLook(false, row, 652.5f, 525), ControlLook::normal);
}

TEST(OverlayLabels, TopBarTexts)
{
    char location[48];
    // A closed menu's label ends in " v" and an open one's in " ^", after the location's name.
    EXPECT_STREQ(locationButtonLabel(location, Location::garden, false), "Public Garden v");
    EXPECT_STREQ(locationButtonLabel(location, Location::bookshop, true), "Cozy Bookshop Porch ^");

    struct AffectionCase {
        float affection;
        const char* text;
    };
    // Affection is rounded to the nearest whole percent, so 42.4 gives 42 and 42.6 gives 43.
    const AffectionCase affections[] = {
        {0.0f, "0%"}, {100.0f, "100%"}, {42.4f, "42%"}, {42.6f, "43%"}, {1e30f, "0%"},   // too long: fallback
    };
    for (const AffectionCase& c : affections) {
        char text[16];
        EXPECT_STREQ(affectionLabel(text, c.affection), c.text) << c.affection;
    }

    struct RationsCase {
        uint32_t portions;
        const char* text;
    };
    // Portions are shown against 3 without clamping, so 8 reads 8/3. The largest uint32_t still
    // fits the 32-byte buffer.
    const RationsCase rations[] = {
        {0, "Rations: 0/3"}, {3, "Rations: 3/3"}, {8, "Rations: 8/3"}, {4294967295u, "Rations: 4294967295/3"},
    };
    for (const RationsCase& c : rations) {
        char text[32];
        EXPECT_STREQ(rationsLabel(text, c.portions), c.text) << c.portions;
    }
}

TEST(OverlayLabels, ActionBarAndPopupTexts)
{
    World world;
    world.kibblePortions = 0;
    world.gourmetCans = 12;
    world.catnipTreats = 4294967295u;
    char text[32];
    // Stocked rows show their count in parentheses, up to the largest uint32_t; the water row has
    // no count.
    EXPECT_STREQ(careRowLabel(text, CareRow::kibble, world), "Kibble (0)");
    EXPECT_STREQ(careRowLabel(text, CareRow::gourmet, world), "Gourmet (12)");
    EXPECT_STREQ(careRowLabel(text, CareRow::catnip, world), "Catnip (4294967295)");
    EXPECT_STREQ(careRowLabel(text, CareRow::water, world), "Fresh Water");

    // Indexed by the Tool's integer value, from 0 to toolCount - 1; each label is the tool's name
    // followed by " v".
    const char* const barLabels[toolCount] = {"Petting v", "Feather Wand v", "Bouncy Ball v", "Laser Pointer v"};
    for (int k = 0; k < toolCount; ++k) {
        char label[48];
        EXPECT_STREQ(toolButtonLabel(label, static_cast<Tool>(k)), barLabels[k]);
    }
}

TEST(OverlayLabels, HeartMeterBar)
{
    struct Case {
        float affection;
        float width;
    };
    // The width is affection clamped to 0 to 100, times 0.44, and never below 2. So 10 gives 4.4,
    // 50 gives 22 and 150 stops at 44, while 4 would give 1.76 and is raised to 2, as is -10.
    const Case cases[] = {
        {0.0f, 2.0f}, {-10.0f, 2.0f}, {4.0f, 2.0f}, {10.0f, 4.4f}, {50.0f, 22.0f}, {100.0f, 44.0f}, {150.0f, 44.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(heartBarWidth(c.affection), c.width) << c.affection;

    World world;
    // A default World has no cat, so 0 is shown; with cats, only the first one's affection is
    // read.
    EXPECT_EQ(shownAffection(world), 0.0f) << "no cat yet";
    world.catCount = 2;
    world.cats[0].affection = 37.0f;
    world.cats[1].affection = 90.0f;
    EXPECT_EQ(shownAffection(world), 37.0f) << "only the first cat is shown";
}
