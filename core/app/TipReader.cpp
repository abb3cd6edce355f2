#include "core/app/TipReader.h"

#include "core/support/Dates.h"

namespace tallymere {

TipReader::TipReader(std::istream& in)
    : in(in)
{ }

bool TipReader::Seek(std::int64_t offset)
{
    if (offset < 0)
        return false;
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    if (in.fail()) {
        in.clear();
        return false;
    }
    return true;
}

std::int64_t TipReader::Position()
{
    in.clear();
    const std::streamoff pos = in.tellg();
    return pos < 0 ? 0 : static_cast<std::int64_t>(pos);
}

std::optional<std::string> TipReader::ReadLine()
{
    std::string line;
    std::streambuf* buf = in.rdbuf();
    if (!buf)
        return std::nullopt;
    bool any = false;
    for (;;) {
        const int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof())
            break;
        any = true;
        if (c == '\n') {
            line.push_back('\n');
            return line;
        }
        if (line.size() < kMaxTipLine)
            line.push_back(static_cast<char>(c));
    }
    in.setstate(std::ios::eofbit);
    if (!any)
        return std::nullopt;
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
        if (!Seek(0))
            return { Status::RewindFailed, {} };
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
