// The settings window and the developer inspector, drawn with raygui into the
// canvas after the game picture. Their controls read the canvas pointer through
// the GUI pointer hook.

#include "shell/settings_window.h"

#include <algorithm>
#include <cstdio>

#include "raygui.h"
#include "render/font_manager.h"
#include "render/gui_theme.h"
#include "shell/save_file.h"
#include "shell/ui_actions.h"
#include "world/location_setup.h"

// The formatted text when it fits the buffer with its terminating zero, else the fallback.
static const char* fittedText(int length, size_t capacity, const char* buffer, const char* fallback)
{
    if (length < 0 || static_cast<size_t>(length) >= capacity) return fallback;
    return buffer;
}

const char* formatPercentText(float value, char (&buffer)[16], const char* fallback)
{
    const int length = std::snprintf(buffer, sizeof buffer, "%.0f%%", static_cast<double>(value * 100.0f));
    return fittedText(length, sizeof buffer, buffer, fallback);
}

const char* formatDaySpeedText(float speed, char (&buffer)[16])
{
    const int length = std::snprintf(buffer, sizeof buffer, "%.2fx", static_cast<double>(speed));
    return fittedText(length, sizeof buffer, buffer, "1.0x");
}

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

uint32_t addKibbleRations(uint32_t portions)
{
    return addToStock(portions, 5u);
}

void refillCatNeeds(Cat& cat)
{
    cat.fullness = 0.0f;
    cat.hydration = 0.0f;
    cat.energy = 100.0f;
    cat.bladder = 0.0f;
}

bool carryOutSettingsAction(Game& game, SettingsAction action)
{
    switch (action) {
    case SettingsAction::none:
    case SettingsAction::close: return false;
    case SettingsAction::saveGame: saveGame(game.world); return false;
    case SettingsAction::quit: return true;
    case SettingsAction::masterVolumeChanged:
        // With no audio device the value is only stored and shown.
        if (IsAudioDeviceReady()) SetMasterVolume(std::clamp(game.settings.masterVolume, 0.0f, 1.0f));
        return false;
    case SettingsAction::muteChanged:
        // The box set the flag itself; a purr already playing plays on, only later plays are skipped.
        return false;
    }
    return false;
}

void carryOutInspectorAction(World& world, const InspectorAction& action)
{
    switch (action.kind) {
    case InspectorActionKind::none:
    case InspectorActionKind::close:
    case InspectorActionKind::catEdited:
    case InspectorActionKind::rationsAdded: break;
    case InspectorActionKind::travelTo: setupLocation(world, action.location); break;
    case InspectorActionKind::setWeather:
        // Only the weather itself: the falling rain or snow is left as it is.
        world.weatherEffects.weather = action.weather;
        break;
    case InspectorActionKind::setDayPhase: setDayPhase(world.timeOverride, action.phase); break;
    }
}

// A slider with its value text on the right; returns the value after the call.
static float sliderWithText(Rectangle bounds, const char* valueText, float value, float low, float high)
{
    return GuiSlider(bounds, nullptr, valueText, value, low, high);
}

// The audio group: three sliders and the mute box. Returns the pending action it leaves.
static SettingsAction drawAudioControls(Game& game, SettingsAction pending)
{
    Settings& settings = game.settings;
    char text[16];
    GuiGroupBox(Rectangle{440.0f, 156.0f, 400.0f, 135.0f}, "Audio & Soundtrack");

    GuiLabel(Rectangle{452.0f, 172.0f, 110.0f, 20.0f}, "Master Vol:");
    const float master = sliderWithText(Rectangle{560.0f, 172.0f, 200.0f, 20.0f},
                                        formatPercentText(settings.masterVolume, text, "100%"),
                                        settings.masterVolume, 0.0f, 1.0f);
    if (master != settings.masterVolume) {
        settings.masterVolume = master;
        pending = SettingsAction::masterVolumeChanged;
    }

    GuiLabel(Rectangle{452.0f, 200.0f, 110.0f, 20.0f}, "Music Vol:");
    settings.musicVolume = sliderWithText(Rectangle{560.0f, 200.0f, 200.0f, 20.0f},
                                          formatPercentText(settings.musicVolume, text, "70%"),
                                          settings.musicVolume, 0.0f, 1.0f);

    GuiLabel(Rectangle{452.0f, 228.0f, 110.0f, 20.0f}, "SFX & Purrs:");
    settings.sfxVolume = sliderWithText(Rectangle{560.0f, 228.0f, 200.0f, 20.0f},
                                        formatPercentText(settings.sfxVolume, text, "80%"), settings.sfxVolume,
                                        0.0f, 1.0f);

    const bool mute = GuiCheckBox(Rectangle{452.0f, 258.0f, 18.0f, 18.0f}, "Mute All Sound", settings.muteAll);
    if (mute != settings.muteAll) {
        settings.muteAll = mute;
        pending = SettingsAction::muteChanged;
    }
    return pending;
}

