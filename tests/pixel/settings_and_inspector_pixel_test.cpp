// The Esc menu and the F3 inspector as drawn: each button, slider and check box
// answers the pointer raygui is handed exactly inside its own rectangle, wherever it stands.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "canvas_capture.h"
#include "picture_checks.h"
#include "shell/dev_inspector.h"
#include "shell/game.h"
#include "render/gui/gui_pointer.h"
#include "shell/settings_window.h"
#include "world/location_setup.h"

namespace {

enum class GuiWindow { settings, inspector };

struct ButtonCase {
    const char* label;
    GuiWindow window;
    Rectangle bounds;   // canvas pixels
    int probeDepth = 2;  // rows below the top edge where hovering shows; a slider shows it on its border only
};

// Every button of both windows, at its place in the canvas.
const ButtonCase buttonCases[] = {
    {"Save Game", GuiWindow::settings, {440.0f, 494.0f, 380.0f / 3.0f, 30.0f}},
    {"Close [Esc]", GuiWindow::settings, {576.6667f, 494.0f, 380.0f / 3.0f, 30.0f}},
    {"Quit", GuiWindow::settings, {713.3333f, 494.0f, 380.0f / 3.0f, 30.0f}},
    {"Master Vol slider", GuiWindow::settings, {560.0f, 172.0f, 200.0f, 20.0f}, 0},
    {"Music Vol slider", GuiWindow::settings, {560.0f, 200.0f, 200.0f, 20.0f}, 0},
    {"SFX & Purrs slider", GuiWindow::settings, {560.0f, 228.0f, 200.0f, 20.0f}, 0},
    {"Next Cat", GuiWindow::inspector, {777.0f, 180.0f, 75.0f, 20.0f}},
    {"Max Trust (100%)", GuiWindow::inspector, {428.0f, 276.0f, 135.0f, 24.0f}},
    {"Refill Needs", GuiWindow::inspector, {573.0f, 276.0f, 135.0f, 24.0f}},
    {"+5 Kibble Rations", GuiWindow::inspector, {718.0f, 276.0f, 134.0f, 24.0f}},
    {"Garden", GuiWindow::inspector, {424.0f, 345.0f, 409.0f / 6.0f, 28.0f}},
    {"School", GuiWindow::inspector, {497.1667f, 345.0f, 409.0f / 6.0f, 28.0f}},
    {"Station", GuiWindow::inspector, {570.3333f, 345.0f, 409.0f / 6.0f, 28.0f}},
    {"Harbor", GuiWindow::inspector, {643.5f, 345.0f, 409.0f / 6.0f, 28.0f}},
    {"Rooftop", GuiWindow::inspector, {716.6667f, 345.0f, 409.0f / 6.0f, 28.0f}},
    {"Bookshop", GuiWindow::inspector, {789.8333f, 345.0f, 409.0f / 6.0f, 28.0f}},
    {"Clear", GuiWindow::inspector, {498.0f, 417.0f, 349.0f / 3.0f, 24.0f}},
    {"Rain", GuiWindow::inspector, {619.3333f, 417.0f, 349.0f / 3.0f, 24.0f}},
    {"Snow", GuiWindow::inspector, {740.6667f, 417.0f, 349.0f / 3.0f, 24.0f}},
    {"Dawn", GuiWindow::inspector, {498.0f, 452.0f, 349.0f / 3.0f, 24.0f}},
    {"Day", GuiWindow::inspector, {619.3333f, 452.0f, 349.0f / 3.0f, 24.0f}},
    {"Dusk", GuiWindow::inspector, {740.6667f, 452.0f, 349.0f / 3.0f, 24.0f}},
    // Past the window's right edge, and still a button there.
    {"Night", GuiWindow::inspector, {862.0f, 452.0f, 349.0f / 3.0f, 24.0f}},
    {"Close [F3]", GuiWindow::inspector, {580.0f, 511.0f, 120.0f, 28.0f}},
};

// The garden with its two cats, the chosen window open, drawn with the GUI
// pointer at (px, py); no button is held, so nothing is clicked.
Image windowPicture(Game& game, GuiWindow window, float px, float py)
{
    return captureCanvas([&] {
        ClearBackground(BLACK);
        setGuiPointer(px, py);
        if (window == GuiWindow::settings) drawSettingsWindow(game);
        else drawDevInspector(game);
        setGuiPointer(-1.0f, -1.0f);
    });
}

// A place of the GUI pointer, and whether the control shows its hover look there.
struct Hover {
    const char* where;
    float x;
    float y;
    bool inside;
};

// The probe pixel against its look with the pointer far away, the pointer at each
// place in turn: changed exactly where the control counts as hovered.
template <size_t count>
void expectHoverLookOnlyInside(Game& game, GuiWindow window, int probeX, int probeY, const Hover (&hovers)[count])
{
    Image idle = windowPicture(game, window, 5.0f, 5.0f);
    const Color idleColour = pixelAt(idle, probeX, probeY);
    UnloadImage(idle);
    for (const Hover& h : hovers) {
        SCOPED_TRACE(h.where);
        Image picture = windowPicture(game, window, h.x, h.y);
        EXPECT_EQ(!near(pixelAt(picture, probeX, probeY), idleColour, 0), h.inside);
        UnloadImage(picture);
    }
}

}  // namespace

