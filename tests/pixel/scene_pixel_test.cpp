// Each location under the sky of its time of day, weather and season, read
// back from real pixels. The time of day and the season are always fixed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "canvas_capture.h"
#include "picture_checks.h"
#include "platform/clock.h"
#include "render/scenery/scene_and_sky.h"
#include "world/moment.h"

namespace {

// The sum of a pixel's colour channels: how bright it is.
int brightness(const Image& image, int x, int y)
{
    const Color c = pixelAt(image, x, y);
    return c.r + c.g + c.b;
}

// One fixed moment: the phase with its own hour, a weather and a season.
struct SceneMoment {
    DayPhase phase = DayPhase::day;
    Weather weather = Weather::clear;
    SeasonSetting season = SeasonSetting::summer;
    float clock = 0.0f;
    float hour = -1.0f;   // the phase's own hour when negative
};

Image captureScene(Location location, const SceneMoment& moment)
{
    TimeOfDayOverride timeOverride;
    timeOverride.enabled = true;
    timeOverride.phase = moment.phase;
    timeOverride.hour = moment.hour >= 0.0f ? moment.hour : dayPhaseHours[tagOf(moment.phase)];
    WeatherEffects weather;
    weather.weather = moment.weather;
    return captureCanvas([&] {
        drawLocationScene(location, moment.clock, weather,
                          momentAt(platformClockSeconds(), timeOverride, moment.season));
    });
}

constexpr Color skyTops[dayPhaseCount] = {{255, 154, 118, 255}, {137, 196, 244, 255}, {91, 58, 109, 255},
                                          {13, 19, 38, 255}};

TEST(Sky, EveryLocationShowsThePhasesSkyAtTheTop)
{
    for (int location = 0; location < locationCount; ++location) {
        for (int phase = 0; phase < dayPhaseCount; ++phase) {
            SceneMoment moment;
            moment.phase = static_cast<DayPhase>(phase);
            Image picture = captureScene(static_cast<Location>(location), moment);
            EXPECT_TRUE(near(pixelAt(picture, 35, 1), skyTops[phase], 4))
                << locationDisplayNames[location] << " at " << dayPhaseDisplayNames[phase];
            UnloadImage(picture);
        }
    }
}

TEST(Sky, TheSunFollowsTheHourOfTheOverride)
{
    SceneMoment dawn;
    dawn.phase = DayPhase::dawn;   // hour 6.5: the sun low at (414.72, 140.6)
    Image early = captureScene(Location::garden, dawn);
    SceneMoment noon;   // hour 12.5: the top of its arc at (640, 100.8)
    Image high = captureScene(Location::garden, noon);
    EXPECT_GT(pixelAt(early, 414, 140).b, 180);
    EXPECT_GT(brightness(early, 414, 140), brightness(early, 414, 140 + 40) + 60);
    EXPECT_GT(brightness(high, 640, 100), brightness(high, 640, 180) + 60);
    EXPECT_LT(brightness(early, 640, 100), brightness(high, 640, 100) - 60) << "no sun at the noon place at dawn";
    UnloadImage(early);
    UnloadImage(high);
}

// The sun's disc of radius 22 at its centre truncated to whole pixels: every pixel
// whose middle lies 20.5 to 21.5 px from that centre shows the disc, every one 22.5
// to 23.5 px away shows the glow around it, so a disc one pixel off or one pixel too
// big or small fails on some ray.
TEST(Sky, TheSunsDiscEdgeLiesTwentyTwoPixelsFromItsCentreOnEveryRay)
{
    struct Case {
        const char* what;
        DayPhase phase;
        float hour;
        int centreX;
        int centreY;
    };
    // The arc: p = (h - 5) / 15 held to 0..1, x = (0.28 + 0.44 p) 1280, y = (0.22 - 0.08 sin(pi p)) 720.
    const Case cases[] = {
        {"dawn at five, the start of the arc", DayPhase::dawn, 5.0f, 358, 158},        // (358.4, 158.4)
        {"dawn at half past six", DayPhase::dawn, 6.5f, 414, 140},                    // (414.72, 140.6)
        {"a quarter past nine", DayPhase::day, 9.25f, 517, 113},                      // (517.97, 113.64)
        {"half past noon, the top of the arc", DayPhase::day, 12.5f, 640, 100},       // (640, 100.8)
        {"three in the afternoon", DayPhase::day, 15.0f, 733, 108},                   // (733.87, 108.52)
        {"late evening stays at the end of the arc", DayPhase::day, 21.0f, 921, 158},  // (921.6, 158.4)
    };
    for (const Case& c : cases) {
        SceneMoment moment;
        moment.phase = c.phase;
        moment.hour = c.hour;
        Image picture = captureScene(Location::harbor, moment);
        const Color centre = pixelAt(picture, c.centreX, c.centreY);
        int inside = 0;
        int outside = 0;
        for (int y = c.centreY - 25; y <= c.centreY + 25; ++y) {
            for (int x = c.centreX - 25; x <= c.centreX + 25; ++x) {
                const float d = std::hypot(static_cast<float>(x) + 0.5f - static_cast<float>(c.centreX),
                                           static_cast<float>(y) + 0.5f - static_cast<float>(c.centreY));
                const bool nearInside = d >= 20.5f && d <= 21.5f;
                const bool nearOutside = d >= 22.5f && d <= 23.5f;
                if (!nearInside && !nearOutside) continue;
                const Color p = pixelAt(picture, x, y);
                const int difference = std::max({std::abs(p.r - centre.r), std::abs(p.g - centre.g), std::abs(p.b - centre.b)});
                if (nearInside) {
                    ++inside;
                    EXPECT_LE(difference, 12) << c.what << ": (" << x << ", " << y << ") lies on the disc";
                } else {
                    ++outside;
                    EXPECT_GE(difference, 25) << c.what << ": (" << x << ", " << y << ") lies beyond the disc";
                }
            }
        }
        EXPECT_GT(inside, 100) << c.what;
        EXPECT_GT(outside, 100) << c.what;
        EXPECT_TRUE(near(pixelAt(picture, c.centreX, c.centreY), {255, 249, 214, 255}, 45)) << c.what << ": the disc's colour";
        UnloadImage(picture);
    }
}

TEST(Sky, StarsAndTheCrescentMoonBelongToDuskAndNight)
{
    // Star 2 stands at (112, 61) and shines at clock 0, faintly at dusk.
    for (const DayPhase phase : {DayPhase::dawn, DayPhase::day, DayPhase::dusk, DayPhase::night}) {
        SceneMoment moment;
        moment.phase = phase;
        Image picture = captureScene(Location::garden, moment);
        const bool dark = phase == DayPhase::dusk || phase == DayPhase::night;
        const int starLift = brightness(picture, 112, 61) - brightness(picture, 112, 61 + 8);
        if (dark) EXPECT_GT(starLift, 60) << dayPhaseDisplayNames[tagOf(phase)];
        else EXPECT_LT(starLift, 20) << dayPhaseDisplayNames[tagOf(phase)];
        // The crescent: lit on its right rim, cut out in the sky's own colour.
        const int rimLift = brightness(picture, 1062, 118) - brightness(picture, 1062, 200);
        if (dark) {
            EXPECT_GT(rimLift, 250) << dayPhaseDisplayNames[tagOf(phase)];
            EXPECT_TRUE(near(pixelAt(picture, 1042, 111), skyTops[tagOf(phase)], 2));
        } else {
            EXPECT_LT(rimLift, 30) << dayPhaseDisplayNames[tagOf(phase)];
        }
        UnloadImage(picture);
    }
}

// The moon's disc of radius 18 at (1049, 115): the pixels whose middles lie 17.5 px
// to its right and below it show the moon, those 18.5 px away its glow.
TEST(Sky, TheMoonsDiscIsEighteenPixelsRound)
{
    struct Edge {
        const char* where;
        int insideX, insideY;
        int outsideX, outsideY;
    };
    const Edge edges[] = {{"right", 1066, 115, 1067, 115}, {"bottom", 1049, 132, 1049, 133}};
    for (const DayPhase phase : {DayPhase::dusk, DayPhase::night}) {
        SceneMoment moment;
        moment.phase = phase;
        Image picture = captureScene(Location::harbor, moment);
        for (const Edge& e : edges) {
            EXPECT_GT(brightness(picture, e.insideX, e.insideY) - brightness(picture, e.outsideX, e.outsideY), 150)
                << dayPhaseDisplayNames[tagOf(phase)] << ", " << e.where << " edge";
        }
        UnloadImage(picture);
    }
}

// The night sky holds 45 stars: the last, star 44, shines at (69, 212) at clock 0;
// the place the next one would take, (97, 229), is plain sky.
TEST(Sky, TheLastOfTheFortyFiveStarsShinesAndNoneAfterIt)
{
    SceneMoment night;
    night.phase = DayPhase::night;
    Image picture = captureScene(Location::harbor, night);
    EXPECT_GT(brightness(picture, 69, 212) - brightness(picture, 69, 220), 60) << "star 44";
    EXPECT_LT(brightness(picture, 97, 229) - brightness(picture, 97, 237), 20) << "no star 45";
    UnloadImage(picture);
}

TEST(Sky, RainAndSnowCoverTheSkyWithoutStarsOrMoon)
{
    struct OvercastCase {
        DayPhase phase;
        Weather weather;
        Color top;
    };
    const OvercastCase cases[] = {
        {DayPhase::day, Weather::rain, {96, 114, 130, 255}},
        {DayPhase::dusk, Weather::snow, {163, 184, 204, 255}},
        {DayPhase::night, Weather::rain, {10, 14, 26, 255}},
        {DayPhase::night, Weather::snow, {10, 14, 26, 255}},
    };
    for (const OvercastCase& c : cases) {
        SceneMoment moment;
        moment.phase = c.phase;
        moment.weather = c.weather;
        Image picture = captureScene(Location::rooftop, moment);
        EXPECT_TRUE(near(pixelAt(picture, 35, 1), c.top, 4)) << weatherDisplayNames[tagOf(c.weather)];
        EXPECT_LT(brightness(picture, 112, 61) - brightness(picture, 112, 69), 20) << "no star";
        EXPECT_LT(brightness(picture, 1062, 118) - brightness(picture, 1062, 126), 20) << "no moon";
        EXPECT_LT(brightness(picture, 640, 100) - brightness(picture, 640, 108), 20) << "no sun";
        UnloadImage(picture);
    }
}

// The overcast sky shades from its top colour at row 0 to its bottom colour at
// row 467: rain from blue-grey to a paler grey, snow from pale to paler still.
// Seen low over the garden's hills, at row 360, where nothing covers it.
TEST(Sky, RainAndSnowSkiesShadeDownToTheirOwnColours)
{
    struct Case {
        DayPhase phase;
        Weather weather;
        Color top;
        Color bottom;
    };
    const Case cases[] = {
        {DayPhase::day, Weather::rain, {96, 114, 130, 255}, {143, 160, 173, 255}},
        {DayPhase::dawn, Weather::rain, {96, 114, 130, 255}, {143, 160, 173, 255}},
        {DayPhase::day, Weather::snow, {163, 184, 204, 255}, {201, 216, 230, 255}},
        {DayPhase::dusk, Weather::snow, {163, 184, 204, 255}, {201, 216, 230, 255}},
        {DayPhase::night, Weather::rain, {10, 14, 26, 255}, {26, 35, 51, 255}},
        {DayPhase::night, Weather::snow, {10, 14, 26, 255}, {26, 35, 51, 255}},
    };
    const float share = 360.5f / 467.0f;
    const auto between = [share](unsigned char top, unsigned char bottom) {
        return static_cast<unsigned char>(std::lround(top + share * (bottom - top)));
    };
    for (const Case& c : cases) {
        SceneMoment moment;
        moment.phase = c.phase;
        moment.weather = c.weather;
        Image picture = captureScene(Location::garden, moment);
        const Color want = {between(c.top.r, c.bottom.r), between(c.top.g, c.bottom.g), between(c.top.b, c.bottom.b), 255};
        EXPECT_TRUE(near(pixelAt(picture, 640, 360), want, 2))
            << weatherDisplayNames[tagOf(c.weather)] << " at " << dayPhaseDisplayNames[tagOf(c.phase)];
        UnloadImage(picture);
    }
}

TEST(SnowCaps, LieOnEveryLocationsLedgesOnlyInWinter)
{
    // A point on the first strip of each location.
    const Vector2 ledgePoints[locationCount] = {{250, 452}, {700, 127}, {640, 365}, {640, 460}, {640, 415}, {640, 317}};
    for (int location = 0; location < locationCount; ++location) {
        for (const SeasonSetting season :
             {SeasonSetting::spring, SeasonSetting::summer, SeasonSetting::autumn, SeasonSetting::winter}) {
            SceneMoment moment;
            moment.season = season;
            Image picture = captureScene(static_cast<Location>(location), moment);
            const Color c = pixelAt(picture, static_cast<int>(ledgePoints[location].x),
                                    static_cast<int>(ledgePoints[location].y));
            const bool snowy = c.r >= 215 && c.g >= 215 && c.b >= 215;
            EXPECT_EQ(snowy, season == SeasonSetting::winter)
                << locationDisplayNames[location] << " in " << seasonDisplayNames[tagOf(season)];
            UnloadImage(picture);
        }
    }
}

TEST(Garden, HillsAndSpecksFollowTheSeasonAndWeather)
{
    struct GardenCase {
        SeasonSetting season;
        Weather weather;
        Color farHill;
        bool specks;
    };
    const GardenCase cases[] = {
        {SeasonSetting::spring, Weather::clear, {168, 191, 169, 255}, true},
        {SeasonSetting::summer, Weather::clear, {156, 184, 157, 255}, true},
        {SeasonSetting::summer, Weather::rain, {156, 184, 157, 255}, false},
        {SeasonSetting::autumn, Weather::clear, {184, 117, 66, 255}, false},
        {SeasonSetting::winter, Weather::clear, {124, 142, 126, 255}, false},
    };
    for (const GardenCase& c : cases) {
        SceneMoment moment;
        moment.season = c.season;
        moment.weather = c.weather;
        Image picture = captureScene(Location::garden, moment);
        EXPECT_TRUE(near(pixelAt(picture, 30, 420), c.farHill, 2)) << seasonDisplayNames[tagOf(c.season)];
        // Speck 1 drifts at (155, 244) at clock 0.
        const int speckLift = brightness(picture, 155, 244) - brightness(picture, 155, 252);
        EXPECT_EQ(speckLift > 60, c.specks) << seasonDisplayNames[tagOf(c.season)];
        UnloadImage(picture);
    }
}

// A point of a hill's top edge, the quadratic Bezier from (x, foot) over (x + half, peak) to (x + 2 half, foot).
Vector2 hillEdge(float x, float half, float foot, float peak, float t)
{
    const float u = 1.0f - t;
    return {x + 2.0f * half * t, u * u * foot + 2.0f * t * u * peak + t * t * foot};
}

TEST(Garden, EachHillIsFilledUpToItsCurvedTop)
{
    // Under the middle of every segment of a hill's top edge lies hill, above it what is behind.
    struct HillCase {
        const char* what;
        float x, half, foot, peak;
        int segments;
        Color colour;
    };
    const HillCase cases[] = {
        {"far hill at 0", 0.0f, 30.0f, 417.6f, 396.0f, 6, {156, 184, 157, 255}},
        {"far hill at 660", 660.0f, 30.0f, 417.6f, 396.0f + 15.0f * std::sin(-0.015f * 660.0f), 6, {156, 184, 157, 255}},
        {"near hill at 0", 0.0f, 40.0f, 446.4f, 432.0f, 8, {110, 152, 114, 255}},
        {"near hill at 1040", 1040.0f, 40.0f, 446.4f, 432.0f, 8, {110, 152, 114, 255}},
    };
    Image picture = captureScene(Location::garden, SceneMoment{});
    for (const HillCase& c : cases) {
        for (int k = 0; k < c.segments; ++k) {
            const Vector2 top = hillEdge(c.x, c.half, c.foot, c.peak, (static_cast<float>(k) + 0.5f) / static_cast<float>(c.segments));
            const int x = static_cast<int>(top.x);
            const int below = static_cast<int>(std::ceil(top.y)) + 1;
            if (below >= static_cast<int>(c.foot)) continue;   // the lawn covers the hill's ends
            EXPECT_TRUE(near(pixelAt(picture, x, below), c.colour, 2)) << c.what << ", segment " << k;
            EXPECT_FALSE(near(pixelAt(picture, x, static_cast<int>(top.y) - 3), c.colour, 2)) << c.what << ", segment " << k;
        }
    }
    UnloadImage(picture);
}

// The path winds from the bottom of the canvas up to the hills at row 446: on its
// way up, between its left edge (the curve over (576, 540) to (640, 446.4)) and its
// right one, it shows at every height, the last stretch above row 458 included.
TEST(Garden, ThePathWindsAllTheWayUpToTheHills)
{
    const Color path = {213, 199, 179, 255};
    struct Point {
        int x, y;
    };
    const Point points[] = {{560, 700}, {620, 600}, {650, 520}, {670, 470}, {675, 455}, {680, 450}};
    Image picture = captureScene(Location::garden, SceneMoment{});
    for (const Point& p : points) EXPECT_TRUE(near(pixelAt(picture, p.x, p.y), path, 2)) << "(" << p.x << ", " << p.y << ")";
    UnloadImage(picture);
}

// The bench's seat and back rest on two posts, seen between the two boards.
TEST(Garden, TheBenchStandsOnBothPosts)
{
    const Color posts = {110, 83, 52, 255};
    Image picture = captureScene(Location::garden, SceneMoment{});
    for (const int post : {208, 299})
        EXPECT_EQ(countPixelsDifferentFrom(picture, {static_cast<float>(post), 461, 5, 6}, posts, 2), 0) << "post at " << post;
    UnloadImage(picture);
}

// The building's two rows of six windows, 64 px apart from x 407: the glass of each
// shows by day, and the brick goes on where a seventh would stand.
TEST(School, TwoRowsOfSixWindows)
{
    const Color glass = {216, 237, 248, 255};
    const Color brick = {201, 120, 99, 255};
    Image picture = captureScene(Location::school, SceneMoment{});
    for (const int row : {163, 233}) {
        for (int k = 0; k < 6; ++k) {
            const int left = 407 + 64 * k;
            EXPECT_TRUE(near(pixelAt(picture, left + 10, row), glass, 2)) << "window " << k << " at row " << row;
        }
        EXPECT_TRUE(near(pixelAt(picture, 407 + 64 * 6 + 10, row), brick, 2)) << "no seventh window at row " << row;
    }
    UnloadImage(picture);
}

// The shed's two posts reach from its roof down to their feet at row 456 on the
// yard; below them lies the yard's paving, shading from (143, 140, 133) at row 446.
TEST(School, TheShedsPostsEndAtTheirFeet)
{
    const Color posts = {90, 98, 106, 255};
    const Color paving = {139, 136, 129, 255};   // row 470
    Image picture = captureScene(Location::school, SceneMoment{});
    for (const int post : {74, 234}) {
        EXPECT_TRUE(near(pixelAt(picture, post, 420), posts, 2)) << "post at " << post;
        EXPECT_TRUE(near(pixelAt(picture, post, 470), paving, 2)) << "below the post at " << post;
    }
    UnloadImage(picture);
}

// Two bicycles stand under the shed, each on two wheels of radius 12 at row 432:
// every wheel shows its rim up and to the right of its hub.
TEST(School, EachParkedBicycleHasBothWheels)
{
    const Color bicycle = {57, 66, 78, 255};
    Image picture = captureScene(Location::school, SceneMoment{});
    for (const int hub : {85, 113, 140, 168})
        EXPECT_GT(countNear(picture, {static_cast<float>(hub + 2), 418, 3, 4}, bicycle, 2), 0) << "wheel at " << hub;
    UnloadImage(picture);
}

TEST(Station, SleepersRunToTheRightEdge)
{
    // A sleeper every 28 pixels from x 0 to 1260, seen above the first rail.
    Image picture = captureScene(Location::station, SceneMoment{});
    for (int x = 0; x <= 1260; x += 28)
        EXPECT_TRUE(near(pixelAt(picture, x + 7, 424), {58, 61, 66, 255}, 2)) << "sleeper at " << x;
    UnloadImage(picture);
}

// The yellow platform edge carries a dark slanted mark every 24 px from x 0 to the
// last one at 1272, each reaching from 3 px left to 7 px right of its start at row
// 450, with yellow between them; the clock's gantry stands on two posts.
TEST(Station, HazardMarksRunAlongThePlatformEdgeAndTheGantryStandsOnTwoPosts)
{
    const Color edgeYellow = {245, 197, 66, 255};
    const Color markDark = {34, 34, 34, 255};
    Image picture = captureScene(Location::station, SceneMoment{});
    for (int x = 0; x <= 1272; x += 24) {
        EXPECT_TRUE(near(pixelAt(picture, x + 2, 450), markDark, 2)) << "mark at " << x;
        if (x + 14 < 1280) {
            EXPECT_TRUE(near(pixelAt(picture, x + 14, 450), edgeYellow, 0)) << "yellow after the mark at " << x;
        }
    }
    for (const int post : {636, 1200})
        EXPECT_EQ(countPixelsDifferentFrom(picture, {static_cast<float>(post), 320, 8, 100}, {71, 85, 105, 255}, 2), 0)
            << "the post at " << post;
    UnloadImage(picture);
}

// Four rows of wave marks roll across the sea, a mark every 24 px: a dot and a
// dash 16 px long to its right, in a pale translucent white that lifts the deep
// blue's red. At clock 0 a row's mark at x lies at base + amplitude sin(0.025 x + phase).
TEST(Harbor, EveryWaveMarkHasItsDash)
{
    struct Row {
        float base, amplitude, phase;
    };
    const Row rows[] = {{331.8f, 2.5f, 0.0f}, {355.8f, 3.3f, 1.5f}, {379.8f, 4.1f, 3.0f}, {403.8f, 4.9f, 4.5f}};
    Image picture = captureScene(Location::harbor, SceneMoment{});
    for (const Row& row : rows) {
        for (int x = 0; x < 1272; x += 24) {   // the last, at 1272, runs off the canvas
            if (x >= 890 && x <= 990) continue;   // the boat
            const int y = static_cast<int>(row.base + row.amplitude * std::sin(0.025f * static_cast<float>(x) + row.phase));
            int lifted = 0;
            forEachPixel(picture, {static_cast<float>(x + 5), static_cast<float>(y - 1), 10, 3},
                         [&](int px, int py) { lifted += pixelAt(picture, px, py).r > 40; });
            EXPECT_GE(lifted, 5) << "the dash at " << x << " in the row at " << row.base;
        }
    }
    UnloadImage(picture);
}

// The pier's front edge: a lit rim on rows 459 and 460 over a dark strip of eight
// rows across the whole width, seen where nothing stands on it; the sky above the
// sea keeps its own colours.
TEST(Harbor, ThePierHasItsDarkFrontEdgeAcrossTheWidth)
{
    Image picture = captureScene(Location::harbor, SceneMoment{});
    EXPECT_EQ(countPixelsDifferentFrom(picture, {600, 459, 150, 2}, {154, 52, 18, 255}, 0), 0) << "the rim";
    EXPECT_EQ(countPixelsDifferentFrom(picture, {0, 461, 100, 8}, {62, 24, 2, 255}, 0), 0) << "the strip at the left";
    EXPECT_EQ(countPixelsDifferentFrom(picture, {600, 461, 150, 8}, {62, 24, 2, 255}, 0), 0) << "the strip at the middle";
    EXPECT_TRUE(near(pixelAt(picture, 640, 3), skyTops[tagOf(DayPhase::day)], 4)) << "the sky at the top";
    UnloadImage(picture);
}

TEST(Harbor, TheLighthouseLampShinesAfterDuskInAnyWeather)
{
    struct LampCase {
        DayPhase phase;
        Weather weather;
        bool lit;
    };
    const LampCase cases[] = {{DayPhase::day, Weather::clear, false},
                              {DayPhase::dawn, Weather::rain, false},
                              {DayPhase::dusk, Weather::clear, true},
                              {DayPhase::night, Weather::snow, true}};
    for (const LampCase& c : cases) {
        SceneMoment moment;
        moment.phase = c.phase;
        moment.weather = c.weather;
        moment.clock = 0.5235988f;   // the blink at its brightest
        Image picture = captureScene(Location::harbor, moment);
        if (c.lit) EXPECT_TRUE(near(pixelAt(picture, 99, 278), {254, 240, 138, 255}, 3));
        else EXPECT_TRUE(near(pixelAt(picture, 99, 278), {239, 68, 68, 255}, 3)) << "the red cap shows";
        UnloadImage(picture);
    }
}

TEST(ClockwiseShapes, HeadlandAndFallenLeavesAppear)
{
    Image harbor = captureScene(Location::harbor, SceneMoment{});
    EXPECT_TRUE(near(pixelAt(harbor, 102, 310), {51, 65, 85, 255}, 2)) << "headland";
    UnloadImage(harbor);

    SceneMoment autumn;
    autumn.season = SeasonSetting::autumn;
    Image shop = captureScene(Location::bookshop, autumn);
    EXPECT_TRUE(near(pixelAt(shop, 281, 456), {249, 115, 22, 255}, 2)) << "fallen leaf";
    EXPECT_TRUE(near(pixelAt(shop, 1049, 460), {180, 83, 9, 255}, 2)) << "fallen leaf";
    UnloadImage(shop);

    Image summerShop = captureScene(Location::bookshop, SceneMoment{});
    EXPECT_FALSE(near(pixelAt(summerShop, 281, 456), {249, 115, 22, 255}, 30)) << "leaves only in autumn";
    UnloadImage(summerShop);
}

// Pixels checked one by one against their colours, reported once: how many are wrong and the first of them.
struct PixelTally {
    int wrong = 0;
    std::string first;
};

void tallyPixel(PixelTally& tally, const Image& image, int x, int y, Color colour)
{
    const ::testing::AssertionResult seen = near(pixelAt(image, x, y), colour, 3);
    if (seen) return;
    if (tally.wrong++ == 0) tally.first = "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") " + seen.message();
}

