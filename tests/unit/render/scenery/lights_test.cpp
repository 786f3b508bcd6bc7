// Night lights, the order of the full-canvas tints and the alpha of a fraction, without a window.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "render/scenery/lights_and_weather.h"
#include "render/table_primitives.h"

namespace {

// Pairs a fraction with the byte alphaByte must give for it.
struct AlphaCase {
    float fraction;
    unsigned char alpha;
};

const AlphaCase alphaCases[] = {
    {-0.5f, 0}, {0.0f, 0}, {0.001f, 0}, {0.1f, 25}, {0.25f, 63}, {0.75f, 191},
    {0.999f, 254}, {1.0f, 255}, {1.7f, 255}, {std::nanf(""), 0},
};

TEST(AlphaByte, ScalesClampsAndTruncates)
{
    // The fraction is streamed into the message so a failure says which row broke.
    for (const AlphaCase& c : alphaCases) EXPECT_EQ(alphaByte(c.fraction), c.alpha) << "fraction " << c.fraction;
}

TEST(NightLights, NoneByDayAnywhere)
{
    // Each index is cast to Location and also used directly to look up locationDisplayNames. The
    // time of 3 shows that no moment brings a light by day.
    for (int location = 0; location < locationCount; ++location)
        EXPECT_EQ(nightLights(static_cast<Location>(location), DayPhase::day, 3.0f).count, 0)
            << locationDisplayNames[location];
}

// A location and phase together with the count, centre, radius and inner alpha expected for its
// first light.
struct LampCase {
    Location location;
    DayPhase phase;
    int count;
    float x;
    float y;
    float radius;
    unsigned char alpha;   // of the first light
};

// The alpha is the lamp's own strength times the phase's darkness, scaled as in alphaCases. For
// the station at dusk, 0.45 x 0.65 = 0.2925, and x 255 = 74.6, so 74. At night the darkness is 1,
// so the garden's 0.4 gives 102.
const LampCase lampCases[] = {
    {Location::garden, DayPhase::dawn, 13, 256.0f, 468.0f, 110.0f, 25},     // 0.4 x 0.25, then 12 fireflies
    {Location::garden, DayPhase::night, 13, 256.0f, 468.0f, 110.0f, 102},
    {Location::station, DayPhase::dusk, 2, 358.4f, 391.4f, 70.0f, 74},      // 0.45 x 0.65
    {Location::harbor, DayPhase::night, 2, 358.4f, 423.0f, 65.0f, 102},
    {Location::rooftop, DayPhase::night, 1, 112.4f, 389.8f, 50.0f, 107},
    {Location::bookshop, DayPhase::dawn, 1, 806.4f, 398.0f, 90.0f, 28},     // 0.45 x 0.25
};

TEST(NightLights, EachLocationsFirstLampAtItsDarkness)
{
    for (const LampCase& c : lampCases) {
        const NightLights lights = nightLights(c.location, c.phase, 0.0f);
        // ASSERT leaves the whole test, not just this row, so lights[0] is never read from a list
        // of the wrong length.
        ASSERT_EQ(lights.count, c.count) << locationDisplayNames[tagOf(c.location)];
        const NightLight& lamp = lights.lights[0];
        EXPECT_EQ(lamp.shape, NightLightShape::glow);
        EXPECT_FLOAT_EQ(lamp.x, c.x);
        EXPECT_FLOAT_EQ(lamp.y, c.y);
        // A glow keeps its radius in size.
        EXPECT_FLOAT_EQ(lamp.size, c.radius);
        EXPECT_EQ(lamp.inner.a, c.alpha) << locationDisplayNames[tagOf(c.location)];
        // Every glow fades to fully clear at its rim, whatever the location.
        EXPECT_EQ(lamp.outer.a, 0);
    }
}

// Each location's first lamp glows from its own warm centre out to its own rim
// colour, both see-through at the rim.
TEST(NightLights, EachLampGlowsInItsOwnColours)
{
    struct Case {
        Location location;
        Color inner;
        Color outer;
    };
    // At night the darkness is 1, so each inner alpha is the lamp's own strength. Both station and
    // bookshop come to 114, since 0.45 x 255 = 114.75. The garden's rim keeps its centre colour,
    // while the other lamps shift to a deeper rim colour.
    const Case cases[] = {
        {Location::garden, {255, 220, 130, 102}, {255, 220, 130, 0}},
        {Location::station, {255, 240, 170, 114}, {255, 225, 130, 0}},
        {Location::harbor, {255, 240, 170, 102}, {255, 225, 130, 0}},
        {Location::rooftop, {254, 240, 138, 107}, {245, 158, 11, 0}},
        {Location::bookshop, {254, 240, 138, 114}, {253, 224, 71, 0}},
    };
    for (const Case& c : cases) {
        const NightLight& lamp = nightLights(c.location, DayPhase::night, 0.0f).lights[0];
        const char* name = locationDisplayNames[tagOf(c.location)];
        // Packing the four channels into a vector<int> checks them together and prints a mismatch
        // as numbers, not as characters.
        EXPECT_EQ(std::vector<int>({lamp.inner.r, lamp.inner.g, lamp.inner.b, lamp.inner.a}),
                  std::vector<int>({c.inner.r, c.inner.g, c.inner.b, c.inner.a}))
            << name << ": centre";
        EXPECT_EQ(std::vector<int>({lamp.outer.r, lamp.outer.g, lamp.outer.b, lamp.outer.a}),
                  std::vector<int>({c.outer.r, c.outer.g, c.outer.b, c.outer.a}))
            << name << ": rim";
    }
}

TEST(NightLights, BothStationLampsAndBothHarborLamps)
{
    // The first lamps of these two locations sit at x 358.4, as lampCases shows, so this covers
    // the second light of each.
    EXPECT_FLOAT_EQ(nightLights(Location::station, DayPhase::night, 0.0f).lights[1].x, 870.4f);
    EXPECT_FLOAT_EQ(nightLights(Location::harbor, DayPhase::night, 0.0f).lights[1].x, 972.8f);
}

TEST(NightLights, SchoolWindowsRowByRowEachWithItsGlow)
{
    // Ten windows, each followed right away by its own glow, make 20 lights.
    const NightLights lights = nightLights(Location::school, DayPhase::night, 0.0f);
    ASSERT_EQ(lights.count, 20);
    const float columns[5] = {409, 473, 537, 601, 665};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 5; ++column) {
            // Row 1, column 3 gives a window at index 16 at (601, 223), with its glow at index 17.
            const NightLight& window = lights.lights[10 * row + 2 * column];
            const NightLight& glow = lights.lights[10 * row + 2 * column + 1];
            EXPECT_EQ(window.shape, NightLightShape::window);
            EXPECT_FLOAT_EQ(window.x, columns[column]);
            // The two rows are 70 pixels apart, and the columns 64 apart.
            EXPECT_FLOAT_EQ(window.y, row == 0 ? 153.0f : 223.0f);
            EXPECT_FLOAT_EQ(window.size, 36.0f);
            EXPECT_FLOAT_EQ(window.height, 48.0f);
            // The window's 191 and the glow's 63 match alphaByte of 0.75 and 0.25 in alphaCases.
            EXPECT_EQ(window.inner.a, 191);
            EXPECT_EQ(glow.shape, NightLightShape::glow);
            // The glow sits 18.6 to the right of the window's left edge. The sum is checked with a
            // tolerance because it is a float.
            EXPECT_NEAR(glow.x, columns[column] + 18.6f, 0.001f);
            EXPECT_FLOAT_EQ(glow.size, 40.0f);
            EXPECT_EQ(glow.inner.a, 63);
        }
    }
}

