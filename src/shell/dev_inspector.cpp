// The inspector window (F3): one cat's needs at a time, travel, weather and
// time of day at a click, drawn with raygui over the game picture and the settings
// window. Its controls take the canvas pointer that raygui is handed.

#include "shell/dev_inspector.h"

#include <cstdio>
#include <optional>

#include "raygui.h"
#include "render/gui/gui_theme.h"
#include "render/table_primitives.h"
#include "shell/fitted_text.h"
#include "world/cat_needs.h"
#include "world/location_setup.h"
#include "world/stock.h"
#include "world/weather_and_seasons.h"

const char* formatNeedText(float need, char (&buffer)[16])
{
    const int length = std::snprintf(buffer, sizeof buffer, "%.0f%%", static_cast<double>(need));
    return fittedText(length, sizeof buffer, buffer, "0%");
}

const char* formatInspectorCatLine(uint64_t index, const Cat& cat, char (&buffer)[64])
{
    const int state = tagOf(cat.state);
    const char* stateName = (state >= 0 && state < catStateCount) ? inspectorStateNames[state] : "";
    const int length = std::snprintf(buffer, sizeof buffer, "Cat #%llu: %s  |  State: %s",
                                     static_cast<unsigned long long>(index) + 1ull,
                                     cat.name != nullptr ? cat.name : "", stateName);
    return fittedText(length, sizeof buffer, buffer, "Cat");
}

uint64_t nextInspectedCat(uint64_t current, uint64_t count)
{
    if (count == 0) return 0;
    return (current + 1) % count;
}


// The need a need slider stands for; none for the other controls.
static std::optional<CatNeed> needOfSlider(InspectorActionKind kind)
{
    switch (kind) {
    case InspectorActionKind::setAffection: return CatNeed::affection;
    case InspectorActionKind::setHunger: return CatNeed::fullness;
    case InspectorActionKind::setThirst: return CatNeed::hydration;
    default: return std::nullopt;
    }
}

float inspectorNeedValue(const Cat& cat, InspectorActionKind kind)
{
    const std::optional<CatNeed> need = needOfSlider(kind);
    return need ? catNeed(cat, *need) : 0.0f;
}

// Adds a change to the frame's list; a full list keeps what it has.
static void addInspectorAction(InspectorActions& actions, const InspectorAction& action)
{
    if (actions.count >= inspectorActionCapacity) return;
    actions.items[actions.count] = action;
    actions.count += 1;
}

// Adds a change of one kind that names the cat it was drawn for.
static void addCatAction(InspectorActions& actions, InspectorActionKind kind, uint64_t cat, float value)
{
    InspectorAction action;
    action.kind = kind;
    action.cat = cat;
    action.value = value;
    addInspectorAction(actions, action);
}

// One need row: label, value text and a slider over the need.
static void drawNeedRow(const Cat& cat, uint64_t index, InspectorActions& actions, InspectorActionKind kind,
                        const char* label, float y)
{
    char text[16];
    const float shown = inspectorNeedValue(cat, kind);
    GuiLabel(Rectangle{428.0f, y, 80.0f, 18.0f}, label);
    const char* valueText = formatNeedText(shown, text);
    const float moved = GuiSlider(Rectangle{513.0f, y, 220.0f, 18.0f}, nullptr, valueText, shown, 0.0f, 100.0f);
    if (moved != shown) addCatAction(actions, kind, index, moved);
}

// The vitals of the inspected cat; left out when there is no such cat.
static void drawCatVitals(const Game& game, InspectorActions& actions)
{
    const World& world = game.world;
    GuiGroupBox(Rectangle{418.0f, 166.0f, 444.0f, 145.0f}, "Feline AI Vitals");
    const uint64_t index = game.loop.inspectedCat;
    if (world.catCount == 0 || index >= world.catCount) return;

    // The whole window shows this cat, even in the frame "Next Cat" is pressed.
    const Cat& cat = world.cats[index];
    char line[64];
    GuiLabel(Rectangle{428.0f, 182.0f, 240.0f, 18.0f}, formatInspectorCatLine(index, cat, line));
    if (world.catCount > 1 && GuiButton(Rectangle{777.0f, 180.0f, 75.0f, 20.0f}, "Next Cat"))
        addCatAction(actions, InspectorActionKind::nextCat, index, 0.0f);

    drawNeedRow(cat, index, actions, InspectorActionKind::setAffection, "Affection:", 204.0f);
    drawNeedRow(cat, index, actions, InspectorActionKind::setHunger, "Hunger:", 226.0f);
    drawNeedRow(cat, index, actions, InspectorActionKind::setThirst, "Thirst:", 248.0f);

    if (GuiButton(Rectangle{428.0f, 276.0f, 135.0f, 24.0f}, "Max Trust (100%)"))
        addCatAction(actions, InspectorActionKind::maxTrust, index, 0.0f);
    if (GuiButton(Rectangle{573.0f, 276.0f, 135.0f, 24.0f}, "Refill Needs"))
        addCatAction(actions, InspectorActionKind::refillNeeds, index, 0.0f);
    if (GuiButton(Rectangle{718.0f, 276.0f, 134.0f, 24.0f}, "+5 Kibble Rations"))
        addCatAction(actions, InspectorActionKind::addRations, index, 0.0f);
}

