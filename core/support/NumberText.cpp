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
    const std::string plain = WithoutInnerCommas(text);
    if (plain.empty() || DecimalNumberLength(plain) != plain.size())
        return std::nullopt;
    std::size_t used = 0;
    const double value = ParseCNumber(plain, &used);
    if (used != plain.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace tallymere
