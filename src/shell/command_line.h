#pragma once
// The command-line scan: the version banner, the hidden window and the frame limit.

#include <cstdint>
#include <optional>
#include <string_view>

#include "render_and_shell/app_error.h"

struct CommandLineOptions {
    bool showVersion = false;
    bool headless = false;
    std::optional<uint32_t> frameLimit;   // end the run after this many frames
};

struct CommandLineScan {
    CommandLineOptions options;
    std::optional<AppError> error;   // the scan stops at the first error
};

// Compares every argument, the program's path included, with the options.
CommandLineScan scanCommandLine(int count, const char* const* arguments);

// A whole unsigned 32-bit decimal number, nothing before or after it.
std::optional<uint32_t> parseFrameCount(std::string_view text);