// The fast-travel buttons, 409 / 6 wide and 5 apart.
static void drawFastTravel(InspectorActions& actions)
{
    static constexpr const char* labels[locationCount] = {"Garden", "School", "Station",
                                                          "Harbor", "Rooftop", "Bookshop"};
    static constexpr float xs[locationCount] = {424.0f, 497.1667f, 570.3333f, 643.5f, 716.6667f, 789.8333f};
    GuiGroupBox(Rectangle{418.0f, 321.0f, 444.0f, 68.0f}, "Location Fast Travel");
    for (int i = 0; i < locationCount; i++) {
        if (!GuiButton(Rectangle{xs[i], 345.0f, 68.1667f, 28.0f}, labels[i])) continue;
        InspectorAction action;
        action.kind = InspectorActionKind::travelTo;
        action.location = static_cast<Location>(i);
        addInspectorAction(actions, action);
    }
}

// The weather and time-of-day buttons, 349 / 3 wide, one step 121.333 apart.
static void drawEnvironmentOverrides(InspectorActions& actions)
{
    static constexpr float buttonWidth = 116.333f;
    static constexpr float xs[dayPhaseCount] = {498.0f, 619.333f, 740.667f, 862.0f};
    GuiGroupBox(Rectangle{418.0f, 399.0f, 444.0f, 100.0f}, "Environment & Atmosphere Overrides");

    GuiLabel(Rectangle{428.0f, 419.0f, 65.0f, 20.0f}, "Weather:");
    for (int i = 0; i < weatherCount; i++) {
        if (!GuiButton(Rectangle{xs[i], 417.0f, buttonWidth, 24.0f}, weatherDisplayNames[i])) continue;
        InspectorAction action;
        action.kind = InspectorActionKind::setWeather;
        action.weather = static_cast<Weather>(i);
        addInspectorAction(actions, action);
    }

    // "Night" stands past the window's right edge and answers clicks there.
    GuiLabel(Rectangle{428.0f, 454.0f, 65.0f, 20.0f}, "Circadian:");
    for (int i = 0; i < dayPhaseCount; i++) {
        if (!GuiButton(Rectangle{xs[i], 452.0f, buttonWidth, 24.0f}, dayPhaseDisplayNames[i])) continue;
        InspectorAction action;
        action.kind = InspectorActionKind::setDayPhase;
        action.phase = static_cast<DayPhase>(i);
        addInspectorAction(actions, action);
    }
}

InspectorActions drawDevInspector(const Game& game)
{
    InspectorActions actions;
    applyGuiTheme();
    tableCanvasCover(Color{10, 15, 12, 160});
    if (GuiWindowBox(Rectangle{400.0f, 130.0f, 480.0f, 460.0f}, "DEV DEBUG & SIMULATION INSPECTOR [F3]")) {
        // Closed from its title bar: the rest of the window is not drawn.
        addInspectorAction(actions, InspectorAction{InspectorActionKind::close});
        return actions;
    }
    drawCatVitals(game, actions);
    drawFastTravel(actions);
    drawEnvironmentOverrides(actions);
    if (GuiButton(Rectangle{580.0f, 511.0f, 120.0f, 28.0f}, "Close [F3]"))
        addInspectorAction(actions, InspectorAction{InspectorActionKind::close});
    return actions;
}

// The edits of one cat. None of them counts a statistic or runs a badge rule.
static void editCat(Cat& cat, const InspectorAction& action)
{
    if (const std::optional<CatNeed> need = needOfSlider(action.kind)) setCatNeed(cat, *need, action.value);
    if (action.kind == InspectorActionKind::maxTrust) setCatNeed(cat, CatNeed::affection, 100.0f);
    if (action.kind == InspectorActionKind::refillNeeds) refillCatNeeds(cat);
}

void carryOutInspectorAction(Game& game, const InspectorAction& action)
{
    World& world = game.world;
    switch (action.kind) {
    case InspectorActionKind::none: break;
    case InspectorActionKind::close: game.loop.inspectorOpen = false; break;
    case InspectorActionKind::travelTo: setupLocation(world, action.location); break;
    case InspectorActionKind::setWeather: setWeather(world.weatherEffects, action.weather); break;
    case InspectorActionKind::setDayPhase: setDayPhase(world.timeOverride, action.phase); break;
    case InspectorActionKind::nextCat: game.loop.inspectedCat = nextInspectedCat(action.cat, world.catCount); break;
    case InspectorActionKind::addRations: giveKibbleRations(world); break;
    case InspectorActionKind::setAffection:
    case InspectorActionKind::setHunger:
    case InspectorActionKind::setThirst:
    case InspectorActionKind::maxTrust:
    case InspectorActionKind::refillNeeds:
        if (action.cat < world.catCount) editCat(world.cats[action.cat], action);
        break;
    }
}

void carryOutInspectorActions(Game& game, const InspectorActions& actions)
{
    for (int i = 0; i < actions.count; ++i) carryOutInspectorAction(game, actions.items[i]);
}
