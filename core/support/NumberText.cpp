/*
 * Both parsers end in the same strict check: the form for typed text drops outer blanks and
 * separators, then hands over to the plain decimal form.
 */
#include "core/support/NumberText.h"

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
    // In "12x" the number measures shorter than the text, so it is refused before conversion.
    if (text.empty() || DecimalNumberLength(text) != text.size())
        return std::nullopt;
    const double value = ParseCNumber(text);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace tallymere
