// Every letter of the game's texts keeps its strokes in both fonts at the sizes
// the game draws them, in the canvas and in the smallest window: each glyph,
// drawn as its text lays it out, leaves about the ink of the same letter
// rasterised directly at that size. A glyph whose stems fall between the
// samples of a filter leaves much less; one sampled twice, much more.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "canvas_capture.h"
#include "font_fixture.h"
#include "render/cats/cat_drawing.h"
#include "render/overlay/hint_bar.h"
#include "render/overlay/journal.h"
#include "render/overlay/overlay_labels.h"
#include "render/text/embedded_fonts.h"
#include "render/text/font_manager.h"
#include "shell/canvas_drawing.h"
#include "shell/dev_inspector.h"
#include "shell/letterbox.h"
#include "shell/settings_window.h"
#include "world/badges.h"
#include "world/location_setup.h"
#include "world/moment.h"
#include "world/world_enums.h"

namespace {

constexpr int firstCodepoint = 32;
constexpr int glyphCount = 95;   // the printable ASCII characters the fonts are built with

// The share of its direct ink a drawn letter may keep. Smoothed glyphs keep
// three quarters to five quarters of it (the small rasterisations of outlines
// that overlap differ from the large one); a glyph whose stems fall between the
// samples keeps far less, one whose stem is sampled twice far more.
constexpr float leastInkKept = 0.6f;
constexpr float mostInkKept = 1.5f;

// The base sizes of the canvas texts: the travel menu's descriptions (10), the
// cat labels and badge texts (11), the top bar's counters (12), the labels and
// buttons (13), the shop cards and journal lines (14), the badge titles (15),
// the shop's heading (16) and the journal's (22).
constexpr float gameBaseSizes[] = {10.0f, 11.0f, 12.0f, 13.0f, 14.0f, 15.0f, 16.0f, 22.0f};

// The GUI's text sizes (one per text-size step) and the frame-rate text's.
constexpr float fixedTextSizes[] = {14.0f, 17.0f, 19.0f};

// A font as the game draws it, and the file it was built from.
struct FontUnderTest {
    const char* name;
    const Font* font;
    const unsigned char* data;
    size_t size;
};

// One letter of a text: its codepoint, the fraction of a pixel at which
// DrawTextEx starts it, and the text it belongs to.
struct Letter {
    int codepoint;
    float fraction;
    const char* text;
};

// How much of its direct ink one drawn letter kept.
struct InkKept {
    Letter letter;
    float kept;
};

// Each printable glyph's ink rasterised directly at one size: the sum of its
// coverage, in pixels of full coverage.
struct DirectInk {
    float ink[glyphCount] = {};
};

DirectInk directInk(const FontUnderTest& font, int size)
{
    DirectInk direct;
    int count = 0;
    SetTraceLogLevel(LOG_ERROR);   // stbtt's glyphs of '|' overhang the size, which raylib warns about
    GlyphInfo* glyphs =
        LoadFontData(font.data, static_cast<int>(font.size), size, nullptr, glyphCount, FONT_DEFAULT, &count);
    for (int i = 0; i < count; ++i) {
        const int index = glyphs[i].value - firstCodepoint;
        if (index < 0 || index >= glyphCount || glyphs[i].image.data == nullptr) continue;
        const unsigned char* coverage = static_cast<const unsigned char*>(glyphs[i].image.data);
        float sum = 0.0f;
        for (int p = 0; p < glyphs[i].image.width * glyphs[i].image.height; ++p) sum += coverage[p];
        direct.ink[index] = sum / 255.0f;
    }
    UnloadFontData(glyphs, count);
    SetTraceLogLevel(LOG_WARNING);
    return direct;
}

// The letters of a text that leave ink, as DrawTextEx lays them out at `size`
// with a spacing of 1 pixel from a whole-pixel start.
void addLetters(std::vector<Letter>& letters, const Font& font, const std::string& text, float size)
{
    const float scale = size / static_cast<float>(font.baseSize);
    float x = 0.0f;
    for (const char c : text) {
        const int codepoint = static_cast<unsigned char>(c);
        const int index = GetGlyphIndex(font, codepoint);
        if (codepoint != ' ') letters.push_back({codepoint, x - std::floor(x), text.c_str()});
        const int advance = font.glyphs[index].advanceX;
        x += (advance == 0 ? font.recs[index].width : static_cast<float>(advance)) * scale + 1.0f;
    }
}

// Every printable glyph but the space at a few fractions of a pixel.
std::vector<Letter> everyGlyph()
{
    std::vector<Letter> letters;
    for (const float fraction : {0.0f, 0.25f, 0.5f, 0.75f})
        for (int codepoint = firstCodepoint + 1; codepoint < firstCodepoint + glyphCount; ++codepoint)
            letters.push_back({codepoint, fraction, "every glyph"});
    return letters;
}

// Letters laid out one per square cell, white on black, in pages of a canvas.
struct CellPages {
    float size;
    int cell;      // canvas pixels, even
    int columns;
    int perPage;
};

CellPages cellPages(float size)
{
    const int cell = 2 * static_cast<int>(std::ceil(size));
    return {size, cell, 1280 / cell, (1280 / cell) * (720 / cell)};
}

// Draws the letters [first, last) of one page into the canvas being drawn.
void drawPage(const Font& font, const std::vector<Letter>& letters, size_t first, size_t last, const CellPages& pages)
{
    ClearBackground(BLACK);
    for (size_t i = first; i < last; ++i) {
        const int slot = static_cast<int>(i - first);
        const float left = static_cast<float>(slot % pages.columns * pages.cell);
        const float top = static_cast<float>(slot / pages.columns * pages.cell);
        const Vector2 at = {left + 0.5f * pages.size + letters[i].fraction, top + 0.25f * pages.size};
        DrawTextCodepoint(font, letters[i].codepoint, at, pages.size, WHITE);
    }
}

// The ink of each letter's cell in a picture of the page drawn at `scale`
// (the canvas, or the window it is presented in), in canvas pixels.
void measurePage(const Image& picture, float scale, const std::vector<Letter>& letters, size_t first, size_t last,
                 const CellPages& pages, const DirectInk& direct, std::vector<InkKept>& kept)
{
    const int cell = static_cast<int>(static_cast<float>(pages.cell) * scale);
    for (size_t i = first; i < last; ++i) {
        const int slot = static_cast<int>(i - first);
        const int left = slot % pages.columns * cell;
        const int top = slot / pages.columns * cell;
        float ink = 0.0f;
        for (int y = top; y < top + cell; ++y)
            for (int x = left; x < left + cell; ++x) ink += pixelAt(picture, x, y).r / 255.0f;
        ink /= scale * scale;
        const float reference = direct.ink[letters[i].codepoint - firstCodepoint];
        kept.push_back({letters[i], reference > 0.0f ? ink / reference : 1.0f});
    }
}

// How much of its direct ink each letter keeps, drawn alone into the canvas.
std::vector<InkKept> inkKeptInCanvas(const FontUnderTest& font, const std::vector<Letter>& letters, float size)
{
    const DirectInk direct = directInk(font, static_cast<int>(size));
    const CellPages pages = cellPages(size);
    std::vector<InkKept> kept;
    for (size_t first = 0; first < letters.size(); first += static_cast<size_t>(pages.perPage)) {
        const size_t last = std::min(letters.size(), first + static_cast<size_t>(pages.perPage));
        Image page = captureCanvas([&] { drawPage(*font.font, letters, first, last, pages); });
        measurePage(page, 1.0f, letters, first, last, pages, direct, kept);
        UnloadImage(page);
    }
    return kept;
}

// The same, with the canvas presented as the frame loop presents it in a window
// of the given size, whose letterbox scale must leave whole cells.
std::vector<InkKept> inkKeptInWindow(const FontUnderTest& font, const std::vector<Letter>& letters, float size,
                                     int windowWidth, int windowHeight)
{
    const DirectInk direct = directInk(font, static_cast<int>(size));
    const CellPages pages = cellPages(size);
    const Letterbox letterbox = computeLetterbox(static_cast<float>(windowWidth), static_cast<float>(windowHeight));
    RenderTexture2D canvas = LoadRenderTexture(1280, 720);
    SetTextureFilter(canvas.texture, TEXTURE_FILTER_BILINEAR);
    RenderTexture2D window = LoadRenderTexture(windowWidth, windowHeight);
    std::vector<InkKept> kept;
    for (size_t first = 0; first < letters.size(); first += static_cast<size_t>(pages.perPage)) {
        const size_t last = std::min(letters.size(), first + static_cast<size_t>(pages.perPage));
        beginCanvasDrawing(canvas);
        drawPage(*font.font, letters, first, last, pages);
        endCanvasDrawing();
        BeginTextureMode(window);
        ClearBackground(BLACK);
        drawCanvasInWindow(canvas, letterbox);
        EndTextureMode();
        Image picture = LoadImageFromTexture(window.texture);
        ImageFlipVertical(&picture);
        ImageFormat(&picture, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
        measurePage(picture, letterbox.scale, letters, first, last, pages, direct, kept);
        UnloadImage(picture);
    }
    UnloadRenderTexture(window);
    UnloadRenderTexture(canvas);
    return kept;
}

// The letters that kept too little or too much of their ink, for the report:
// how many, and the first few with their text.
std::string lettersThatLostTheirInk(const FontUnderTest& font, float size, const std::vector<InkKept>& kept)
{
    std::string report;
    int count = 0;
    for (const InkKept& letter : kept) {
        if (letter.kept >= leastInkKept && letter.kept <= mostInkKept) continue;
        if (++count > 8) continue;
        char line[200];
        std::snprintf(line, sizeof line, "\n  %s %.0f px: '%c' of \"%s\" (at +%.2f px) keeps %.2f of its ink",
                      font.name, size, letter.letter.codepoint, letter.letter.text, letter.letter.fraction,
                      letter.kept);
        report += line;
    }
    if (count == 0) return report;
    return std::to_string(count) + " of " + std::to_string(kept.size()) + " letters" + report;
}

// Every text the game draws: the overlay's labels, the cats' labels in every
// state, the hint bar, the journal, the shop, the travel menu, the settings
// window, the inspector and the frame-rate text.
std::vector<std::string> gameTexts()
{
    std::vector<std::string> texts = {
        "Shop", "Close", "Food & Care v", "Caretaker Club & Specialty Shop", "Gourmet Salmon Cans (x3)",
        "+3 Cans", "Catnip Joy Treats (x3)", "+3 Pouches", "TRAVEL TO DESTINATION", "CARETAKER SCRAPBOOK & BADGES",
        "[J] Close Journal  |  [C] Snap Photo", "SETTINGS & OPTIONS", "Audio & Soundtrack", "Master Vol:",
        "Music Vol:", "SFX & Purrs:", "Mute All Sound", "Typography & Readability", "Font Style:", "Inter (Crisp)",
        "Nunito (Cozy)", "Text Size:", "100%", "118%", "136%", "Auto-boost font size on small viewports",
        "Simulation Speed", "Day Speed:", "Save Game", "Close [Esc]", "Quit", "70%", "80%",
        "DEV DEBUG & SIMULATION INSPECTOR [F3]", "Feline AI Vitals", "Next Cat", "Affection:", "Hunger:", "Thirst:",
        "Max Trust (100%)", "Refill Needs", "+5 Kibble Rations", "Location Fast Travel", "Garden", "School",
        "Station", "Harbor", "Rooftop", "Bookshop", "Environment & Atmosphere Overrides", "Weather:", "Circadian:",
        "Close [F3]", "FPS: 60",
    };
    for (const char* name : travelRowNames) texts.emplace_back(name);
    for (const char* description : travelRowDescriptions) texts.emplace_back(description);
    for (const char* name : toolRowLabels) texts.emplace_back(name);
    for (const char* name : weatherDisplayNames) texts.emplace_back(name);
    for (const char* name : dayPhaseDisplayNames) texts.emplace_back(name);
    char buffer[160];
    char text16[16];
    char text32[32];
    char text48[48];
    char text64[64];
    World world;
    world.kibblePortions = 3;
    world.gourmetCans = 12;
    world.catnipTreats = 7;
    for (int row = 0; row < careRowCount; ++row)
        texts.emplace_back(careRowLabel(text32, static_cast<CareRow>(row), world));
    for (int tool = 0; tool < toolCount; ++tool)
        texts.emplace_back(toolButtonLabel(text48, static_cast<Tool>(tool)));
    for (const float affection : {0.0f, 58.0f, 100.0f})
        texts.emplace_back(affectionLabel(text16, affection));
    for (uint32_t portions = 0; portions <= 3; ++portions)
        texts.emplace_back(rationsLabel(text32, portions));
    texts.emplace_back(formatDaySpeedText(1.0f, text16));
    texts.emplace_back(formatNeedText(42.0f, text16));
    BadgeStats badges;
    badges.mealsServed = 4;
    badges.unlocked[0] = true;
    texts.emplace_back(formatJournalStatsLine(badges, buffer));
    for (int badge = 0; badge < badgeCount; ++badge) {
        texts.emplace_back(formatBadgeCardTitle(badge, text64));
        texts.emplace_back(badgeInfos[badge].description);
        texts.emplace_back(formatBadgeCardProgress(badges, badge, text32));
    }
    for (int location = 0; location < locationCount; ++location) {
        for (const bool open : {false, true})
            texts.emplace_back(locationButtonLabel(text48, static_cast<Location>(location), open));
        setupLocation(world, static_cast<Location>(location));
        for (uint64_t c = 0; c < world.catCount; ++c) {
            Cat cat = world.cats[c];
            for (int state = 0; state < catStateCount; ++state) {
                cat.state = static_cast<CatState>(state);
                char label[catLabelCapacity];
                texts.emplace_back(formatCatLabel(cat, label));
                texts.emplace_back(formatInspectorCatLine(c + 1, cat, text64));
            }
        }
    }
    world.timeOverride.enabled = true;
    for (int phase = 0; phase < dayPhaseCount; ++phase)
        for (int weather = 0; weather < weatherCount; ++weather)
            for (const SeasonSetting season : {SeasonSetting::spring, SeasonSetting::summer, SeasonSetting::autumn,
                                               SeasonSetting::winter}) {
                world.timeOverride.phase = static_cast<DayPhase>(phase);
                world.weatherEffects.weather = static_cast<Weather>(weather);
                world.seasonSetting = season;
                texts.emplace_back(hintBarText(world, momentOf(world, 0), buffer, sizeof buffer));
            }
    return texts;
}

// The fonts as the game loads them, with the files they were built from.
struct GameFonts {
    LoadedFonts loaded;
    FontUnderTest fonts[2] = {
        {"Inter", &loaded.fonts.inter, interSemiBoldData, interSemiBoldDataSize},
        {"Nunito", &loaded.fonts.nunito, nunitoData, nunitoDataSize},
    };
};

// Every size the text-size rule gives the canvas texts: each base size at each
// step, with the auto-boost off and on at the full, a middling and the smallest
// window; and the GUI's and the frame-rate text's fixed sizes.
std::set<float> sizesTheGameDraws()
{
    std::set<float> sizes(std::begin(fixedTextSizes), std::end(fixedTextSizes));
    FontManager rule;
    for (int step = 0; step < textSizeStepCount; ++step)
        for (const bool boost : {false, true})
            for (const float scale : {1.0f, 0.9f, 0.5f}) {
                rule.textSizeIndex = static_cast<uint8_t>(step);
                rule.autoBoost = boost;
                rule.viewportScale = scale;
                for (const float base : gameBaseSizes) sizes.insert(scaledTextSize(rule, base));
            }
    return sizes;
}

}   // namespace

TEST(GlyphInk, EveryLetterOfEveryTextKeepsItsStrokesAtTheSmallestSize)
{
    GameFonts game;
    FontManager smallest;   // the 100 % step, the canvas at full size
    smallest.autoBoost = false;
    const float size = scaledTextSize(smallest, gameBaseSizes[0]);
    ASSERT_EQ(size, 10.0f);
    const std::vector<std::string> texts = gameTexts();
    for (const FontUnderTest& font : game.fonts) {
        std::vector<Letter> letters;
        for (const std::string& text : texts) addLetters(letters, *font.font, text, size);
        const std::string lost = lettersThatLostTheirInk(font, size, inkKeptInCanvas(font, letters, size));
        EXPECT_TRUE(lost.empty()) << lost;
    }
}

TEST(GlyphInk, EveryGlyphKeepsItsStrokesAtEverySizeTheGameDraws)
{
    GameFonts game;
    const std::set<float> sizes = sizesTheGameDraws();
    EXPECT_EQ(*sizes.begin(), 10.0f);
    EXPECT_EQ(*sizes.rbegin(), 36.0f);
    for (const FontUnderTest& font : game.fonts)
        for (const float size : sizes) {
            const std::vector<Letter> letters = everyGlyph();
            const std::string lost = lettersThatLostTheirInk(font, size, inkKeptInCanvas(font, letters, size));
            EXPECT_TRUE(lost.empty()) << lost;
        }
}

TEST(GlyphInk, EveryGlyphKeepsItsStrokesInTheSmallestWindow)
{
    GameFonts game;
    FontManager rule;   // the window at its minimum, the auto-boost on
    rule.viewportScale = computeLetterbox(640.0f, 360.0f).scale;
    ASSERT_EQ(rule.viewportScale, 0.5f);
    for (const FontUnderTest& font : game.fonts)
        for (int step = 0; step < textSizeStepCount; ++step) {
            rule.textSizeIndex = static_cast<uint8_t>(step);
            const float size = scaledTextSize(rule, gameBaseSizes[0]);
            const std::vector<Letter> letters = everyGlyph();
            const std::vector<InkKept> kept = inkKeptInWindow(font, letters, size, 640, 360);
            const std::string lost = lettersThatLostTheirInk(font, size, kept);
            EXPECT_TRUE(lost.empty()) << lost;
        }
}
