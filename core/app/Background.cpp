/*
 * Judges from the headers alone whether a block of bytes is a bitmap that can be used, and reports
 * its size and colour count. The checks go from the outside in: file size and signature, kind of
 * header, its fields, then the room for the colour table. The reader moves on with each read, so
 * the reads must keep the order of the fields in the file.
 */
#include "core/app/Background.h"

#include "core/support/ByteArchive.h"

#include <limits>

namespace tallymere {

namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::uint32_t kCoreHeaderBytes = 12;
constexpr std::uint32_t kInfoHeaderBytes = 40;

std::uint32_t ColoursForBits(std::uint16_t bits)
{
    switch (bits) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    default:
        return 0;
    }
}

} // namespace

std::optional<BackgroundInfo> CheckBackground(const std::uint8_t* data, std::size_t size)
{
    if (data == nullptr || size < kFileHeaderBytes || size > kMaxBackgroundBytes)
        return std::nullopt;
    if (data[0] != 'B' || data[1] != 'M')
        return std::nullopt;

    const std::uint8_t* block = data + kFileHeaderBytes;
    const std::size_t blockSize = size - kFileHeaderBytes;
    ByteReader reader(block, blockSize);
    // This length counts its own four bytes and tells which of the two layouts follows.
    const std::uint32_t headerSize = reader.ReadUInt32();
    if (!reader.ok())
        return std::nullopt;

    BackgroundInfo info;
    std::size_t entryBytes = 0;
    if (headerSize == kCoreHeaderBytes) {
        // The older header: 16-bit unsigned sizes, 3-byte colour entries.
        info.width = reader.ReadUInt16();
        info.height = reader.ReadUInt16();
        reader.ReadUInt16(); // planes
        info.colours = ColoursForBits(reader.ReadUInt16());
        entryBytes = 3;
    } else if (headerSize >= kInfoHeaderBytes && headerSize <= blockSize) {
        // Longer headers begin with the same 40 bytes, so one branch reads them all.
        const std::uint32_t width = reader.ReadUInt32();
        const std::uint32_t height = reader.ReadUInt32();
        constexpr auto kMaxSigned
            = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
        if (width > kMaxSigned || height > kMaxSigned)
            return std::nullopt;
        info.width = static_cast<std::int32_t>(width);
        info.height = static_cast<std::int32_t>(height);
        reader.ReadUInt16(); // planes
        const std::uint16_t bits = reader.ReadUInt16();
        for (int skipped = 0; skipped < 4; ++skipped)
            reader.ReadUInt32(); // compression, image size, resolutions
        const std::uint32_t used = reader.ReadUInt32();
        info.colours = used != 0 ? used : ColoursForBits(bits);
        entryBytes = 4;
    } else {
        return std::nullopt;
    }
    if (!reader.ok())
        return std::nullopt;

    // This cannot wrap: the longer header was tested against blockSize, and the 12-byte one was
    // read in full.
    const std::size_t room = blockSize - headerSize;
    // Dividing avoids a product that could overflow. An 8-bit picture with 4-byte entries needs
    // 1024 bytes for 256 colours; with 1023 the quotient is 255 and it is refused.
    if (info.colours > room / entryBytes)
        return std::nullopt;
    info.hasPalette = info.colours > 0;
    return info;
}

} // namespace tallymere