TEST(NightLights, FirefliesAtTimeZero)
{
    const NightLights lights = nightLights(Location::garden, DayPhase::night, 0.0f);
    ASSERT_EQ(lights.count, 13);
    // Light 0 is the garden lamp, so the fireflies take indices 1 to 12.
    const NightLight& first = lights.lights[1];
    EXPECT_NEAR(first.x, 192.0f, 0.001f);
    EXPECT_NEAR(first.y, 447.6f, 0.001f);
    EXPECT_FLOAT_EQ(first.size, 12.0f);
    EXPECT_EQ(first.inner.a, 86);   // (0.6 sin 0 + 0.4) x 0.85
    const NightLight& last = lights.lights[12];
    EXPECT_NEAR(last.x, 982.0f, 0.01f);    // 35 sin 11 + 75 x 11 + 192
    // cos 11 is about 0.0044, which adds only 0.13 to 477.6.
    EXPECT_NEAR(last.y, 477.73f, 0.01f);   // 30 cos 11 + 417.6 + 60
    // sin(0.6 i) is below -2/3 for fireflies 7, 8 and 9: they are out this frame.
    for (int i = 0; i < 12; ++i) {
        // At sin = -2/3, the strength 0.6 x sin + 0.4 reaches 0. For i = 8, sin 4.8 is about
        // -0.996, which gives about -0.2 and so alpha 0. For i = 6, sin 3.6 is about -0.44, which
        // still leaves about 0.14 and keeps it lit.
        const bool out = i >= 7 && i <= 9;
        EXPECT_EQ(lights.lights[1 + i].inner.a == 0, out) << "firefly " << i;
    }
}