// The shop window's two shelves of books, in each phase's light. The lower shelf lies
// in the open under the second row of books, from 10 pixels inside the glass on either
// side; the upper one lies behind the awning, seen only through the slits of two pixels
// where its scallops meet, in its shadow.
TEST(Bookshop, TheShopWindowShowsBothShelvesInEveryPhase)
{
    struct Case {
        DayPhase phase;
        Color shelf;         // the wood at 220 over the lit glass
        Color glass;         // the lit glass over the wall
        Color shadedShelf;   // the wood under the awning's shadow
        Color shadedGlass;   // the glass under the awning's shadow
    };
    const Case cases[] = {
        {DayPhase::dawn, {91, 52, 26, 255}, {224, 217, 169, 255}, {59, 34, 17, 255}, {146, 141, 110, 255}},
        {DayPhase::day, {91, 52, 26, 255}, {224, 217, 169, 255}, {59, 34, 17, 255}, {146, 141, 110, 255}},
        {DayPhase::dusk, {93, 51, 12, 255}, {240, 212, 67, 255}, {61, 33, 8, 255}, {156, 138, 44, 255}},
        {DayPhase::night, {93, 53, 21, 255}, {241, 227, 130, 255}, {61, 35, 14, 255}, {157, 148, 85, 255}},
    };
    // The dark mullions that stand over the shelves.
    const auto onMullion = [](int x) { return (x >= 697 && x <= 700) || (x >= 908 && x <= 911); };
    for (const Case& c : cases) {
        SceneMoment moment;
        moment.phase = c.phase;
        Image picture = captureScene(Location::bookshop, moment);
        const char* phase = dayPhaseDisplayNames[tagOf(c.phase)];

        // The lower shelf across the glass: wood from x 496 to 1115, glass at either end; and its
        // six rows, 413 to 418, between glass above and below, seen in the gaps between the books.
        PixelTally lower;
        for (int x = 486; x <= 1125; ++x)
            if (!onMullion(x)) tallyPixel(lower, picture, x, 415, x >= 496 && x <= 1115 ? c.shelf : c.glass);
        for (int gap = 511; gap <= 1115; gap += 14)
            for (int y = 412; y <= 419; ++y) tallyPixel(lower, picture, gap, y, y >= 413 && y <= 418 ? c.shelf : c.glass);
        EXPECT_EQ(lower.wrong, 0) << phase << ", the lower shelf, first " << lower.first;

        // The upper shelf's last four rows, 375 to 378, in every slit over the window, the shaded glass below.
        PixelTally upper;
        for (int slit = 521; slit <= 1115; slit += 28)
            for (const int x : {slit, slit + 1})
                for (int y = 375; y <= 379; ++y) tallyPixel(upper, picture, x, y, y <= 378 ? c.shadedShelf : c.shadedGlass);
        EXPECT_EQ(upper.wrong, 0) << phase << ", the upper shelf, first " << upper.first;
        UnloadImage(picture);
    }
}