// The text choices: font style, text size and the auto-boost switch.
static void drawTypographyControls(FontManager& fonts)
{
    GuiGroupBox(Rectangle{440.0f, 301.0f, 400.0f, 115.0f}, "Typography & Readability");

    GuiLabel(Rectangle{452.0f, 317.0f, 90.0f, 20.0f}, "Font Style:");
    const int style =
        GuiToggleGroup(Rectangle{550.0f, 317.0f, 125.0f, 22.0f}, "Inter (Crisp);Nunito (Cozy)", tagOf(fonts.fontStyle));
    if (style >= 0 && style < 2 && style != tagOf(fonts.fontStyle)) {
        fonts.fontStyle = static_cast<FontStyle>(style);
        applyFontToGui(fonts);
    }

    GuiLabel(Rectangle{452.0f, 345.0f, 90.0f, 20.0f}, "Text Size:");
    const int size = GuiToggleGroup(Rectangle{550.0f, 345.0f, 80.0f, 22.0f}, "100%;118%;136%", fonts.textSizeIndex);
    if (size >= 0 && size < 3 && size != fonts.textSizeIndex) {
        fonts.textSizeIndex = static_cast<uint8_t>(size);
        applyFontToGui(fonts);
    }

    fonts.autoBoost =
        GuiCheckBox(Rectangle{452.0f, 379.0f, 18.0f, 18.0f}, "Auto-boost font size on small viewports", fonts.autoBoost);
}

// The day-speed slider, stored and shown only.
static void drawSimulationControls(Settings& settings)
{
    char text[16];
    GuiGroupBox(Rectangle{440.0f, 426.0f, 400.0f, 58.0f}, "Simulation Speed");
    GuiLabel(Rectangle{452.0f, 446.0f, 110.0f, 20.0f}, "Day Speed:");
    settings.daySpeed = sliderWithText(Rectangle{560.0f, 446.0f, 200.0f, 20.0f},
                                       formatDaySpeedText(settings.daySpeed, text), settings.daySpeed, 0.25f, 4.0f);
}

// "Save Game", "Close [Esc]" and "Quit", 380 / 3 wide and 10 apart.
static SettingsAction drawSettingsButtons(Settings& settings, SettingsAction pending)
{
    if (GuiButton(Rectangle{440.0f, 494.0f, 126.667f, 30.0f}, "Save Game")) pending = SettingsAction::saveGame;
    if (GuiButton(Rectangle{576.667f, 494.0f, 126.667f, 30.0f}, "Close [Esc]")) {
        settings.settingsOpen = false;
        if (pending == SettingsAction::none) pending = SettingsAction::close;
    }
    if (GuiButton(Rectangle{713.333f, 494.0f, 126.667f, 30.0f}, "Quit")) pending = SettingsAction::quit;
    return pending;
}

bool drawSettingsWindow(Game& game)
{
    applyGuiTheme();
    DrawRectangle(0, 0, 1280, 720, Color{10, 15, 12, 180});
    if (GuiWindowBox(Rectangle{420.0f, 120.0f, 440.0f, 480.0f}, "SETTINGS & OPTIONS")) {
        game.settings.settingsOpen = false;
        return false;
    }

    SettingsAction pending = drawAudioControls(game, SettingsAction::none);
    drawTypographyControls(game.fonts);
    drawSimulationControls(game.settings);
    pending = drawSettingsButtons(game.settings, pending);
    return carryOutSettingsAction(game, pending);
}

// One need row: label, value text and a slider that writes the need directly.
static void drawNeedRow(const char* label, float y, float& need)
{
    char text[16];
    GuiLabel(Rectangle{428.0f, y, 80.0f, 18.0f}, label);
    const char* valueText = formatNeedText(need, text);
    need = sliderWithText(Rectangle{513.0f, y, 220.0f, 18.0f}, valueText, need, 0.0f, 100.0f);
}

