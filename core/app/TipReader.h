#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reading tips out of "tips.txt": one tip per line; a line beginning with a tab, a blank,
// ";" or a line end (a blank line, an indented line, a comment) is skipped. Reading goes
// on from a byte offset kept between runs and wraps around at the end of the file.
namespace tallymere {

// Longest line taken as a tip, in bytes without its line end; the rest of a longer line
// is passed over, so its tail never shows as a tip of its own.
inline constexpr std::size_t kMaxTipLine = 999;

class TipReader
{
public:
    // text is the whole tips file, as its bytes; it must outlive the reader.
    explicit TipReader(std::string_view text);

    // Moves to a byte offset; false for a negative one. An offset past the end is
    // allowed and wraps at the next read.
    bool Seek(std::int64_t offset);

    enum class Status
    {
        Tip, // tip holds the next tip
        NoTip, // a whole pass over the file found no tip
    };
    struct Result
    {
        Status status = Status::NoTip;
        std::string tip; // the line as read, with its line end
    };

    // The next tip from the current offset, wrapping once at the end of the file.
    Result Next();

    // The byte offset of the next read (what is stored between runs).
    std::int64_t Position() const { return offset; }

private:
    // One line of at most kMaxTipLine bytes plus its "\n"; nullopt at the end of the file.
    std::optional<std::string> ReadLine();

    std::string_view text;
    std::int64_t offset = 0;
};

// True for the lines that are not tips.
bool IsSkippedTipLine(const std::string& line);

// A modification time as the C library's ctime writes it, without the line end:
// "Thu Jan  1 00:00:00 1970" in the local time zone, English names.
std::string TimeStampText(std::int64_t secondsSinceEpoch);

} // namespace tallymere
