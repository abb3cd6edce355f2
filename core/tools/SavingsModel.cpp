/*
 * Projects savings year by year for three modes and prepares the texts and grid the form shows.
 * Open, Calculate, LeaveField and ChooseTiming pass through ReadInputs, which turns the edits'
 * texts into held numbers, and RunCalculation, which picks the mode's formula and ends in Show to
 * copy the state into the returned display. The held numbers outlive an incomplete read, so later
 * events and Finish can still use them. Open comes first, since it sets the mode and the starting
 * figures.
 */
#include "core/tools/SavingsModel.h"

#include <cstddef>

#include "core/document/CorvaleDoc.h"
#include "core/support/AmountText.h"
#include "core/tools/EffectiveRateModel.h"
#include "core/tools/SavingsFields.h"

namespace tallymere {

namespace {

constexpr double kMaxRate = 100;

struct ModeTexts
{
    const char* caption;
    const char* amountLabel;
    const char* resultLabel;
    const char* summaryBasis; // its %1 the amount with its "$"
};

// An unlisted mode takes the one-time texts, matching the default in RunCalculation and in
// SavingsFields, so wording, formula and stored fields agree.
ModeTexts TextsOf(SavingsMode mode)
{
    switch (mode) {
    case AnnualInvestment:
        return { "Annual Investment Return",
            "Annual Investment:", "Return:", "Based on an annual investment of %1" };
    case SavingsGoal:
        return { "Savings and Annual Payment",
            "Savings Goal:", "Annual Investment:", "Based on an savings goal of %1" };
    case OneTimeInvestment:
    default:
        return { "One Time Investment Return",
            "Investment:", "Return:", "Based on a one time investment of %1" };
    }
}

} // namespace

SavingsFigures SavingsFiguresFrom(const CCorvaleDoc& doc, SavingsMode mode)
{
    SavingsFigures f;
    FiguresFromRecord(doc, SavingsFields(mode), f);
    return f;
}

// Goes through the same table as SavingsFiguresFrom, so the mode selects the same three document
// fields in both directions.
void StoreSavingsFigures(const SavingsFigures& figures, SavingsMode mode, CCorvaleDoc& doc)
{
    FiguresToRecord(figures, SavingsFields(mode), doc);
}

void SavingsModel::ReadInputs(const Inputs& in)
{
    // Years and texts are taken over before the completeness check, so an incomplete read still
    // shows what was typed.
    yearCount = in.years;
    shownYears = in.years;
    amountText = in.amountText;
    rateText = in.rateText;
    // Stopping before either parse keeps both numbers from the last complete read; CalculateAnnual
    // and LeaveField rely on that.
    if (rateText.empty() || amountText.empty()) {
        inputsComplete = false;
        return;
    }
    rateValue = ParseAmount(rateText);
    // Number and text are limited together, so the edit shows the rate used: 150 typed becomes 100
    // and "100.0".
    if (rateValue < 0) {
        rateValue = 0;
        rateText = "0.0";
    } else if (rateValue > kMaxRate) {
        rateValue = kMaxRate;
        rateText = "100.0";
    }
    amountValue = ParseAmount(amountText);
    inputsComplete = true;
}

// Changes shownYears only when a limit applies. The caller decides what to do with the returned
// count: the one-time and goal modes store it in yearCount, the annual mode uses it for sizing
// alone.
std::int32_t SavingsModel::LimitYears(std::int32_t count)
{
    if (count < kMinSavingsYears) {
        shownYears = kMinSavingsYears;
        return kMinSavingsYears;
    }
    if (count > kMaxSavingsYears) {
        shownYears = kMaxSavingsYears;
        return kMaxSavingsYears;
    }
    return count;
}

// Compounds a single deposit: 1000 at 10 % over 2 years gives 1100, then 1210. The final year is
// worked out after the loop because it is also the result.
void SavingsModel::CalculateOneTime()
{
    if (!inputsComplete)
        return;
    yearCount = LimitYears(yearCount);
    const std::int32_t n = yearCount;
    const double a = amountValue;
    const double growth = 1 + rateValue / 100;
    // One element more than the years, so the index is the year itself; element 0 stays unused.
    yearValues.assign(static_cast<std::size_t>(n) + 1, 0.0);
    double power = 1;
    for (std::int32_t k = 1; k < n; ++k) {
        power *= growth;
        yearValues[static_cast<std::size_t>(k)] = a * power;
    }
    power *= growth;
    resultValue = a * power;
    yearValues[static_cast<std::size_t>(n)] = resultValue;

    rows.clear();
    for (std::int32_t i = 1; i <= n; ++i)
        rows.push_back({ i, i == 1 ? a : 0.0, a, yearValues[static_cast<std::size_t>(i)] });
}

void SavingsModel::CalculateAnnual()
{
    // The years entered stay in `years`; only the count of deposits is limited. With
    // deposits at the beginning of the year one more year is counted and the first
    // deposit's year taken off again (an annuity due), so 0 years typed gives one year of
    // nothing: the edit keeps 0 and the grid has no rows.
    const std::int64_t wanted = std::int64_t { yearCount } + depositTiming;
    // The sum is 64-bit so that adding the timing cannot overflow. Passing 101 for anything larger
    // keeps the narrowing in range and still makes LimitYears set the shown years to 100.
    const std::int32_t m = wanted > kMaxSavingsYears
        ? LimitYears(kMaxSavingsYears + 1)
        : LimitYears(static_cast<std::int32_t>(wanted < 0 ? 0 : wanted));
    const double a = amountValue;
    const double r = rateValue / 100;
    yearValues.assign(static_cast<std::size_t>(m) + 1, 0.0);
    double power = 1;
    for (std::int32_t k = 1; k <= m; ++k) {
        power *= 1 + r;
        // A zero rate would divide 0 by 0, so the factor is then simply the number of deposits.
        const double factor = r != 0 ? (power - 1) / r : static_cast<double>(k);
        // For 1000 at 10 % over 2 years, end of year gives 1000 * 2.1 = 2100. Beginning of year
        // counts k = 3: 1000 * 3.31 - 1000 = 2310.
        yearValues[static_cast<std::size_t>(k)] = a * factor - depositTiming * a;
    }
    resultValue = yearValues[static_cast<std::size_t>(m)];

    rows.clear();
    // With deposits at the beginning, element 1 is zero and is skipped: row 1 reads element 2, the
    // first deposit with a year's interest.
    const std::int32_t rowCount = m - depositTiming;
    for (std::int32_t i = 1; i <= rowCount; ++i)
        rows.push_back({ i, a, i * a, yearValues[static_cast<std::size_t>(i + depositTiming)] });
}

// Inverts the end-of-year annuity: a goal of 2100 at 10 % over 2 years is divided by 2.1, a yearly
// deposit of 1000. The deposit timing plays no part here.
void SavingsModel::CalculateGoal()
{
    if (!inputsComplete)
        return;
    yearCount = LimitYears(yearCount);
    const std::int32_t n = yearCount;
    const double goal = amountValue;
    const double r = rateValue / 100;
    yearValues.assign(static_cast<std::size_t>(n) + 1, 0.0);
    if (r != 0) {
        // The deposit depends on the last power, so the powers are kept until the yearly values
        // can be filled in.
        std::vector<double> powers(static_cast<std::size_t>(n) + 1, 1.0);
        for (std::int32_t k = 1; k <= n; ++k)
            powers[static_cast<std::size_t>(k)] = powers[static_cast<std::size_t>(k) - 1] * (1 + r);
        resultValue = goal / ((powers[static_cast<std::size_t>(n)] - 1) / r);
        for (std::int32_t k = 1; k < n; ++k)
            yearValues[static_cast<std::size_t>(k)]
                = resultValue * ((powers[static_cast<std::size_t>(k)] - 1) / r);
    } else {
        // LimitYears has made n at least 1, so this division is defined.
        resultValue = goal / n;
        for (std::int32_t k = 1; k < n; ++k)
            yearValues[static_cast<std::size_t>(k)] = k * resultValue;
    }
    // The last year holds the goal itself, not the sum of the rounded-off deposits.
    yearValues[static_cast<std::size_t>(n)] = goal;

    rows.clear();
    for (std::int32_t i = 1; i <= n; ++i)
        rows.push_back(
            { i, resultValue, i * resultValue, yearValues[static_cast<std::size_t>(i)] });
}

void SavingsModel::RunCalculation()
{
    // Mirrors the early returns of the one-time and goal calculations; when they stop, the
    // previous result text must stay with the previous result.
    const bool calculates = savingsMode == AnnualInvestment || inputsComplete;
    switch (savingsMode) {
    case AnnualInvestment:
        CalculateAnnual();
        break;
    case SavingsGoal:
        CalculateGoal();
        break;
    case OneTimeInvestment:
    default:
        CalculateOneTime();
        break;
    }
    if (calculates)
        resultText = SavingsResultText(resultValue);
    Show();
}

void SavingsModel::Show()
{
    const ModeTexts texts = TextsOf(savingsMode);
    shown.caption = texts.caption;
    shown.amountLabel = texts.amountLabel;
    shown.resultLabel = texts.resultLabel;
    shown.showTiming = savingsMode == AnnualInvestment;
    shown.depositTiming = depositTiming;
    shown.amountText = amountText;
    shown.rateText = rateText;
    shown.yearsText = std::to_string(shownYears);
    shown.resultText = resultText;
    // Cleared on each pass so the spin moves only when asked; Open and LeaveField therefore set it
    // after the calculation.
    shown.rateSpinPos.reset();
    shown.inputsComplete = inputsComplete;
    shown.rows = rows;
}

SavingsModel::Display SavingsModel::Open(SavingsMode mode, const SavingsFigures& figures)
{
    savingsMode = mode;
    depositTiming = 0;
    rateValue = figures.rate;
    amountValue = figures.amount;
    yearCount = figures.years;
    inputsComplete = true;
    resultValue = 0;
    // Results of an earlier opening are dropped, so a reused model starts empty.
    resultText.clear();
    rows.clear();
    yearValues.clear();
    // The figures go through their texts like typed input, so the calculation uses the numbers the
    // edits show, with the rate limited.
    ReadInputs({ FormatAmountFine(amountValue), FormatAmountFine(rateValue), figures.years });
    RunCalculation();
    shown.rateSpinPos = RateSpinPosition(figures.rate);
    return shown;
}

SavingsModel::Display SavingsModel::Calculate(const Inputs& in)
{
    ReadInputs(in);
    RunCalculation();
    return shown;
}

SavingsModel::Display SavingsModel::LeaveField(Field field, const Inputs& in)
{
    Calculate(in);
    if (field == Field::Rate) {
        // After an emptied rate, this is the last rate read completely. Show has already run, so
        // the display is updated here as well.
        rateText = FormatAmountFine(rateValue);
        shown.rateText = rateText;
        shown.rateSpinPos = RateSpinPosition(rateValue);
    } else if (field == Field::Amount && inputsComplete) {
        amountText = FormatAmountFine(amountValue);
        shown.amountText = amountText;
    }
    return shown;
}

SavingsModel::Display SavingsModel::ChooseTiming(std::int32_t timing, const Inputs& in)
{
    // The timing is used as a number in CalculateAnnual's year counts and deposits, so anything
    // but 1 is reduced to 0. It must be set before Calculate.
    depositTiming = timing == 1 ? 1 : 0;
    return Calculate(in);
}

// Only the years come from the inputs, as entered; rate and amount are the numbers held from the
// last complete read.
SavingsFigures SavingsModel::Finish(const Inputs& in)
{
    yearCount = in.years;
    shownYears = in.years;
    return { yearCount, rateValue, amountValue };
}

PatternText SavingsModel::SummaryParts() const
{
    // Each sentence a whole text, the amounts with their "$" as figures, so a language
    // puts the sign where its number form does. The basis's sentence ends after the
    // amount to save, which a goal adds.
    PatternText text { { "Tallymere  -  Savings Calculations.", {} }, { "\n\n", {} },
        { TextsOf(savingsMode).summaryBasis, { "$" + amountText } } };
    if (savingsMode == SavingsGoal)
        text.insert(text.end(),
            { { "\n", {} },
                { "The amount to save annually is %1", { "$" + ResultAmountFine(resultValue) } } });
    // Closes the basis sentence for every mode, so the goal's extra line above carries no full
    // stop.
    text.insert(text.end(),
        { { ".\n", {} }, { "Saved at an Interest Rate of %1%.", { rateText } }, { "\n", {} },
            { "Over %1 years.", { std::to_string(shownYears) } } });
    return text;
}

std::string SavingsModel::SummaryText() const
{
    return FilledText(SummaryParts());
}

} // namespace tallymere
