#pragma once
// Texts formatted into a fixed buffer, with a fallback when they do not fit.

#include <cstddef>

// The formatted text when it fits the buffer with its terminating zero, else the fallback;
// `length` is what snprintf returned.
inline const char* fittedText(int length, size_t capacity, const char* buffer, const char* fallback)
{
    if (length < 0 || static_cast<size_t>(length) >= capacity) return fallback;
    return buffer;
}