// The vitals of the inspected cat; left out when there is no such cat.
static InspectorAction drawCatVitals(Game& game, InspectorAction pending)
{
    World& world = game.world;
    GuiGroupBox(Rectangle{418.0f, 166.0f, 444.0f, 145.0f}, "Feline AI Vitals");
    if (world.catCount == 0 || game.loop.inspectedCat >= world.catCount) return pending;

    // The cat stays the same for the rest of this frame, even after "Next Cat".
    Cat& cat = world.cats[game.loop.inspectedCat];
    char line[64];
    GuiLabel(Rectangle{428.0f, 182.0f, 240.0f, 18.0f}, formatInspectorCatLine(game.loop.inspectedCat, cat, line));
    if (world.catCount > 1 && GuiButton(Rectangle{777.0f, 180.0f, 75.0f, 20.0f}, "Next Cat"))
        game.loop.inspectedCat = nextInspectedCat(game.loop.inspectedCat, world.catCount);

    drawNeedRow("Affection:", 204.0f, cat.affection);
    drawNeedRow("Hunger:", 226.0f, cat.fullness);
    drawNeedRow("Thirst:", 248.0f, cat.hydration);

    // None of these edits counts a statistic or runs a badge rule.
    if (GuiButton(Rectangle{428.0f, 276.0f, 135.0f, 24.0f}, "Max Trust (100%)")) {
        cat.affection = 100.0f;
        pending.kind = InspectorActionKind::catEdited;
    }
    if (GuiButton(Rectangle{573.0f, 276.0f, 135.0f, 24.0f}, "Refill Needs")) {
        refillCatNeeds(cat);
        pending.kind = InspectorActionKind::catEdited;
    }
    if (GuiButton(Rectangle{718.0f, 276.0f, 134.0f, 24.0f}, "+5 Kibble Rations")) {
        world.kibblePortions = addKibbleRations(world.kibblePortions);
        pending.kind = InspectorActionKind::rationsAdded;
    }
    return pending;
}

// The fast-travel buttons, 409 / 6 wide and 5 apart.
static InspectorAction drawFastTravel(InspectorAction pending)
{
    static constexpr const char* labels[locationCount] = {"Garden", "School", "Station",
                                                          "Harbor", "Rooftop", "Bookshop"};
    static constexpr float xs[locationCount] = {424.0f, 497.1667f, 570.3333f, 643.5f, 716.6667f, 789.8333f};
    GuiGroupBox(Rectangle{418.0f, 321.0f, 444.0f, 68.0f}, "Location Fast Travel");
    for (int i = 0; i < locationCount; i++) {
        if (GuiButton(Rectangle{xs[i], 345.0f, 68.1667f, 28.0f}, labels[i])) {
            pending = InspectorAction{};
            pending.kind = InspectorActionKind::travelTo;
            pending.location = static_cast<Location>(i);
        }
    }
    return pending;
}

// The weather and time-of-day buttons, 349 / 3 wide, one step 121.333 apart.
static InspectorAction drawEnvironmentOverrides(InspectorAction pending)
{
    static constexpr float buttonWidth = 116.333f;
    static constexpr float xs[dayPhaseCount] = {498.0f, 619.333f, 740.667f, 862.0f};
    GuiGroupBox(Rectangle{418.0f, 399.0f, 444.0f, 100.0f}, "Environment & Atmosphere Overrides");

    GuiLabel(Rectangle{428.0f, 419.0f, 65.0f, 20.0f}, "Weather:");
    for (int i = 0; i < weatherCount; i++) {
        if (GuiButton(Rectangle{xs[i], 417.0f, buttonWidth, 24.0f}, weatherDisplayNames[i])) {
            pending = InspectorAction{};
            pending.kind = InspectorActionKind::setWeather;
            pending.weather = static_cast<Weather>(i);
        }
    }

    // "Night" stands past the window's right edge and answers clicks there.
    GuiLabel(Rectangle{428.0f, 454.0f, 65.0f, 20.0f}, "Circadian:");
    for (int i = 0; i < dayPhaseCount; i++) {
        if (GuiButton(Rectangle{xs[i], 452.0f, buttonWidth, 24.0f}, dayPhaseDisplayNames[i])) {
            pending = InspectorAction{};
            pending.kind = InspectorActionKind::setDayPhase;
            pending.phase = static_cast<DayPhase>(i);
        }
    }
    return pending;
}

void drawDevInspector(Game& game)
{
    applyGuiTheme();
    DrawRectangle(0, 0, 1280, 720, Color{10, 15, 12, 160});
    if (GuiWindowBox(Rectangle{400.0f, 130.0f, 480.0f, 460.0f}, "DEV DEBUG & SIMULATION INSPECTOR [F3]")) {
        game.loop.inspectorOpen = false;
        return;
    }

    InspectorAction pending = drawCatVitals(game, InspectorAction{});
    pending = drawFastTravel(pending);
    pending = drawEnvironmentOverrides(pending);
    if (GuiButton(Rectangle{580.0f, 511.0f, 120.0f, 28.0f}, "Close [F3]")) {
        game.loop.inspectorOpen = false;
        pending = InspectorAction{};
        pending.kind = InspectorActionKind::close;
    }
    carryOutInspectorAction(game.world, pending);
}
