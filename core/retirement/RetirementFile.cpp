/*
 * Turns the planner's saved members into a flat byte record and back, and compares two such plans.
 * The writer and the reader are separate sequences that must name the same members in the same
 * order, because nothing in the stream marks where a field begins. Reading fills a local plan and
 * hands it out only after the whole record has been read and its years to retirement checked, so a
 * caller gets either a complete plan or nullopt.
 */
#include "core/retirement/RetirementFile.h"

#include <cstring>

#include "core/retirement/RetirementModel.h"

namespace tallymere {

namespace {

// Doubles compare by their bits, so a NaN read from a file equals itself.
bool SameBits(double a, double b)
{
    // The sign of zero counts too: 0.0 and -0.0 have different bits, so they make two plans
    // unequal.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

bool RetirementPlan::operator==(const RetirementPlan& o) const
{
    // Texts and numbers are compared separately, so plans with equal amounts but differently typed
    // texts are unequal.
    return yearsToRetirement == o.yearsToRetirement && residualYears == o.residualYears
        && currentIncomeText == o.currentIncomeText && currentSavedText == o.currentSavedText
        && inflationText == o.inflationText && returnText == o.returnText
        && requiredPercentText == o.requiredPercentText
        && requiredIncomeText == o.requiredIncomeText && residualText == o.residualText
        && indexed == o.indexed && inputsComplete == o.inputsComplete
        && SameBits(inflation, o.inflation) && SameBits(averageReturn, o.averageReturn)
        && SameBits(requiredPercent, o.requiredPercent) && SameBits(currentIncome, o.currentIncome)
        && SameBits(currentSaved, o.currentSaved) && SameBits(requiredIncome, o.requiredIncome)
        && SameBits(residual, o.residual) && planName == o.planName;
}

Bytes WriteRetirementPlan(const RetirementPlan& p)
{
    ByteWriter w;
    w.WriteInt32(p.yearsToRetirement);
    w.WriteInt32(p.residualYears);
    w.WriteText(p.currentIncomeText);
    w.WriteText(p.currentSavedText);
    w.WriteText(p.inflationText);
    w.WriteText(p.returnText);
    w.WriteText(p.requiredPercentText);
    w.WriteText(p.requiredIncomeText);
    w.WriteText(p.residualText);
    w.WriteInt32(p.indexed);
    w.WriteInt32(p.inputsComplete);
    w.WriteDouble(p.inflation);
    w.WriteDouble(p.averageReturn);
    w.WriteDouble(p.requiredPercent);
    w.WriteDouble(p.currentIncome);
    w.WriteDouble(p.currentSaved);
    w.WriteDouble(p.requiredIncome);
    w.WriteDouble(p.residual);
    w.WriteText(p.planName);
    return w.take();
}

std::optional<RetirementPlan> ReadRetirementPlan(const std::uint8_t* data, std::size_t size)
{
    // Four int32 fields and seven doubles take 16 + 56 = 72 bytes, which leaves one byte for each
    // of the eight empty texts.
    if (size < kMinRetirementPlanSize)
        return std::nullopt;
    ByteReader r(data, size);
    RetirementPlan p;
    p.yearsToRetirement = r.ReadInt32();
    p.residualYears = r.ReadInt32();
    p.currentIncomeText = r.ReadText();
    p.currentSavedText = r.ReadText();
    p.inflationText = r.ReadText();
    p.returnText = r.ReadText();
    p.requiredPercentText = r.ReadText();
    p.requiredIncomeText = r.ReadText();
    p.residualText = r.ReadText();
    p.indexed = r.ReadInt32();
    p.inputsComplete = r.ReadInt32();
    p.inflation = r.ReadDouble();
    p.averageReturn = r.ReadDouble();
    p.requiredPercent = r.ReadDouble();
    p.currentIncome = r.ReadDouble();
    p.currentSaved = r.ReadDouble();
    p.requiredIncome = r.ReadDouble();
    p.residual = r.ReadDouble();
    p.planName = r.ReadText();
    // One test after the last read covers the reads before it. residualYears has no range check
    // here; OpenPlan limits it to 0..50.
    if (!r.ok() || p.yearsToRetirement < kMinYearsToRetirement
        || p.yearsToRetirement > kMaxYearsToRetirement)
        return std::nullopt;
    return p;
}

std::optional<RetirementPlan> ReadRetirementPlan(const Bytes& bytes)
{
    return ReadRetirementPlan(bytes.data(), bytes.size());
}

} // namespace tallymere