TEST(SettingsAndInspectorPicture, EachButtonLightsUpExactlyInsideItsRectangle)
{
    auto game = std::make_unique<Game>();
    setupLocation(game->world, Location::garden);
    game->settings.settingsOpen = true;
    game->loop.inspectorOpen = true;
    ASSERT_EQ(game->world.catCount, 2u);

    for (const ButtonCase& c : buttonCases) {
        SCOPED_TRACE(c.label);
        const Rectangle& r = c.bounds;
        // A pixel just inside the top-left corner, clear of the centred label and a slider's knob.
        const int probeX = static_cast<int>(r.x) + 3;
        const int probeY = static_cast<int>(r.y) + c.probeDepth;
        const float midX = r.x + r.width / 2.0f;
        const float midY = r.y + r.height / 2.0f;

        const Hover hovers[] = {
            {"centre", midX, midY, true},
            {"just inside the left edge", r.x + 0.25f, midY, true},
            {"just outside the left edge", r.x - 0.25f, midY, false},
            {"just inside the right edge", r.x + r.width - 0.25f, midY, true},
            {"just outside the right edge", r.x + r.width + 0.25f, midY, false},
            {"just inside the top edge", midX, r.y + 0.25f, true},
            {"just outside the top edge", midX, r.y - 0.25f, false},
            {"just inside the bottom edge", midX, r.y + r.height - 0.25f, true},
            {"just outside the bottom edge", midX, r.y + r.height + 0.25f, false},
        };
        expectHoverLookOnlyInside(*game, c.window, probeX, probeY, hovers);
    }
    // Hovering clicks nothing: both windows are still open and the cats untouched.
    EXPECT_TRUE(game->settings.settingsOpen);
    EXPECT_TRUE(game->loop.inspectorOpen);
    EXPECT_EQ(game->loop.inspectedCat, 0u);
    EXPECT_EQ(game->world.kibblePortions, 3u);
}

namespace {

struct CheckBoxCase {
    const char* label;
    Rectangle bounds;              // the box alone, canvas pixels; its label lies to its right
    bool& (*flag)(Game& game);     // what the box shows
};

const CheckBoxCase checkBoxCases[] = {
    {"Mute All Sound", {452.0f, 258.0f, 18.0f, 18.0f}, [](Game& game) -> bool& { return game.settings.muteAll; }},
    {"Auto-boost font size", {452.0f, 379.0f, 18.0f, 18.0f},
     [](Game& game) -> bool& { return game.fonts.autoBoost; }},
};

}  // namespace

// Both check boxes of the settings window: each shows its state inside its own
// rectangle, and its border answers a pointer over the box, not one just above,
// below or left of it (to its right the label answers too).
TEST(SettingsAndInspectorPicture, EachCheckBoxShowsItsStateInsideItsRectangle)
{
    auto game = std::make_unique<Game>();
    setupLocation(game->world, Location::garden);
    game->settings.settingsOpen = true;

    for (const CheckBoxCase& c : checkBoxCases) {
        SCOPED_TRACE(c.label);
        const Rectangle& r = c.bounds;
        const float midX = r.x + r.width / 2.0f;
        const float midY = r.y + r.height / 2.0f;
        // A pixel of the top border, clear of the corner.
        const int borderX = static_cast<int>(r.x) + 3;
        const int borderY = static_cast<int>(r.y);

        Color middle[2];
        for (const bool on : {false, true}) {
            c.flag(*game) = on;
            Image picture = windowPicture(*game, GuiWindow::settings, 5.0f, 5.0f);
            middle[on] = pixelAt(picture, static_cast<int>(midX), static_cast<int>(midY));
            UnloadImage(picture);
        }
        EXPECT_FALSE(near(middle[0], middle[1], 0)) << "the box's middle looks the same checked and not";

        c.flag(*game) = false;
        const Hover hovers[] = {
            {"centre", midX, midY, true},
            {"just outside the left edge", r.x - 0.25f, midY, false},
            {"just outside the top edge", midX, r.y - 0.25f, false},
            {"just outside the bottom edge", midX, r.y + r.height + 0.25f, false},
        };
        expectHoverLookOnlyInside(*game, GuiWindow::settings, borderX, borderY, hovers);
    }
    // Hovering checks nothing.
    EXPECT_FALSE(game->settings.muteAll);
    EXPECT_FALSE(game->fonts.autoBoost);
}
