// Standard error on a pipe or in a file, as ctest and a redirected run give it.

#include <gtest/gtest.h>

#include "platform/console.h"

// No console, no colour codes: a log file must read as plain text.
TEST(ConsoleOnWindows, NoColourWithoutAConsole)
{
    EXPECT_FALSE(standardErrorTakesColour());
}
