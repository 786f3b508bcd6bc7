// The table directory of a font file, checked against the buffer that holds it.

#include "render/text/font_bytes_check.h"

#include <cstdint>

// The offset table: version, table count, and three search fields.
static constexpr size_t offsetTableSize = 12;

// One table record: tag, checksum, offset, length.
static constexpr size_t tableRecordSize = 16;

// The versions the loader reads as one font: TrueType outlines, CFF outlines,
// and the older TrueType tag.
static constexpr uint32_t fontVersions[] = {0x00010000u, 0x4F54544Fu /* 'OTTO' */, 0x74727565u /* 'true' */};

// A big-endian 16-bit value at the offset.
static uint32_t readUint16(const unsigned char* data, size_t offset)
{
    return (static_cast<uint32_t>(data[offset]) << 8) | data[offset + 1];
}

// A big-endian 32-bit value at the offset.
static uint32_t readUint32(const unsigned char* data, size_t offset)
{
    return (readUint16(data, offset) << 16) | readUint16(data, offset + 2);
}

static bool isFontVersion(uint32_t version)
{
    for (uint32_t known : fontVersions)
        if (version == known) return true;
    return false;
}

bool fontTablesLieInside(const unsigned char* data, size_t size)
{
    if (data == nullptr || size < offsetTableSize) return false;
    if (!isFontVersion(readUint32(data, 0))) return false;
    const size_t tableCount = readUint16(data, 4);
    if (tableCount == 0) return false;
    const uint64_t directoryEnd = offsetTableSize + static_cast<uint64_t>(tableCount) * tableRecordSize;
    if (directoryEnd > size) return false;
    for (size_t table = 0; table < tableCount; table++) {
        const size_t record = offsetTableSize + table * tableRecordSize;
        // Summed in 64 bits: two 32-bit fields cannot wrap around.
        const uint64_t tableEnd = static_cast<uint64_t>(readUint32(data, record + 8)) + readUint32(data, record + 12);
        if (tableEnd > size) return false;
    }
    return true;
}
