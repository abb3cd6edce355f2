#pragma once

#include <cstdint>
#include <string>

#include "core/rates/RateConversion.h"
#include "core/support/PatternText.h"

// The two rates stated with every time-value result and under every mortgage and loan:
// the rate per payment and the effective annual rate it amounts to, both in percent.
namespace tallymere {

struct StatedRates
{
    double perPaymentPercent = 0;
    double effectiveAnnualPercent = 0;
};

StatedRates StatedRatesOf(double ratePerPayment, std::int32_t perYear);

// "Rate per payment: 0.8165 %   Effective annual rate: 10.25 %": four decimals for the
// rate per payment, two for the annual rate, the "C" locale's point, and no sign on a
// rate that rounds to zero.
std::string StatedRatesText(const StatedRates& rates);
// The same as its pattern and figures.
TextPart StatedRatesPart(const StatedRates& rates);

// A percentage with that many decimals as the rates are stated: the "C" locale's point,
// no sign on a value that rounds to zero, "-" for one that cannot be shown.
std::string StatedPercentText(double percent, int decimals);

} // namespace tallymere
