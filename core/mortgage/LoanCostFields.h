#pragma once

#include <cstdint>
#include <limits>

#include "core/document/FieldTable.h"
#include "core/mortgage/LoanCosts.h"

// The Loan Costs form's figures, one line each. The document does not keep them: the
// form stores them itself in a section of its own, "mortgageCosts" for the mortgage's
// and "loanCosts" for the loan's, under these keys (LoadFields and SaveFields). The
// lines with an option are `tallymere-calc cost`'s; the fees, the mortgage insurance
// and the range have options of their own there (repeatable fees, --pmi or --premium,
// --range A-B).
namespace tallymere {

inline constexpr const char* kMortgageCostsSection = "mortgageCosts";
inline constexpr const char* kLoanCostsSection = "loanCosts";

inline const char* LoanCostsSection(bool isLoan)
{
    return isLoan ? kLoanCostsSection : kMortgageCostsSection;
}

// The form has three fee lines, each financed or paid at closing.
inline constexpr int kLoanCostFeeLines = 3;

struct LoanCostFigures
{
    double points = 0; // percent of the principal
    double fee1 = 0;
    bool fee1Financed = false;
    double fee2 = 0;
    bool fee2Financed = false;
    double fee3 = 0;
    bool fee3Financed = false;
    std::int32_t oddDays = 0;
    double propertyTax = 0; // a year
    double homeInsurance = 0; // a year
    double homeValue = 0;
    double mortgageInsurance = 0; // percent: a yearly rate, or a Canadian premium
    bool withPlan = false; // the planner's plan's schedule instead of the plain one
    bool loanYears = false; // the table by loan year instead of by calendar year
    std::int32_t rangeFrom = 1;
    std::int32_t rangeTo = 12;
    bool operator==(const LoanCostFigures&) const = default;
};

namespace detail {
using CostF = LoanCostFigures;
inline constexpr double kCostMost = std::numeric_limits<double>::max();
inline constexpr double kCostLastPayment = kMaxPayments;
} // namespace detail

inline constexpr FieldSpec<LoanCostFigures> kLoanCostFields[] = {
    NumberField<LoanCostFigures>("points", "points", "--points",
        "points paid at closing, in percent of the principal", 0, 100, &detail::CostF::points,
        nullptr, "PCT"),
    AmountField<LoanCostFigures>("fee1", "fee1", nullptr, "the first fee", 0, detail::kCostMost,
        &detail::CostF::fee1, nullptr),
    FlagField<LoanCostFigures>("fee1Financed", "fee1Financed", nullptr,
        "the first fee added to the principal", &detail::CostF::fee1Financed, nullptr),
    AmountField<LoanCostFigures>("fee2", "fee2", nullptr, "the second fee", 0, detail::kCostMost,
        &detail::CostF::fee2, nullptr),
    FlagField<LoanCostFigures>("fee2Financed", "fee2Financed", nullptr,
        "the second fee added to the principal", &detail::CostF::fee2Financed, nullptr),
    AmountField<LoanCostFigures>("fee3", "fee3", nullptr, "the third fee", 0, detail::kCostMost,
        &detail::CostF::fee3, nullptr),
    FlagField<LoanCostFigures>("fee3Financed", "fee3Financed", nullptr,
        "the third fee added to the principal", &detail::CostF::fee3Financed, nullptr),
    IntField<LoanCostFigures>("oddDays", "oddDays", "--odd-days",
        "days before the first full period (below 30 monthly, 14 bi-weekly, 7 weekly)", 0, 29,
        &detail::CostF::oddDays, nullptr, "D"),
    AmountField<LoanCostFigures>("tax", "tax", "--tax", "the property tax of a year", 0,
        detail::kCostMost, &detail::CostF::propertyTax, nullptr),
    AmountField<LoanCostFigures>("insurance", "insurance", "--insurance",
        "the home insurance of a year", 0, detail::kCostMost, &detail::CostF::homeInsurance,
        nullptr),
    AmountField<LoanCostFigures>("homeValue", "homeValue", "--home-value",
        "the home's value at the start, for the end of mortgage insurance", 0, detail::kCostMost,
        &detail::CostF::homeValue, nullptr),
    NumberField<LoanCostFigures>("mortgageInsurance", "mortgageInsurance", nullptr,
        "mortgage insurance in percent: a yearly rate, or a Canadian premium", 0, 100,
        &detail::CostF::mortgageInsurance, nullptr),
    FlagField<LoanCostFigures>("withPlan", "withPlan", nullptr,
        "the schedule of the planner's plan", &detail::CostF::withPlan, nullptr),
    FlagField<LoanCostFigures>("loanYears", "loanYears", nullptr,
        "the table by loan year instead of calendar year", &detail::CostF::loanYears, nullptr),
    IntField<LoanCostFigures>("rangeFrom", "rangeFrom", nullptr, "the range's first payment", 1,
        detail::kCostLastPayment, &detail::CostF::rangeFrom, nullptr),
    IntField<LoanCostFigures>("rangeTo", "rangeTo", nullptr, "the range's last payment", 1,
        detail::kCostLastPayment, &detail::CostF::rangeTo, nullptr),
};

// The charges of the form's figures: each fee line that is not 0 a prepaid or financed
// fee.
inline LoanCharges LoanChargesOf(const LoanCostFigures& f)
{
    LoanCharges c;
    c.pointsPercent = f.points;
    const std::pair<double, bool> fees[kLoanCostFeeLines]
        = { { f.fee1, f.fee1Financed }, { f.fee2, f.fee2Financed }, { f.fee3, f.fee3Financed } };
    for (const auto& [amount, financed] : fees) {
        if (amount != 0)
            (financed ? c.financedFees : c.prepaidFees).push_back(amount);
    }
    c.oddDays = f.oddDays;
    c.propertyTax = f.propertyTax;
    c.homeInsurance = f.homeInsurance;
    c.homeValue = f.homeValue;
    c.mortgageInsurancePercent = f.mortgageInsurance;
    return c;
}

} // namespace tallymere
