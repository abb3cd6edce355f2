/*
 * Turns a rate per payment, given as a fraction, into the two stated percentages and their text,
 * with all rounding left to one shared formatter.
 */
#include "core/tools/StatedRates.h"

#include "core/support/NumberText.h"

#include <cmath>

namespace tallymere {

namespace {

std::string Fixed(double value, int decimals)
{
    return FixedDecimalText(value, decimals, "-");
}

} // namespace

StatedRates StatedRatesOf(double ratePerPayment, std::int32_t perYear)
{
    // The incoming rate is a fraction: 0.008165 is stored as 0.8165, the percent that is printed.
    return { 100.0 * ratePerPayment, EffectiveAnnualPercent(ratePerPayment, perYear) };
}

std::string StatedPercentText(double percent, int decimals)
{
    return Fixed(percent, decimals);
}

TextPart StatedRatesPart(const StatedRates& rates)
{
    return { "Rate per payment: %1 %   Effective annual rate: %2 %",
        { Fixed(rates.perPaymentPercent, 4), Fixed(rates.effectiveAnnualPercent, 2) } };
}

std::string StatedRatesText(const StatedRates& rates)
{
    return FilledText({ StatedRatesPart(rates) });
}

} // namespace tallymere
