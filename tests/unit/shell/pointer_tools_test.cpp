// The pointer tools without a window: which tool runs, petting strokes with
// their speeds and distances and the hearts they release, the wand, the ball
// drag and the laser; and their sounds on a real audio device where one can be opened.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "petted_cat.h"
#include "raylib.h"
#include "shell/player_input.h"
#include "shell/pointer_tools.h"
#include "shell/sound_synthesis.h"

// gameWith puts the world's ground on this line too, so heart heights and the ball's floor are
// measured from the same place.
static constexpr float ground = pettingGroundY;
// A frame time at which speeds come out exact: 1/16 s.
static constexpr float sixteenth = 0.0625f;

// A game with the given cats and nothing open, the petting tool chosen.
static std::unique_ptr<Game> gameWith(std::initializer_list<Cat> cats)
{
    // Cats are copied in order from slot 0, and catCount counts them. An empty list gives a world
    // with no cats.
    auto game = std::make_unique<Game>();
    game->world.groundY = ground;
    game->world.catCount = 0;
    for (const Cat& cat : cats) game->world.cats[game->world.catCount++] = cat;
    return game;
}

// Only dt, the pointer and the left button's down, pressed and released flags are set. Each call
// site also passes the same dt to runPointerTool as its own argument.
static FrameInput frame(Vector2 pointer, bool down, bool pressed, bool released, float dt)
{
    FrameInput input;
    input.dt = dt;
    input.pointer = pointer;
    input.leftDown = down;
    input.leftPressed = pressed;
    input.leftReleased = released;
    return input;
}

// Holds the button at `start`, then drags by the given steps, one frame each.
static void drag(Game& game, Vector2 start, std::initializer_list<Vector2> steps, float dt)
{
    // The first frame presses at start, which begins the stroke and sets its last pointer. Every
    // later frame only holds, and no release is ever sent, so the stroke is still active
    // afterwards.
    runPointerTool(game, frame(start, true, true, false, dt), dt);
    Vector2 at = start;
    for (Vector2 step : steps) {
        at = {at.x + step.x, at.y + step.y};
        runPointerTool(game, frame(at, true, false, false, dt), dt);
    }
}

// Counts live particles. In these tests only hearts spawn, so this is the number of hearts.
static int activeHearts(const ParticlePool& pool)
{
    int count = 0;
    for (const Particle& particle : pool.particles) count += particle.active ? 1 : 0;
    return count;
}

struct StrokeSpeedCase {
    const char* name;
    Vector2 start;
    std::initializer_list<Vector2> steps;   // one frame of 1/16 s each
    bool strokes;
    // The movement summed toward a stroke; it goes back to 0 as soon as a stroke happens.
    float distanceLeft;                     // of qualifying movement, when no stroke happened
};

