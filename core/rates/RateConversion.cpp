/*
 * Converts rates by compounding them from one period to another, through log1p and expm1 except in
 * the long-standing Canadian rule, which uses a plain power. MortgageNominalPercent chooses
 * between the quoted rate and the two Canadian rules.
 */
#include "core/rates/RateConversion.h"

#include <cmath>
#include <limits>

namespace tallymere {

double PeriodicRate(
    double nominalPercent, std::int32_t compoundingsPerYear, std::int32_t paymentsPerYear)
{
    const double perCompounding = nominalPercent / (100.0 * compoundingsPerYear);
    // Negated so that a NaN rate ends here too. At exactly -1, as -200 % compounded twice a year
    // gives, log1p would be minus infinity.
    if (!(perCompounding > -1))
        return std::numeric_limits<double>::quiet_NaN();
    return std::expm1(
        static_cast<double>(compoundingsPerYear) / paymentsPerYear * std::log1p(perCompounding));
}

double NominalPercent(
    double ratePerPayment, std::int32_t paymentsPerYear, std::int32_t compoundingsPerYear)
{
    return 100.0 * compoundingsPerYear
        * std::expm1(static_cast<double>(paymentsPerYear) / compoundingsPerYear
            * std::log1p(ratePerPayment));
}

double EffectiveAnnualPercent(double ratePerPayment, std::int32_t periodsPerYear)
{
    return 100.0 * std::expm1(periodsPerYear * std::log1p(ratePerPayment));
}

double CanadianMortgageRate(double annualRate)
{
    return (std::pow(1 + annualRate * 0.005, kCanadianRateExponent) - 1) * 12 * 100;
}

double CanadianExactRatePerPayment(double annualRate, std::int32_t paymentsPerYear)
{
    return PeriodicRate(annualRate, 2, paymentsPerYear);
}

double MortgageNominalPercent(
    double annualRate, std::int32_t paymentsPerYear, bool isCanada, bool canadianExact)
{
    if (annualRate == 0 || !isCanada)
        return annualRate;
    // The payment formulas divide by the payments per year again, which gives back the exact rate
    // per payment.
    if (canadianExact)
        return 100.0 * paymentsPerYear * CanadianExactRatePerPayment(annualRate, paymentsPerYear);
    return CanadianMortgageRate(annualRate);
}

} // namespace tallymere
