#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Little-endian byte streams of the program's files: 32-bit ints, IEEE doubles, 32-bit
// times and length-prefixed single-byte (Windows-1252) text.
namespace tallymere {

using Bytes = std::vector<std::uint8_t>;

// UTF-8 <-> Windows-1252. A character 1252 cannot hold (and a malformed UTF-8 sequence)
// becomes "?"; the five bytes 1252 leaves undefined map to the C1 controls of the same
// number, so reading and writing a text gives back the same bytes.
std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view bytes);

class ByteWriter
{
public:
    void WriteInt32(std::int32_t value);
    void WriteUInt32(std::uint32_t value);
    void WriteUInt16(std::uint16_t value);
    void WriteByte(std::uint8_t value);
    void WriteDouble(double value);
    // A time as 32-bit unsigned seconds since 1970; values outside that range are clamped.
    void WriteTime(std::int64_t seconds);
    // Length prefix (1 byte below 255; 0xFF + 16-bit below 0xFFFE; else 0xFF, 0xFFFF,
    // 32-bit) followed by the text converted to Windows-1252.
    void WriteText(std::string_view utf8);

    const Bytes& bytes() const { return data; }
    Bytes take() { return std::move(data); }

private:
    Bytes data;
};

// Reads from a byte range it does not own. Every read checks the bytes left; the first
// failure sets the reader failed, and later reads return zeros and keep it failed.
class ByteReader
{
public:
    ByteReader(const std::uint8_t* begin, std::size_t size)
        : pos(begin)
        , end(begin + size)
    { }
    explicit ByteReader(const Bytes& bytes)
        : ByteReader(bytes.data(), bytes.size())
    { }

    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    std::uint16_t ReadUInt16();
    std::uint8_t ReadByte();
    double ReadDouble();
    // A 32-bit unsigned time, widened.
    std::int64_t ReadTime();
    // Length-prefixed Windows-1252 text, returned as UTF-8. A length beyond the bytes
    // left fails the reader without allocating.
    std::string ReadText();

    bool ok() const { return !failed; }
    std::size_t remaining() const { return static_cast<std::size_t>(end - pos); }

private:
    bool Take(std::size_t n, const std::uint8_t** out);

    const std::uint8_t* pos;
    const std::uint8_t* end;
    bool failed = false;
};

} // namespace tallymere