// The lower row of books: 43 of them, 10 px wide and 14 px apart from x 501.4, the
// last ending at 1099, seen by day below the transom at row 405, a little of the
// lit glass showing through their colour; clear glass after the last.
TEST(Bookshop, FortyThreeBooksStandOnTheLowerShelf)
{
    const Color book = {136, 35, 73, 255};   // 131, 24, 67 at 240 over the glass
    const Color glass = {224, 217, 169, 255};
    Image picture = captureScene(Location::bookshop, SceneMoment{});
    PixelTally books;
    for (int k = 0; k < 43; ++k) {
        const int left = static_cast<int>(501.4f + 14.0f * static_cast<float>(k));
        tallyPixel(books, picture, left + 5, 405, book);
        if (left + 12 < 697 || left + 12 > 700) tallyPixel(books, picture, left + 12, 405, glass);   // off the mullion
    }
    EXPECT_EQ(books.wrong, 0) << "first " << books.first;
    EXPECT_EQ(countPixelsDifferentFrom(picture, {1100, 401, 25, 12}, glass, 3), 0) << "after the last book";
    UnloadImage(picture);
}

// The ground of four locations is one gradient each, laid out to its exact rows:
// 252 rows from 467 or 273 from 446, so that each ends on row 718 in its bottom
// colour and leaves the canvas's last row to what lies under it.
// The rooftop's parapet: a light top line on rows 416 and 417, the coping down to
// row 423, then the wall. By day the skyline behind is the coping's own grey, so
// it is seen before the brick building in front, and at night before the skyline.
TEST(Rooftop, TheParapetHasItsCopingOverTheWall)
{
    struct Case {
        DayPhase phase;
        int x;
    };
    const Case cases[] = {{DayPhase::day, 165}, {DayPhase::night, 165}, {DayPhase::night, 300}, {DayPhase::night, 1200}};
    for (const Case& c : cases) {
        SceneMoment moment;
        moment.phase = c.phase;
        Image picture = captureScene(Location::rooftop, moment);
        const std::string what = std::string(dayPhaseDisplayNames[tagOf(c.phase)]) + " at " + std::to_string(c.x);
        EXPECT_TRUE(near(pixelAt(picture, c.x, 417), {148, 163, 184, 255}, 0)) << "top line, " << what;
        EXPECT_EQ(countPixelsDifferentFrom(picture, {static_cast<float>(c.x), 418, 1, 6}, {100, 116, 139, 255}, 0), 0)
            << "coping, " << what;
        EXPECT_TRUE(near(pixelAt(picture, c.x, 430), {51, 65, 85, 255}, 0)) << "wall, " << what;
        UnloadImage(picture);
    }
}

