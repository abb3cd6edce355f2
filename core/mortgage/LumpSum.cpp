#include "core/mortgage/LumpSum.h"

#include "core/support/AmountText.h"

#include <algorithm>
#include <utility>

namespace tallymere {

namespace {

// The lump sum as its field shows it: amount text, "0" for nothing.
std::string LumpSumText(double lumpSum)
{
    return lumpSum == 0 ? "0" : FormatAmount(lumpSum);
}

// A count as plain digits; 0 leaves the field empty.
std::string CountText(int count)
{
    return count == 0 ? std::string() : std::to_string(count);
}

} // namespace

LumpSumModel::LumpSumModel(CurrentMortgage current, std::int32_t paymentsMade)
    : mortgage(std::move(current))
    , made(paymentsMade)
{
    if (mortgage.balances.empty())
        mortgage.balances.push_back(0);
    mortgage.totalPayments
        = std::clamp(mortgage.totalPayments, 0, static_cast<int>(mortgage.balances.size()) - 1);
    display.spinMaximum = mortgage.totalPayments;
}

LumpSumDisplay LumpSumModel::Open()
{
    display.currentPaymentText = mortgage.paymentText;
    display.currentRateText = mortgage.rateText;
    if (mortgage.rateText == "0.0") {
        display.closed = true;
        return display;
    }
    sum = kOpeningLumpSum;
    display.lumpSumText = FormatAmount(sum);
    LumpSumDisplay shown = Recalculate({ display.lumpSumText, made });
    shown.paymentsMadeText = std::to_string(made);
    return shown;
}

LumpSumDisplay LumpSumModel::Recalculate(const LumpSumInputs& inputs)
{
    display.paymentsMadeText.reset();
    made = inputs.paymentsMade;
    display.lumpSumText = inputs.lumpSumText;
    complete = !inputs.lumpSumText.empty();
    if (complete) {
        sum = ParseAmount(inputs.lumpSumText);
        Compute();
    }
    return display;
}

// Leaving the lump sum rewrites it as amount text, and the calculation uses the number
// that text shows (a lump sum of -5,000 shows "0" and is used as 0).
LumpSumDisplay LumpSumModel::LeaveLumpSum(const LumpSumInputs& inputs)
{
    LumpSumInputs shown = inputs;
    if (!inputs.lumpSumText.empty())
        shown.lumpSumText = LumpSumText(ParseAmount(inputs.lumpSumText));
    Recalculate(shown);
    display.lumpSumText = LumpSumText(sum);
    return display;
}

void LumpSumModel::Compute()
{
    const int n = mortgage.totalPayments;
    const int limited = LimitPaymentsMade(made, n);
    if (limited != made) {
        made = limited;
        display.paymentsMadeText = std::to_string(made);
    }
    balance = mortgage.balances[static_cast<std::size_t>(made)];
    display.currentBalanceText = ResultAmount(balance);

    // With no payment there is nothing to count (a zero principal): the counts and the
    // saving stay empty.
    const bool paying = mortgage.payment > 0;
    left.reset();
    saved.reset();
    savings.reset();
    overpaid = balance < sum;
    if (overpaid) {
        newOwed = balance - sum;
        display.newBalanceText = "- " + ResultAmount(-newOwed);
        if (paying) {
            left = 0;
            saved = n - made;
            savings = *saved * mortgage.payment;
        }
        display.paymentsLeftText = paying ? "0" : "";
        display.paymentsSavedText = paying ? std::to_string(*saved) : "";
    } else {
        newOwed = balance - sum;
        display.newBalanceText = ResultAmount(newOwed);
        if (paying) {
            // The first h whose payment over the N - h payments still due reaches the
            // current payment; at h = N nothing is left to pay.
            int h = 1;
            while (h < n
                && !(PaymentOverCount(newOwed, mortgage.annualRate, mortgage.periodsPerYear, n - h,
                         mortgage.isCanada, mortgage.canadianExact)
                    >= mortgage.payment))
                ++h;
            h = std::min(h, n);
            left = n - h;
            saved = h - made;
            savings = *saved * mortgage.payment;
        }
        display.paymentsLeftText = left ? CountText(*left) : "";
        display.paymentsSavedText = saved ? CountText(*saved) : "";
    }
    display.totalSavingsText = savings ? ResultAmount(*savings) : "";
}

} // namespace tallymere
