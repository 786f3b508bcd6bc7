// A standard handle that a starter left out or closed is given the null
// device, so that a write to it succeeds and goes nowhere; one that is there is kept.

#include <gtest/gtest.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "platform/standard_streams.h"

namespace {

struct MissingHandleCase {
    DWORD which;
    HANDLE missing;   // how a starter leaves it out
    const char* name;
};

void PrintTo(const MissingHandleCase& c, std::ostream* out)
{
    *out << c.name;
}

class MissingStandardHandle : public testing::TestWithParam<MissingHandleCase> {};

}  // namespace

TEST_P(MissingStandardHandle, IsGivenTheNullDevice)
{
    const MissingHandleCase c = GetParam();
    const HANDLE before = GetStdHandle(c.which);
    const HANDLE kept = GetStdHandle(c.which == STD_ERROR_HANDLE ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    SetStdHandle(c.which, c.missing);
    openClosedStandardStreams();
    const HANDLE now = GetStdHandle(c.which);
    DWORD written = 0;
    const bool writes = now != nullptr && now != INVALID_HANDLE_VALUE && WriteFile(now, "x", 1, &written, nullptr);
    const HANDLE keptNow = GetStdHandle(c.which == STD_ERROR_HANDLE ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (now != nullptr && now != INVALID_HANDLE_VALUE) CloseHandle(now);
    SetStdHandle(c.which, before);
    EXPECT_TRUE(writes);
    EXPECT_EQ(written, 1u);
    EXPECT_EQ(keptNow, kept);
}

INSTANTIATE_TEST_SUITE_P(Cases, MissingStandardHandle,
                         testing::Values(MissingHandleCase{STD_OUTPUT_HANDLE, nullptr, "OutputNull"},
                                         MissingHandleCase{STD_ERROR_HANDLE, nullptr, "ErrorNull"},
                                         MissingHandleCase{STD_ERROR_HANDLE, INVALID_HANDLE_VALUE, "ErrorInvalid"}),
                         [](const testing::TestParamInfo<MissingHandleCase>& param) { return param.param.name; });
