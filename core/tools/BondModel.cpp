#include "core/tools/BondModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/document/WorkingCopy.h"
#include "core/support/AmountText.h"
#include "core/tools/BondFields.h"
#include "core/tools/FormulasModel.h"
#include "core/tools/TimeValue.h"

namespace tallymere {

namespace {

// Periods left after some years, kept inside 32 bits whatever was typed.
std::int32_t YearsLeft(std::int32_t term, std::int32_t years)
{
    const std::int64_t left = static_cast<std::int64_t>(term) - years;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        left, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

BondFigures BondFiguresFromWorkingCopy(const ViewWorkingCopy& work)
{
    BondFigures f;
    FiguresFromRecord<BondFigures>(work, kBondFields, f);
    return f;
}

void BondFiguresToWorkingCopy(const BondFigures& f, ViewWorkingCopy& work)
{
    FiguresToRecord<BondFigures>(f, kBondFields, work);
}

void BondModel::ShowFrequency()
{
    strip
        = numbers.couponFrequency != kBondAnnually && numbers.couponFrequency != kBondSemiAnnually;
    shown.checkedFrequency = strip ? kBondStrip : numbers.couponFrequency;
    shown.currentRateShown = !strip;
    if (strip) {
        // Blank rather than hidden, so the form keeps its shape.
        shown.currentRateLabel = " ";
        shown.currentRatePercentLabel = " ";
        shown.returnDollarLabel = " ";
        shown.returnLabel = " ";
        return;
    }
    shown.currentRateLabel = "Current Interest Rate:";
    shown.currentRatePercentLabel = "%";
    shown.returnDollarLabel = "$";
    shown.returnLabel
        = numbers.couponFrequency == kBondAnnually ? "Annual Return:" : "Semi Annual Return:";
}

BondDisplay BondModel::Open(const BondFigures& figures)
{
    numbers = figures;
    shown = {};
    ShowFrequency();
    shown.termText = std::to_string(numbers.term);
    shown.valueYearsText = std::to_string(numbers.valueYears);
    shown.valueYearsSpinMaximum = numbers.term;
    shown.valueYearsSpinPos = numbers.valueYears;
    shown.termSpinPos = numbers.term;
    shown.currentRateText = FormatAmount(numbers.currentRate);
    shown.couponText = FormatAmount(numbers.couponRate);
    shown.faceText = FormatAmount(numbers.faceValue);
    // The opening's Calculate reads the texts just shown: a stored coupon of 0.05 %
    // shows "0.0" and is priced as 0.
    numbers.currentRate = ParseAmount(shown.currentRateText);
    numbers.faceValue = ParseAmount(shown.faceText);
    numbers.couponRate = ParseAmount(shown.couponText);
    shown.currentRateSpinPos = SpinPosition(numbers.currentRate);
    shown.couponSpinPos = SpinPosition(numbers.couponRate);
    complete = true;
    Compute();
    return Show();
}

void BondModel::TakeTexts(const Inputs& in)
{
    // Every edit read shows what it was read as.
    for (const BondEdit& edit : kBondEdits) {
        if (edit.text)
            shown.*edit.shown = in.*edit.text;
    }
}

void BondModel::ReadInputs(const Inputs& in)
{
    TakeTexts(in);
    if (in.term && TermInRange(*in.term))
        numbers.term = *in.term;
    if (in.valueYears)
        numbers.valueYears = *in.valueYears;
    if (in.faceText.empty() || in.couponText.empty() || in.currentRateText.empty()) {
        complete = false;
        return;
    }
    costValue = ParseAmount(in.costText);
    valueAfterYears = ParseAmount(in.valueText);
    numbers.currentRate = ParseAmount(in.currentRateText);
    numbers.faceValue = ParseAmount(in.faceText);
    numbers.couponRate = ParseAmount(in.couponText);
    complete = true;
}

void BondModel::Compute()
{
    if (!complete)
        return;
    const double face = numbers.faceValue;
    const std::int32_t term = numbers.term;
    const std::int32_t left = YearsLeft(term, numbers.valueYears);

    if (strip) {
        // The coupon rate is the discount rate of a bond that pays no coupons.
        costValue = PresentValueFactor(face, numbers.couponRate, term);
        valueAfterYears = PresentValueFactor(face, numbers.couponRate, left);
        shown.costText = ResultAmount(costValue);
        shown.valueText = ResultAmount(valueAfterYears);
        return;
    }

    // A current rate of 0 would divide by zero: the bond is then priced at its coupon
    // rate, that is at par, and with both rates 0 at a coupon of 1 % for the pricing.
    double coupon = numbers.couponRate;
    double current = numbers.currentRate;
    const bool zeroCurrent = current == 0;
    const bool bothZero = zeroCurrent && coupon == 0;
    if (zeroCurrent) {
        if (bothZero)
            coupon = 1;
        current = coupon;
    }
    const double yearly = coupon * face * 0.01;
    costValue = PresentValueAnnuityFactor(1, current, term) * yearly
        + PresentValueFactor(1, current, term) * face;
    valueAfterYears = PresentValueAnnuityFactor(1, current, left) * yearly
        + PresentValueFactor(1, current, left) * face;
    shown.costText = ResultAmount(costValue);
    shown.valueText = ResultAmount(valueAfterYears);
    // Semi-annual coupons change only the return shown: cost and value are always
    // worked out with yearly periods at the yearly rates.
    periodReturn = numbers.couponFrequency == kBondSemiAnnually ? yearly / 2 : yearly;
    if (bothZero)
        periodReturn = 0;
    shown.returnText = bothZero ? "0.0" : ResultAmount(periodReturn);
}

void BondModel::FollowTerm()
{
    shown.valueYearsSpinMaximum = numbers.term;
    if (numbers.term < numbers.valueYears) {
        numbers.valueYears = numbers.term;
        shown.valueYearsText = std::to_string(numbers.valueYears);
        shown.valueYearsSpinPos = numbers.valueYears;
        // A change of the value years recalculates, whoever makes it.
        Compute();
    }
}

BondDisplay BondModel::Show()
{
    BondDisplay out = shown;
    // Spin positions are one-time orders, not state.
    shown.couponSpinPos.reset();
    shown.currentRateSpinPos.reset();
    shown.termSpinPos.reset();
    shown.valueYearsSpinPos.reset();
    return out;
}

BondDisplay BondModel::Calculate(const Inputs& inputs)
{
    ReadInputs(inputs);
    Compute();
    return Show();
}

BondDisplay BondModel::LeaveField(BondField field, const Inputs& inputs)
{
    ReadInputs(inputs);
    // The edit shows its number as amount text before the bond is priced, and the number
    // used is the one that text shows: a current rate of -3 shows "0.0" and is priced as
    // 0, that is at par, so pressing Calculate next gives the same figures again.
    const auto settle = [this](std::string& text, double& number) {
        if (!complete)
            return;
        text = FormatAmount(number);
        number = ParseAmount(text);
    };
    switch (field) {
    case BondField::Face:
        settle(shown.faceText, numbers.faceValue);
        break;
    case BondField::Coupon:
        settle(shown.couponText, numbers.couponRate);
        if (complete)
            shown.couponSpinPos = SpinPosition(numbers.couponRate);
        break;
    case BondField::CurrentRate:
        settle(shown.currentRateText, numbers.currentRate);
        if (complete)
            shown.currentRateSpinPos = SpinPosition(numbers.currentRate);
        break;
    case BondField::Term:
    case BondField::ValueYears:
    case BondField::Cost:
    case BondField::Value:
    case BondField::Return:
        break;
    }
    Compute();
    if (field == BondField::Term)
        FollowTerm();
    return Show();
}

BondDisplay BondModel::TextChanged(BondField field, const Inputs& inputs)
{
    // The edits keep what is being typed, whether or not it is read yet.
    TakeTexts(inputs);
    switch (field) {
    case BondField::ValueYears:
        return Calculate(inputs);
    case BondField::Term:
        ReadInputs(inputs);
        Compute();
        FollowTerm();
        return Show();
    case BondField::Coupon:
    case BondField::CurrentRate:
        if (complete)
            return Calculate(inputs);
        break;
    case BondField::Face:
    case BondField::Cost:
    case BondField::Value:
    case BondField::Return:
        break;
    }
    return Show();
}

BondDisplay BondModel::SpinStep(BondField field, const Inputs& inputs)
{
    return LeaveField(field, inputs);
}

BondDisplay BondModel::ChooseFrequency(std::int32_t code, const Inputs& inputs)
{
    numbers.couponFrequency = code;
    ShowFrequency();
    return Calculate(inputs);
}

bool BondModel::Finish(const Inputs& inputs)
{
    ReadInputs(inputs);
    Compute();
    return inputs.term && TermInRange(*inputs.term) && inputs.valueYears;
}

} // namespace tallymere
