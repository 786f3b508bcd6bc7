// Which pieces of each location's background are kept between frames and which
// are drawn every frame: the moving ones, and what lies over them.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "render/scenery/scene_pieces.h"

namespace {

SceneInputs inputsAt(Location location, DayPhase phase, Weather weather, SeasonSetting season)
{
    // Fields not set here keep SceneInputs' own defaults.
    SceneInputs inputs;
    inputs.location = location;
    inputs.phase = phase;
    inputs.weather = weather;
    inputs.season = season;
    return inputs;
}

// The pieces drawn every frame, by name, in table order.
std::string redrawnPieces(const SceneInputs& inputs)
{
    // The plan and the check both read the same entry table, so position i means the same piece in
    // both.
    const SceneEntries entries = sceneEntries(inputs.location);
    const ScenePlan plan = planScene(entries, inputs);
    std::string names;
    for (int i = 0; i < entries.count; ++i) {
        // A piece is named only if the plan redraws it and it shows under these inputs. A hidden
        // piece that is marked redrawn stays out.
        if (!plan.redrawn[i] || !pieceShows(entries.entries[i], inputs)) continue;
        names += std::to_string(static_cast<int>(entries.entries[i].piece));
        // Entries of the same piece are told apart by a ".index" suffix, and index 0 gets none.
        if (entries.entries[i].index != 0) names += "." + std::to_string(entries.entries[i].index);
        names += " ";
    }
    return names;
}

// Writes no index, so it matches only entries whose index is 0. Its trailing space matches
// redrawnPieces' format.
std::string namesOf(std::initializer_list<ScenePiece> pieces)
{
    std::string names;
    for (const ScenePiece piece : pieces) names += std::to_string(static_cast<int>(piece)) + " ";
    return names;
}

}   // namespace

TEST(ScenePlan, OnlyTheMovingPiecesAndWhatLiesOverThemAreDrawnEveryFrame)
{
    struct Case {
        const char* name;
        SceneInputs inputs;
        std::string redrawn;
    };
    // An empty string means nothing is drawn every frame, even in rain or snow.
    const Case cases[] = {
        {"school by day", inputsAt(Location::school, DayPhase::day, Weather::clear, SeasonSetting::winter), ""},
        {"station in rain", inputsAt(Location::station, DayPhase::night, Weather::rain, SeasonSetting::winter), ""},
        {"bookshop, the plant", inputsAt(Location::bookshop, DayPhase::dusk, Weather::snow, SeasonSetting::winter),
         namesOf({ScenePiece::bookshopPlant})},
        {"harbor, lamp, boat and waves",
         inputsAt(Location::harbor, DayPhase::night, Weather::rain, SeasonSetting::winter),
         namesOf({ScenePiece::harborLamp, ScenePiece::harborBoat, ScenePiece::harborWaves})},
        {"harbor by day, no lamp", inputsAt(Location::harbor, DayPhase::day, Weather::clear, SeasonSetting::summer),
         namesOf({ScenePiece::harborBoat, ScenePiece::harborWaves})},
        {"rooftop in winter, the snow over the smoke and the laundry",
         inputsAt(Location::rooftop, DayPhase::day, Weather::snow, SeasonSetting::winter),
         namesOf({ScenePiece::rooftopSmoke, ScenePiece::rooftopFan, ScenePiece::rooftopLaundry,
                  ScenePiece::snowCaps})},
        {"rooftop in summer", inputsAt(Location::rooftop, DayPhase::day, Weather::clear, SeasonSetting::summer),
         namesOf({ScenePiece::rooftopSmoke, ScenePiece::rooftopFan, ScenePiece::rooftopLaundry})},
        {"garden, all but the sky",
         inputsAt(Location::garden, DayPhase::day, Weather::clear, SeasonSetting::spring),
         namesOf({ScenePiece::gardenFarHills, ScenePiece::gardenNearHills, ScenePiece::gardenLawn,
                  ScenePiece::gardenPath, ScenePiece::gardenBench, ScenePiece::gardenSpecks})},
        // At night the stars twinkle; those under the building are never seen, the others lie clear of it.
        {"school under the stars", inputsAt(Location::school, DayPhase::night, Weather::clear, SeasonSetting::summer),
         namesOf({ScenePiece::stars})},
        {"bookshop under the stars",
         inputsAt(Location::bookshop, DayPhase::dusk, Weather::clear, SeasonSetting::summer),
         namesOf({ScenePiece::stars, ScenePiece::bookshopPlant})},
    };
    for (const Case& c : cases) EXPECT_EQ(redrawnPieces(c.inputs), c.redrawn) << c.name;
}

TEST(ScenePlan, AStarIsLeftOutOnlyUnderAnOpaqueCover)
{
    // The school's building hides the stars within it; the bookshop's wall those
    // below its top; no star is hidden where the sky stays open.
    const SceneInputs school = inputsAt(Location::school, DayPhase::night, Weather::clear, SeasonSetting::summer);
    // In the school at night, the stars are redrawn, but the plan leaves out those behind the
    // building.
    const ScenePlan schoolPlan = planScene(sceneEntries(Location::school), school);
    const SceneInputs garden = inputsAt(Location::garden, DayPhase::night, Weather::clear, SeasonSetting::summer);
    const ScenePlan gardenPlan = planScene(sceneEntries(Location::garden), garden);
    // shownStars keeps one bit per star, and garden shows every one.
    EXPECT_EQ(gardenPlan.shownStars, allStars);
    for (int star = 0; star < starCount; ++star) {
        const PixelBox box = starBox(star);
        // Only a star whose whole box lies within the building's area counts as hidden.
        const bool underBuilding = box.left >= 230 && box.right <= 1279 && box.top >= 117 && box.bottom <= 445;
        // A clear bit means the star is left out.
        EXPECT_EQ((schoolPlan.shownStars >> star & 1u) == 0, underBuilding) << "star " << star;
    }
}

TEST(ScenePlan, PixelBoxesMeetOnlyWhereTheyShareAPixel)
{
    struct Case {
        PixelBox a;
        PixelBox b;
        bool meet;
    };
    // The side-by-side and stacked rows show that right and bottom are exclusive: boxes that touch
    // at 10 share no pixel. A zero-width box meets nothing.
    const Case cases[] = {
        {{0, 0, 10, 10}, {9, 9, 20, 20}, true},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, false},   // side by side
        {{0, 0, 10, 10}, {0, 10, 10, 20}, false},   // one above the other
        {{0, 0, 10, 10}, {3, 3, 3, 8}, false},      // an empty box
        {{0, 0, 10, 10}, {2, 2, 4, 4}, true},       // one inside the other
    };
    for (const Case& c : cases) {
        // Each pair is checked both ways, so the result must not depend on order.
        EXPECT_EQ(boxesMeet(c.a, c.b), c.meet);
        EXPECT_EQ(boxesMeet(c.b, c.a), c.meet);
    }
}
