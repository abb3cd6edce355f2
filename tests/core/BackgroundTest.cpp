/*
 * Builds small BMP files in memory and checks which of them CheckBackground accepts and what it
 * reports about them. MakeBitmap turns a BitmapSpec into file bytes, Check hands those bytes over
 * as pointer and length, and the tests compare the optional result. A case overrides just the
 * fields it is about, so a default BitmapSpec has to stay a valid picture: the refusal cases start
 * from it and break one thing.
 */
#include "core/app/Background.h"
#include "core/support/ByteArchive.h"

#include <gtest/gtest.h>

#include <string>

namespace tallymere {
namespace {

struct BitmapSpec
{
    std::uint32_t headerSize = 40;
    std::int32_t width = 4;
    std::int32_t height = 2;
    std::uint16_t bits = 8;
    std::uint32_t coloursUsed = 0;
    std::uint32_t tableEntries = 256; // entries actually written
    // Rows are padded to four bytes, so 4 pixels at 8 bits take 4 bytes and two rows take 8. At 24
    // bits a row is 12 bytes, hence the 24 in those cases.
    std::size_t pixelBytes = 8;
};

// Writes the info header, colour table and pixels first, because the file header in front of them
// needs their total size. The fields are not checked against each other, which lets a case declare
// more than it holds.
Bytes MakeBitmap(const BitmapSpec& shape)
{
    ByteWriter info;
    info.WriteUInt32(shape.headerSize);
    std::size_t entryBytes = 4;
    // The 12-byte header has 16-bit dimensions, no field for the colours used, and three-byte
    // table entries instead of four.
    if (shape.headerSize == 12) {
        info.WriteUInt16(static_cast<std::uint16_t>(shape.width));
        info.WriteUInt16(static_cast<std::uint16_t>(shape.height));
        info.WriteUInt16(1);
        info.WriteUInt16(shape.bits);
        entryBytes = 3;
    } else {
        info.WriteInt32(shape.width);
        info.WriteInt32(shape.height);
        info.WriteUInt16(1);
        info.WriteUInt16(shape.bits);
        for (int i = 0; i < 4; ++i)
            info.WriteUInt32(0);
        info.WriteUInt32(shape.coloursUsed);
        info.WriteUInt32(0);
        // Pads to longer headers such as 124 bytes; at 40 the fields above already fill the header
        // and nothing is added.
        while (info.bytes().size() < shape.headerSize)
            info.WriteByte(0);
    }
    for (std::uint32_t i = 0; i < shape.tableEntries * entryBytes; ++i)
        info.WriteByte(static_cast<std::uint8_t>(i));
    for (std::size_t i = 0; i < shape.pixelBytes; ++i)
        info.WriteByte(0);

    ByteWriter file;
    file.WriteByte('B');
    file.WriteByte('M');
    const auto total = static_cast<std::uint32_t>(14 + info.bytes().size());
    file.WriteUInt32(total);
    file.WriteUInt32(0);
    // Offset of the pixels from the start of the file. With the defaults it is 14 + 40 + 256 * 4 =
    // 1078, in a file of 1086 bytes.
    file.WriteUInt32(
        static_cast<std::uint32_t>(14 + shape.headerSize + shape.tableEntries * entryBytes));
    Bytes bytes = file.take();
    bytes.insert(bytes.end(), info.bytes().begin(), info.bytes().end());
    return bytes;
}

std::optional<BackgroundInfo> Check(const Bytes& bytes)
{
    return CheckBackground(bytes.data(), bytes.size());
}

TEST(BackgroundTest, AcceptsPicturesAndCountsTheirColourTable)
{
    struct Case
    {
        const char* name;
        BitmapSpec shape;
        BackgroundInfo expected;
    };
    const Case cases[] = {
        { "8 bits, full table", {}, { 4, 2, 256, true } },
        { "4 bits, colours used given", { .bits = 4, .coloursUsed = 3, .tableEntries = 3 },
            { 4, 2, 3, true } },
        { "1 bit", { .bits = 1, .tableEntries = 2 }, { 4, 2, 2, true } },
        { "24 bits, no colour table", { .bits = 24, .tableEntries = 0, .pixelBytes = 24 },
            { 4, 2, 0, false } },
        { "older 12-byte header",
            { .headerSize = 12, .width = 3, .height = 5, .bits = 4, .tableEntries = 16 },
            { 3, 5, 16, true } },
        { "longer 124-byte header",
            { .headerSize = 124, .bits = 24, .tableEntries = 0, .pixelBytes = 24 },
            { 4, 2, 0, false } },
    };
    for (const Case& c : cases) {
        const auto info = Check(MakeBitmap(c.shape));
        // Has to be an ASSERT, since the next line dereferences the optional.
        ASSERT_TRUE(info.has_value()) << c.name;
        EXPECT_EQ(*info, c.expected) << c.name;
    }
}

TEST(BackgroundTest, RefusesWhatIsNoUsablePicture)
{
    Bytes notBm = MakeBitmap({});
    notBm[0] = 'P';
    notBm[1] = 'K';
    // Eight bits with no count given means 256 entries, 1024 bytes, but just 40 bytes follow the
    // header.
    Bytes shortTable = MakeBitmap({ .tableEntries = 10, .pixelBytes = 0 });
    const Bytes whole = MakeBitmap({});
    const Bytes header14(whole.begin(), whole.begin() + 14);

    struct Case
    {
        const char* name;
        Bytes bytes;
    };
    const Case cases[] = {
        { "not starting with BM", notBm },
        { "empty file", {} },
        { "shorter than the file header", Bytes { 'B', 'M', 0, 0 } },
        { "file header only", header14 },
        { "top-down picture (negative height)", MakeBitmap({ .height = -2 }) },
        { "negative width", MakeBitmap({ .width = -4 }) },
        { "colour table past the end", shortTable },
        { "unknown header size", MakeBitmap({ .headerSize = 20, .tableEntries = 0 }) },
        { "colours used far beyond the file",
            MakeBitmap({ .coloursUsed = 0x40000000u, .tableEntries = 1 }) },
    };
    // The count 0x40000000 times four bytes is 2^32, which wraps to 0 in 32 bits, so that case
    // also guards the size calculation against overflow.
    for (const Case& c : cases)
        EXPECT_FALSE(Check(c.bytes).has_value()) << c.name;
}

} // namespace
} // namespace tallymere
