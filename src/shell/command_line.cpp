// The command-line scan: the version banner, the hidden window and the frame limit.

#include "shell/command_line.h"

#include <charconv>

// Succeeds only when the whole text is decimal digits that fit in uint32_t: "120" gives 120 and
// "0" gives 0, while "", "12x", "+5" or "4294967296" give none.
std::optional<uint32_t> parseFrameCount(std::string_view text)
{
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Arguments are read in order and unknown ones are ignored. The first bad frame count ends the
// scan with its error, keeping the options already set.
CommandLineScan scanCommandLine(int count, const char* const* arguments)
{
    CommandLineScan scan;
    for (int i = 0; i < count; ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "-v" || argument == "--version") {
            scan.options.showVersion = true;
        } else if (argument == "--headless") {
            scan.options.headless = true;
        } else if (argument == "--test-frames") {
            if (i + 1 >= count) {
                scan.error = AppError::MissingFrameCount;
                return scan;
            }
            // The pre-increment uses up the count, so it is never read as a flag. "--test-frames
            // --headless" gives InvalidFrameCount.
            const std::optional<uint32_t> frames = parseFrameCount(arguments[++i]);
            if (!frames) {
                scan.error = AppError::InvalidFrameCount;
                return scan;
            }
            scan.options.frameLimit = frames;
        }
    }
    return scan;
}
