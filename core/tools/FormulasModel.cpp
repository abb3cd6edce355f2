/*
 * Works out eight financial formulas over one shared set of inputs, and decides which parts of the
 * form each formula shows and how they are labelled. Open fixes the formula and fills the texts;
 * the later events pass through ReadInputs, which takes the edits over, and Compute, which works
 * with the numbers held. Those numbers are the ones the texts parse to, so what is shown and what
 * is calculated agree. The display is kept between events, and Show hands out a copy of it.
 */
#include "core/tools/FormulasModel.h"

#include <cmath>
#include <limits>

#include "core/document/CorvaleDoc.h"
#include "core/support/AmountText.h"
#include "core/support/SpinPosition.h"
#include "core/tools/FormulasFields.h"
#include "core/tools/TimeValue.h"

namespace tallymere {

namespace {

// What the view puts into the members a formula does not use, so that their hidden
// edits are never empty.
constexpr double kAmountPlaceholder = 1000;
constexpr double kSecondAmountPlaceholder = 2;
constexpr double kRatePlaceholder = 10;
constexpr double kSecondRatePlaceholder = 45;
constexpr double kThirdRatePlaceholder = 3;
constexpr std::int32_t kTermPlaceholder = 10;

// The spins of the rates run from 0 to 100 %; the term spin from 1 to 100 years, or to
// 10,000 in Present Value of an Annuity.
constexpr int kLongTermSpinMaximum = 10000;

// ReadInputs insists on all five amount and rate texts, hidden edits included, so an unused input
// without a number would block every calculation. The values here are only a base that the
// document's own are laid over.
FormulasFigures Placeholders()
{
    FormulasFigures f;
    f.amount = kAmountPlaceholder;
    f.rate = kRatePlaceholder;
    f.term = kTermPlaceholder;
    f.secondAmount = kSecondAmountPlaceholder;
    f.secondRate = kSecondRatePlaceholder;
    f.thirdRate = kThirdRatePlaceholder;
    return f;
}

} // namespace

std::optional<ToolsFormula> FormulaFromCode(std::int32_t code)
{
    // Every code between the two ends is taken as a formula, so the enumerators must stay without
    // gaps, with these two as the first and the last.
    if (code < static_cast<std::int32_t>(ToolsFormula::FutureValue)
        || code > static_cast<std::int32_t>(ToolsFormula::RealRateOfReturn))
        return std::nullopt;
    return static_cast<ToolsFormula>(code);
}

FormulasFigures FormulasFiguresFromDocument(const CCorvaleDoc& doc, ToolsFormula formula)
{
    FormulasFigures f = Placeholders();
    // Overwrites only the inputs the formula keeps. For AfterTaxYield the rate and second rate
    // come from the document, while the amount stays 1000, the second amount 2, the third rate 3
    // and the term 10.
    FiguresFromRecord(doc, FormulaDocumentFields(formula), f);
    return f;
}

void FormulasFiguresToDocument(const FormulasFigures& f, ToolsFormula formula, CCorvaleDoc& doc)
{
    // Only the formula's own lines are passed, so the placeholders of its unused inputs are not
    // written into the document.
    FiguresToRecord(f, FormulaDocumentFields(formula), doc);
}

namespace {

// The four time-value formulas: a sum, a rate and a term, the result in dollars.
void LayOutTimeValue(ToolsFormula formula, FormulasLayout& l)
{
    switch (formula) {
    case ToolsFormula::FutureValue:
        // Future Value needs no texts here: LayoutForFormula has already set them as the starting
        // layout.
        l.helpTopic = 6000;
        break;
    case ToolsFormula::FutureValueOfAnnuity:
        l.caption = "Future Value of an Annuity";
        l.firstRowLabel = "Annual Investment:";
        l.helpTopic = 6002;
        break;
    case ToolsFormula::PresentValue:
        l.caption = "Present Value";
        l.resultLabel = "Present Value:";
        l.firstRowLabel = "Future Amount:";
        l.helpTopic = 6001;
        break;
    case ToolsFormula::PresentValueOfAnnuity:
        l.caption = "Present Value of an Annuity";
        l.resultLabel = "Present Value:";
        l.firstRowLabel = "Annual Payment:";
        l.termSpinMaximum = kLongTermSpinMaximum;
        l.helpTopic = 6003;
        break;
    // LayoutForFormula runs this for the yields too, and they must pass through unchanged.
    default:
        break;
    }
}

// The yields: rates in, a percentage out, no term.
void AsYield(FormulasLayout& l)
{
    l.amountDollarShown = false;
    l.resultDollarShown = false;
    l.resultPercentShown = true;
    // The third row holds the second rate in place of the term, so its unit changes from years to
    // percent.
    l.unitLabel = "%";
    l.termShown = false;
    l.secondRateShown = true;
}

void LayOutYield(ToolsFormula formula, FormulasLayout& l)
{
    switch (formula) {
    case ToolsFormula::AfterTaxYield:
        l.caption = "After Tax Yield";
        AsYield(l);
        l.firstRowLabelShown = false;
        l.amountShown = false;
        l.rateLabel = "Current yield:";
        l.thirdRowLabel = "Marginal tax rate:";
        l.resultLabel = "After tax yield:";
        l.helpTopic = 6004;
        break;
    case ToolsFormula::AfterTaxInflationYield:
        l.caption = "After Tax and Inflation Yield";
        AsYield(l);
        l.amountShown = false;
        // The third rate takes the first row, where the amount stands in other formulas; hence the
        // inflation label goes on that row.
        l.thirdRateShown = true;
        l.thirdRatePercentShown = true;
        l.firstRowLabel = "Inflation rate:";
        l.rateLabel = "Current yield:";
        l.thirdRowLabel = "Marginal tax rate:";
        l.resultLabel = "After tax yield:";
        l.helpTopic = 6005;
        break;
    case ToolsFormula::DividendYield:
        l.caption = "Dividend Yield";
        // AsYield does not fit here: it would show the second rate and drop the amount's dollar
        // sign, while both inputs of this formula are sums. The flags are therefore set one by
        // one.
        l.ratePercentShown = false;
        l.unitShown = false;
        l.resultDollarShown = false;
        l.resultPercentShown = true;
        l.firstRowLabel = "Share Price:";
        l.secondAmountLabel = "Dividend:";
        l.resultLabel = "Yield:";
        l.secondAmountShown = true;
        l.thirdRowLabelShown = false;
        l.rateLabelShown = false;
        l.termShown = false;
        l.rateShown = false;
        l.helpTopic = 6006;
        break;
    case ToolsFormula::RealRateOfReturn:
        l.caption = "Real Rate of Return";
        AsYield(l);
        l.firstRowLabelShown = false;
        l.amountShown = false;
        l.rateLabel = "Nominal return rate:";
        l.thirdRowLabel = "Expected inflation rate:";
        l.resultLabel = "Real return rate:";
        l.helpTopic = 6007;
        break;
    default:
        break;
    }
}

} // namespace

FormulasLayout LayoutForFormula(ToolsFormula formula)
{
    // The form as first laid out: a sum, a rate and a term, the result in dollars.
    FormulasLayout l;
    l.caption = "Future Value";
    l.firstRowLabel = "Investment:";
    l.rateLabel = "Interest Rate:";
    l.secondAmountLabel = "Investment:";
    l.thirdRowLabel = "Term:";
    l.unitLabel = "years";
    l.resultLabel = "Future Value:";
    // Both calls come after the starting texts because they overwrite them. A formula has a case
    // in just one of the two, so their order does not matter.
    LayOutTimeValue(formula, l);
    LayOutYield(formula, l);
    return l;
}

int SpinPosition(double rate)
{
    // The limits are those of int itself; the 0 to 100 range of the rate spins is not applied
    // here.
    return RateSpinPosition(rate, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
        InfiniteRate::ShowsLimit);
}

std::string FormulaResultText(double result)
{
    // Has to come before the formatting, which would not show an overflow as one. Doubling yearly
    // for 10000 years, for example, needs 2^10000, far beyond a double.
    if (std::isinf(result))
        return std::string(kOutOfRange);
    return ResultPlaceholder(ResultAmountFine(result), true);
}

FormulasDisplay FormulasModel::Open(ToolsFormula formula, const FormulasFigures& figures)
{
    code = formula;
    numbers = figures;
    // Drops the texts, layout flags and spin orders of a formula opened before.
    shown = {};
    shown.layout = LayoutForFormula(formula);
    shown.termText = std::to_string(numbers.term);
    shown.rateText = FormatAmountFine(numbers.rate);
    shown.amountText = FormatAmountFine(numbers.amount);
    shown.secondAmountText = FormatAmountFine(numbers.secondAmount);
    shown.secondRateText = FormatAmountFine(numbers.secondRate);
    shown.thirdRateText = FormatAmountFine(numbers.thirdRate);
    // The opening texts are never empty, so the inputs are complete from the start, and
    // the opening's Calculate works with the numbers they show: a stored -5 % shows
    // "0.0" and is worked with as 0.
    ParseTexts();
    shown.termSpinPos = numbers.term;
    // Placed after ParseTexts so that the spin agrees with the text: the stored -5 % puts it at 0,
    // not at -5.
    shown.rateSpinPos = SpinPosition(numbers.rate);
    shown.secondRateSpinPos = SpinPosition(numbers.secondRate);
    shown.thirdRateSpinPos = SpinPosition(numbers.thirdRate);
    Compute();
    return Show();
}

// Expects all five texts to be filled. The term is not among them, since it arrives as an integer
// of its own.
void FormulasModel::ParseTexts()
{
    numbers.rate = ParseAmount(shown.rateText);
    numbers.thirdRate = ParseAmount(shown.thirdRateText);
    numbers.secondRate = ParseAmount(shown.secondRateText);
    numbers.amount = ParseAmount(shown.amountText);
    numbers.secondAmount = ParseAmount(shown.secondAmountText);
    complete = true;
}

void FormulasModel::ReadInputs(const Inputs& in)
{
    // The texts are copied before any check, so the display returns what the user typed even when
    // the numbers are not taken.
    shown.amountText = in.amountText;
    shown.rateText = in.rateText;
    shown.termText = in.termText;
    shown.secondAmountText = in.secondAmountText;
    shown.secondRateText = in.secondRateText;
    shown.thirdRateText = in.thirdRateText;
    // Without an integer the previous term stays. The term is taken even when another edit is
    // empty, so it can change the result while the other numbers stand still.
    if (in.term)
        numbers.term = *in.term;
    // One empty text holds back all five numbers, so a calculation never mixes newly typed amounts
    // and rates with older ones.
    if (in.rateText.empty() || in.secondRateText.empty() || in.thirdRateText.empty()
        || in.amountText.empty() || in.secondAmountText.empty()) {
        complete = false;
        return;
    }
    ParseTexts();
}

void FormulasModel::Compute()
{
    const double a = numbers.amount;
    const double r = numbers.rate;
    const std::int32_t n = numbers.term;
    switch (code) {
    case ToolsFormula::FutureValue:
        // The four time-value cases share one shape: a factor made from the rate and the term,
        // scaled by the amount.
        value = FutureValueFactor(1, r, n) * a;
        break;
    case ToolsFormula::FutureValueOfAnnuity:
        value = FutureValueAnnuityFactor(1, r, n) * a;
        break;
    case ToolsFormula::PresentValue:
        value = PresentValueFactor(1, r, n) * a;
        break;
    case ToolsFormula::PresentValueOfAnnuity:
        value = PresentValueAnnuityFactor(1, r, n) * a;
        break;
    case ToolsFormula::AfterTaxYield:
        // The second rate is the share lost to tax: 10 % taxed at 45 % leaves 0.55 * 10 = 5.5 %.
        value = (1 - numbers.secondRate * 0.01) * r;
        break;
    case ToolsFormula::AfterTaxInflationYield:
        // Inflation is subtracted after the tax, in percentage points: 5.5 less 3 gives 2.5 %.
        value = (1 - numbers.secondRate * 0.01) * r - numbers.thirdRate;
        break;
    // A price of 50 and a dividend of 2 give 100 / 25 = 4 %. A zero dividend gives 0 without
    // dividing, which also covers 0 / 0. A zero price with a dividend ends in infinity and shows
    // as out of range.
    case ToolsFormula::DividendYield:
        // Worked out in this order, 100 / (price / dividend): another order of the same
        // operations can differ in the last digit.
        value = numbers.secondAmount != 0 ? 100 / (a / numbers.secondAmount) : 0;
        break;
    case ToolsFormula::RealRateOfReturn:
        // Divides the growth factors instead of subtracting the rates: 21 % nominal with 10 %
        // inflation is 1.21 / 1.10, a real 10 % and not 11 %.
        value = ((r * 0.01 + 1) / (numbers.secondRate * 0.01 + 1) - 1) * 100;
        break;
    }
    shown.resultText = FormulaResultText(value);
}

FormulasDisplay FormulasModel::Show()
{
    // Copied before the positions are cleared, so the caller gets this event's spin orders and the
    // next event starts without them.
    FormulasDisplay out = shown;
    // Spin positions are one-time orders, not state.
    shown.termSpinPos.reset();
    shown.rateSpinPos.reset();
    shown.secondRateSpinPos.reset();
    shown.thirdRateSpinPos.reset();
    return out;
}

FormulasDisplay FormulasModel::Calculate(const Inputs& inputs)
{
    ReadInputs(inputs);
    // Runs even when an edit was empty; the result then comes from the numbers last read and the
    // term held.
    Compute();
    return Show();
}

FormulasDisplay FormulasModel::LeaveField(FormulasField field, const Inputs& inputs)
{
    ReadInputs(inputs);
    // The edit shows its number as amount text before the result is worked out, and the
    // number used is the one that text shows: an inflation rate of -1 shows "0.0" and is
    // worked with as 0, so pressing Calculate next gives the same result again.
    const auto settle = [](std::string& text, double& number) {
        text = FormatAmountFine(number);
        number = ParseAmount(text);
    };
    switch (field) {
    case FormulasField::Amount:
        // An emptied amount stays empty, because its number is written back only when all texts
        // were read.
        if (complete)
            settle(shown.amountText, numbers.amount);
        break;
    case FormulasField::SecondAmount:
        if (complete)
            settle(shown.secondAmountText, numbers.secondAmount);
        break;
    case FormulasField::Rate:
        // The rates are settled without asking for complete inputs, so an emptied rate edit gets
        // the number held back. The spin follows afterwards, from the settled number.
        settle(shown.rateText, numbers.rate);
        shown.rateSpinPos = SpinPosition(numbers.rate);
        break;
    case FormulasField::SecondRate:
        settle(shown.secondRateText, numbers.secondRate);
        shown.secondRateSpinPos = SpinPosition(numbers.secondRate);
        break;
    case FormulasField::ThirdRate:
        settle(shown.thirdRateText, numbers.thirdRate);
        shown.thirdRateSpinPos = SpinPosition(numbers.thirdRate);
        break;
    // Nothing to rewrite: ReadInputs has already taken the integer, and the text stays as typed.
    case FormulasField::Term:
        break;
    }
    Compute();
    return Show();
}

FormulasDisplay FormulasModel::SpinStep(FormulasField field, const Inputs& inputs)
{
    return LeaveField(field, inputs);
}

bool FormulasModel::Finish(const Inputs& inputs)
{
    ReadInputs(inputs);
    Compute();
    // The inputs are read and calculated before this answer, so Figures is up to date when it is
    // true. A missing term is ruled out before its value is looked at.
    return inputs.term && TermInRange(*inputs.term);
}

FormulasFigures FormulasModel::Figures() const
{
    return numbers;
}

} // namespace tallymere
