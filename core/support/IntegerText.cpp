/*
 * Reads typed whole numbers strictly, each step narrowing the one before: blanks and a plus are
 * stripped, the rest must parse completely, then range checks apply. Failures come back as values,
 * which the edit functions turn into a fault and its message.
 */
#include "core/support/IntegerText.h"

#include <charconv>
#include <cstdint>

namespace tallymere {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

std::optional<std::int64_t> ParseIntegerText(std::string_view text)
{
    // Blanks go first, so that a sign behind them is at the front for the check below; "+ 5" still
    // fails.
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    // from_chars takes a "-" but not a "+".
    if (text.size() >= 2 && text[0] == '+' && text[1] != '-')
        text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it cannot use, so "12x" gives 12 with end
    // short of the text.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> ParseIntegerText(
    std::string_view text, std::int64_t min, std::int64_t max)
{
    const auto value = ParseIntegerText(text);
    // Both bounds are inclusive.
    if (!value || *value < min || *value > max)
        return std::nullopt;
    return value;
}

IntegerEditReading ReadIntegerEdit(std::string_view text, std::int32_t min, std::int32_t max)
{
    // The 32-bit limit comes first, so 3000000000 is NotInteger, not OutOfRange, whatever max is.
    const auto value = ParseIntegerText(text, INT32_MIN, INT32_MAX);
    if (!value)
        return { 0, IntegerEditFault::NotInteger };
    if (*value < min || *value > max)
        return { 0, IntegerEditFault::OutOfRange };
    return { static_cast<std::int32_t>(*value), IntegerEditFault::None };
}

std::string IntegerEditMessage(IntegerEditFault fault, std::int32_t min, std::int32_t max)
{
    switch (fault) {
    case IntegerEditFault::None:
        return "";
    case IntegerEditFault::NotInteger:
        return "Please enter an integer.";
    case IntegerEditFault::OutOfRange:
        return "Please enter an integer between " + std::to_string(min) + " and "
            + std::to_string(max) + ".";
    }
    return "";
}

} // namespace tallymere
