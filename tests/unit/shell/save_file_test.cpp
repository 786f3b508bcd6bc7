/*
 * Checks that a game's state becomes one line of JSON and is written to tamsel-save.json. A World
 * is turned into SaveData with a time in seconds by makeSaveData, then into an owned SaveText by
 * serializeSaveData, which must be released with freeSaveText after it is read. The saved line
 * holds a version, the time in milliseconds, the location's name, three inventory counts and a
 * null journal. saveGame goes through the same steps on disk, inside a scratch working directory.
 * It writes its own log line to stderr, while raylib's line goes to stdout.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "moment_now.h"
#include "platform/clock.h"
#include "raylib.h"
#include "scratch_files.h"
#include "shell/save_file.h"

namespace fs = std::filesystem;

namespace {

// Copies exactly length bytes, then frees the text, so the copy has to come first.
std::string serialized(const SaveData& data)
{
    SaveText text;
    EXPECT_TRUE(serializeSaveData(data, text));
    std::string result(text.data, text.length);
    // std::string(text.data) stops at the first zero byte, so equal sizes mean no zero byte inside
    // the text and one right at its end.
    EXPECT_EQ(result.size(), std::string(text.data).size());   // zero-terminated right after the text
    freeSaveText(text);
    return result;
}

// A fresh working directory for each save.
class SaveFileDirectory : public ScratchWorkingDirectory {};

// Pairs a location with the whole line expected for it.
struct LocationCase {
    Location location;
    const char* text;
};

// Each location saved at t = 1700000000 s with the start inventory.
const LocationCase locationCases[] = {
    {Location::garden,
     R"({"version":1,"lastVisitTimestamp":1700000000000,"locationId":"Public Garden","inventory":{"kibblePortions":3,"gourmetCans":0,"catnipTreats":0},"journal":null})"},
    {Location::school,
     R"({"version":1,"lastVisitTimestamp":1700000000000,"locationId":"The School","inventory":{"kibblePortions":3,"gourmetCans":0,"catnipTreats":0},"journal":null})"},
    {Location::station,
     R"({"version":1,"lastVisitTimestamp":1700000000000,"locationId":"Train Station","inventory":{"kibblePortions":3,"gourmetCans":0,"catnipTreats":0},"journal":null})"},
    {Location::harbor,
     R"({"version":1,"lastVisitTimestamp":1700000000000,"locationId":"Fisherman's Harbor","inventory":{"kibblePortions":3,"gourmetCans":0,"catnipTreats":0},"journal":null})"},
    {Location::rooftop,
     R"({"version":1,"lastVisitTimestamp":1700000000000,"locationId":"The Rooftop Alley","inventory":{"kibblePortions":3,"gourmetCans":0,"catnipTreats":0},"journal":null})"},
    {Location::bookshop,
     R"({"version":1,"lastVisitTimestamp":1700000000000,"locationId":"Cozy Bookshop Porch","inventory":{"kibblePortions":3,"gourmetCans":0,"catnipTreats":0},"journal":null})"},
};

}  // namespace

// A fresh World carries the start inventory, which each expected line shows as three kibble
// portions and nothing else.
TEST(SaveText, EveryLocationWithTheStartInventory)
{
    for (const LocationCase& c : locationCases) {
        auto world = std::make_unique<World>();
        world->location = c.location;
        EXPECT_EQ(serialized(makeSaveData(*world, 1700000000)), c.text);
    }
}

// Every count at UINT32_MAX is printed as the unsigned value 4294967295.
TEST(SaveText, LargestCounts)
{
    auto world = std::make_unique<World>();
    world->location = Location::harbor;
    world->kibblePortions = UINT32_MAX;
    world->gourmetCans = UINT32_MAX;
    world->catnipTreats = UINT32_MAX;
    // 9223372036854775 seconds times 1000 gives 9223372036854775000 ms, just below INT64_MAX
    // (9223372036854775807), so the conversion does not overflow.
    EXPECT_EQ(serialized(makeSaveData(*world, 9223372036854775)),
              R"({"version":1,"lastVisitTimestamp":9223372036854775000,"locationId":"Fisherman's Harbor","inventory":{"kibblePortions":4294967295,"gourmetCans":4294967295,"catnipTreats":4294967295},"journal":null})");
}

TEST(SaveText, EachCountInItsOwnKey)
{
    auto world = std::make_unique<World>();
    world->kibblePortions = 8;
    world->gourmetCans = 6;
    world->catnipTreats = 1;
    // With no location set, the World saves as Public Garden.
    EXPECT_EQ(serialized(makeSaveData(*world, 0)),
              R"({"version":1,"lastVisitTimestamp":0,"locationId":"Public Garden","inventory":{"kibblePortions":8,"gourmetCans":6,"catnipTreats":1},"journal":null})");
}

TEST(SaveText, StringsEscapeOnlyQuoteBackslashAndControls)
{
    SaveData data;
    // The literal is split after \x01 so that the f is not read as a third hex digit of that
    // escape.
    data.locationId = "a\"b\\c\nd\te\x01" "f'g/h";
    // The single quote and the forward slash pass through unescaped.
    EXPECT_EQ(serialized(data),
              R"({"version":1,"lastVisitTimestamp":0,"locationId":"a\"b\\c\nd\te\u0001f'g/h","inventory":{"kibblePortions":0,"gourmetCans":0,"catnipTreats":0},"journal":null})");
}

// Every control byte has its escape: the five with a short JSON form use it, the
// rest are written as \u and four hex digits; the byte after them is not a control.
TEST(SaveText, EveryControlByteIsEscaped)
{
    // The table is indexed by byte value; entry 0 is never used, because that byte ends the name.
    const char* const escapes[0x20] = {
        "",       "\\u0001", "\\u0002", "\\u0003", "\\u0004", "\\u0005", "\\u0006", "\\u0007",
        "\\b",    "\\t",     "\\n",     "\\u000b", "\\f",     "\\r",     "\\u000e", "\\u000f",
        "\\u0010", "\\u0011", "\\u0012", "\\u0013", "\\u0014", "\\u0015", "\\u0016", "\\u0017",
        "\\u0018", "\\u0019", "\\u001a", "\\u001b", "\\u001c", "\\u001d", "\\u001e", "\\u001f",
    };
    const std::string head = R"({"version":1,"lastVisitTimestamp":0,"locationId":")";
    const std::string tail =
        R"(","inventory":{"kibblePortions":0,"gourmetCans":0,"catnipTreats":0},"journal":null})";
    // The space after each byte means the escape is followed by a byte that is not a control.
    for (int byte = 0; byte < 0x20; ++byte) {
        // the zero byte ends the name, as it ends every C string
        const char name[] = {'<', static_cast<char>(byte), ' ', '>', '\0'};
        SaveData data;
        data.locationId = name;
        // For byte 0 the name is cut to "<", so neither the space nor ">" is saved.
        const std::string expected = byte == 0 ? "<" : std::string("<") + escapes[byte] + " >";
        EXPECT_EQ(serialized(data), head + expected + tail) << "byte " << byte;
    }
    SaveData data;
    data.locationId = "\x7f\x80";
    EXPECT_EQ(serialized(data), head + "\x7f\x80" + tail) << "DEL and high bytes are not controls";
}

TEST_F(SaveFileDirectory, SaveGameWritesOneLineAndLogsIt)
{
    auto world = std::make_unique<World>();
    world->location = Location::rooftop;
    world->kibblePortions = 8;
    // The clock is read before and after the save, which brackets the moment the save is dated
    // with.
    const int64_t before = platformClockSeconds();
    // raylib's default level, whatever a test before this one in the same process set
    SetTraceLogLevel(LOG_INFO);
    // raylib prints to stdout and the game's log goes to stderr, so each stream is captured and
    // checked on its own.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    saveGame(*world, momentNow(*world));
    const std::string log = testing::internal::GetCapturedStderr();
    const std::string raylibLog = testing::internal::GetCapturedStdout();
    const int64_t after = platformClockSeconds();

    EXPECT_EQ(log, "info: Game saved to tamsel-save.json\n");
    EXPECT_EQ(raylibLog, "INFO: FILEIO: [tamsel-save.json] Text file saved successfully\n");
    const std::string text = readFile("tamsel-save.json");
    const std::string head = R"({"version":1,"lastVisitTimestamp":)";
    const std::string tail =
        R"(,"locationId":"The Rooftop Alley","inventory":{"kibblePortions":8,"gourmetCans":0,"catnipTreats":0},"journal":null})";
    // rfind with position 0 only matches at the start, so this checks the prefix.
    ASSERT_EQ(text.rfind(head, 0), 0u) << text;
    ASSERT_GT(text.size(), head.size() + tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    const std::string stamp = text.substr(head.size(), text.size() - head.size() - tail.size());
    const int64_t milliseconds = std::stoll(stamp);
    // The time is whole seconds times 1000, so it has no leftover milliseconds.
    EXPECT_EQ(milliseconds % 1000, 0);
    EXPECT_GE(milliseconds, before * 1000);
    EXPECT_LE(milliseconds, after * 1000);
    // Only the save is left in the directory, with no other file beside it.
    EXPECT_EQ(namesIn(directory), std::set<std::string>{"tamsel-save.json"});
}

// The save is dated with the frame's moment, never with a reading of its own:
// a moment far from now shows up in the file as it is.
TEST_F(SaveFileDirectory, SaveGameIsDatedWithTheFramesMoment)
{
    auto world = std::make_unique<World>();
    // Zero and a day before the epoch must also come through, for example -86400 becomes
    // -86400000.
    const int64_t readings[] = {1234567890, 0, -86400};
    for (int64_t reading : readings) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        saveGame(*world, momentOf(*world, reading));
        // The captured output is read only to end the capture before the next save starts.
        testing::internal::GetCapturedStderr();
        testing::internal::GetCapturedStdout();
        const std::string stamp = R"("lastVisitTimestamp":)" + std::to_string(reading * 1000) + ",";
        EXPECT_NE(readFile("tamsel-save.json").find(stamp), std::string::npos) << reading;
    }
}

TEST_F(SaveFileDirectory, SaveIntoADirectoryLogsTheErrorAndGoesOn)
{
    // A directory takes the save's name, so writing the file must fail.
    fs::create_directory("tamsel-save.json");
    auto world = std::make_unique<World>();
    testing::internal::CaptureStderr();
    saveGame(*world, momentNow(*world));
    const std::string log = testing::internal::GetCapturedStderr();
    // The error carries the system's reason, and saveGame returns instead of stopping.
    EXPECT_EQ(log, "error: Failed to write tamsel-save.json: Is a directory\n");
    // The failed save leaves the directory in place.
    EXPECT_TRUE(fs::is_directory("tamsel-save.json"));
    EXPECT_EQ(namesIn(directory), std::set<std::string>{"tamsel-save.json"});
}