TEST(GentlePet, SpeedAndDistanceDecideWhenAStrokeHappens)
{
    const Vector2 left = {480.0f, 450.0f};
    const Vector2 right = {640.0f, 450.0f};
    // A stroke needs 18 px of movement made at 30 to 2500 px/s, both ends included. With 1/16 s
    // frames the speed is 16 times the step: 1.875 px is exactly 30 px/s, and ten such steps make
    // 18.75 px. 1.8125 px is 29 px/s and adds nothing. 156.25 px is exactly 2500 px/s, and 157 px
    // is 2512 px/s.
    const StrokeSpeedCase cases[] = {
        {"18 px at 288 px/s is one stroke", left, {{18.0f, 0.0f}}, true, 0.0f},
        {"17 px is not yet", left, {{17.0f, 0.0f}}, false, 17.0f},
        {"movement adds up to 18 px", left, {{9.0f, 0.0f}, {0.0f, 9.0f}}, true, 0.0f},
        {"exactly 30 px/s counts", left,
         {{1.875f, 0}, {1.875f, 0}, {1.875f, 0}, {1.875f, 0}, {1.875f, 0}, {1.875f, 0}, {1.875f, 0},
          {1.875f, 0}, {1.875f, 0}, {1.875f, 0}},
         true, 0.0f},
        {"just under 30 px/s never counts", left,
         {{1.8125f, 0}, {1.8125f, 0}, {1.8125f, 0}, {1.8125f, 0}, {1.8125f, 0}, {1.8125f, 0}, {1.8125f, 0},
          {1.8125f, 0}, {1.8125f, 0}, {1.8125f, 0}, {1.8125f, 0}},
         false, 0.0f},
        {"exactly 2500 px/s counts", right, {{-156.25f, 0.0f}}, true, 0.0f},
        {"over 2500 px/s does not", right, {{-157.0f, 0.0f}}, false, 0.0f},
        {"too fast, then slow movement counts from there", right, {{-157.0f, 0.0f}, {10.0f, 0.0f}}, false, 10.0f},
        {"a standstill adds nothing", left, {{0.0f, 0.0f}, {0.0f, 0.0f}}, false, 0.0f},
    };
    for (const StrokeSpeedCase& c : cases) {
        // A trusting cat, so that even a fast stroke makes it purr.
        auto game = gameWith({pettedCatAt(500.0f, 1, 90.0f)});
        drag(*game, c.start, c.steps, sixteenth);
        const Cat& cat = game->world.cats[0];
        // A stroke over the cat makes it purr and releases one heart. When no stroke happens,
        // there is no purr and no heart.
        EXPECT_EQ(cat.state == CatState::purring, c.strokes) << c.name;
        EXPECT_EQ(activeHearts(game->particles), c.strokes ? 1 : 0) << c.name;
        EXPECT_FLOAT_EQ(game->loop.petting.distance, c.distanceLeft) << c.name;
        // No release was sent, so the stroke stays active in every case.
        EXPECT_TRUE(game->loop.petting.active) << c.name;
    }
}

