#include "core/tools/TimeValue.h"

#include <cmath>

namespace tallymere {

namespace {

// (1 + x)^n − 1 to full precision at any rate: subtracting 1 from pow's result keeps only
// the digits of x that survive 1 + x, about four at the tiny rates that stand in for 0.
// A base of 0 or below has no logarithm and goes through pow.
double GrowthLessOne(double x, double periods)
{
    if (1 + x > 0)
        return std::expm1(periods * std::log1p(x));
    return std::pow(1 + x, periods) - 1;
}

} // namespace

double FutureValueFactor(double amount, double ratePercent, std::int32_t periods)
{
    const double x = ratePercent * 0.01;
    return amount * std::pow(1 + x, periods);
}

double FutureValueAnnuityFactor(double amount, double ratePercent, std::int32_t periods)
{
    const double x = ratePercent * 0.01;
    return amount * GrowthLessOne(x, periods) / x;
}

double PresentValueFactor(double amount, double ratePercent, std::int32_t periods)
{
    const double x = ratePercent * 0.01;
    return amount * 1 / std::pow(1 + x, periods);
}

double PresentValueAnnuityFactor(double amount, double ratePercent, std::int32_t periods)
{
    const double x = ratePercent * 0.01;
    return amount * -GrowthLessOne(x, -static_cast<double>(periods)) / x;
}

} // namespace tallymere
