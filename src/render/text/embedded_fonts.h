#pragma once
// The two font files, compiled into the program byte for byte.

#include <cstddef>

extern const unsigned char interSemiBoldData[];
extern const size_t interSemiBoldDataSize;
extern const unsigned char nunitoData[];
extern const size_t nunitoDataSize;
