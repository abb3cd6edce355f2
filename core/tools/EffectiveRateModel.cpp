/*
 * Turns a nominal yearly rate and a number of compound periods into the effective yearly rate, and
 * builds the texts a form shows for them. Open, Calculate and LeaveField run the same two steps:
 * ReadInputs takes the edits over into the members, then RunCalculation works out the result and
 * refills the display. The members outlive an event, so an incomplete entry leaves the last rate
 * and result standing.
 */
#include "core/tools/EffectiveRateModel.h"

#include <algorithm>
#include <cmath>

#include "core/document/CorvaleDoc.h"
#include "core/support/AmountText.h"
#include "core/support/SpinPosition.h"
#include "core/tools/EffectiveRateFields.h"

namespace tallymere {

EffectiveRateFigures EffectiveRateFiguresFrom(const CCorvaleDoc& doc)
{
    EffectiveRateFigures f;
    FiguresFromRecord<EffectiveRateFigures>(doc, kEffectiveRateFields, f);
    return f;
}

void StoreEffectiveRateFigures(const EffectiveRateFigures& figures, CCorvaleDoc& doc)
{
    FiguresToRecord<EffectiveRateFigures>(figures, kEffectiveRateFields, doc);
}

double EffectiveAnnualRate(double nominalPercent, std::int32_t periods)
{
    // b is the growth over one period and c already holds its first power, so the loop starts at
    // 1. 12 % in 2 periods: b = 1.06, c = 1.1236, result 12.36.
    const double b = nominalPercent * 0.01 / periods + 1;
    double c = b;
    for (std::int32_t i = 1; i < periods; ++i)
        c *= b;
    return (c - 1) * 100;
}

std::string SavingsResultText(double value)
{
    // The amount text of an overflow is "0.0", which would claim a result below a cent.
    if (!std::isfinite(value))
        return std::string(kOutOfRange);
    return ResultPlaceholder(ResultAmountFine(value), false);
}

int RateSpinPosition(double ratePercent)
{
    return RateSpinPosition(ratePercent, -1000, 1000, InfiniteRate::PositiveShowsLimit);
}

void EffectiveRateModel::ReadInputs(const Inputs& in)
{
    periodCount = in.periods;
    nominalText = in.nominalText;
    // The number held is left alone here; LeaveField relies on that to refill an emptied edit.
    if (nominalText.empty()) {
        inputsComplete = false;
        return;
    }
    nominal = ParseAmount(nominalText);
    inputsComplete = true;
}

void EffectiveRateModel::RunCalculation()
{
    // The display persists between events, so an old spin order must be cleared. Callers set a new
    // one only after this call.
    shown.rateSpinPos.reset();
    if (inputsComplete) {
        // Keeps zero periods from reaching the division.
        periodCount = std::clamp(periodCount, kMinCompoundPeriods, kMaxCompoundPeriods);
        effective = EffectiveAnnualRate(nominal, periodCount);
        resultText = SavingsResultText(effective);
    }
    shown.nominalText = nominalText;
    shown.periodsText = std::to_string(periodCount);
    shown.resultText = resultText;
    shown.inputsComplete = inputsComplete;
}

EffectiveRateModel::Display EffectiveRateModel::Open(const EffectiveRateFigures& figures)
{
    nominal = figures.nominalRate;
    effective = figures.effectiveRate;
    periodCount = figures.periods;
    inputsComplete = true;
    const Inputs opened { FormatAmountFine(nominal), periodCount };
    ReadInputs(opened);
    RunCalculation();
    shown.rateSpinPos = RateSpinPosition(nominal);
    return shown;
}

EffectiveRateModel::Display EffectiveRateModel::Calculate(const Inputs& in)
{
    ReadInputs(in);
    RunCalculation();
    return shown;
}

EffectiveRateModel::Display EffectiveRateModel::LeaveField(Field field, const Inputs& in)
{
    Calculate(in);
    if (field == Field::NominalRate) {
        nominalText = FormatAmountFine(nominal);
        shown.nominalText = nominalText;
        shown.rateSpinPos = RateSpinPosition(nominal);
    }
    return shown;
}

EffectiveRateFigures EffectiveRateModel::Finish(const Inputs& in)
{
    periodCount = in.periods;
    return { nominal, periodCount, effective };
}

} // namespace tallymere
