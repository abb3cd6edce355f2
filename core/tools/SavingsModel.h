#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/support/EditTable.h"
#include <vector>

#include "core/support/PatternText.h"

// The savings projection form without its widgets, in its three modes: what a one-time
// investment grows to, what a yearly investment grows to (deposits at the end or the
// beginning of each year), and the yearly deposit that reaches a savings goal. The
// result, the year-by-year grid and the printed summary come from here; CSavingsDlg and
// `tallymere-calc savings` drive the same events.
//
// Units: money in currency units, the rate in percent a year (10.0 is 10 %), years as a
// whole count. Interest is compounded once a year; powers (1 + r)^k are built by
// multiplying once per year.
namespace tallymere {

struct CCorvaleDoc;

enum SavingsMode : std::int32_t
{
    OneTimeInvestment = 2,
    AnnualInvestment = 3,
    SavingsGoal = 4,
};

inline constexpr std::int32_t kMinSavingsYears = 1;
inline constexpr std::int32_t kMaxSavingsYears = 100;

// The mode's three document fields: years2/interest2/amount2 (one-time),
// years3/interest3/amount3 (annual), years4/interest4/amount4 (goal).
struct SavingsFigures
{
    std::int32_t years = 30;
    double rate = 10;
    double amount = 1000;
};

SavingsFigures SavingsFiguresFrom(const CCorvaleDoc& doc, SavingsMode mode);
void StoreSavingsFigures(const SavingsFigures& figures, SavingsMode mode, CCorvaleDoc& doc);

// One grid row: year k and its three columns "Investment", "Total Investment",
// "Total Value".
struct SavingsRow
{
    std::int32_t year = 0;
    double investment = 0;
    double totalInvestment = 0;
    double totalValue = 0;
};

class SavingsModel
{
public:
    enum class Field
    {
        Amount,
        Rate,
        Years,
        Result, // read-only: shown only, its leaving runs nothing
    };

    // The edits as the user left them. The years edit has passed the integer check (the
    // form shows the message and runs no event when it fails).
    struct Inputs
    {
        std::string amountText;
        std::string rateText;
        std::int32_t years = 30;
    };

    struct Display
    {
        std::string caption;
        std::string amountLabel;
        std::string resultLabel;
        bool showTiming = false; // the "Payment" group and its two radios
        std::int32_t depositTiming = 0; // 0 end of year, 1 beginning
        std::string amountText;
        std::string rateText;
        std::string yearsText; // plain digits
        std::string resultText; // amount text, or "< 0.01"
        // Set when the rate spin is to be moved (Open and leaving the rate).
        std::optional<int> rateSpinPos;
        bool inputsComplete = false;
        std::vector<SavingsRow> rows;
    };

    // Opening in a mode: the mode's caption and labels, End of Year, the texts from the
    // figures, then Calculate.
    Display Open(SavingsMode mode, const SavingsFigures& figures);
    // Calculate (button, Enter). The one-time and goal modes stop without a message on an
    // empty amount or rate, leaving result and grid as they were; the annual mode
    // calculates on the numbers held whatever ReadInputs found.
    Display Calculate(const Inputs& in);
    // Leaving an edit: Calculate, then the rate is rewritten from the rate held (an
    // emptied field gets it back) and the spin moved; the amount is rewritten only when
    // the inputs were complete (an emptied amount stays empty).
    Display LeaveField(Field field, const Inputs& in);
    // The deposit timing radios: 0 "End of Year", 1 "Beginning of Year"; then Calculate.
    Display ChooseTiming(std::int32_t timing, const Inputs& in);
    // "&Finished": the years edit exchanged once more; the figures to store.
    SavingsFigures Finish(const Inputs& in);

    // The print header of the last calculation: the texts the fields show and the years
    // the years edit shows, in the mode's own wording.
    std::string SummaryText() const;
    // The same as patterns and figures, for the screen's language and number format.
    PatternText SummaryParts() const;

    const Display& display() const { return shown; }
    SavingsMode mode() const { return savingsMode; }
    double result() const { return resultValue; }
    double rate() const { return rateValue; }
    double amount() const { return amountValue; }
    std::int32_t years() const { return yearCount; }

private:
    void ReadInputs(const Inputs& in);
    void RunCalculation();
    void CalculateOneTime();
    void CalculateAnnual();
    void CalculateGoal();
    // Limits a year count to 1..100; when the limit applies the years edit shows it.
    std::int32_t LimitYears(std::int32_t count);
    void Show();

    SavingsMode savingsMode = OneTimeInvestment;
    std::string amountText;
    std::string rateText;
    std::string resultText;
    std::int32_t yearCount = 30; // `years`: the value last exchanged (limited by two modes)
    std::int32_t shownYears = 30; // what the years edit shows
    std::int32_t depositTiming = 0;
    double resultValue = 0;
    double rateValue = 0;
    double amountValue = 0;
    bool inputsComplete = false;
    std::vector<double> yearValues; // element k: the savings at the end of year k
    std::vector<SavingsRow> rows;
    Display shown;
};

using SavingsEdit = EditLine<SavingsModel::Field, SavingsModel::Inputs, SavingsModel::Display>;

// The savings form's edits, indexed by SavingsModel::Field: each edit's object name in
// SavingsDlg.ui, what it is read into and what it shows.
inline constexpr SavingsEdit kSavingsEdits[] = {
    { SavingsModel::Field::Amount, "amountEdit", EditKind::Amount,
        &SavingsModel::Inputs::amountText, nullptr, &SavingsModel::Display::amountText },
    { SavingsModel::Field::Rate, "rateEdit", EditKind::Amount, &SavingsModel::Inputs::rateText,
        nullptr, &SavingsModel::Display::rateText },
    { SavingsModel::Field::Years, "yearsEdit", EditKind::Int, nullptr, &SavingsModel::Inputs::years,
        &SavingsModel::Display::yearsText },
    { SavingsModel::Field::Result, "resultEdit", EditKind::Result, nullptr, nullptr,
        &SavingsModel::Display::resultText },
};
static_assert(IndexedByField<SavingsEdit>(
    kSavingsEdits, static_cast<std::size_t>(SavingsModel::Field::Result) + 1));

} // namespace tallymere
