#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "shell/save_file.h"
#include "world/clock_rules.h"

namespace fs = std::filesystem;

namespace {

std::string serialized(const SaveData& data)
{
    SaveText text;
    EXPECT_TRUE(serializeSaveData(data, text));
    std::string result(text.data, text.length);
    EXPECT_EQ(result.size(), std::string(text.data).size());   // zero-terminated right after the text
    freeSaveText(text);
    return result;
}

std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
}

// Runs a check as an ordinary user, since file modes do not bind root: as root,
// the directory is handed to "nobody" and the check runs in a child that has
// dropped its privileges. True when the check held.
bool holdsAsOrdinaryUser(const fs::path& directory, const std::function<bool()>& check)
{
    if (geteuid() != 0) return check();
    constexpr uid_t nobody = 65534;
    if (chown(directory.c_str(), nobody, nobody) != 0) return false;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(directory))
        if (chown(entry.path().c_str(), nobody, nobody) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(nobody) != 0 || setuid(nobody) != 0) _exit(2);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A fresh directory of its own, made the working directory for the test.
class SaveFileDirectory : public testing::Test {
protected:
    void SetUp() override
    {
        directory = fs::temp_directory_path() /
                    ("tamsel-save-test-" + std::to_string(getpid()) + "-" +
                     testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(directory);
        fs::create_directories(directory);
        previous = fs::current_path();
        fs::current_path(directory);
    }
    void TearDown() override
    {
        fs::current_path(previous);
        fs::permissions(directory, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(directory);
    }
    fs::path directory;
    fs::path previous;
};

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

TEST(SaveText, EveryLocationWithTheStartInventory)
{
    for (const LocationCase& c : locationCases) {
        auto world = std::make_unique<World>();
        world->location = c.location;
        EXPECT_EQ(serialized(makeSaveData(*world, 1700000000)), c.text);
    }
}

TEST(SaveText, LargestCounts)
{
    auto world = std::make_unique<World>();
    world->location = Location::harbor;
    world->kibblePortions = UINT32_MAX;
    world->gourmetCans = UINT32_MAX;
    world->catnipTreats = UINT32_MAX;
    EXPECT_EQ(serialized(makeSaveData(*world, 9223372036854775)),
              R"({"version":1,"lastVisitTimestamp":9223372036854775000,"locationId":"Fisherman's Harbor","inventory":{"kibblePortions":4294967295,"gourmetCans":4294967295,"catnipTreats":4294967295},"journal":null})");
}

TEST(SaveText, EachCountInItsOwnKey)
{
    auto world = std::make_unique<World>();
    world->kibblePortions = 8;
    world->gourmetCans = 6;
    world->catnipTreats = 1;
    EXPECT_EQ(serialized(makeSaveData(*world, 0)),
              R"({"version":1,"lastVisitTimestamp":0,"locationId":"Public Garden","inventory":{"kibblePortions":8,"gourmetCans":6,"catnipTreats":1},"journal":null})");
}

TEST(SaveText, StringsEscapeOnlyQuoteBackslashAndControls)
{
    SaveData data;
    data.locationId = "a\"b\\c\nd\te\x01" "f'g/h";
    EXPECT_EQ(serialized(data),
              R"({"version":1,"lastVisitTimestamp":0,"locationId":"a\"b\\c\nd\te\u0001f'g/h","inventory":{"kibblePortions":0,"gourmetCans":0,"catnipTreats":0},"journal":null})");
}

TEST_F(SaveFileDirectory, WritesAndReplacesTheWholeFile)
{
    ASSERT_TRUE(writeFileReplacing("out.json", "first, longer text", 18));
    EXPECT_EQ(readFile("out.json"), "first, longer text");
    ASSERT_TRUE(writeFileReplacing("out.json", "second", 6));
    EXPECT_EQ(readFile("out.json"), "second");
    EXPECT_FALSE(fs::exists("out.json.tmp"));
}

TEST_F(SaveFileDirectory, FailedWriteKeepsThePreviousSave)
{
    writeFile("out.json", "old save");
    fs::create_directory("out.json.tmp");   // the temporary file cannot be made
    EXPECT_FALSE(writeFileReplacing("out.json", "new save", 8));
    EXPECT_EQ(readFile("out.json"), "old save");
}

TEST_F(SaveFileDirectory, TargetThatIsADirectoryFails)
{
    fs::create_directory("out.json");
    writeFile("out.json/inside", "kept");
    EXPECT_FALSE(writeFileReplacing("out.json", "new save", 8));
    EXPECT_TRUE(fs::is_directory("out.json"));
    EXPECT_EQ(readFile("out.json/inside"), "kept");
    EXPECT_FALSE(fs::exists("out.json.tmp"));
}

TEST_F(SaveFileDirectory, ReadOnlySaveIsNotReplaced)
{
    writeFile("out.json", "old save");
    fs::permissions("out.json", fs::perms::owner_read);
    EXPECT_TRUE(holdsAsOrdinaryUser(directory, [] {
        return !writeFileReplacing("out.json", "new save", 8) && readFile("out.json") == "old save";
    }));
    EXPECT_EQ(readFile("out.json"), "old save");
}

TEST_F(SaveFileDirectory, UnwritableDirectoryFails)
{
    writeFile("out.json", "old save");
    fs::permissions(directory, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_TRUE(holdsAsOrdinaryUser(directory, [] {
        return !writeFileReplacing("out.json", "new save", 8) && readFile("out.json") == "old save";
    }));
    EXPECT_EQ(readFile("out.json"), "old save");
}

TEST_F(SaveFileDirectory, SaveGameWritesOneLineAndLogsIt)
{
    auto world = std::make_unique<World>();
    world->location = Location::rooftop;
    world->kibblePortions = 8;
    const int64_t before = systemClockSeconds();
    testing::internal::CaptureStderr();
    saveGame(*world);
    const std::string log = testing::internal::GetCapturedStderr();
    const int64_t after = systemClockSeconds();

    EXPECT_EQ(log, "info: Game saved to tamsel-save.json\n");
    const std::string text = readFile("tamsel-save.json");
    const std::string head = R"({"version":1,"lastVisitTimestamp":)";
    const std::string tail =
        R"(,"locationId":"The Rooftop Alley","inventory":{"kibblePortions":8,"gourmetCans":0,"catnipTreats":0},"journal":null})";
    ASSERT_EQ(text.rfind(head, 0), 0u) << text;
    ASSERT_GT(text.size(), head.size() + tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    const std::string stamp = text.substr(head.size(), text.size() - head.size() - tail.size());
    const int64_t milliseconds = std::stoll(stamp);
    EXPECT_EQ(milliseconds % 1000, 0);
    EXPECT_GE(milliseconds, before * 1000);
    EXPECT_LE(milliseconds, after * 1000);
    EXPECT_FALSE(fs::exists("tamsel-save.json.tmp"));
}

TEST_F(SaveFileDirectory, SaveIntoADirectoryLogsTheErrorAndGoesOn)
{
    fs::create_directory("tamsel-save.json");
    auto world = std::make_unique<World>();
    testing::internal::CaptureStderr();
    saveGame(*world);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log, "error: Failed to write tamsel-save.json\n");
    EXPECT_TRUE(fs::is_directory("tamsel-save.json"));
    EXPECT_FALSE(fs::exists("tamsel-save.json.tmp"));
}