// Twelve dark joints cross the coping, every 110 px from x 60 to 1270, each a line
// one pixel wide on the column beside its x; the one at 1050 stands behind the air
// conditioner.
TEST(Rooftop, TwelveJointsCrossTheCoping)
{
    Image picture = captureScene(Location::rooftop, SceneMoment{});
    for (int k = 0; k < 12; ++k) {
        const int x = 60 + 110 * k;
        if (x == 1050) continue;
        EXPECT_EQ(countNear(picture, {static_cast<float>(x - 1), 420, 3, 1}, {30, 41, 59, 255}, 2), 1) << "joint at " << x;
        EXPECT_TRUE(near(pixelAt(picture, x + 5, 420), {100, 116, 139, 255}, 2)) << "coping after the joint at " << x;
    }
    UnloadImage(picture);
}

TEST(Scenery, EachGroundGradientEndsOnItsLastRow)
{
    struct Case {
        Location location;
        Color bottom;
    };
    const Case cases[] = {
        {Location::bookshop, {113, 63, 18, 255}},
        {Location::harbor, {69, 26, 3, 255}},
        {Location::station, {143, 131, 115, 255}},
        {Location::school, {102, 99, 92, 255}},
    };
    for (const Case& c : cases) {
        Image picture = captureScene(c.location, SceneMoment{});
        EXPECT_TRUE(near(pixelAt(picture, 640, 718), c.bottom, 2)) << locationDisplayNames[tagOf(c.location)];
        EXPECT_EQ(pixelAt(picture, 640, 719).a, 0) << locationDisplayNames[tagOf(c.location)] << ": the canvas's last row";
        UnloadImage(picture);
    }
}

