#include "core/tools/StatedRates.h"

#include <charconv>
#include <cmath>

namespace tallymere {

namespace {

std::string Fixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return "-";
    char buffer[400];
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc {})
        return "-";
    std::string text(buffer, result.ptr);
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

} // namespace

StatedRates StatedRatesOf(double ratePerPayment, std::int32_t perYear)
{
    return { 100.0 * ratePerPayment, EffectiveAnnualPercent(ratePerPayment, perYear) };
}

std::string StatedPercentText(double percent, int decimals)
{
    return Fixed(percent, decimals);
}

std::string StatedRatesText(const StatedRates& rates)
{
    return "Rate per payment: " + Fixed(rates.perPaymentPercent, 4)
        + " %   Effective annual rate: " + Fixed(rates.effectiveAnnualPercent, 2) + " %";
}

} // namespace tallymere