// A light's colour at its centre and the colour its glow fades to at the rim.
std::string rgb(Color c)
{
    // Alpha is left out so that rows can compare colour alone. The rim's alpha is checked on its
    // own further down.
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

TEST(NightLights, EachGlowFadesFromItsCentreColourToItsRimColour)
{
    // Light picks an index into the location's list, so the school's odd indices reach window
    // glows rather than windows.
    struct Case {
        Location location;
        int light;
        Color centre;
        Color rim;
    };
    const Case cases[] = {
        {Location::garden, 0, {255, 220, 130, 0}, {255, 220, 130, 0}},
        {Location::garden, 1, {215, 255, 120, 0}, {180, 240, 80, 0}},    // a firefly
        {Location::school, 1, {255, 220, 110, 0}, {255, 220, 110, 0}},   // the first window's glow
        {Location::school, 19, {255, 220, 110, 0}, {255, 220, 110, 0}},  // the last one's
        {Location::station, 1, {255, 240, 170, 0}, {255, 225, 130, 0}},
        {Location::harbor, 0, {255, 240, 170, 0}, {255, 225, 130, 0}},
        {Location::rooftop, 0, {254, 240, 138, 0}, {245, 158, 11, 0}},
        {Location::bookshop, 0, {254, 240, 138, 0}, {253, 224, 71, 0}},
    };
    for (const Case& c : cases) {
        // Dusk is used so that darkness scales only the alpha, leaving the colours compared here
        // unchanged.
        const NightLights lights = nightLights(c.location, DayPhase::dusk, 0.0f);
        ASSERT_LT(c.light, lights.count) << locationDisplayNames[tagOf(c.location)];
        const NightLight& light = lights.lights[c.light];
        const std::string what = std::string(locationDisplayNames[tagOf(c.location)]) + ", light " + std::to_string(c.light);
        EXPECT_EQ(light.shape, NightLightShape::glow) << what;
        EXPECT_EQ(rgb(light.inner), rgb(c.centre)) << what;
        EXPECT_EQ(rgb(light.outer), rgb(c.rim)) << what;
        EXPECT_EQ(light.outer.a, 0) << what;
    }
}

TEST(NightLights, DarknessByPhase)
{
    // These are the darkness factors behind the dawn and dusk alphas in lampCases.
    EXPECT_FLOAT_EQ(nightDarkness(DayPhase::dawn), 0.25f);
    EXPECT_FLOAT_EQ(nightDarkness(DayPhase::day), 0.0f);
    EXPECT_FLOAT_EQ(nightDarkness(DayPhase::dusk), 0.65f);
    EXPECT_FLOAT_EQ(nightDarkness(DayPhase::night), 1.0f);
}

constexpr Color dawnTint = {255, 180, 120, 30};
constexpr Color duskTint = {235, 110, 60, 45};
constexpr Color nightTint = {12, 16, 42, 105};
constexpr Color rainTint = {25, 45, 65, 35};
constexpr Color snowTint = {215, 230, 245, 30};
constexpr Color winterTint = {190, 215, 240, 15};

// Only the flash's alpha varies; its colour is fixed.
Color flashTint(unsigned char alpha)
{
    return {245, 250, 255, alpha};
}

constexpr int64_t januaryNoon = 12 * 3600;
constexpr int64_t julyAfternoon = 15778800;   // month 6, 15:00

// With overrideEnabled false, phase is ignored and the moment comes from t alone. Tints lists the
// expected colours in draw order.
struct TintCase {
    const char* what;
    bool overrideEnabled;
    DayPhase phase;
    Weather weather;
    SeasonSetting season;
    int64_t t;
    float lightningFlash;
    std::vector<Color> tints;
};

// The "real noon" row asks for night, but with the override off it gets no night tint. In the
// flash rows, 0.02 is left out while 0.021 already draws with alpha 2.
const TintCase tintCases[] = {
    {"clear summer day: nothing", true, DayPhase::day, Weather::clear, SeasonSetting::summer, julyAfternoon, 0.0f, {}},
    {"night alone", true, DayPhase::night, Weather::clear, SeasonSetting::summer, julyAfternoon, 0.0f, {nightTint}},
    {"dawn in winter", true, DayPhase::dawn, Weather::clear, SeasonSetting::winter, julyAfternoon, 0.0f,
     {dawnTint, winterTint}},
    {"real noon in January, rain, auto season: rain then winter", false, DayPhase::night, Weather::rain,
     SeasonSetting::automatic, januaryNoon, 0.0f, {rainTint, winterTint}},
    {"rainy winter night", true, DayPhase::night, Weather::rain, SeasonSetting::winter, julyAfternoon, 0.0f,
     {nightTint, rainTint, winterTint}},
    {"snow never gets the winter tint", true, DayPhase::dusk, Weather::snow, SeasonSetting::winter, julyAfternoon, 0.0f,
     {duskTint, snowTint}},
    {"snow in July, summer", false, DayPhase::night, Weather::snow, SeasonSetting::summer, julyAfternoon, 0.0f,
     {snowTint}},
    {"a flash of 0.02 is not drawn", true, DayPhase::day, Weather::rain, SeasonSetting::summer, julyAfternoon, 0.02f,
     {rainTint}},
    {"a faint flash", true, DayPhase::day, Weather::rain, SeasonSetting::summer, julyAfternoon, 0.021f,
     {rainTint, flashTint(2)}},
    {"the brightest flash", true, DayPhase::day, Weather::rain, SeasonSetting::summer, julyAfternoon, 0.85f,
     {rainTint, flashTint(119)}},
    {"a flash still fading after the rain stopped", true, DayPhase::day, Weather::clear, SeasonSetting::summer,
     julyAfternoon, 0.5f, {flashTint(70)}},
    {"everything at once, in order", true, DayPhase::night, Weather::rain, SeasonSetting::winter, julyAfternoon, 0.85f,
     {nightTint, rainTint, winterTint, flashTint(119)}},
};

// Unlike rgb, this includes alpha, so the test compares each tint's strength as well.
std::string describe(const std::vector<Color>& colours)
{
    std::string text;
    for (const Color& c : colours)
        text += "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
                std::to_string(c.a) + ") ";
    return text;
}

TEST(CanvasTints, EachTintAppliesOnItsOwnInLayerOrder)
{
    for (const TintCase& c : tintCases) {
        // A fresh World for each row keeps one row's weather or season from leaking into the next.
        World world;
        world.timeOverride.enabled = c.overrideEnabled;
        world.timeOverride.phase = c.phase;
        world.weatherEffects.weather = c.weather;
        world.weatherEffects.lightningFlash = c.lightningFlash;
        world.seasonSetting = c.season;
        const CanvasTints tints = canvasTints(world, momentOf(world, c.t));
        // Only the first count entries are filled, so the copy stops there.
        const std::vector<Color> got(tints.colours, tints.colours + tints.count);
        EXPECT_EQ(describe(got), describe(c.tints)) << c.what;
        // The flash counts only above 0.02, the same line the flash rows draw. The steady tints
        // are all the rest, so the flash must come last.
        const int flashes = c.lightningFlash > 0.02f ? 1 : 0;
        EXPECT_EQ(tints.steadyCount, tints.count - flashes) << c.what << ": only the flash changes every frame";
    }
}

}   // namespace
