#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/mortgage/MortgageFigures.h"
#include "core/mortgage/PrepaymentPlan.h"
#include "core/support/Dates.h"

// What a loan really costs: the disclosure figures of a lender's Truth in Lending form
// (prepaid finance charges, amount financed, total of payments, finance charge, the APR
// by the actuarial method), the effective rate of the total cost, the cost of a payment
// with tax and insurance, and the interest and principal by calendar year, by loan year
// and over a range of payments.
//
// Every figure is of the loan scheduled to the cent by the planner's rule (the payment
// rounded to the cent, each period's interest rounded, the last payment settling the
// balance: what a lender's statement shows), with the planner's plan or without it.
//
// Units: money in currency units, every figure a whole number of cents; rates and points
// in percent (2.0 is 2 %); payments counted from 1.
namespace tallymere {

// The charges of a loan and what is paid beside it.
struct LoanCharges
{
    double pointsPercent = 0; // of the principal, paid at closing
    std::vector<double> prepaidFees; // finance charges paid at closing
    std::vector<double> financedFees; // finance charges added to the principal
    // The days before the first full period: payment k falls k periods and
    // oddDays / (30, 14 or 7) of one after the loan date.
    std::int32_t oddDays = 0;
    double propertyTax = 0; // a year
    double homeInsurance = 0; // a year
    double homeValue = 0; // at the start; 0 when there is no home
    // A United States mortgage (or a loan): the yearly premium rate of mortgage insurance,
    // charged while the balance is above 78 % of the home's value. A Canadian mortgage:
    // the premium in percent of the principal, financed with it.
    double mortgageInsurancePercent = 0;
    bool operator==(const LoanCharges&) const = default;
};

// The days of a period that oddDays must stay below: 30 monthly, 14 bi-weekly, 7 weekly.
int DaysInPaymentPeriod(std::int32_t frequencyCode);

// The ranges of the charges, as LoanChargesProblem and tallymere-calc's options check
// them: an amount (a fee, the tax, the insurance, the home's value) is a finite 0 or more;
// a percent (the points, the mortgage insurance) an amount of at most kMostChargePercent.
inline constexpr double kMostChargePercent = 100;
bool IsChargeAmount(double value);
bool IsChargePercent(double value);

// The first reason the charges cannot be used on the loan, in the words the form and
// tallymere-calc show (one of these), or "": a figure that is negative or not finite,
// points or a premium above 100 %, odd days outside 0 up to the days of a period.
inline constexpr std::string_view kPointsProblem
    = "The points must be 0 to 100 percent of the principal.";
inline constexpr std::string_view kFeeProblem = "A fee must be an amount of 0 or more.";
inline constexpr std::string_view kOddDaysProblem
    = "The odd days must be 0 or more and fewer than the days of a period: 30 for monthly, "
      "14 for bi-weekly and 7 for weekly payments.";
inline constexpr std::string_view kHomeCostProblem
    = "The tax, the insurance and the home's value must be amounts of 0 or more.";
inline constexpr std::string_view kMortgageInsuranceProblem
    = "The mortgage insurance must be 0 to 100 percent.";
std::string LoanChargesProblem(const LoanCharges& charges, const MortgageFigures& loan);

// One row of the interest-by-year tables: the payments of a calendar year (dated in
// it) or of a loan year (payments 1..u, u+1..2u, ...).
struct CostYearRow
{
    int year = 0; // the calendar year, or the loan year from 1
    int payments = 0;
    double interest = 0;
    double principal = 0; // repaid, extras included
    double balance = 0; // after the year's last payment
};

// Payments from..to: their interest and principal, and the balance after `to`.
struct CostRange
{
    int from = 1;
    int to = 1;
    double interest = 0;
    double principal = 0;
    double balance = 0;
};

// The cost of a payment: each part to the cent, and their sum.
struct PaymentCost
{
    double payment = 0; // the payment and any extra paid with it
    double tax = 0;
    double insurance = 0;
    double mortgageInsurance = 0;
    double total = 0;
};

struct LoanCosts
{
    double prepaidCharges = 0; // points and prepaid fees
    double financedCharges = 0; // financed fees and a Canadian premium
    double scheduledPrincipal = 0; // the principal with the financed charges
    double amountFinanced = 0; // the principal before financed charges - prepaidCharges
    double totalOfPayments = 0; // every payment of the schedule
    double financeCharge = 0; // totalOfPayments - amountFinanced
    // Percent a year; nullopt when nothing is financed or no rate solves it.
    std::optional<double> apr; // u x the rate per period
    std::optional<double> effectiveRate; // compounded once a year
    PaymentCost firstPayment;
    // The last payment carrying mortgage insurance (its plain balance after it at or
    // below 78 % of the home's value); nullopt when no payment carries any.
    std::optional<int> mortgageInsuranceEnds;
    CalendarDate mortgageInsuranceEndDate;
    PlanSchedule schedule; // the schedule every figure is of; dates filled
    std::vector<CostYearRow> calendarYears;
    std::vector<CostYearRow> loanYears;
};

// The loan as the mortgage form has it after Calculate (a Canadian rate by the rule its
// canadianExact names), with the plan when given. The charges must pass
// LoanChargesProblem and the plan PlanProblem.
LoanCosts WorkOutLoanCosts(
    const MortgageFigures& loan, const LoanCharges& charges, const PlanFigures* plan = nullptr);

// Payments from..to of the schedule; nullopt unless 1 <= from <= to <= its rows.
std::optional<CostRange> CostRangeOf(const PlanSchedule& schedule, int from, int to);

// The rate per period i that makes the payments' value amountFinanced, each payment k
// of payments (index 0 unused) discounted as 1 / ((1 + f i) (1 + i)^k): the actuarial
// method's unit period with odd days f (0 <= f < 1). Or, compoundOddDays, as
// (1 + i)^-(k + f) (the effective rate's form). nullopt when none solves it.
std::optional<double> LoanRatePerPeriod(
    double amountFinanced, const std::vector<double>& payments, double f, bool compoundOddDays);

} // namespace tallymere
