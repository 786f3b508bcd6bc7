/*
 * Checks which point the GUI pointer hook hands out. When the stored x is zero or more,
 * getGuiPointer and readGuiPointerHook return the stored point. When x is below zero or NaN, they
 * return raylib's real mouse. The fixture pins the real mouse at (37, 53) and clears the hook
 * afterwards, because both are process-wide state that would carry into later tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "raylib.h"
#include "render/gui/gui_pointer.h"

namespace {

// Without a window raylib's mouse is its offset times its scale, so the real
// mouse can be told apart from any stored point.
class GuiPointerHook : public testing::Test {
protected:
    void SetUp() override
    {
        // A scale of 1 with offset (37, 53) makes the real mouse read exactly (37, 53), a point no
        // case stores.
        SetMouseScale(1.0f, 1.0f);
        SetMouseOffset(37, 53);
    }
    void TearDown() override
    {
        // Both settings are global, so both are put back: the offset and the hook, the latter with
        // the (-1, -1) that the tests use for "no point set".
        SetMouseOffset(0, 0);
        setGuiPointer(-1.0f, -1.0f);
    }
};

struct HookCase {
    const char* name;
    float x;
    float y;
    bool readsRealMouse;
};

// Only x picks the source. -0.5, NaN and minus infinity all fall back to the mouse, while x = 12
// with y = -3 is still stored.
const HookCase hookCases[] = {
    {"no point set", -1.0f, -1.0f, true},
    {"slightly negative x", -0.5f, 100.0f, true},
    {"NaN x", std::numeric_limits<float>::quiet_NaN(), 100.0f, true},
    {"minus infinity x", -std::numeric_limits<float>::infinity(), 100.0f, true},
    {"canvas origin", 0.0f, 0.0f, false},
    {"inside the canvas", 640.5f, 360.25f, false},
    {"canvas corner", 1280.0f, 720.0f, false},
    {"only x decides", 12.0f, -3.0f, false},
};

}  // namespace

TEST_F(GuiPointerHook, StoredPointOrTheRealMouse)
{
    // The cases run in turn with no reset in between, so each setGuiPointer must replace the whole
    // previous point.
    for (const HookCase& c : hookCases) {
        SCOPED_TRACE(c.name);
        setGuiPointer(c.x, c.y);
        const Vector2 point = getGuiPointer();
        if (c.readsRealMouse) {
            EXPECT_EQ(point.x, 37.0f);
            EXPECT_EQ(point.y, 53.0f);
        } else {
            EXPECT_EQ(point.x, c.x);
            EXPECT_EQ(point.y, c.y);
        }
    }
}

TEST_F(GuiPointerHook, ResetHandsBackTheRealMouse)
{
    setGuiPointer(300.0f, 400.0f);
    // ASSERT ends the test here if the stored point is not read, so the checks below test only the
    // reset.
    ASSERT_EQ(getGuiPointer().x, 300.0f);
    setGuiPointer(-1.0f, -1.0f);
    EXPECT_EQ(getGuiPointer().x, 37.0f);
    EXPECT_EQ(getGuiPointer().y, 53.0f);
}

TEST_F(GuiPointerHook, RayguiReadsTheSameHook)
{
    // raygui's controls call readGuiPointerHook in place of GetMousePosition.
    setGuiPointer(811.0f, 99.0f);
    EXPECT_EQ(readGuiPointerHook().x, 811.0f);
    EXPECT_EQ(readGuiPointerHook().y, 99.0f);
    setGuiPointer(-1.0f, -1.0f);
    EXPECT_EQ(readGuiPointerHook().x, 37.0f);
}
