#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/mortgage/Refinance.h"

// The lump-sum payment model behind CLumpSumDlg and `tallymere-calc lump-sum`: after some
// payments the borrower pays a lump sum off the balance and keeps paying the same
// payment; how many payments remain, how many are saved, and how much money is saved.
// Nothing of it is stored: the lump sum starts at 10,000 every time.
namespace tallymere {

inline constexpr double kOpeningLumpSum = 10000;

// The figures the form opens with (their table is LumpSumFields.h): the payments made
// the refinance form keeps, and the lump sum, which is not kept.
struct LumpSumFigures
{
    std::int32_t paymentsMade = RefinanceFigures {}.paymentsMade;
    double lumpSum = kOpeningLumpSum;
};

// The editable controls as the user left them ("Payments Made:" through the form's
// data exchange).
struct LumpSumInputs
{
    std::string lumpSumText;
    std::int32_t paymentsMade = 0;
};

struct LumpSumDisplay
{
    bool closed = false; // a mortgage rate shown as "0.0": the form closes, silently

    std::string currentPaymentText;
    std::string currentRateText;
    std::string currentBalanceText;
    std::optional<std::string> paymentsMadeText; // only when the model changed it
    std::string lumpSumText;
    std::string newBalanceText; // "- " and the excess when the lump sum is more than owed
    std::string paymentsLeftText; // plain digits; empty for 0 (and when nothing is paid)
    std::string paymentsSavedText;
    std::string totalSavingsText;

    int spinMinimum = 1; // "Payments Made:" spin: 1..totalPayments
    int spinMaximum = 0;
};

// The lump-sum form's edits, in reading order.
enum class LumpSumField
{
    CurrentPayment, // read-only, as every edit but the two typed in
    CurrentRate,
    CurrentBalance,
    PaymentsMade,
    LumpSum,
    NewBalance,
    PaymentsLeft,
    PaymentsSaved,
    TotalSavings,
    Count, // not a field: the number of them
};

using LumpSumEdit = EditLine<LumpSumField, LumpSumInputs, LumpSumDisplay>;

// Indexed by LumpSumField: each edit's object name in LumpSumDlg.ui, what it is read into
// and what it shows.
inline constexpr LumpSumEdit kLumpSumEdits[] = {
    LumpSumEdit::Result(
        LumpSumField::CurrentPayment, "currentPaymentEdit", &LumpSumDisplay::currentPaymentText),
    LumpSumEdit::Result(
        LumpSumField::CurrentRate, "currentRateEdit", &LumpSumDisplay::currentRateText),
    LumpSumEdit::Result(
        LumpSumField::CurrentBalance, "currentBalanceEdit", &LumpSumDisplay::currentBalanceText),
    { LumpSumField::PaymentsMade, "paymentsMadeEdit", EditKind::Int, nullptr,
        &LumpSumInputs::paymentsMade, nullptr, nullptr, &LumpSumDisplay::paymentsMadeText },
    { LumpSumField::LumpSum, "lumpSumEdit", EditKind::Amount, &LumpSumInputs::lumpSumText, nullptr,
        &LumpSumDisplay::lumpSumText },
    LumpSumEdit::Result(
        LumpSumField::NewBalance, "newBalanceEdit", &LumpSumDisplay::newBalanceText),
    LumpSumEdit::Result(
        LumpSumField::PaymentsLeft, "paymentsLeftEdit", &LumpSumDisplay::paymentsLeftText),
    LumpSumEdit::Result(
        LumpSumField::PaymentsSaved, "paymentsSavedEdit", &LumpSumDisplay::paymentsSavedText),
    LumpSumEdit::Result(
        LumpSumField::TotalSavings, "totalSavingsEdit", &LumpSumDisplay::totalSavingsText),
};
static_assert(
    IndexedByField<LumpSumEdit>(kLumpSumEdits, static_cast<std::size_t>(LumpSumField::Count)));

class LumpSumModel
{
public:
    LumpSumModel(CurrentMortgage mortgage, std::int32_t paymentsMade);

    // The opening: closes at a "0.0" rate; otherwise the 10,000.00 lump sum, Recalculate.
    LumpSumDisplay Open();
    // Calculate, and every change or loss of focus of "Payments Made:".
    LumpSumDisplay Recalculate(const LumpSumInputs& inputs);
    // Leaving the lump sum: Recalculate, then its text as amount text ("0" for 0).
    LumpSumDisplay LeaveLumpSum(const LumpSumInputs& inputs);

    bool inputsComplete() const { return complete; }
    double currentBalance() const { return balance; }
    double lumpSum() const { return sum; }
    // True when the lump sum is more than is owed: the new balance is below zero and
    // shows as "- " and the excess.
    bool paysMoreThanOwed() const { return overpaid; }
    double newBalance() const { return newOwed; } // current balance - lump sum
    // The counts and the saving; nullopt while the current payment is 0, where the
    // search cannot run and the fields stay empty.
    std::optional<int> paymentsLeft() const { return left; }
    std::optional<int> paymentsSaved() const { return saved; }
    std::optional<double> totalSavings() const { return savings; }
    std::int32_t paymentsMade() const { return made; }

private:
    void Compute();

    CurrentMortgage mortgage;
    LumpSumDisplay display;
    std::int32_t made = 0;
    double sum = kOpeningLumpSum;
    bool complete = false;
    double balance = 0;
    bool overpaid = false;
    double newOwed = 0;
    std::optional<int> left;
    std::optional<int> saved;
    std::optional<double> savings;
};

} // namespace tallymere
