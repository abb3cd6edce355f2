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
