#pragma once

#include <cmath>
#include <string>
#include <string_view>

// The range of a figure a calculation can use, checked in one place by the form and by
// tallymere-calc: past it the figures turn into inf, nan or dates after 9999. The words
// and the option name the figure in each one's messages.
namespace tallymere {

struct FigureLimit
{
    const char* words; // "The yearly return": the form's name of the figure
    const char* option; // "--return"
    double low;
    double high;

    bool Holds(double value) const { return std::isfinite(value) && value >= low && value <= high; }
};

// A limit as the messages write it: a whole number with "," separators ("10,000,000").
inline std::string LimitNumberText(double limit)
{
    const long long whole = std::llround(std::fabs(limit));
    std::string digits = std::to_string(whole);
    for (auto at = static_cast<long>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), 1, ',');
    return (limit < 0 ? "-" : "") + digits;
}

// "--return 1e308 is outside -50 to 100": the one line tallymere-calc exits with.
inline std::string OptionLimitText(const FigureLimit& limit, std::string_view typed)
{
    return std::string(limit.option) + " " + std::string(typed) + " is outside "
        + LimitNumberText(limit.low) + " to " + LimitNumberText(limit.high);
}

// "The yearly return must be from -50 to 100.": the form's message.
inline std::string FormLimitText(const FigureLimit& limit)
{
    return std::string(limit.words) + " must be from " + LimitNumberText(limit.low) + " to "
        + LimitNumberText(limit.high) + ".";
}

} // namespace tallymere
