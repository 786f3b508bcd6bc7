// The overlay's texts: fixed names and the labels built from numbers.

#include "render/overlay/overlay_labels.h"

#include <cstdarg>
#include <cstdio>

// Formats into the buffer, or gives the fallback when text and terminator do not fit.
__attribute__((format(printf, 4, 5))) static const char* formatOrFallback(char* buffer, int size,
                                                                         const char* fallback,
                                                                         const char* format, ...)
{
    // The caller passes sizeof buffer as size, cast here for vsnprintf.
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(buffer, static_cast<size_t>(size), format, args);
    va_end(args);
    // A length equal to size means the terminator did not fit; for example, 16 characters in a
    // 16-byte buffer fall back.
    if (length < 0 || length >= size) return fallback;
    return buffer;
}

const char* locationButtonLabel(char (&buffer)[48], Location location, bool menuOpen)
{
    // The arrow points up ("^") while the menu is open and down ("v") otherwise.
    return formatOrFallback(buffer, sizeof buffer, "Location", "%s %s", locationDisplayNames[tagOf(location)],
                            menuOpen ? "^" : "v");
}

const char* affectionLabel(char (&buffer)[16], float affection)
{
    // "%.0f" rounds, so 66.6 shows as "67%"; "%%" prints the percent sign.
    return formatOrFallback(buffer, sizeof buffer, "0%", "%.0f%%", static_cast<double>(affection));
}

const char* rationsLabel(char (&buffer)[32], uint32_t kibblePortions)
{
    // The count is printed as is, so 5 portions read "Rations: 5/3".
    return formatOrFallback(buffer, sizeof buffer, "Rations", "Rations: %u/3", static_cast<unsigned>(kibblePortions));
}

const char* careRowLabel(char (&buffer)[32], CareRow row, const World& world)
{
    // The water row and any value outside the four rows skip formatting and get the fixed text
    // without using the buffer.
    switch (row) {
    case CareRow::kibble:
        return formatOrFallback(buffer, sizeof buffer, "Kibble", "Kibble (%u)", static_cast<unsigned>(world.kibblePortions));
    case CareRow::gourmet:
        return formatOrFallback(buffer, sizeof buffer, "Gourmet", "Gourmet (%u)", static_cast<unsigned>(world.gourmetCans));
    case CareRow::catnip:
        return formatOrFallback(buffer, sizeof buffer, "Catnip", "Catnip (%u)", static_cast<unsigned>(world.catnipTreats));
    case CareRow::water:
        break;
    }
    return "Fresh Water";
}

const char* toolButtonLabel(char (&buffer)[48], Tool tool)
{
    return formatOrFallback(buffer, sizeof buffer, "Actions", "%s v", toolBarNames[tagOf(tool)]);
}

float shownAffection(const World& world)
{
    // Checking catCount first keeps an empty world from reading cats[0].
    return world.catCount > 0 ? world.cats[0].affection : 0.0f;
}

float heartBarWidth(float affection)
{
    // The width is proportional to affection over 100 and clamped to 2..track width. With a
    // 44-pixel track, 50 gives 22, 150 gives 44, and 0 or below gives 2.
    const float trackWidth = heartTrackRect().width;
    float width = affection / 100.0f * trackWidth;
    if (width > trackWidth) width = trackWidth;
    // The 2-pixel floor keeps a sliver of the bar visible at zero or negative affection.
    if (width < 2.0f) width = 2.0f;
    return width;
}
