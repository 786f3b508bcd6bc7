// The table directory check that guards the font loader: both embedded fonts
// pass; bytes cut short, garbage and tables that point past the end do not.
// Run under the sanitizers too, so a read outside the buffer fails the test.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "render/text/embedded_fonts.h"
#include "render/text/font_bytes_check.h"

namespace {

std::vector<unsigned char> nunitoBytes()
{
    return std::vector<unsigned char>(nunitoData, nunitoData + nunitoDataSize);
}

// Each check gets a buffer of exactly its size, so that a read past it is caught.
bool checkExactly(const std::vector<unsigned char>& bytes)
{
    std::vector<unsigned char> exact(bytes.begin(), bytes.end());
    exact.shrink_to_fit();
    return fontTablesLieInside(exact.empty() ? nullptr : exact.data(), exact.size());
}

void putUint32(std::vector<unsigned char>& bytes, size_t offset, uint32_t value)
{
    for (int i = 0; i < 4; i++) bytes[offset + i] = static_cast<unsigned char>(value >> (24 - 8 * i));
}

// The offset and length fields of a table record.
constexpr size_t recordOffsetField(size_t table) { return 12 + 16 * table + 8; }
constexpr size_t recordLengthField(size_t table) { return 12 + 16 * table + 12; }

}  // namespace

TEST(FontBytesCheck, BothEmbeddedFontsPass)
{
    EXPECT_TRUE(fontTablesLieInside(interSemiBoldData, interSemiBoldDataSize));
    EXPECT_TRUE(fontTablesLieInside(nunitoData, nunitoDataSize));
}

TEST(FontBytesCheck, BytesCutShortFail)
{
    const std::vector<unsigned char> whole = nunitoBytes();
    for (size_t size : {size_t{0}, size_t{4}, size_t{11}, size_t{12}, size_t{40}, size_t{3000}, whole.size() * 9 / 10}) {
        const std::vector<unsigned char> cut(whole.begin(), whole.begin() + static_cast<long>(size));
        EXPECT_FALSE(checkExactly(cut)) << "cut at " << size;
    }
    EXPECT_FALSE(fontTablesLieInside(nullptr, 100));
}

TEST(FontBytesCheck, GarbageAndOtherFormatsFail)
{
    const std::vector<unsigned char> letters(4096, 0x41);
    EXPECT_FALSE(checkExactly(letters));
    std::vector<unsigned char> collection = nunitoBytes();
    std::memcpy(collection.data(), "ttcf", 4);   // a collection is no single font
    EXPECT_FALSE(checkExactly(collection));
    std::vector<unsigned char> noTables = nunitoBytes();
    noTables[4] = 0;
    noTables[5] = 0;
    EXPECT_FALSE(checkExactly(noTables));
}

TEST(FontBytesCheck, AnOlderTrueTypeTagIsAFont)
{
    std::vector<unsigned char> older = nunitoBytes();
    std::memcpy(older.data(), "true", 4);
    EXPECT_TRUE(checkExactly(older));
}

TEST(FontBytesCheck, ATableThatPointsPastTheEndFails)
{
    const std::vector<unsigned char> whole = nunitoBytes();
    const size_t last = static_cast<size_t>((whole[4] << 8) | whole[5]) - 1;
    struct RecordCase {
        size_t table;
        size_t field;
        uint32_t value;
    };
    const uint32_t size = static_cast<uint32_t>(whole.size());
    const RecordCase cases[] = {
        {0, recordOffsetField(0), size},                // starts at the end, yet has a length
        {last, recordLengthField(last), size},          // far too long
        {0, recordOffsetField(0), 0xFFFFFFF0u},         // offset plus length wraps in 32 bits
        {last, recordLengthField(last), 0xFFFFFFFFu},   // length wraps in 32 bits
    };
    for (const RecordCase& c : cases) {
        std::vector<unsigned char> broken = whole;
        putUint32(broken, c.field, c.value);
        EXPECT_FALSE(checkExactly(broken)) << "table " << c.table << " field " << c.field;
    }
}

TEST(FontBytesCheck, ADirectoryLongerThanTheBufferFails)
{
    std::vector<unsigned char> header = nunitoBytes();
    header.resize(12 + 16);   // room for one record, while the count says more
    EXPECT_FALSE(checkExactly(header));
}
