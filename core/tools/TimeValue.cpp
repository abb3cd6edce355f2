#include "core/tools/TimeValue.h"

#include <cmath>

namespace tallymere {

double FutureValueFactor(double amount, double ratePercent, std::int32_t periods)
{
    const double x = ratePercent * 0.01;
    return amount * std::pow(1 + x, periods);
}

double FutureValueAnnuityFactor(double amount, double ratePercent, std::int32_t periods)
{
    const double x = ratePercent * 0.01;
    return amount * (std::pow(1 + x, periods) - 1) / x;
}

double PresentValueFactor(double amount, double ratePercent, std::int32_t periods)
{
    const double x = ratePercent * 0.01;
    return amount * 1 / std::pow(1 + x, periods);
}

double PresentValueAnnuityFactor(double amount, double ratePercent, std::int32_t periods)
{
    const double x = ratePercent * 0.01;
    return amount * (1 - std::pow(1 + x, -periods)) / x;
}

} // namespace tallymere
