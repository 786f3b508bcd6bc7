// Night lights, tints, the lightning flash, rain, snow and the seasonal particles
// on real pixels, and whole frames of every location for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "canvas_capture.h"
#include "moment_now.h"
#include "picture_checks.h"
#include "render/compositor.h"
#include "render/text/font_manager.h"
#include "render/overlay/hint_bar.h"
#include "render/scenery/lights_and_weather.h"
#include "world/location_setup.h"
#include "world/world_step.h"

namespace {

// The whole 1280 by 720 canvas, the area over which every pixel must match one colour.
constexpr Rectangle wholeCanvas = {0, 0, 1280, 720};

// Leaves the alpha out, because failure messages here compare only the colour channels.
std::string text(Color c)
{
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// Starts from a default World and sets only the location, a day phase held by the time override,
// the weather and the season. The scenery is not set up, so only the lights and weather layer has
// anything to draw.
World worldAt(Location location, DayPhase phase, Weather weather, SeasonSetting season)
{
    World world;
    world.location = location;
    world.timeOverride.enabled = true;
    world.timeOverride.phase = phase;
    world.weatherEffects.weather = weather;
    world.seasonSetting = season;
    return world;
}

// Over black, any pixel that is not black comes from the lights, tints, flash or particles, so the
// tests can count those pixels directly.
Image drawLightsOnBlack(const World& world)
{
    return captureCanvas([&] {
        ClearBackground(BLACK);
        drawLightsAndWeather(world, momentNow(world));
    });
}

// A pixel at which a location's lamp glows at night.
struct LampSpot {
    Location location;
    int x;
    int y;
};

// Each location's first lamp (the school: its first lit window).
const LampSpot lampSpots[] = {
    {Location::garden, 256, 468},  {Location::school, 427, 177},  {Location::station, 358, 391},
    {Location::harbor, 358, 423},  {Location::rooftop, 112, 389}, {Location::bookshop, 806, 398},
};

// The far corner (1270, 700) carries only the night tint, so the lamp's red must exceed the tint's
// red by more than 40. By day the canvas must stay exactly black everywhere.
TEST(NightLights, LitAtNightAndNotByDay)
{
    for (const LampSpot& spot : lampSpots) {
        const char* name = locationDisplayNames[tagOf(spot.location)];
        Image night = drawLightsOnBlack(worldAt(spot.location, DayPhase::night, Weather::clear, SeasonSetting::summer));
        const Color lamp = pixelAt(night, spot.x, spot.y);
        const Color far = pixelAt(night, 1270, 700);
        EXPECT_GT(lamp.r, far.r + 40) << name << ": lamp " << text(lamp) << " against " << text(far);
        UnloadImage(night);

        Image day = drawLightsOnBlack(worldAt(spot.location, DayPhase::day, Weather::clear, SeasonSetting::summer));
        EXPECT_EQ(countPixelsDifferentFrom(day, wholeCanvas, BLACK, 0), 0) << name << ": no light and no tint by day";
        UnloadImage(day);
    }
}

TEST(NightLights, DawnLampsAreFainterThanNightLamps)
{
    // The bookshop's lamp at (806, 398) is the one used for both phases.
    Image dawn = drawLightsOnBlack(worldAt(Location::bookshop, DayPhase::dawn, Weather::clear, SeasonSetting::summer));
    Image night = drawLightsOnBlack(worldAt(Location::bookshop, DayPhase::night, Weather::clear, SeasonSetting::summer));
    // At the lamp's centre, less the tint of the canvas far away from it.
    const int dawnGlow = pixelAt(dawn, 806, 398).g - pixelAt(dawn, 1270, 700).g;
    // The far corner's green is subtracted so that only the glow is compared. For example, a dawn
    // glow of 10 requires a night glow above 20.
    const int nightGlow = pixelAt(night, 806, 398).g - pixelAt(night, 1270, 700).g;
    EXPECT_GT(dawnGlow, 5);
    EXPECT_GT(nightGlow, 2 * dawnGlow);
    UnloadImage(dawn);
    UnloadImage(night);
}

// A flash strength and whether it must show on the canvas.
struct FlashCase {
    float lightningFlash;
    bool drawn;
};

// 0 and 0.02 must leave black and 0.3 and 0.85 must whiten, so the threshold lies somewhere
// between 0.02 and 0.3.
const FlashCase flashCases[] = {{0.0f, false}, {0.02f, false}, {0.3f, true}, {0.85f, true}};

TEST(LightningFlash, WhitensTheWholeCanvasAboveTheThreshold)
{
    for (const FlashCase& c : flashCases) {
        World world = worldAt(Location::harbor, DayPhase::day, Weather::clear, SeasonSetting::summer);
        world.weatherEffects.lightningFlash = c.lightningFlash;
        Image picture = drawLightsOnBlack(world);
        if (c.drawn) {
            // The flash must cover evenly, so every pixel must equal the centre pixel exactly.
            EXPECT_EQ(countPixelsDifferentFrom(picture, wholeCanvas, pixelAt(picture, 640, 360), 0), 0)
                << "flash " << c.lightningFlash << " covers everything evenly";
            EXPECT_GT(pixelAt(picture, 640, 360).b, 30) << "flash " << c.lightningFlash;
        } else {
            EXPECT_EQ(countPixelsDifferentFrom(picture, wholeCanvas, BLACK, 0), 0) << "flash " << c.lightningFlash;
        }
        UnloadImage(picture);
    }
    World brightest = worldAt(Location::harbor, DayPhase::day, Weather::clear, SeasonSetting::summer);
    brightest.weatherEffects.lightningFlash = 0.85f;
    // 245·119/255 ≈ 114.3, 250·119/255 ≈ 116.7 and 255·119/255 = 119, rounded to within 2 of (114,
    // 116, 119).
    Image picture = drawLightsOnBlack(brightest);
    // (245, 250, 255) at alpha 119 over black.
    EXPECT_TRUE(near(pixelAt(picture, 640, 360), {114, 116, 119, 255}, 2)) << text(pixelAt(picture, 640, 360));
    UnloadImage(picture);
}

// One petal at (300, 300) and one leaf at (700, 300), both large.
World worldWithPetalAndLeaf(SeasonSetting season)
{
    World world = worldAt(Location::garden, DayPhase::day, Weather::clear, season);
    // Each count is 1, so only slot 0 of each array is drawn.
    world.seasonEffects.petalCount = 1;
    world.seasonEffects.petals[0] = {300.0f, 300.0f, 0, 0, 20.0f, 0.7f, 0, 0, 0, 1.0f, 0};
    world.seasonEffects.leafCount = 1;
    world.seasonEffects.leaves[0] = {700.0f, 300.0f, 0, 0, 20.0f, 0.3f, 0, 0, 0, 1.0f, 1};
    return world;
}

struct SeasonParticleCase {
    SeasonSetting season;
    bool petal;
    bool leaf;
};

// Only spring shows the petal and only autumn shows the leaf. Summer and winter show neither.
const SeasonParticleCase seasonParticleCases[] = {
    {SeasonSetting::spring, true, false},
    {SeasonSetting::summer, false, false},
    {SeasonSetting::autumn, false, true},
    {SeasonSetting::winter, false, false},
};

TEST(SeasonParticles, PetalsInSpringLeavesInAutumn)
{
    for (const SeasonParticleCase& c : seasonParticleCases) {
        const char* name = seasonDisplayNames[tagOf(c.season)];
        Image picture = drawLightsOnBlack(worldWithPetalAndLeaf(c.season));
        // A particle that must not show must leave its pixel exactly at this background colour,
        // tint included.
        const Color background = pixelAt(picture, 1270, 700);   // the winter tint, or black
        const Color petal = pixelAt(picture, 300, 300);
        const Color leaf = pixelAt(picture, 700, 300);
        // The particle colours must appear exactly, fully opaque, with no blending.
        EXPECT_EQ(near(petal, {255, 192, 203, 255}, 0), c.petal) << name << ": petal " << text(petal);
        EXPECT_EQ(near(leaf, {224, 159, 62, 255}, 0), c.leaf) << name << ": leaf " << text(leaf);
        if (!c.petal) {
            EXPECT_TRUE(near(petal, background, 0)) << name;
        }
        if (!c.leaf) {
            EXPECT_TRUE(near(leaf, background, 0)) << name;
        }
        UnloadImage(picture);
    }
}

TEST(SeasonParticles, ALeafIsLongAlongItsTurnedAxis)
{
    World world = worldWithPetalAndLeaf(SeasonSetting::autumn);
    // π/2 radians.
    world.seasonEffects.leaves[0].rotation = 1.5707964f;   // a quarter turn: lying on its side
    Image lying = drawLightsOnBlack(world);
    world.seasonEffects.leaves[0].rotation = 0.0f;
    Image standing = drawLightsOnBlack(world);
    const Color leafColour = {224, 159, 62, 255};
    // 2s = 40 long and 0.5w = 14 wide.
    EXPECT_TRUE(near(pixelAt(standing, 700, 283), leafColour, 0));
    // 283 is 17 px above the centre (700, 300), and 717 is 17 px to its right. Standing covers the
    // first and not the second, and lying on its side swaps them.
    EXPECT_FALSE(near(pixelAt(standing, 717, 300), leafColour, 0));
    EXPECT_TRUE(near(pixelAt(lying, 717, 300), leafColour, 0));
    EXPECT_FALSE(near(pixelAt(lying, 700, 283), leafColour, 0));
    UnloadImage(lying);
    UnloadImage(standing);
}

// A raindrop streak at (200, 100), a splash ring at (500, 500) and a snowflake at (800, 200).
World worldWithRainAndSnow(Weather weather)
{
    World world = worldAt(Location::harbor, DayPhase::day, weather, SeasonSetting::summer);
    // One raindrop, one splash and one snowflake, each at slot 0.
    world.weatherEffects.raindropCount = 1;
    world.weatherEffects.raindrops[0] = {200.0f, 100.0f, 100.0f, 550.0f, 1.0f};
    world.weatherEffects.splashCount = 1;
    world.weatherEffects.splashes[0] = {500.0f, 500.0f, 5.0f, 8.0f, 1.0f};
    world.weatherEffects.snowflakeCount = 1;
    world.weatherEffects.snowflakes[0] = {800.0f, 200.0f, 0, 0, 3.0f, 1.0f, 0, 0};
    return world;
}

struct WeatherCase {
    Weather weather;
    bool rain;
    bool snow;
};

// Clear weather must draw none of the three particles, rain only the streak and splash, and snow
// only the flake.
const WeatherCase weatherCases[] = {
    {Weather::clear, false, false}, {Weather::rain, true, false}, {Weather::snow, false, true}};

TEST(Weather, RainAndSplashesOnlyWhileRainingSnowOnlyWhileSnowing)
{
    for (const WeatherCase& c : weatherCases) {
        const char* name = weatherDisplayNames[tagOf(c.weather)];
        Image picture = drawLightsOnBlack(worldWithRainAndSnow(c.weather));
        const Color background = pixelAt(picture, 1270, 700);
        // Boxes around each particle: x 196–207 by y 96–117 for the streak, 492–507 for the
        // splash, and 794–805 by 194–205 for the flake. A pixel counts when it differs from the
        // background by more than 2.
        const int streak = countPixelsDifferentFrom(picture, {196, 96, 12, 22}, background, 2);
        const int splash = countPixelsDifferentFrom(picture, {492, 492, 16, 16}, background, 2);
        const int flake = countPixelsDifferentFrom(picture, {794, 194, 12, 12}, background, 2);
        EXPECT_EQ(streak > 0, c.rain) << name << ": streak";
        EXPECT_EQ(splash > 0, c.rain) << name << ": splash";
        EXPECT_EQ(flake > 0, c.snow) << name << ": flake";
        if (c.rain) {
            // The splash's centre (500, 500) must keep the background's red, so the ring is drawn
            // only around it.
            EXPECT_EQ(pixelAt(picture, 500, 500).r, background.r) << "the splash is a ring, hollow inside";
        }
        UnloadImage(picture);
    }
}

TEST(Weather, RainIsDrawnOverItsTint)
{
    // (201, 106) lies on the streak just below its start at (200, 100).
    Image picture = drawLightsOnBlack(worldWithRainAndSnow(Weather::rain));
    // The streak's pale blue, not darkened by the rain tint laid before it.
    EXPECT_TRUE(near(pixelAt(picture, 201, 106), {205, 228, 255, 255}, 2)) << text(pixelAt(picture, 201, 106));
    UnloadImage(picture);
}

// The bar is drawn over white, so any pixel the bar leaves untouched stays exactly white.
TEST(HintBar, DarkBarWithLightText)
{
    World world = worldAt(Location::garden, DayPhase::night, Weather::clear, SeasonSetting::spring);
    Image picture = captureCanvas([&] {
        ClearBackground(WHITE);
        drawHintBar(world, momentNow(world));
    });
    // (600, 64) is taken as a pixel of the bar away from its text, which must be dark.
    const Color bar = pixelAt(picture, 600, 64);
    EXPECT_LT(bar.r, 100) << text(bar);
    // Light text on the bar from x 24 on, nothing to the right of the text's end.
    EXPECT_GT(countPixelsDifferentFrom(picture, {24, 49, 200, 14}, bar, 60), 30);
    // x 16–605 by y 0–42 must stay pure white, so the bar starts below y 42.
    EXPECT_EQ(countPixelsDifferentFrom(picture, {16, 0, 590, 43}, WHITE, 0), 0) << "nothing above the bar";
    UnloadImage(picture);
}

// ---- whole frames, saved for a person to look at ----

// Saves the canvas's colours as an opaque picture: translucent layers also lower
// the canvas's own alpha, which a viewer would show as a see-through picture.
void saveOpaqueArtefact(const Image& picture, const std::string& fileName)
{
    // A copy, so the caller's image keeps its alpha. Converting the copy to R8G8B8 drops that
    // alpha.
    Image opaque = ImageCopy(picture);
    ImageFormat(&opaque, PIXELFORMAT_UNCOMPRESSED_R8G8B8);
    saveArtefact(opaque, fileName.c_str());
    UnloadImage(opaque);
}

// Indexed by the same integer the test below casts to a Location, so this order decides which file
// name each location's pictures get.
const char* const locationFileNames[locationCount] = {"garden", "school", "station", "harbor", "rooftop", "bookshop"};

// A location set up and lived in for 16 s, then drawn as the player sees it.
Image wholeFrame(Location location, DayPhase phase, Weather weather, SeasonSetting season)
{
    World world;
    // Unlike worldAt, the location's full setup is done here, so the frame shows its scenery.
    setupLocation(world, location);
    world.timeOverride.enabled = true;
    world.timeOverride.phase = phase;
    world.weatherEffects.weather = weather;
    world.seasonSetting = season;
    // 960 steps spread over the 16 s above, which is 60 steps a second.
    for (int step = 0; step < 960; ++step) stepWorld(world, momentNow(world));
    // Fresh, default-constructed states, so the frame varies only with the world stepped above.
    ParticlePool particles;
    UiState ui;
    BadgeStats badges;
    BallAim aim;
    return captureCanvas([&] {
        composeFrame(world, particles, ui, badges, aim, -100.0f, -100.0f, false, false, false, 0.0f,
                     momentNow(world));
    });
}

TEST(WholeFrames, EveryLocationAtNightInRainAndByDayInAutumn)
{
    // Fonts are loaded so the whole frames draw their text with the embedded fonts. They are
    // unloaded after the last location.
    FontManager fonts;
    loadEmbeddedFonts(fonts);
    for (int i = 0; i < locationCount; ++i) {
        const Location location = static_cast<Location>(i);
        Image rainyNight = wholeFrame(location, DayPhase::night, Weather::rain, SeasonSetting::summer);
        Image autumnDay = wholeFrame(location, DayPhase::day, Weather::clear, SeasonSetting::autumn);
        saveOpaqueArtefact(rainyNight, std::string("night-rain-") + locationFileNames[i] + ".png");
        saveOpaqueArtefact(autumnDay, std::string("autumn-day-") + locationFileNames[i] + ".png");
        // The night is darker than the autumn day over the whole scene.
        int darker = 0;
        // Samples a grid with y from 80 to 680 and x from 20 to 1260, every 40 px: 16 rows by 32
        // columns, 512 points.
        for (int y = 80; y < 700; y += 40)
            for (int x = 20; x < 1280; x += 40) {
                const Color n = pixelAt(rainyNight, x, y);
                const Color d = pixelAt(autumnDay, x, y);
                if (n.r + n.g + n.b < d.r + d.g + d.b) ++darker;
            }
        // More than 400 of the 512 samples, about 78%, must have a lower channel sum at the rainy
        // night than on the autumn day.
        EXPECT_GT(darker, 400) << locationDisplayNames[i];
        UnloadImage(rainyNight);
        UnloadImage(autumnDay);
    }
    unloadFonts(fonts);
}

}   // namespace
