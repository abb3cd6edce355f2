#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/mortgage/Amortization.h"
#include "core/support/EditTable.h"

// The refinance decision model behind CRefinanceDlg and `tallymere-calc refinance`:
// after some payments, what breaking the mortgage costs (penalty months of interest plus
// other costs), the payment of a new mortgage at a new rate over the payments left, what
// that saves, and up to which rate refinancing does not raise the payment.
//
// The model takes the mortgage as plain figures (CurrentMortgage), never the mortgage
// form itself. Units: money in currency units, rates in percent as quoted (10.0 is
// 10 %), counts in payments.
namespace tallymere {

// What the mortgage form hands the refinance and lump-sum models.
struct CurrentMortgage
{
    std::string paymentText; // the payment edit as shown
    std::string rateText; // the rate edit as shown
    double payment = 0; // periodic payment
    double annualRate = 0; // percent as quoted
    int totalPayments = 0; // N: term in years x periodsPerYear
    int periodsPerYear = 12;
    bool isCanada = false; // the rate is compounded twice a year
    bool canadianExact = false; // ... exactly, at every payment frequency (LoanTerms)
    // Balance after k payments, k = 0..totalPayments (balances[0] is the principal).
    std::vector<double> balances;
};

// The mortgage figures with the balances of its schedule.
CurrentMortgage MakeCurrentMortgage(const std::string& paymentText, const std::string& rateText,
    double payment, double annualRate, bool isCanada, const AmortizationSchedule& schedule);

// The payment that repays principal in `count` payments, periodsPerYear a year, at
// ratePercent (converted for Canada by the rule canadianExact names, as
// MortgageNominalPercent), evaluated as the mortgage form evaluates its own:
// principal / ((1 - 1/g) / e) / p with g = (1 + e/p)^count, and principal / count at a
// rate of exactly 0. No guard: a count of 0 gives an infinite or NaN payment, which the
// amount text shows as "0.0".
double PaymentOverCount(double principal, double ratePercent, int periodsPerYear, int count,
    bool isCanada, bool canadianExact = false);

// A "Payments Made:" figure limited to 0..totalPayments, so the balance lookup stays
// inside the schedule.
int LimitPaymentsMade(std::int64_t paymentsMade, int totalPayments);

// The highest rate, going down from currentRate in single-precision 0.01 steps, whose
// payment for newBalance over `remaining` payments does not exceed currentPayment.
// nullopt once the search goes below zero (the form shows "0.0" for any such result).
std::optional<double> MaximumRenegotiationRate(double newBalance, int remaining, int periodsPerYear,
    bool isCanada, double currentRate, double currentPayment, bool canadianExact = false);

// The figures the refinance form edits and hands back on "&Finished" (document fields
// addCost, penaltyMonths, paymentsMade; their table is RefinanceFields.h).
struct RefinanceFigures
{
    double addCost = 500;
    std::int32_t penaltyMonths = 6;
    std::int32_t paymentsMade = 24;
};

// The editable controls as the user left them. The integer edits have been through the
// form's data exchange.
struct RefinanceInputs
{
    std::string addCostText;
    std::string newRateText;
    std::int32_t paymentsMade = 0;
    std::int32_t penaltyMonths = 0;
};

// Everything the form shows. The integer edits are rewritten only when the model
// changed their number (at the opening, or when paymentsMade was limited).
struct RefinanceDisplay
{
    bool closed = false; // the form closes at once (as Finished)
    std::string message; // shown before closing; empty for none

    std::string currentPaymentText;
    std::string currentRateText;
    std::string currentBalanceText;
    std::string addCostText;
    std::optional<std::string> paymentsMadeText;
    std::optional<std::string> penaltyMonthsText;
    std::string penaltyTotalText;
    std::string maxRateText;
    std::string newRateText;
    std::string newPaymentText;
    std::string newBalanceText;
    std::string totalSavingsText;

