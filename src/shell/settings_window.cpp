// The settings window, drawn with raygui into the canvas after the game
// picture. Its controls read the canvas pointer through the GUI pointer hook.

#include "shell/settings_window.h"

#include <algorithm>
#include <cstdio>

#include "raygui.h"
#include "render/text/font_manager.h"
#include "render/gui/gui_theme.h"
#include "render/table_primitives.h"
#include "shell/fitted_text.h"
#include "shell/save_file.h"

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

// A box's state as the number its action carries.
static float boxValue(bool on)
{
    return on ? 1.0f : 0.0f;
}

float settingsControlValue(const Game& game, SettingsActionKind kind)
{
    const Settings& settings = game.settings;
    switch (kind) {
    case SettingsActionKind::setMasterVolume: return settings.masterVolume;
    case SettingsActionKind::setMusicVolume: return settings.musicVolume;
    case SettingsActionKind::setSfxVolume: return settings.sfxVolume;
    case SettingsActionKind::setMute: return boxValue(settings.muteAll);
    case SettingsActionKind::setFontStyle: return static_cast<float>(tagOf(game.fonts.fontStyle));
    case SettingsActionKind::setTextSize: return static_cast<float>(game.fonts.textSizeIndex);
    case SettingsActionKind::setAutoBoost: return boxValue(game.fonts.autoBoost);
    case SettingsActionKind::setDaySpeed: return settings.daySpeed;
    case SettingsActionKind::none:
    case SettingsActionKind::close:
    case SettingsActionKind::saveGame:
    case SettingsActionKind::quit: return 0.0f;
    }
    return 0.0f;
}

// Adds a change to the frame's list; a full list keeps what it has.
static void addSettingsAction(SettingsActions& actions, SettingsActionKind kind, float value)
{
    if (actions.count >= settingsActionCapacity) return;
    actions.items[actions.count] = {kind, value};
    actions.count += 1;
}

// Adds a change when the control moved away from the value it was drawn with.
static void addWhenChanged(SettingsActions& actions, SettingsActionKind kind, float shown, float now)
{
    if (now != shown) addSettingsAction(actions, kind, now);
}

// A labelled 0..1 volume slider with its percentage on the right, for one control.
static void drawVolumeRow(const Game& game, SettingsActions& actions, SettingsActionKind kind, const char* label,
                          float y, const char* fallback)
{
    char text[16];
    const float shown = settingsControlValue(game, kind);
    GuiLabel(Rectangle{452.0f, y, 110.0f, 20.0f}, label);
    const float moved =
        GuiSlider(Rectangle{560.0f, y, 200.0f, 20.0f}, nullptr, formatPercentText(shown, text, fallback), shown,
                  0.0f, 1.0f);
    addWhenChanged(actions, kind, shown, moved);
}

// The audio group: three sliders and the mute box.
static void drawAudioControls(const Game& game, SettingsActions& actions)
{
    GuiGroupBox(Rectangle{440.0f, 156.0f, 400.0f, 135.0f}, "Audio & Soundtrack");
    drawVolumeRow(game, actions, SettingsActionKind::setMasterVolume, "Master Vol:", 172.0f, "100%");
    drawVolumeRow(game, actions, SettingsActionKind::setMusicVolume, "Music Vol:", 200.0f, "70%");
    drawVolumeRow(game, actions, SettingsActionKind::setSfxVolume, "SFX & Purrs:", 228.0f, "80%");
    const float mute = settingsControlValue(game, SettingsActionKind::setMute);
    const bool checked = GuiCheckBox(Rectangle{452.0f, 258.0f, 18.0f, 18.0f}, "Mute All Sound", mute != 0.0f);
    addWhenChanged(actions, SettingsActionKind::setMute, mute, boxValue(checked));
}

// One toggle group of the text choices. A new choice shows at once in the rest
// of the window, so the GUI's font follows `look`, the fonts as the window now shows them.
static void drawTextChoice(FontManager& look, SettingsActions& actions, SettingsActionKind kind, Rectangle bounds,
                           const char* labels, int choices, int shown)
{
    const int chosen = GuiToggleGroup(bounds, labels, shown);
    if (chosen < 0 || chosen >= choices || chosen == shown) return;
    if (kind == SettingsActionKind::setFontStyle) look.fontStyle = static_cast<FontStyle>(chosen);
    else look.textSizeIndex = static_cast<uint8_t>(chosen);
    applyFontToGui(look);
    addSettingsAction(actions, kind, static_cast<float>(chosen));
}

