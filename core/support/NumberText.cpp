/*
 * Reads typed text as finite doubles and writes doubles as fixed-point text; the lenient reader
 * only trims blanks and drops commas, leaving every check to the strict one.
 */
#include "core/support/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "core/support/AmountText.h"

namespace tallymere {

std::optional<double> ParseNumberText(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return ParseDecimalText(WithoutInnerCommas(text));
}

std::optional<double> ParseDecimalText(std::string_view text)
{
    // The number must span the whole text, so "12abc" is refused, not read as 12.
    if (text.empty() || DecimalNumberLength(text) != text.size())
        return std::nullopt;
    const double value = ParseCNumber(text);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string FixedDecimalText(double value, int decimals, std::string_view unshown)
{
    if (!std::isfinite(value))
        return std::string(unshown);
    // The largest double has 309 digits before the point.
    char buffer[400];
    // With decimals held to 20, the longest text is 1 + 309 + 1 + 20 = 331 characters, which fits.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
        std::chars_format::fixed, std::clamp(decimals, 0, 20));
    if (result.ec != std::errc {})
        return std::string(unshown);
    std::string text(buffer, result.ptr);
    // -0.004 at two decimals gives "-0.00" and loses its sign; "-0.01" keeps it.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

} // namespace tallymere