    int spinMaximum = 0; // both count spins: 0..totalPayments
    int newRateSpinPosition = 0; // integer part of the opening new rate
};

// The refinance form's edits, in reading order.
enum class RefinanceField
{
    CurrentPayment, // read-only, as every edit but the four typed in
    CurrentRate,
    CurrentBalance,
    AddCost,
    PaymentsMade,
    PenaltyMonths,
    PenaltyTotal,
    MaxRate,
    NewRate,
    NewPayment,
    NewBalance,
    TotalSavings,
    Count, // not a field: the number of them
};

using RefinanceEdit = EditLine<RefinanceField, RefinanceInputs, RefinanceDisplay>;

// Indexed by RefinanceField: each edit's object name in RefinanceDlg.ui, what it is read
// into and what it shows.
inline constexpr RefinanceEdit kRefinanceEdits[] = {
    RefinanceEdit::Result(RefinanceField::CurrentPayment, "currentPaymentEdit",
        &RefinanceDisplay::currentPaymentText),
    RefinanceEdit::Result(
        RefinanceField::CurrentRate, "currentRateEdit", &RefinanceDisplay::currentRateText),
    RefinanceEdit::Result(RefinanceField::CurrentBalance, "currentBalanceEdit",
        &RefinanceDisplay::currentBalanceText),
    { RefinanceField::AddCost, "addCostEdit", EditKind::Amount, &RefinanceInputs::addCostText,
        nullptr, &RefinanceDisplay::addCostText },
    { RefinanceField::PaymentsMade, "paymentsMadeEdit", EditKind::Int, nullptr,
        &RefinanceInputs::paymentsMade, nullptr, nullptr, &RefinanceDisplay::paymentsMadeText },
    { RefinanceField::PenaltyMonths, "penaltyMonthsEdit", EditKind::Int, nullptr,
        &RefinanceInputs::penaltyMonths, nullptr, nullptr, &RefinanceDisplay::penaltyMonthsText },
    RefinanceEdit::Result(
        RefinanceField::PenaltyTotal, "penaltyTotalEdit", &RefinanceDisplay::penaltyTotalText),
    RefinanceEdit::Result(RefinanceField::MaxRate, "maxRateEdit", &RefinanceDisplay::maxRateText),
    { RefinanceField::NewRate, "newRateEdit", EditKind::Amount, &RefinanceInputs::newRateText,
        nullptr, &RefinanceDisplay::newRateText },
    RefinanceEdit::Result(
        RefinanceField::NewPayment, "newPaymentEdit", &RefinanceDisplay::newPaymentText),
    RefinanceEdit::Result(
        RefinanceField::NewBalance, "newBalanceEdit", &RefinanceDisplay::newBalanceText),
    RefinanceEdit::Result(
        RefinanceField::TotalSavings, "totalSavingsEdit", &RefinanceDisplay::totalSavingsText),
};
static_assert(IndexedByField<RefinanceEdit>(
    kRefinanceEdits, static_cast<std::size_t>(RefinanceField::Count)));

class RefinanceModel
{
public:
    RefinanceModel(CurrentMortgage mortgage, const RefinanceFigures& figures);

    // The opening: a mortgage rate shown as "0.0" closes the form with its message;
    // otherwise the texts of the figures, the new rate one below the current, then
    // Recalculate.
    RefinanceDisplay Open();
    // Calculate, a keystroke or spin step in "Payments Made:" or "Penalty Payments:".
    RefinanceDisplay Recalculate(const RefinanceInputs& inputs);
    // A change of the new rate: recalculates only while the inputs were complete.
    RefinanceDisplay NewRateChanged(const RefinanceInputs& inputs);
    // Leaving the costs: Recalculate, then its text as amount text ("0" for 0).
    RefinanceDisplay LeaveAddCost(const RefinanceInputs& inputs);
    // Leaving the new rate: Recalculate, then its text as amount text.
    RefinanceDisplay LeaveNewRate(const RefinanceInputs& inputs);
    // "&Finished": the inputs once more, then the figures to hand back.
    RefinanceFigures Finish(const RefinanceInputs& inputs);

    RefinanceDisplay Shown() const { return display; }
    bool inputsComplete() const { return complete; }

    // The numbers of the last complete calculation, for tallymere-calc.
    double currentBalance() const { return balance; }
    double penaltyTotal() const { return penalty; }
    double newBalance() const { return newOwed; }
    double newPayment() const { return newPay; }
    double totalSavings() const { return savings; }
    int remaining() const { return left; }
    std::optional<double> maxRate() const { return maximumRate; }
    std::int32_t paymentsMade() const { return figures.paymentsMade; }
    std::int32_t penaltyMonths() const { return figures.penaltyMonths; }
    double newRate() const { return rate; }

private:
    void ReadInputs(const RefinanceInputs& inputs);
    void Compute();

    CurrentMortgage mortgage;
    RefinanceFigures figures;
    RefinanceDisplay display;
    double rate = 0; // the new rate, percent
    bool complete = false;
    double balance = 0;
    double penalty = 0;
    double newOwed = 0;
    double newPay = 0;
    double savings = 0;
    int left = 0;
    std::optional<double> maximumRate;
};

} // namespace tallymere
