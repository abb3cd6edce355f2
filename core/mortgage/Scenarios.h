#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/mortgage/LoanCosts.h"
#include "core/mortgage/MortgageFigures.h"
#include "core/mortgage/PrepaymentPlan.h"
#include "core/support/Dates.h"

// Scenarios side by side: named variants of one mortgage or loan, each with what the
// mortgage form, the planner and the loan costs give for it, compared with the first;
// the table of terms by rates; and the smallest extra that pays a plan off by a date.
// Nothing here computes a figure of its own: every one comes from the mortgage model,
// BuildPlan and WorkOutLoanCosts.
namespace tallymere {

inline constexpr std::size_t kMaxScenarios = 12;

struct Scenario
{
    std::string name;
    // As the mortgage form takes them: principal, rate, term, frequency, isCanada (the
    // country), isLoan, the first payment's date and canadianExact.
    MortgageFigures loan;
    bool withPlan = false;
    PlanFigures plan;
    bool withCosts = false; // points and fees given: the APR is worked out
    LoanCharges charges;
    bool operator==(const Scenario&) const = default;
};

// The loan as the mortgage form shows it after Calculate on the scenario's figures.
MortgageFigures ScenarioLoan(const Scenario& scenario);

// One column of the comparison.
struct ScenarioFigures
{
    std::string name;
    double payment = 0; // the scheduled payment, to the cent
    int payments = 0;
    CalendarDate payoffDate;
    double totalInterest = 0;
    double totalPaid = 0; // every payment and extra
    std::optional<double> apr; // percent; only with costs
    int paymentsSaved = 0; // against the first scenario
    double interestSaved = 0;
};

// The first reason the scenarios cannot be compared, or "": none, more than
// kMaxScenarios, a plan PlanProblem refuses, charges LoanChargesProblem refuses (the
// message names the scenario).
std::string ScenariosProblem(const std::vector<Scenario>& scenarios);

// A scenario's balance over time, from the very schedule its figures are taken from:
// the principal at the date one payment period before the first payment, then the
// balance after each payment at its date, to the payoff.
struct ScenarioBalances
{
    std::vector<CalendarDate> dates;
    std::vector<double> balances; // currency units, as the planner's schedule has them
};

// Each scenario's figures: the plan's schedule (the plain one without a plan), the
// APR of the loan costs where they are given, and what it saves against the first.
// With balances, each scenario's balance over time from the same schedule, one each.
std::vector<ScenarioFigures> CompareScenarios(
    const std::vector<Scenario>& scenarios, std::vector<ScenarioBalances>* balances = nullptr);

// A cell of the table of terms by rates: the scenario with that term and rate.
struct ScenarioVariant
{
    int years = 0;
    double rate = 0;
    double payment = 0; // to the cent, as the mortgage form shows it
    double totalInterest = 0; // of the plain schedule
};
// Rows by term, columns by rate, in the order given.
std::vector<ScenarioVariant> ScenarioVariants(
    const Scenario& base, const std::vector<int>& years, const std::vector<double>& rates);

// The smallest regular extra, in whole cents from payment 1, that, added to the plan's
// own extras in the keep-the-payment mode, pays the plan off on or before `by`.
struct PayoffSearch
{
    enum class Outcome
    {
        Found,
        AlreadyPaidOff, // the plan itself is paid off by then
        NoExtra, // by is before the first payment
    };
    Outcome outcome = Outcome::NoExtra;
    double extra = 0; // currency units, whole cents
    CalendarDate payoffDate; // of the plan with the extra
    int plansBuilt = 0;
};
inline constexpr const char* kAlreadyPaidOffMessage = "Already paid off by then.";
inline constexpr const char* kNoExtraPaysOffMessage = "No extra pays it off by then.";
PayoffSearch ExtraForPayoffBy(
    const MortgageFigures& loan, const PlanFigures& plan, const CalendarDate& by);
// The plan with `extra` more from payment 1, in the keep-the-payment mode.
PlanFigures PlanWithExtra(const PlanFigures& plan, double extra);

} // namespace tallymere
