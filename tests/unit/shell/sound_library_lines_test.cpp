// A sound library's messages become one log line for each kind: the first of
// a kind is logged, its repeats are not, whatever their details.

#include <gtest/gtest.h>

#include <string>

#include "shell/sound_library_lines.h"

TEST(SoundLibraryLines, OnlyTheFirstMessageOfEachKindIsLogged)
{
    LoggedMessageKinds logged;
    const std::string copy = "cannot find card '%s'";   // the same text at another address
    EXPECT_TRUE(firstOfItsKind(logged, "cannot find card '%s'"));
    EXPECT_FALSE(firstOfItsKind(logged, "cannot find card '%s'"));
    EXPECT_FALSE(firstOfItsKind(logged, copy.c_str()));
    EXPECT_TRUE(firstOfItsKind(logged, "Unknown PCM %s"));
    EXPECT_FALSE(firstOfItsKind(logged, "Unknown PCM %s"));
    EXPECT_EQ(logged.count, 2);
}

TEST(SoundLibraryLines, PastItsRoomANewKindIsLeftOut)
{
    LoggedMessageKinds logged;
    std::string kinds[LoggedMessageKinds::capacity + 1];
    for (int i = 0; i < LoggedMessageKinds::capacity; ++i) {
        kinds[i] = "kind " + std::to_string(i);
        EXPECT_TRUE(firstOfItsKind(logged, kinds[i].c_str())) << i;
    }
    kinds[LoggedMessageKinds::capacity] = "one more";
    EXPECT_FALSE(firstOfItsKind(logged, kinds[LoggedMessageKinds::capacity].c_str()));
    EXPECT_FALSE(firstOfItsKind(logged, kinds[0].c_str())) << "the kinds already logged stay logged";
    EXPECT_EQ(logged.count, LoggedMessageKinds::capacity);
}
