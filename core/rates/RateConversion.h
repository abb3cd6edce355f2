#pragma once

#include <cstdint>

// Every conversion between the ways a rate is stated, in one place: a nominal annual
// rate compounded some times a year, the rate per payment it charges, the effective
// annual rate, and the two rules for a Canadian mortgage rate (quoted as compounded
// twice a year).
//
// Units: nominal and effective rates in percent (10.0 is 10 %); a rate per payment or per
// compounding is a fraction (0.008165 is 0.8165 %).
namespace tallymere {

// A nominal annual rate compounded compoundingsPerYear times a year as the rate per
// payment with paymentsPerYear payments a year: (1 + I / (100 C))^(C / P) - 1, worked as
// expm1 of a log1p so small rates keep their digits. NaN when 1 + I / (100 C) is not
// above 0.
double PeriodicRate(
    double nominalPercent, std::int32_t compoundingsPerYear, std::int32_t paymentsPerYear);

// The nominal annual rate compounded compoundingsPerYear times a year that charges
// ratePerPayment with paymentsPerYear payments a year: 100 C ((1 + j)^(P / C) - 1).
double NominalPercent(
    double ratePerPayment, std::int32_t paymentsPerYear, std::int32_t compoundingsPerYear);

// What a rate per payment compounds to over a year of periodsPerYear payments, in
// percent: 100 ((1 + j)^P - 1).
double EffectiveAnnualPercent(double ratePerPayment, std::int32_t periodsPerYear);

// The program's long-standing rule for a Canadian mortgage rate: the quoted rate as the
// nominal annual rate of monthly compounding, ((1 + r / 200)^kCanadianRateExponent - 1)
// x 1200, and weekly and bi-weekly payments charged that rate over 52 or 26. The
// exponent is the decimal 0.1666667, not 1/6, and stays so: every figure made by this
// rule depends on it. 10 % quoted gives 9.7978 %.
inline constexpr double kCanadianRateExponent = 0.1666667;
double CanadianMortgageRate(double annualRate);

// A lender's semi-annual compounding at any payment frequency: the rate per payment
// (1 + r / 200)^(2 / P) - 1, r the rate as quoted, with the exact exponent.
double CanadianExactRatePerPayment(double annualRate, std::int32_t paymentsPerYear);

// The nominal annual rate of P payments a year (percent) a mortgage's payment formulas
// take, e / P being the rate per payment: the quoted rate for a rate that is not
// Canadian or is 0, CanadianMortgageRate under the long-standing rule, and P times the
// exact rate per payment under the exact one.
double MortgageNominalPercent(
    double annualRate, std::int32_t paymentsPerYear, bool isCanada, bool canadianExact);

} // namespace tallymere
