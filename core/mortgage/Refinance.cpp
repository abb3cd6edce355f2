#include "core/mortgage/Refinance.h"

#include "core/support/AmountText.h"
#include "core/support/SpinPosition.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tallymere {

namespace {

// The single-precision value of 0.01: the step of the renegotiation-rate search.
constexpr double kRateStep = 0.009999999776482582;
// One twelfth: the penalty is a month of interest at the
// quoted rate, whatever the payment frequency and country.
constexpr double kOneTwelfth = 0.08333333333333333;
// Beyond this many steps down to zero (rates above 2,000 %) the search halves its
// interval instead of stepping, so it ends at once for any rate.
constexpr double kMaxWalkSteps = 200000;

constexpr const char* kZeroRateMessage = "Choose an interest rate higher than 0%.";

// The costs as their field shows them: amount text, "0" for nothing.
std::string CostText(double addCost)
{
    return addCost == 0 ? "0" : FormatAmount(addCost);
}

// Whole cents of an amount text as shown, truncated toward zero.
double ShownCents(const std::string& text)
{
    return std::trunc(ParseAmount(text) * 100);
}

} // namespace

CurrentMortgage MakeCurrentMortgage(const std::string& paymentText, const std::string& rateText,
    double payment, double annualRate, bool isCanada, const AmortizationSchedule& schedule)
{
    CurrentMortgage m;
    m.paymentText = paymentText;
    m.rateText = rateText;
    m.payment = payment;
    m.annualRate = annualRate;
    m.totalPayments = std::clamp(schedule.rows, 0, kMaxPayments);
    m.periodsPerYear = schedule.periodsPerYear;
    m.isCanada = isCanada;
    m.balances.assign(schedule.balance.begin(), schedule.balance.begin() + m.totalPayments + 1);
    return m;
}

double PaymentOverCount(double principal, double ratePercent, int periodsPerYear, int count,
    bool isCanada, bool canadianExact)
{
    // The annuity formula is 0/0 at a zero rate; the mortgage form's own zero-rate rule.
    if (ratePercent == 0)
        return principal / count;
    const double r = MortgageNominalPercent(ratePercent, periodsPerYear, isCanada, canadianExact);
    const double e = r * 0.01;
    const double g = std::pow(1 + e / periodsPerYear, count);
    return principal / ((1 - 1 / g) / e) / periodsPerYear;
}

int LimitPaymentsMade(std::int64_t paymentsMade, int totalPayments)
{
    return static_cast<int>(std::clamp<std::int64_t>(paymentsMade, 0, std::max(totalPayments, 0)));
}

std::optional<double> MaximumRenegotiationRate(double newBalance, int remaining, int periodsPerYear,
    bool isCanada, double currentRate, double currentPayment, bool canadianExact)
{
    const auto tooHigh = [&](double x) {
        return PaymentOverCount(newBalance, x, periodsPerYear, remaining, isCanada, canadianExact)
            > currentPayment;
    };
    if (!(currentRate >= 0))
        return std::nullopt;
    if (currentRate / kRateStep <= kMaxWalkSteps) {
        double x = currentRate;
        while (tooHigh(x)) {
            x -= kRateStep;
            // Every result below zero shows "0.0"; stepping further only costs time (and
            // never ends when no rate brings the payment down far enough).
            if (x < 0)
                return std::nullopt;
        }
        return x;
    }
    // The payment rises with the rate, so the highest rate of the walk's ladder that no
    // longer asks too much is found by halving. The ladder's rungs are the exact
    // remainder of currentRate over the step plus whole steps; counted from the bottom
    // they keep their precision at any height.
    const double bottom = std::fmod(currentRate, kRateStep);
    const auto rung = [&](double j) { return bottom + j * kRateStep; };
    double low = 0; // not too high
    double high = std::floor(currentRate / kRateStep) + 1; // too high
    if (tooHigh(rung(low)))
        return std::nullopt;
    if (!tooHigh(currentRate))
        return currentRate;
    while (high - low > 1) {
        const double mid = std::floor((low + high) / 2);
        if (tooHigh(rung(mid)))
            high = mid;
        else
            low = mid;
    }
    return rung(low);
}

RefinanceModel::RefinanceModel(CurrentMortgage current, const RefinanceFigures& start)
    : mortgage(std::move(current))
    , figures(start)
{
    if (mortgage.balances.empty())
        mortgage.balances.push_back(0);
    mortgage.totalPayments
        = std::clamp(mortgage.totalPayments, 0, static_cast<int>(mortgage.balances.size()) - 1);
    display.spinMaximum = mortgage.totalPayments;
}