TEST(Scenery, ChangesWithThePhaseWhereItShould)
{
    // The rooftop's skyline windows light up at dusk; the near window glows.
    SceneMoment day;
    SceneMoment dusk;
    dusk.phase = DayPhase::dusk;
    Image roofDay = captureScene(Location::rooftop, day);
    Image roofDusk = captureScene(Location::rooftop, dusk);
    EXPECT_TRUE(near(pixelAt(roofDay, 110, 380), {100, 116, 139, 255}, 2));
    EXPECT_TRUE(near(pixelAt(roofDusk, 110, 380), {254, 240, 138, 255}, 2));
    const Rectangle skylineBlock = {190, 165, 130, 120};   // the second building's face, above the smoke
    EXPECT_EQ(countPixelsDifferentFrom(roofDay, skylineBlock, {100, 116, 139, 255}, 2), 0);
    EXPECT_GT(countPixelsDifferentFrom(roofDusk, skylineBlock, {30, 27, 75, 255}, 2), 200) << "lit windows";
    UnloadImage(roofDay);
    UnloadImage(roofDusk);

    SceneMoment night;
    night.phase = DayPhase::night;
    Image shopNight = captureScene(Location::bookshop, night);
    EXPECT_TRUE(near(pixelAt(shopNight, 60, 200), {45, 24, 16, 255}, 2)) << "the wall darkens at night";
    UnloadImage(shopNight);
}

TEST(Scenery, OneScreenshotPerLocationForAPersonToLookAt)
{
    const char* names[locationCount] = {"garden", "school", "station", "harbor", "rooftop", "bookshop"};
    for (int location = 0; location < locationCount; ++location) {
        for (const DayPhase phase : {DayPhase::day, DayPhase::night}) {
            SceneMoment moment;
            moment.phase = phase;
            moment.clock = 3.0f;
            Image picture = captureScene(static_cast<Location>(location), moment);
            EXPECT_GT(countPixelsDifferentFrom(picture, {0, 0, 1280, 720}, BLANK, 0), 1280 * 700);
            const std::string file = std::string("scene-") + names[location] + "-" +
                                     (phase == DayPhase::day ? "day" : "night") + ".png";
            saveArtefact(picture, file.c_str());
            UnloadImage(picture);
        }
    }
}

}   // namespace
