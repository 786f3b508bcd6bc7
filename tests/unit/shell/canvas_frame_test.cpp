// Whether a frame's actions end the run: the inspector is left out of a frame
// that asked to quit, and only of such a frame.

#include <gtest/gtest.h>

#include <initializer_list>

#include "shell/canvas_frame.h"

// The settings actions of one frame, in order; `stale` is left in the list's
// first unused place, as a reused list would hold it.
static FrameActions settingsFrame(std::initializer_list<SettingsActionKind> kinds, SettingsActionKind stale)
{
    FrameActions actions;
    for (SettingsActionKind kind : kinds) actions.settings.items[actions.settings.count++].kind = kind;
    actions.settings.items[actions.settings.count].kind = stale;
    return actions;
}

TEST(AsksToQuit, OnlyAQuitAmongTheFramesActionsEndsTheRun)
{
    using K = SettingsActionKind;
    struct Case {
        const char* what;
        FrameActions actions;
        bool quits;
    };
    const Case cases[] = {
        {"no actions", settingsFrame({}, K::none), false},
        {"a volume change", settingsFrame({K::setMasterVolume}, K::none), false},
        {"a save and a close", settingsFrame({K::saveGame, K::close}, K::none), false},
        {"quit alone", settingsFrame({K::quit}, K::none), true},
        {"quit after a volume change", settingsFrame({K::setMasterVolume, K::quit}, K::none), true},
        {"a quit past the count is no action", settingsFrame({K::close}, K::quit), false},
    };
    for (const Case& c : cases) EXPECT_EQ(asksToQuit(c.actions), c.quits) << c.what;
}