TEST(GentlePet, ReleasingOrAZeroFrameTime)
{
    auto game = gameWith({pettedCatAt(500.0f, 1, 90.0f)});
    drag(*game, {480.0f, 450.0f}, {{10.0f, 0.0f}}, sixteenth);
    // 10 px is under 18, so it stays as distance, and the last pointer ends at 490.
    ASSERT_FLOAT_EQ(game->loop.petting.distance, 10.0f);
    // A frame of no time moves nothing, not even the last pointer.
    runPointerTool(*game, frame({520.0f, 450.0f}, true, false, false, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(game->loop.petting.lastPointer.x, 490.0f);
    EXPECT_FLOAT_EQ(game->loop.petting.distance, 10.0f);
    // Letting go forgets the stroke.
    runPointerTool(*game, frame({520.0f, 450.0f}, false, false, true, sixteenth), sixteenth);
    // A release frame ends the stroke and clears its distance, even with the pointer somewhere
    // new.
    EXPECT_FALSE(game->loop.petting.active);
    EXPECT_FLOAT_EQ(game->loop.petting.distance, 0.0f);
}

TEST(GentlePet, FrameTimeAboveALimitCountsAsTheLimit)
{
    // 5 px in a 0.25 s frame is 20 px/s, too slow; counted as 0.1 s it is 50 px/s and adds up.
    // The frames come as the window reports them, at the canvas's own size.
    auto game = gameWith({pettedCatAt(500.0f, 1, 90.0f)});
    // A 1280 by 720 window has letterbox scale 1 and no bars, so mouse positions reach the tool
    // unchanged.
    RawInput raw;
    raw.frameTime = 0.25f;
    raw.windowWidth = 1280.0f;
    raw.windowHeight = 720.0f;
    raw.mouse = {480.0f, 450.0f};
    raw.leftDown = true;
    raw.leftPressed = true;
    // The first frame only presses at 480. The second moves 5 px; with dt limited to 0.1 s that is
    // 50 px/s, inside the 30 to 2500 band, so the 5 px count toward a stroke.
    handlePlayerInput(*game, mapFrameInput(raw));
    raw.mouse = {485.0f, 450.0f};
    raw.leftPressed = false;
    handlePlayerInput(*game, mapFrameInput(raw));
    EXPECT_FLOAT_EQ(game->loop.petting.distance, 5.0f);
}

TEST(GentlePet, AHeartRisesFromEachPurringCat)
{
    auto game = gameWith({pettedCatAt(500.0f, 1, 90.0f)});
    // A copy of the generator, advanced by three uniform draws. The single heart below must use
    // exactly that many.
    Rng expected = game->particles.rng;
    for (int i = 0; i < 3; ++i) drawUniform(expected);
    // Pointing the ring at its last slot puts the heart in slot 199 and makes next wrap to 0.
    game->particles.next = 199;
    strokeCats(*game, {490.0f, 440.0f}, 300.0f);
    const Particle& heart = game->particles.particles[199];
    EXPECT_TRUE(heart.active);
    // The checks bound the spread: x within 8 px either side of the cat at 500, y 30 px above the
    // ground, vx in [-10, 10), and vy in (-60, -35], so every heart rises. The life is 1.4 s and
    // the colour is 244,63,94, fully opaque.
    EXPECT_GE(heart.x, 492.0f);
    EXPECT_LT(heart.x, 508.0f);
    EXPECT_FLOAT_EQ(heart.y, ground - 30.0f);
    EXPECT_GE(heart.vx, -10.0f);
    EXPECT_LT(heart.vx, 10.0f);
    EXPECT_LE(heart.vy, -35.0f);
    EXPECT_GT(heart.vy, -60.0f);
    EXPECT_FLOAT_EQ(heart.age, 0.0f);
    EXPECT_FLOAT_EQ(heart.lifetime, 1.4f);
    EXPECT_EQ(heart.colour.r, 244);
    EXPECT_EQ(heart.colour.g, 63);
    EXPECT_EQ(heart.colour.b, 94);
    EXPECT_EQ(heart.colour.a, 255);
    EXPECT_EQ(game->particles.next, 0u) << "the ring wraps after slot 199";
    for (int w = 0; w < 4; ++w) EXPECT_EQ(game->particles.rng.state[w], expected.state[w]) << "three draws";
}

// A second cat is stroked while the first stands elsewhere: every heart rises from
// the one that purred, over the middle 16 px of it, drifting up to 10 px/s either
// way and rising at 35 to 60 px/s. Two hundred hearts come within a pixel (or a
// pixel a second) of each end of those spreads.
TEST(GentlePet, HeartsRiseFromThePurringCatOverTheirWholeSpread)
{
    // The cats stand at 300 and 700, and the stroke at 690 is over the second only. Two hundred
    // strokes fill every slot of the pool with a heart from that cat.
    auto game = gameWith({pettedCatAt(300.0f, 1, 90.0f), pettedCatAt(700.0f, 1, 90.0f)});
    for (int i = 0; i < particleCapacity; ++i) strokeCats(*game, {690.0f, 440.0f}, 300.0f);
    ASSERT_NE(game->world.cats[0].state, CatState::purring) << "the first cat was not under the stroke";
    float leftmost = 1e9f, rightmost = -1e9f;
    float slowestDrift = 1e9f, fastestDrift = -1e9f;
    float slowestRise = 1e9f, fastestRise = -1e9f;
    for (const Particle& heart : game->particles.particles) {
        ASSERT_TRUE(heart.active);
        EXPECT_FLOAT_EQ(heart.y, ground - 30.0f);
        leftmost = std::min(leftmost, heart.x);
        rightmost = std::max(rightmost, heart.x);
        slowestDrift = std::min(slowestDrift, heart.vx);
        fastestDrift = std::max(fastestDrift, heart.vx);
        slowestRise = std::min(slowestRise, -heart.vy);
        fastestRise = std::max(fastestRise, -heart.vy);
    }
    // 692 to 708 is the purring cat's 700 plus or minus 8, far from the cat at 300.
    EXPECT_GE(leftmost, 692.0f);
    EXPECT_LT(leftmost, 693.0f);
    EXPECT_GE(rightmost, 707.0f);
    EXPECT_LT(rightmost, 708.0f);
    EXPECT_GE(slowestDrift, -10.0f);
    EXPECT_LT(slowestDrift, -9.0f);
    EXPECT_GE(fastestDrift, 9.0f);
    EXPECT_LT(fastestDrift, 10.0f);
    EXPECT_GE(slowestRise, 35.0f);
    EXPECT_LT(slowestRise, 36.0f);
    EXPECT_GE(fastestRise, 59.0f);
    EXPECT_LE(fastestRise, 60.0f);
}

// After 201 strokes over one cat, the 201st heart has overwritten slot 0, so 200 hearts stay live
// and next points at slot 1.
TEST(GentlePet, MoreThanTwoHundredHeartsOverwriteTheOldest)
{
    auto game = gameWith({pettedCatAt(500.0f, 1, 90.0f)});
    for (int i = 0; i < 201; ++i) strokeCats(*game, {490.0f, 440.0f}, 300.0f);
    EXPECT_EQ(activeHearts(game->particles), 200);
    EXPECT_EQ(game->particles.next, 1u);
}

// Each busy state stays as it was. The 20 px drag, past the 18 px needed, still counts as a
// stroke: the distance resets and the last pointer ends at 480 + 20 = 500.
TEST(GentlePet, BusyCatsIgnoreStrokesButTheStrokeStillEnds)
{
    const CatState busy[] = {CatState::eating, CatState::relieving, CatState::pouncing, CatState::fetching};
    for (CatState state : busy) {
        Cat cat = pettedCatAt(500.0f, 1, 90.0f);
        cat.state = state;
        auto game = gameWith({cat});
        drag(*game, {480.0f, 450.0f}, {{20.0f, 0.0f}}, sixteenth);
        EXPECT_EQ(game->world.cats[0].state, state);
        // backHigh is the zone pettedCatAt leaves, so an unchanged zone shows that the cat was not
        // petted.
        EXPECT_EQ(game->world.cats[0].lastPetZone, PetZone::backHigh) << "untouched";
        EXPECT_EQ(activeHearts(game->particles), 0);
        EXPECT_FLOAT_EQ(game->loop.petting.distance, 0.0f);
        EXPECT_FLOAT_EQ(game->loop.petting.lastPointer.x, 500.0f);
    }
}

TEST(GentlePet, AStrokeOverNoCatOnlyResetsTheDistance)
{
    auto game = gameWith({});
    // Two 12 px steps: 12 is short of 18 and 24 reaches it. A stroke happens over empty ground,
    // resets the distance, releases no heart and adds no petting seconds.
    drag(*game, {100.0f, 300.0f}, {{12.0f, 0.0f}, {12.0f, 0.0f}}, sixteenth);
    EXPECT_FLOAT_EQ(game->loop.petting.distance, 0.0f);
    EXPECT_FLOAT_EQ(game->loop.petting.lastPointer.x, 124.0f);
    EXPECT_EQ(activeHearts(game->particles), 0);
    EXPECT_FLOAT_EQ(game->badges.pettingSeconds, 0.0f);
}

struct WhichToolCase {
    const char* name;
    UiState ui;
    Vector2 pointer;
    bool runs;
};

TEST(WhichTool, ShopTravelMenuPlayBandAndPopups)
{
    UiState travel;
    travel.travelOpen = true;
    UiState shop;
    shop.shopOpen = true;
    UiState popup;
    popup.popup = Popup::foodCare;
    // The play band runs from y 48 to 655, edges included. The shop or a popup blocks the tool
    // everywhere. The open travel panel blocks the rectangle from 16,48 to 326,364, edges
    // included, and half a pixel outside it the tool runs again.
    const WhichToolCase cases[] = {
        {"nothing open", {}, {640.0f, 300.0f}, true},
        {"top of the play band", {}, {640.0f, 48.0f}, true},
        {"above it", {}, {640.0f, 47.5f}, false},
        {"bottom of the play band", {}, {640.0f, 655.0f}, true},
        {"below it", {}, {640.0f, 655.5f}, false},
        {"shop open", shop, {640.0f, 300.0f}, false},
        {"popup open", popup, {640.0f, 300.0f}, false},
        {"travel panel's top left corner", travel, {16.0f, 48.0f}, false},
        {"travel panel's bottom right corner", travel, {326.0f, 364.0f}, false},
        {"right of the travel panel", travel, {326.5f, 300.0f}, true},
        {"below the travel panel", travel, {200.0f, 364.5f}, true},
    };
    for (const WhichToolCase& c : cases) {
        auto game = gameWith({});
        game->ui = c.ui;
        // The feather wand runs with the button up, so wand.active shows whether the tool ran. An
        // active stroke with 7 px is set up so the blocked cases can show that the stroke ends but
        // keeps its distance.
        game->ui.tool = Tool::featherWand;
        game->loop.petting.active = true;
        game->loop.petting.distance = 7.0f;
        runPointerTool(*game, frame(c.pointer, false, false, false, sixteenth), sixteenth);
        EXPECT_EQ(game->world.wand.active, c.runs) << c.name;
        if (!c.runs) {
            EXPECT_FALSE(game->loop.petting.active) << c.name;
            EXPECT_FLOAT_EQ(game->loop.petting.distance, 7.0f) << c.name << ": the distance is kept";
        }
    }
}

struct MaskCase {
    const char* name;
    bool settings;
    bool journal;
    bool inspector;
    bool travel;
};

TEST(WhichTool, OpenWindowsHideTheButtonFromTheTools)
{
    // With any of these open, a soft-ball press starts no drag. The feather wand, which runs
    // without the button, still runs at the same point.
    const MaskCase cases[] = {
        {"settings", true, false, false, false},
        {"journal", false, true, false, false},
        {"inspector", false, false, true, false},
        {"travel menu", false, false, false, true},
    };
    for (const MaskCase& c : cases) {
        auto game = gameWith({});
        game->settings.settingsOpen = c.settings;
        game->loop.journalOpen = c.journal;
        game->loop.inspectorOpen = c.inspector;
        game->ui.travelOpen = c.travel;
        game->ui.tool = Tool::softBall;
        runPointerTool(*game, frame({640.0f, 500.0f}, true, true, false, sixteenth), sixteenth);
        EXPECT_FALSE(game->aim.dragging) << c.name;
        // The wand still follows the pointer.
        game->ui.tool = Tool::featherWand;
        runPointerTool(*game, frame({640.0f, 500.0f}, true, false, false, sixteenth), sixteenth);
        EXPECT_TRUE(game->world.wand.active) << c.name;
    }
}

TEST(FeatherWand, TheRopeIsLaidOnceAndTheAnchorFollows)
{
    FeatherWand wand;
    // The first call on an inactive wand lays every rope point straight down from the pointer, 18
    // px apart, with prev equal to pos.
    runFeatherWand(wand, {300.0f, 200.0f});
    EXPECT_TRUE(wand.active);
    for (int i = 0; i < ropePointCount; ++i) {
        EXPECT_FLOAT_EQ(wand.points[i].pos.x, 300.0f) << i;
        EXPECT_FLOAT_EQ(wand.points[i].pos.y, 200.0f + 18.0f * static_cast<float>(i)) << i;
        EXPECT_FLOAT_EQ(wand.points[i].prev.x, wand.points[i].pos.x) << i;
        EXPECT_FLOAT_EQ(wand.points[i].prev.y, wand.points[i].pos.y) << i;
    }
    // A second call moves only the anchor; point 4 stays at x 300.
    runFeatherWand(wand, {500.0f, 250.0f});
    EXPECT_FLOAT_EQ(wand.anchor.x, 500.0f);
    EXPECT_FLOAT_EQ(wand.anchor.y, 250.0f);
    EXPECT_FLOAT_EQ(wand.points[4].pos.x, 300.0f) << "an active rope is left to swing";
}

TEST(SoftBall, PressAimsAndReleaseThrows)
{
    auto game = gameWith({});
    game->ui.tool = Tool::softBall;
    Ball& ball = game->world.ball;
    ball.floorY = ground;
    runPointerTool(*game, frame({300.0f, 400.0f}, true, true, false, sixteenth), sixteenth);
    EXPECT_TRUE(game->aim.dragging);
    EXPECT_FLOAT_EQ(game->aim.dragStart.x, 300.0f);
    // The ball starts at the press point. Its velocity is 3.5 times the press point minus the
    // release point: (300 - 200) * 3.5 = 350 and (400 - 450) * 3.5 = -175.
    runPointerTool(*game, frame({200.0f, 450.0f}, false, false, true, sixteenth), sixteenth);
    EXPECT_FALSE(game->aim.dragging);
    EXPECT_EQ(ball.state, BallState::flying);
    EXPECT_FLOAT_EQ(ball.pos.x, 300.0f);
    EXPECT_FLOAT_EQ(ball.pos.y, 400.0f);
    EXPECT_FLOAT_EQ(ball.vel.x, 350.0f);
    EXPECT_FLOAT_EQ(ball.vel.y, -175.0f);
}

TEST(SoftBall, ADragBelowTheFloorStartsOnIt)
{
    BallAim aim;
    Ball ball;
    ball.floorY = ground;
    // A press at y 600, below the floor, starts the ball at ground - 11. The velocity still comes
    // from the press point: (600 - 650) * 3.5 = -175.
    runSoftBall(aim, ball, {300.0f, 600.0f}, {true, true, false});
    EXPECT_TRUE(runSoftBall(aim, ball, {300.0f, 650.0f}, {false, false, true}));
    EXPECT_FLOAT_EQ(ball.pos.y, ground - 11.0f);
    EXPECT_FLOAT_EQ(ball.vel.y, -175.0f);
}

TEST(SoftBall, AReleaseWithoutADragDoesNothing)
{
    BallAim aim;
    Ball ball;
    const Ball before = ball;
    // No drag was started, so the release returns false and the ball is left as it was.
    EXPECT_FALSE(runSoftBall(aim, ball, {300.0f, 400.0f}, {false, false, true}));
    EXPECT_EQ(ball.state, before.state);
    EXPECT_FLOAT_EQ(ball.pos.x, before.pos.x);
}

TEST(SoftBall, AReleaseOutsideThePlayBandIsNotSeen)
{
    auto game = gameWith({});
    game->ui.tool = Tool::softBall;
    game->world.ball.floorY = ground;
    runPointerTool(*game, frame({300.0f, 400.0f}, true, true, false, sixteenth), sixteenth);
    // y 30 lies above the band's top at 48, so this release is dropped and the drag stays open.
    runPointerTool(*game, frame({300.0f, 30.0f}, false, false, true, sixteenth), sixteenth);
    EXPECT_TRUE(game->aim.dragging) << "released over the top bar: no throw";
    EXPECT_EQ(game->world.ball.state, BallState::resting);
    // A press over the top bar is not seen either; the next release in the band
    // throws from the first press point.
    runPointerTool(*game, frame({300.0f, 30.0f}, true, true, false, sixteenth), sixteenth);
    // The second press at y 30 was dropped too, so dragStart is still 300,400 and vel.x is (300 -
    // 250) * 3.5 = 175.
    runPointerTool(*game, frame({250.0f, 420.0f}, false, false, true, sixteenth), sixteenth);
    EXPECT_EQ(game->world.ball.state, BallState::flying);
    EXPECT_FLOAT_EQ(game->world.ball.pos.x, 300.0f);
    EXPECT_FLOAT_EQ(game->world.ball.vel.x, 175.0f);
}

TEST(LaserPointer, SwitchingOnStartsFromTheDotItself)
{
    World world;
    world.groundY = ground;
    LaserPointer& laser = world.laser;
    runLaserPointer(laser, world, {640.0f, 400.0f});
    EXPECT_TRUE(laser.active);
    EXPECT_FLOAT_EQ(laser.prevDot.x, 640.0f) << "no jump from the old place";
    // Once the laser is on, a call moves only the dot.
    runLaserPointer(laser, world, {700.0f, 410.0f});
    EXPECT_FLOAT_EQ(laser.dot.x, 700.0f);
    EXPECT_FLOAT_EQ(laser.dot.y, 410.0f);
    EXPECT_FLOAT_EQ(laser.prevDot.x, 640.0f) << "the world step keeps prevDot from here";
}

// A real audio device for the tools' sounds, when this machine can open one.
class ToolSounds : public testing::Test {
protected:
    void SetUp() override
    {
        // Lowers raylib's log output to warnings and above. GTEST_SKIP in SetUp skips the test
        // body, but TearDown still runs, with game never built.
        SetTraceLogLevel(LOG_WARNING);
        InitAudioDevice();
        if (!IsAudioDeviceReady()) GTEST_SKIP() << "no audio device";
        game = gameWith({pettedCatAt(500.0f, 1, 90.0f)});
        game->sounds = buildSoundBank();
    }
    void TearDown() override
    {
        // game is null when SetUp skipped, and the device is closed only if it opened.
        if (game) unloadSoundBank(game->sounds);
        if (IsAudioDeviceReady()) CloseAudioDevice();
    }
    std::unique_ptr<Game> game;
};

TEST_F(ToolSounds, AStrokeThatMakesACatPurrStartsThePurrUnlessMuted)
{
    // Muted, the stroke still makes the cat purr, but the purr sound does not play. The second
    // drag presses again at 480 and strokes again, this time with sound.
    game->settings.muteAll = true;
    drag(*game, {480.0f, 450.0f}, {{18.0f, 0.0f}}, sixteenth);
    ASSERT_EQ(game->world.cats[0].state, CatState::purring);
    EXPECT_FALSE(isSoundEffectPlaying(game->sounds, SoundEffect::purr));
    game->settings.muteAll = false;
    drag(*game, {480.0f, 450.0f}, {{18.0f, 0.0f}}, sixteenth);
    EXPECT_TRUE(isSoundEffectPlaying(game->sounds, SoundEffect::purr));
}

TEST_F(ToolSounds, AStrokeOverNoCatIsSilent)
{
    // 18 px is a full stroke, but with no cat under it nothing purrs.
    drag(*game, {100.0f, 300.0f}, {{18.0f, 0.0f}}, sixteenth);
    EXPECT_FALSE(isSoundEffectPlaying(game->sounds, SoundEffect::purr));
}

TEST_F(ToolSounds, AThrowSoundsOnlyWhenTheBallIsThrown)
{
    game->ui.tool = Tool::softBall;
    // A release with no drag behind it throws nothing, so no sound plays. The press at 300,400 and
    // the release that follow make a throw, and the sound plays.
    runPointerTool(*game, frame({300.0f, 400.0f}, false, false, true, sixteenth), sixteenth);
    EXPECT_FALSE(isSoundEffectPlaying(game->sounds, SoundEffect::ballThrow)) << "a release without a drag";
    runPointerTool(*game, frame({300.0f, 400.0f}, true, true, false, sixteenth), sixteenth);
    runPointerTool(*game, frame({200.0f, 420.0f}, false, false, true, sixteenth), sixteenth);
    EXPECT_TRUE(isSoundEffectPlaying(game->sounds, SoundEffect::ballThrow));
}
