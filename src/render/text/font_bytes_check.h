#pragma once
// A look at a font file's bytes before the font loader reads them: the loader
// is handed no length and trusts every offset the file holds.

#include <cstddef>

// Whether the bytes start with a TrueType or OpenType table directory (version
// 0x00010000, 'OTTO' or 'true') with at least one table, and the directory and
// every table it names lie inside the buffer.
bool fontTablesLieInside(const unsigned char* data, size_t size);
