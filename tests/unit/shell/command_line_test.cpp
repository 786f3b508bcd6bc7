/*
 * Checks the command-line scanner against a table. -v or --version asks for the version,
 * --headless sets headless mode, and --test-frames takes the next word as its frame count, with
 * the last such option winning. A missing or unparsable count is an error, and words that only
 * resemble options are ignored. The count parser accepts only plain decimal digits within the
 * unsigned 32-bit range.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shell/command_line.h"

// Scans a command line given as words after the program's path.
static CommandLineScan scan(std::vector<const char*> words)
{
    // Puts a program path first, so the table's words stand where the arguments after the path
    // stand in a real argument list.
    words.insert(words.begin(), "./tamsel");
    return scanCommandLine(static_cast<int>(words.size()), words.data());
}

struct ScanCase {
    std::vector<const char*> words;
    std::optional<AppError> error;
    bool showVersion;
    bool headless;
    std::optional<uint32_t> frameLimit;
};

TEST(CommandLine, ScanTable)
{
    using E = AppError;
    // A word after --test-frames is always taken as its count, so "--headless" there is an invalid
    // count and not an option.
    const ScanCase cases[] = {
        {{}, {}, false, false, {}},
        {{"-v"}, {}, true, false, {}},
        {{"--version"}, {}, true, false, {}},
        {{"--headless", "-v"}, {}, true, true, {}},
        {{"--headless"}, {}, false, true, {}},
        {{"--test-frames", "0"}, {}, false, false, 0u},
        {{"--test-frames", "4294967295"}, {}, false, false, 4294967295u},
        {{"--test-frames", "5", "--test-frames", "2"}, {}, false, false, 2u},
        {{"--test-frames", "007"}, {}, false, false, 7u},
        {{"--test-frames"}, E::MissingFrameCount, false, false, {}},
        {{"-v", "--test-frames"}, E::MissingFrameCount, true, false, {}},
        {{"--test-frames", "abc", "-v"}, E::InvalidFrameCount, false, false, {}},
        {{"--test-frames", "--headless"}, E::InvalidFrameCount, false, false, {}},
        {{"--test-frames", "5", "--test-frames"}, E::MissingFrameCount, false, false, 5u},
        // Look-alikes are ignored.
        {{"--Version", "-V", "--test-frames=5", "--headless=1", "-version"}, {}, false, false, {}},
    };
    for (const ScanCase& c : cases) {
        std::string line;
        // Joins the words into one line, so that a failing row reports its own input.
        for (const char* word : c.words) line += std::string(word) + " ";
        const CommandLineScan result = scan(c.words);
        EXPECT_EQ(result.error, c.error) << line;
        // On an expected error the options are not compared, so the option columns of error rows
        // go unchecked.
        if (c.error) continue;
        EXPECT_EQ(result.options.showVersion, c.showVersion) << line;
        EXPECT_EQ(result.options.headless, c.headless) << line;
        EXPECT_EQ(result.options.frameLimit, c.frameLimit) << line;
    }
}

TEST(CommandLine, TheCountFollowingTheOptionIsNotAnOption)
{
    // The "3" is consumed as the count and not read as a word of its own, and the -v after it is
    // still seen.
    const CommandLineScan result = scan({"--test-frames", "3", "-v"});
    ASSERT_FALSE(result.error);
    EXPECT_TRUE(result.options.showVersion);
    EXPECT_EQ(result.options.frameLimit, 3u);
}

TEST(CommandLine, FrameCountMustBeAWholeUnsigned32BitDecimal)
{
    // Rejected are signs, spaces on either side, hexadecimal, exponents, trailing letters, the
    // empty word, and values above 4294967295, whether just past it or far past.
    const char* rejected[] = {"-1", "4294967296", " 5", "5 ", "+5", "0x10", "5x", "", "-0", "1e3", "99999999999999999999"};
    for (const char* text : rejected) EXPECT_EQ(parseFrameCount(text), std::nullopt) << '"' << text << '"';
    EXPECT_EQ(parseFrameCount("0"), 0u);
    EXPECT_EQ(parseFrameCount("60"), 60u);
    EXPECT_EQ(parseFrameCount("4294967295"), 4294967295u);
}
