/*
 * Walks the tips text by byte offset and formats file times. Next draws lines from ReadLine, which
 * advances the offset past each one, so Position points just after the tip last returned.
 */
#include "core/app/TipReader.h"

#include <algorithm>

#include "core/support/Dates.h"

namespace tallymere {

TipReader::TipReader(std::string_view text)
    : text(text)
{ }

bool TipReader::Seek(std::int64_t to)
{
    if (to < 0)
        return false;
    offset = to;
    return true;
}

std::optional<std::string> TipReader::ReadLine()
{
    if (offset >= static_cast<std::int64_t>(text.size()))
        return std::nullopt;
    const std::size_t start = static_cast<std::size_t>(offset);
    const std::size_t end = text.find('\n', start);
    const std::size_t length = (end == std::string_view::npos ? text.size() : end) - start;
    // Only the copy is cut: a line of 1200 bytes yields 999 and its line end, while the offset
    // moves on by 1201.
    std::string line(text.substr(start, std::min(length, kMaxTipLine)));
    if (end == std::string_view::npos) {
        offset = static_cast<std::int64_t>(text.size());
    } else {
        line.push_back('\n');
        offset = static_cast<std::int64_t>(end + 1);
    }
    return line;
}

TipReader::Result TipReader::Next()
{
    bool wrapped = false;
    for (;;) {
        while (auto line = ReadLine()) {
            if (!IsSkippedTipLine(*line))
                return { Status::Tip, std::move(*line) };
        }
        if (wrapped)
            return { Status::NoTip, {} };
        // The second pass covers the whole text, including lines before the starting offset. The
        // flag ends the loop when that pass finds nothing, as with an empty text.
        offset = 0;
        wrapped = true;
    }
}

bool IsSkippedTipLine(const std::string& line)
{
    if (line.empty())
        return true;
    // '\r' stands for the line end of a file written with CR LF: such a line is blank.
    const char c = line.front();
    return c == '\t' || c == '\n' || c == '\r' || c == ' ' || c == ';';
}

std::string TimeStampText(std::int64_t secondsSinceEpoch)
{
    return FormatLocal(secondsSinceEpoch, "%a %b %e %H:%M:%S %Y");
}

} // namespace tallymere
