#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

// The checks "main.ffp" passes before it is shown as the background: a Windows bitmap
// file, whatever its extension. Decoding the pixels is the user interface's business.
namespace tallymere {

struct BackgroundInfo
{
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Entries of the colour table: the header's count of colours used when non-zero
    // (40-byte header), else 2, 16 or 256 for 1, 4 or 8 bits per pixel, else 0.
    std::uint32_t colours = 0;
    // A palette is built only from a colour table; a picture without one keeps no palette.
    bool hasPalette = false;
    bool operator==(const BackgroundInfo&) const = default;
};

// A larger file is not read at all.
inline constexpr std::size_t kMaxBackgroundBytes = 64u * 1024u * 1024u;

// nullopt when the bytes are no usable picture: shorter than the 14-byte file header,
// not starting with "BM", an information header other than the 12-byte or the 40-byte
// (or longer) kind, a width or height that is negative as a signed number (a top-down
// picture is refused), or a colour table running past the end of the file.
std::optional<BackgroundInfo> CheckBackground(const std::uint8_t* data, std::size_t size);

} // namespace tallymere
