/*
 * Checks the binary form that ByteWriter produces and ByteReader takes back, and the conversion
 * between Windows-1252 and UTF-8. Most reader tests feed it what a writer has just made; the bad
 * texts and short reads use handmade bytes instead. A failed read returns zero or an empty text
 * and leaves ok() false, so a caller can read several values and look at ok() afterwards.
 */
#include "core/support/ByteArchive.h"

#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

using namespace tallymere;

namespace {

// Fixes the bytes themselves, since a round trip alone would also pass with the wrong byte order.
// The double 10.0 is 0x4024000000000000, so its 24 40 comes last, and a time takes four bytes.
TEST(ByteArchive, LittleEndianValues)
{
    ByteWriter w;
    w.WriteInt32(-2);
    w.WriteDouble(10.0);
    w.WriteTime(0x01020304);
    EXPECT_EQ(
        w.bytes(), (Bytes { 0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0x24, 0x40, 4, 3, 2, 1 }));

    ByteReader r(w.bytes());
    EXPECT_EQ(r.ReadInt32(), -2);
    EXPECT_EQ(r.ReadDouble(), 10.0);
    EXPECT_EQ(r.ReadTime(), 0x01020304);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.remaining(), 0u);
}

TEST(ByteArchive, DoublesKeepEveryBit)
{
    const double values[]
        = { -0.0, std::nan(""), -std::numeric_limits<double>::infinity(), 5e-324, -2500.75 };
    ByteWriter w;
    for (double v : values)
        w.WriteDouble(v);
    ByteReader r(w.bytes());
    for (double v : values) {
        const double back = r.ReadDouble();
        // Compares bytes because NaN is unequal to itself and -0.0 equals 0.0, so == would fail on
        // one and miss a lost sign on the other.
        EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0) << v;
    }
}

// Values out of range go to the nearest limit. Merely cutting to 32 bits would turn 2^40 into 0
// and -5 into 4294967291.
TEST(ByteArchive, TimesAreUnsigned32BitClamped)
{
    ByteWriter w;
    w.WriteTime(3000000000); // 2065: past the signed 32-bit range, still held
    w.WriteTime(-5);
    w.WriteTime(std::int64_t(1) << 40);
    ByteReader r(w.bytes());
    EXPECT_EQ(r.ReadTime(), 3000000000);
    EXPECT_EQ(r.ReadTime(), 0);
    EXPECT_EQ(r.ReadTime(), 0xFFFFFFFF);
}

struct PrefixCase
{
    const char* name;
    std::size_t length;
    Bytes prefix;
};

class TextPrefix : public testing::TestWithParam<PrefixCase>
{
};

TEST_P(TextPrefix, ChosenByLengthAndReadBack)
{
    const auto& c = GetParam();
    const std::string text(c.length, 'a');
    ByteWriter w;
    w.WriteText(text);
    // An ASSERT, so that the prefix is not cut from a buffer of unexpected size below.
    ASSERT_EQ(w.bytes().size(), c.prefix.size() + c.length);
    EXPECT_EQ(
        Bytes(w.bytes().begin(), w.bytes().begin() + static_cast<long>(c.prefix.size())), c.prefix);
    ByteReader r(w.bytes());
    EXPECT_EQ(r.ReadText(), text);
    EXPECT_TRUE(r.ok());
}

// Lengths up to 254 take one byte. FF announces a 16-bit length, and FF FF FF a 32-bit one. The
// 16-bit form stops at 0xFFFD because FF FE FF marks wide text, so 0xFFFE already needs the long
// form. 70000 is 0x11170, written 70 11 01 00.
INSTANTIATE_TEST_SUITE_P(Cases, TextPrefix,
    testing::Values(PrefixCase { "Empty", 0, { 0 } }, PrefixCase { "OneByteMax", 254, { 254 } },
        PrefixCase { "TwoByteMin", 255, { 0xFF, 0xFF, 0x00 } },
        PrefixCase { "ThreeHundred", 300, { 0xFF, 0x2C, 0x01 } },
        PrefixCase { "TwoByteMax", 0xFFFD, { 0xFF, 0xFD, 0xFF } },
        PrefixCase { "FourByteMin", 0xFFFE, { 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00 } },
        PrefixCase { "FourByte", 70000, { 0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00 } }),
    [](const auto& info) { return std::string(info.param.name); });

struct BadTextCase
{
    const char* name;
    Bytes bytes;
};

class BadText : public testing::TestWithParam<BadTextCase>
{
};

// Each fails the reader; a length beyond the bytes left is refused before any text is
// made, so a four-gigabyte length costs nothing.
TEST_P(BadText, FailsAndStaysFailed)
{
    ByteReader r(GetParam().bytes);
    EXPECT_EQ(r.ReadText(), "");
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.ReadInt32(), 0);
    EXPECT_FALSE(r.ok());
}

INSTANTIATE_TEST_SUITE_P(Cases, BadText,
    testing::Values(BadTextCase { "NoPrefix", {} },
        BadTextCase { "ShortOneByteLength", { 3, 'a', 'b' } },
        BadTextCase { "CutTwoByteLength", { 0xFF, 0x01 } },
        BadTextCase { "ShortTwoByteLength", { 0xFF, 0x10, 0x00, 'a' } },
        BadTextCase { "WideTextMarker", { 0xFF, 0xFE, 0xFF, 0, 0 } },
        BadTextCase { "HugeFourByteLength", { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a' } },
        BadTextCase { "CutFourByteLength", { 0xFF, 0xFF, 0xFF, 0x01, 0x00 } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ByteArchive, ShortReadsFail)
{
    const Bytes three = { 1, 2, 3 };
    ByteReader r(three);
    EXPECT_EQ(r.ReadInt32(), 0);
    EXPECT_FALSE(r.ok());
    // Needs a new reader, because the first has already failed.
    ByteReader d(three);
    EXPECT_EQ(d.ReadDouble(), 0.0);
    EXPECT_FALSE(d.ok());
    EXPECT_EQ(d.ReadByte(), 0); // failed readers read nothing more
}

// Includes the five bytes Windows-1252 leaves undefined, such as 0x81, and the zero byte, which
// must not end the text.
TEST(Cp1252, EveryByteRoundTripsThroughUtf8)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, Conversions)
{
    EXPECT_EQ(Cp1252ToUtf8("\x80\xE9\x9F"), "\u20AC\u00E9\u0178");
    // The expected text is split after \x80 because the 5 would otherwise be read as another hex
    // digit of the escape.
    EXPECT_EQ(Utf8ToCp1252("Zo\u00EB \u20AC5 \u2014"),
        "Zo\xEB \x80"
        "5 \x97");
    // A valid character outside the code page gives one "?" however many bytes it has, here three
    // and four; malformed input gives one per byte.
    EXPECT_EQ(Utf8ToCp1252("\u65E5\U0001F600"), "??"); // not in the code page
    EXPECT_EQ(Utf8ToCp1252("a\xFF\xC3"), "a??"); // malformed and cut sequences
    // An overlong NUL, an overlong "A" and a surrogate: each byte becomes "?".
    EXPECT_EQ(Utf8ToCp1252("\xC0\x80|\xC1\x81|\xED\xA0\x80"), "??|??|???");
}

} // namespace
