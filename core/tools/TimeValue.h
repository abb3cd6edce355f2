#pragma once

#include <cstdint>

// The four time-value factors the formulas, bonds, loan comparison and retirement
// calculators share. Each takes an amount, a rate per period in percent (10.0 is 10 %)
// and a whole number of periods. They check nothing on purpose: at a rate of 0 the two
// annuity factors divide zero by zero and give NaN, and each caller decides what such a
// result shows.
namespace tallymere {

// amount × (1 + r)^n
double FutureValueFactor(double amount, double ratePercent, std::int32_t periods);
// amount × ((1 + r)^n − 1) / r
double FutureValueAnnuityFactor(double amount, double ratePercent, std::int32_t periods);
// amount / (1 + r)^n
double PresentValueFactor(double amount, double ratePercent, std::int32_t periods);
// amount × (1 − (1 + r)^−n) / r
double PresentValueAnnuityFactor(double amount, double ratePercent, std::int32_t periods);

} // namespace tallymere