// The text choices: font style, text size and the auto-boost switch.
static void drawTypographyControls(const Game& game, SettingsActions& actions)
{
    FontManager look = game.fonts;
    GuiGroupBox(Rectangle{440.0f, 301.0f, 400.0f, 115.0f}, "Typography & Readability");

    GuiLabel(Rectangle{452.0f, 317.0f, 90.0f, 20.0f}, "Font Style:");
    drawTextChoice(look, actions, SettingsActionKind::setFontStyle, Rectangle{550.0f, 317.0f, 125.0f, 22.0f},
                   "Inter (Crisp);Nunito (Cozy)", 2, tagOf(look.fontStyle));

    GuiLabel(Rectangle{452.0f, 345.0f, 90.0f, 20.0f}, "Text Size:");
    drawTextChoice(look, actions, SettingsActionKind::setTextSize, Rectangle{550.0f, 345.0f, 80.0f, 22.0f},
                   "100%;118%;136%", 3, look.textSizeIndex);

    const float boost = settingsControlValue(game, SettingsActionKind::setAutoBoost);
    const bool checked = GuiCheckBox(Rectangle{452.0f, 379.0f, 18.0f, 18.0f},
                                     "Auto-boost font size on small viewports", boost != 0.0f);
    addWhenChanged(actions, SettingsActionKind::setAutoBoost, boost, boxValue(checked));
}

// The day-speed slider, stored and shown only.
static void drawSimulationControls(const Game& game, SettingsActions& actions)
{
    char text[16];
    const float shown = settingsControlValue(game, SettingsActionKind::setDaySpeed);
    GuiGroupBox(Rectangle{440.0f, 426.0f, 400.0f, 58.0f}, "Simulation Speed");
    GuiLabel(Rectangle{452.0f, 446.0f, 110.0f, 20.0f}, "Day Speed:");
    const float moved = GuiSlider(Rectangle{560.0f, 446.0f, 200.0f, 20.0f}, nullptr, formatDaySpeedText(shown, text),
                                  shown, 0.25f, 4.0f);
    addWhenChanged(actions, SettingsActionKind::setDaySpeed, shown, moved);
}

// "Save Game", "Close [Esc]" and "Quit", 380 / 3 wide and 10 apart.
static void drawSettingsButtons(SettingsActions& actions)
{
    if (GuiButton(Rectangle{440.0f, 494.0f, 126.667f, 30.0f}, "Save Game"))
        addSettingsAction(actions, SettingsActionKind::saveGame, 0.0f);
    if (GuiButton(Rectangle{576.667f, 494.0f, 126.667f, 30.0f}, "Close [Esc]"))
        addSettingsAction(actions, SettingsActionKind::close, 0.0f);
    if (GuiButton(Rectangle{713.333f, 494.0f, 126.667f, 30.0f}, "Quit"))
        addSettingsAction(actions, SettingsActionKind::quit, 0.0f);
}

SettingsActions drawSettingsWindow(const Game& game)
{
    SettingsActions actions;
    applyGuiTheme();
    tableCanvasCover(Color{10, 15, 12, 180});
    if (GuiWindowBox(Rectangle{420.0f, 120.0f, 440.0f, 480.0f}, "SETTINGS & OPTIONS")) {
        // Closed from its title bar: the rest of the window is not drawn.
        addSettingsAction(actions, SettingsActionKind::close, 0.0f);
        return actions;
    }
    drawAudioControls(game, actions);
    drawTypographyControls(game, actions);
    drawSimulationControls(game, actions);
    drawSettingsButtons(actions);
    return actions;
}

// A new font style or text size for the canvas text and the GUI from now on.
static void chooseText(FontManager& fonts, SettingsActionKind kind, int choice)
{
    if (kind == SettingsActionKind::setFontStyle) fonts.fontStyle = static_cast<FontStyle>(choice);
    else fonts.textSizeIndex = static_cast<uint8_t>(choice);
    applyFontToGui(fonts);
}

bool carryOutSettingsAction(Game& game, const SettingsAction& action, const Moment& moment)
{
    Settings& settings = game.settings;
    switch (action.kind) {
    case SettingsActionKind::none: return false;
    case SettingsActionKind::close: settings.settingsOpen = false; return false;
    case SettingsActionKind::saveGame: saveGame(game.world, moment); return false;
    case SettingsActionKind::quit: return true;
    case SettingsActionKind::setMasterVolume:
        settings.masterVolume = action.value;
        // With no audio device the value is only stored and shown.
        if (IsAudioDeviceReady()) SetMasterVolume(std::clamp(settings.masterVolume, 0.0f, 1.0f));
        return false;
    case SettingsActionKind::setMusicVolume: settings.musicVolume = action.value; return false;
    case SettingsActionKind::setSfxVolume: settings.sfxVolume = action.value; return false;
    case SettingsActionKind::setMute:
        // A purr already playing plays on; only later plays are skipped. The top
        // bar's mute button cuts the purr short instead: the two differ on purpose.
        settings.muteAll = action.value != 0.0f;
        return false;
    case SettingsActionKind::setFontStyle:
    case SettingsActionKind::setTextSize: chooseText(game.fonts, action.kind, static_cast<int>(action.value)); return false;
    case SettingsActionKind::setAutoBoost: game.fonts.autoBoost = action.value != 0.0f; return false;
    case SettingsActionKind::setDaySpeed: settings.daySpeed = action.value; return false;
    }
    return false;
}

bool carryOutSettingsActions(Game& game, const SettingsActions& actions, const Moment& moment)
{
    for (int i = 0; i < actions.count; ++i)
        if (carryOutSettingsAction(game, actions.items[i], moment)) return true;
    return false;
}