RefinanceDisplay RefinanceModel::Open()
{
    display.currentPaymentText = mortgage.paymentText;
    display.currentRateText = mortgage.rateText;
    if (mortgage.rateText == "0.0") {
        display.closed = true;
        display.message = kZeroRateMessage;
        return display;
    }
    display.addCostText = CostText(figures.addCost);
    rate = mortgage.annualRate - 1;
    display.newRateText = FormatAmount(rate);
    display.newRateSpinPosition = RateSpinPosition(rate, 0, 100, InfiniteRate::ShowsZero);
    RefinanceInputs inputs { display.addCostText, display.newRateText, figures.paymentsMade,
        figures.penaltyMonths };
    RefinanceDisplay shown = Recalculate(inputs);
    shown.paymentsMadeText = std::to_string(figures.paymentsMade);
    shown.penaltyMonthsText = std::to_string(figures.penaltyMonths);
    return shown;
}

void RefinanceModel::ReadInputs(const RefinanceInputs& inputs)
{
    figures.paymentsMade = inputs.paymentsMade;
    figures.penaltyMonths = inputs.penaltyMonths;
    display.addCostText = inputs.addCostText;
    display.newRateText = inputs.newRateText;
    if (inputs.newRateText.empty() || inputs.addCostText.empty()) {
        complete = false;
        return;
    }
    figures.addCost = ParseAmount(inputs.addCostText);
    rate = ParseAmount(inputs.newRateText);
    complete = true;
}

void RefinanceModel::Compute()
{
    const int n = mortgage.totalPayments;
    const int made = LimitPaymentsMade(figures.paymentsMade, n);
    if (made != figures.paymentsMade) {
        figures.paymentsMade = made;
        display.paymentsMadeText = std::to_string(made);
    }
    balance = mortgage.balances[static_cast<std::size_t>(made)];
    display.currentBalanceText = ResultAmount(balance);

    penalty = figures.penaltyMonths * (mortgage.annualRate * kOneTwelfth * 0.01 * balance)
        + figures.addCost;
    display.penaltyTotalText = ResultAmount(penalty);
    newOwed = balance + penalty;
    display.newBalanceText = ResultAmount(newOwed);

    left = n - made;
    newPay = rate == 0 ? newOwed / left
                       : PaymentOverCount(newOwed, rate, mortgage.periodsPerYear, left,
                           mortgage.isCanada, mortgage.canadianExact);
    // With every payment made there is no new payment to show, not an infinite one.
    display.newPaymentText = left > 0 ? ResultAmount(newPay) : FormatAmount(newPay);

    // The saving is worked out from the payments as shown, in whole cents, so it is the
    // difference the user sees times the payments left.
    savings = (ShownCents(mortgage.paymentText) / 100 - ShownCents(display.newPaymentText) / 100)
        * left;
    display.totalSavingsText
        = mortgage.payment < newPay ? "-" + ResultAmount(-savings) : ResultAmount(savings);

    if (rate == 0) {
        maximumRate.reset();
        display.maxRateText = "0.0";
    } else {
        maximumRate = MaximumRenegotiationRate(newOwed, left, mortgage.periodsPerYear,
            mortgage.isCanada, mortgage.annualRate, mortgage.payment, mortgage.canadianExact);
        display.maxRateText = maximumRate ? ResultAmount(*maximumRate) : "0.0";
    }
}

RefinanceDisplay RefinanceModel::Recalculate(const RefinanceInputs& inputs)
{
    display.paymentsMadeText.reset();
    display.penaltyMonthsText.reset();
    ReadInputs(inputs);
    if (complete)
        Compute();
    return display;
}

RefinanceDisplay RefinanceModel::NewRateChanged(const RefinanceInputs& inputs)
{
    if (!complete) {
        display.newRateText = inputs.newRateText;
        display.paymentsMadeText.reset();
        display.penaltyMonthsText.reset();
        return display;
    }
    return Recalculate(inputs);
}

// Leaving a field rewrites it as amount text. The calculation uses the number that text
// shows, so a figure the text cannot show (costs of -500 show "0") is not used under it.
RefinanceDisplay RefinanceModel::LeaveAddCost(const RefinanceInputs& inputs)
{
    RefinanceInputs shown = inputs;
    if (!inputs.addCostText.empty() && !inputs.newRateText.empty())
        shown.addCostText = CostText(ParseAmount(inputs.addCostText));
    Recalculate(shown);
    display.addCostText = CostText(figures.addCost);
    return display;
}

RefinanceDisplay RefinanceModel::LeaveNewRate(const RefinanceInputs& inputs)
{
    RefinanceInputs shown = inputs;
    if (!inputs.addCostText.empty() && !inputs.newRateText.empty())
        shown.newRateText = FormatAmount(ParseAmount(inputs.newRateText));
    Recalculate(shown);
    display.newRateText = FormatAmount(rate);
    return display;
}

RefinanceFigures RefinanceModel::Finish(const RefinanceInputs& inputs)
{
    ReadInputs(inputs);
    figures.paymentsMade = LimitPaymentsMade(figures.paymentsMade, mortgage.totalPayments);
    return figures;
}

} // namespace tallymere
