/*
 * Turns numbers and text into little-endian bytes and back. ByteWriter appends to its vector,
 * while ByteReader moves a position through the caller's range and reaches the bytes through Take,
 * which checks how many are left. The stream carries no type marks, so reads must follow the order
 * of the writes. A caller can read a whole record and test ok() once at the end, since a failed
 * reader goes on returning zeros and empty texts. Text passes through the two Windows-1252
 * conversions on its way out and in.
 */
#include "core/support/ByteArchive.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace tallymere {
namespace {

// Code points of Windows-1252 bytes 0x80..0x9F; the undefined five keep their own number.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

// Three bytes are enough here: c is either a single byte's value or an entry of kHigh, whose
// largest is 0x2122. For example, 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

char ToCp1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // A match at index i stands for byte 0x80 + i, so 0x20AC gives 0x80 and 0x0081 gives 0x81.
    // U+0080 has no entry and ends as "?".
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

} // namespace

std::string Cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        AppendUtf8(out, (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : char32_t(b));
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8)
{
    std::string out;
    // The result never outgrows the input, because a pass appends one byte and consumes at least
    // one.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        std::size_t len = 0;
        char32_t c = 0;
        if (b < 0x80) {
            len = 1;
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            len = 2;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4;
            c = b & 0x07;
        }
        // len is still 0 for a stray continuation byte or a lead of 0xF8 and above. The length
        // test comes before the loop so that a sequence cut off by the end of the text is not read
        // past it.
        bool valid = len > 0 && i + len <= utf8.size();
        for (std::size_t k = 1; valid && k < len; ++k) {
            const auto cont = static_cast<unsigned char>(utf8[i + k]);
            if ((cont & 0xC0) != 0x80)
                valid = false;
            else
                c = (c << 6) | (cont & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are malformed too.
        static constexpr char32_t kMinimum[] = { 0, 0, 0x80, 0x800, 0x10000 };
        if (valid && (c < kMinimum[len] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF))
            valid = false;
        if (!valid) {
            out.push_back('?');
            ++i;
            continue;
        }
        out.push_back(ToCp1252(c));
        i += len;
    }
    return out;
}

void ByteWriter::WriteByte(std::uint8_t value)
{
    data.push_back(value);
}

void ByteWriter::WriteUInt16(std::uint16_t value)
{
    data.push_back(static_cast<std::uint8_t>(value));
    data.push_back(static_cast<std::uint8_t>(value >> 8));
}

void ByteWriter::WriteUInt32(std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        data.push_back(static_cast<std::uint8_t>(value >> shift));
}

void ByteWriter::WriteInt32(std::int32_t value)
{
    WriteUInt32(static_cast<std::uint32_t>(value));
}

void ByteWriter::WriteDouble(double value)
{
    // Shifting the copied bit pattern fixes the byte order whatever the host's, and keeps NaN and
    // negative zero as they are.
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int shift = 0; shift < 64; shift += 8)
        data.push_back(static_cast<std::uint8_t>(bits >> shift));
}

void ByteWriter::WriteTime(std::int64_t seconds)
{
    const std::int64_t clamped
        = std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<std::uint32_t>::max());
    WriteUInt32(static_cast<std::uint32_t>(clamped));
}

void ByteWriter::WriteText(std::string_view utf8)
{
    const std::string bytes = Utf8ToCp1252(utf8);
    // The length is taken after conversion: "é" is two bytes in UTF-8 but counts as one here. A
    // length of 254 is written as FE, 255 as FF FF 00, and 65,534 already takes the 32-bit form
    // because ReadText rejects 0xFFFE as a 16-bit length.
    const std::size_t n = bytes.size();
    if (n < 0xFF) {
        WriteByte(static_cast<std::uint8_t>(n));
    } else if (n < 0xFFFE) {
        WriteByte(0xFF);
        WriteUInt16(static_cast<std::uint16_t>(n));
    } else {
        WriteByte(0xFF);
        WriteUInt16(0xFFFF);
        WriteUInt32(static_cast<std::uint32_t>(n));
    }
    data.insert(data.end(), bytes.begin(), bytes.end());
}

bool ByteReader::Take(std::size_t n, const std::uint8_t** out)
{
    // Comparing n with the bytes left, rather than advancing pos first, keeps a huge length from
    // overflowing the pointer. On failure neither pos nor *out changes, so callers must test the
    // result before using their pointer.
    if (failed || remaining() < n) {
        failed = true;
        return false;
    }
    *out = pos;
    pos += n;
    return true;
}

std::uint8_t ByteReader::ReadByte()
{
    const std::uint8_t* p;
    return Take(1, &p) ? p[0] : 0;
}

std::uint16_t ByteReader::ReadUInt16()
{
    const std::uint8_t* p;
    if (!Take(2, &p))
        return 0;
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t ByteReader::ReadUInt32()
{
    const std::uint8_t* p;
    if (!Take(4, &p))
        return 0;
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k)
        v = (v << 8) | p[k];
    return v;
}

std::int32_t ByteReader::ReadInt32()
{
    // Going through the unsigned value keeps the bit pattern, so FF FF FF FF reads as -1.
    return static_cast<std::int32_t>(ReadUInt32());
}

double ByteReader::ReadDouble()
{
    const std::uint8_t* p;
    if (!Take(8, &p))
        return 0.0;
    std::uint64_t bits = 0;
    for (int k = 7; k >= 0; --k)
        bits = (bits << 8) | p[k];
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

std::int64_t ByteReader::ReadTime()
{
    // The value is widened from unsigned, so 0x80000000 stays the positive 2,147,483,648.
    return static_cast<std::int64_t>(ReadUInt32());
}

std::string ByteReader::ReadText()
{
    std::size_t n = ReadByte();
    if (n == 0xFF) {
        n = ReadUInt16();
        // 0xFFFE announced a wide-character text, which these files never hold.
        if (n == 0xFFFE)
            failed = true;
        else if (n == 0xFFFF)
            n = ReadUInt32();
    }
    // A length that could not be read arrives as 0 with failed set. The empty text returned then
    // looks like a stored empty text; ok() tells them apart.
    const std::uint8_t* p;
    if (failed || !Take(n, &p))
        return {};
    return Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(p), n));
}

} // namespace tallymere
