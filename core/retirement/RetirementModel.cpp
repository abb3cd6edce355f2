/*
 * Runs the retirement planner: takes the edits' texts, works out the capital needed at retirement
 * and the yearly contribution that reaches it, and hands back what to show. Events that calculate
 * go through Recalculate, where ReadInputs takes and checks the typed figures before results and
 * projection rows are made; ShowAfter then copies the state into a display. Texts, last accepted
 * numbers and results are kept apart, so a refused or empty edit leaves the earlier numbers and
 * results in place. Open comes first, since it sets the plan date and age that the rows need, for
 * OpenPlan too.
 */
#include "core/retirement/RetirementModel.h"

#include <algorithm>
#include <cmath>

#include "core/retirement/RetirementFile.h"
#include "core/support/AmountText.h"
#include "core/support/Dates.h"
#include "core/support/SpinPosition.h"
#include "core/tools/TimeValue.h"

namespace tallymere {

namespace {

// The integer part a spin is given; a rate beyond its range or NaN only needs a position.
int SpinPart(double value)
{
    return RateSpinPosition(value, -1000, 1000, InfiniteRate::ShowsZero);
}

// Years from the document, a plan file and the form all pass through here, so the year-by-year
// loop in Recalculate runs at most kMaxResidualYears times.
std::int32_t LimitResidualYears(std::int32_t years)
{
    return std::clamp(years, 0, kMaxResidualYears);
}

// These are the same six figures that have a limit in RetirementFieldLimit; TextUpdated
// recalculates while one of them is being typed.
bool IsAmountField(RetirementField field)
{
    switch (field) {
    case RetirementField::CurrentIncome:
    case RetirementField::RequiredPercent:
    case RetirementField::CurrentSaved:
    case RetirementField::Inflation:
    case RetirementField::Return:
    case RetirementField::Residual:
        return true;
    default:
        return false;
    }
}

} // namespace

// Each limit is one static object, so its address also identifies the figure: ShowRefused finds
// the refused edit by comparing pointers. ReadInputs uses the result without a null check, so a
// field added to its list needs a case here.
const FigureLimit* RetirementFieldLimit(RetirementField field)
{
    static constexpr FigureLimit kIncome { "The current income", "--income", 0, 1e9 };
    static constexpr FigureLimit kPercent { "The part of it needed", "--percent", 0, 1000 };
    static constexpr FigureLimit kSaved { "What is saved today", "--saved", 0, 1e9 };
    static constexpr FigureLimit kInflation { "The inflation", "--inflation", -50, 100 };
    static constexpr FigureLimit kReturn { "The yearly return", "--return", -50, 100 };
    static constexpr FigureLimit kResidual { "The residual", "--residual", 0, 1e9 };
    switch (field) {
    case RetirementField::CurrentIncome:
        return &kIncome;
    case RetirementField::RequiredPercent:
        return &kPercent;
    case RetirementField::CurrentSaved:
        return &kSaved;
    case RetirementField::Inflation:
        return &kInflation;
    case RetirementField::Return:
        return &kReturn;
    case RetirementField::Residual:
        return &kResidual;
    default:
        return nullptr;
    }
}

bool PlannerCountsResidual(double residual)
{
    // A residual below the single-precision 0.1 adds nothing to the capital needed.
    constexpr double kResidualThreshold = 0.10000000149011612;
    // Negated so that NaN counts as a residual. An amount of 0.10 is just under the threshold as a
    // double and adds nothing, while 0.11 counts.
    return !(residual < kResidualThreshold);
}

int RetirementModel::firstYear() const
{
    return ToLocal(planDate).year;
}

// Brings the six typed texts into line with the numbers before Open and OpenPlan feed them back
// through Recalculate, so the planner works with the figures it shows. The spin positions are
// taken here as well, before a rate of 0 can be replaced.
void RetirementModel::TextsFromNumbers()
{
    returnText = FormatAmount(averageReturn);
    currentIncomeText = FormatAmount(currentIncome);
    currentSavedText = FormatAmount(currentSaved);
    inflationText = FormatAmount(inflation);
    requiredPercentText = FormatAmount(requiredPercent);
    residualText = residual == 0 ? "0" : FormatAmount(residual);
    openingSpins = RetirementSpins { SpinPart(requiredPercent), SpinPart(inflation),
        SpinPart(averageReturn) };
}

RetirementInputs RetirementModel::ShownInputs() const
{
    // Filled by position, so the order must stay that of the members of RetirementInputs.
    return { planName, currentIncomeText, requiredPercentText, currentSavedText, inflationText,
        returnText, residualText, yearsToRetirement, residualYears };
}

RetirementDisplay RetirementModel::Open(
    const RetirementFigures& f, std::int64_t date, std::int32_t documentAge)
{
    planName = f.planName;
    currentIncome = f.currentIncome;
    currentSaved = f.currentSaved;
    residualYears = LimitResidualYears(f.residualYears);
    residual = f.residual;
    yearsToRetirement = f.yearsToRetirement;
    inflation = f.inflation;
    averageReturn = f.averageReturn;
    requiredPercent = f.requiredPercent;
    // Kept from the document because Recalculate may stop early, for instance on years out of
    // range, and Finish would then still return this figure.
    res.requiredIncome = f.requiredIncome;
    planDate = date;
    age = documentAge;
    TextsFromNumbers();
    // Recalculate reads this, so it has to be reset first: a plan from the document opens
    // non-indexed.
    indexed = false;
    RetirementDisplay shown = ShowAfter(Recalculate(ShownInputs()));
    shown.spins = openingSpins;
    return shown;
}

// Takes the edits as they stand without parsing the amounts, so the numbers behind them may lag
// until ReadInputs accepts the texts.
void RetirementModel::ExchangeTexts(const RetirementInputs& in)
{
    planName = in.planName;
    currentIncomeText = in.currentIncomeText;
    requiredPercentText = in.requiredPercentText;
    currentSavedText = in.currentSavedText;
    inflationText = in.inflationText;
    returnText = in.returnText;
    residualText = in.residualText;
    yearsToRetirement = in.yearsToRetirement;
    residualYears = LimitResidualYears(in.residualYears);
}

void RetirementModel::ReadInputs(const RetirementInputs& in)
{
    ExchangeTexts(in);
    // An empty edit makes the input incomplete; it does not stand for 0.
    inputsComplete = !inflationText.empty() && !returnText.empty() && !requiredPercentText.empty()
        && !residualText.empty() && !currentIncomeText.empty() && !currentSavedText.empty();
    // Cleared before the early return, so an earlier refusal is not reported again when an edit is
    // merely empty.
    refused = nullptr;
    if (!inputsComplete)
        return;
    // All six are parsed before one is stored, so the numbers change together or not at all. With
    // a return of 150, above its limit of 100, a valid new income typed beside it is not taken
    // either. The first refused figure in this order is the one reported.
    const std::pair<RetirementField, double> typed[] = {
        { RetirementField::CurrentIncome, ParseAmount(currentIncomeText) },
        { RetirementField::RequiredPercent, ParseAmount(requiredPercentText) },
        { RetirementField::CurrentSaved, ParseAmount(currentSavedText) },
        { RetirementField::Inflation, ParseAmount(inflationText) },
        { RetirementField::Return, ParseAmount(returnText) },
        { RetirementField::Residual, ParseAmount(residualText) },
    };
    // A figure out of range is not taken: the numbers stay the last ones used.
    for (const auto& [field, value] : typed) {
        if (const FigureLimit* limit = RetirementFieldLimit(field); !limit->Holds(value)) {
            refused = limit;
            inputsComplete = false;
            return;
        }
    }
    // The indexes follow the order of the list above; a reordered list needs these lines changed
    // with it.
    currentIncome = typed[0].second;
    requiredPercent = typed[1].second;
    currentSaved = typed[2].second;
    inflation = typed[3].second;
    averageReturn = typed[4].second;
    residual = typed[5].second;
}

// Returns false when an edit is empty, a figure is refused or the years are out of range; results
// and rows then stay as the last full run left them, although the new texts are already taken. On
// true, results, their texts and the rows all belong to the same inputs.
bool RetirementModel::Recalculate(const RetirementInputs& in)
{
    ReadInputs(in);
    if (!inputsComplete || yearsToRetirement < kMinYearsToRetirement
        || yearsToRetirement > kMaxYearsToRetirement)
        return false;
    // The replacement goes into the member itself, so the formulas below, the stored figures and a
    // later RewriteText all use it in place of 0.
    if (averageReturn == 0)
        averageReturn = kZeroReturnReplacement;
    if (inflation == 0)
        inflation = kZeroInflationReplacement;

    const std::int32_t years = yearsToRetirement;
    res.savingsAtRetirement = FutureValueFactor(1, averageReturn, years) * currentSaved;
    // Stated in today's money: 50 percent of 80,000 is 40,000. The next line carries it forward to
    // the retirement year at the inflation rate.
    res.requiredIncome = requiredPercent * 0.01 * currentIncome;
    res.incomeAtRetirement = FutureValueFactor(res.requiredIncome, inflation, years);
    incomeAtRetirementText = ResultAmount(res.incomeAtRetirement);
    requiredIncomeText = ResultAmount(res.requiredIncome);

    // Reset on each run, so a non-indexed one leaves no indexed capital from before.
    res.indexedCapital = 0;
    if (indexed) {
        res.indexedCapital = PresentValueFactor(1, averageReturn, residualYears) * residual;
        // The payments grow by the same amount every year, not by a percentage.
        const double increase
            = (inflation * 0.01 + 1) * res.incomeAtRetirement - res.incomeAtRetirement;
        // An income of 40,000 at 3 % inflation gives an increase of 1,200, so the payments run
        // 40,000, 41,200, 42,400 and so on.
        double payment = res.incomeAtRetirement;
        for (std::int32_t i = 1; i <= residualYears; ++i) {
            if (i > 1)
                payment += increase;
            // Payment i is discounted over i years because it falls at the end of its year. The
            // sum, with the discounted residual it started from, is the capital needed on the day
            // of retirement.
            res.indexedCapital += PresentValueFactor(1, averageReturn, i) * payment;
        }
    }

    // The income is paid at the end of each retirement year.
    res.requiredCapital
        = PresentValueAnnuityFactor(1, averageReturn, residualYears) * res.incomeAtRetirement;
    if (PlannerCountsResidual(residual))
        res.requiredCapital += PresentValueFactor(1, averageReturn, residualYears) * residual;

    // The test is against the non-indexed capital in both modes, as it always was.
    if (res.savingsAtRetirement > res.requiredCapital) {
        res.annualContribution = 0;
    } else {
        // The shortfall is divided by what 1 paid in each year grows to by retirement. If that
        // were 50, a shortfall of 500,000 would ask for 10,000 a year.
        const double capital = indexed ? res.indexedCapital : res.requiredCapital;
        res.annualContribution = (capital - res.savingsAtRetirement)
            / FutureValueAnnuityFactor(1, averageReturn, years);
    }
    annualContributionText = ResultAmount(res.annualContribution);
    // One year's growth fewer than the savings at retirement: the last contribution is
    // made at the end of the last year, and the grid's last row shows the same figure.
    res.totalSaved = FutureValueFactor(currentSaved, averageReturn, years - 1)
        + FutureValueAnnuityFactor(res.annualContribution, averageReturn, years);
    totalSavedText = ResultAmount(res.totalSaved);

    // Has to follow the contribution, which each row uses.
    FillProjectionGrid();
    return true;
}

// Builds one row for each year up to retirement, the first being the plan date's own year. At age
// 40 with 25 years to go, the rows run from age 40 to 64.
void RetirementModel::FillProjectionGrid()
{
    rows.clear();
    const int firstYear = ToLocal(planDate).year;
    for (std::int32_t i = 1; i <= yearsToRetirement; ++i) {
        ProjectionRow row;
        row.year = std::to_string(firstYear + i - 1);
        // Row i compounds the savings over i - 1 years and counts i contributions, the last of
        // them just paid in.
        row.totalValue = FutureValueFactor(currentSaved, averageReturn, i - 1)
            + FutureValueAnnuityFactor(res.annualContribution, averageReturn, i);
        row.annualContribution = res.annualContribution;
        // Money paid in, without growth: with 5,000 saved and 1,000 a year, row 3 shows 8,000.
        row.totalContribution = i * res.annualContribution + currentSaved;
        // Added as doubles, so an extreme age from the document cannot overflow an integer.
        row.age = static_cast<double>(i) + age - 1;
        rows.push_back(std::move(row));
    }
}

RetirementDisplay RetirementModel::Show() const
{
    return ShowAfter(false);
}

// The stored figures are filled in only after a full recalculation, so a caller can tell new
// results from a mere redisplay. They are the numbers actually used, including a replaced zero
// rate.
RetirementDisplay RetirementModel::ShowAfter(bool recalculated) const
{
    RetirementDisplay d;
    d.planName = planName;
    d.currentIncomeText = currentIncomeText;
    d.requiredPercentText = requiredPercentText;
    d.requiredIncomeText = requiredIncomeText;
    d.currentSavedText = currentSavedText;
    d.incomeAtRetirementText = incomeAtRetirementText;
    d.inflationText = inflationText;
    d.returnText = returnText;
    d.residualText = residualText;
    d.annualContributionText = annualContributionText;
    d.totalSavedText = totalSavedText;
    d.yearsToRetirement = yearsToRetirement;
    d.residualYears = residualYears;
    d.indexed = indexed;
    d.rows = rows;
    if (recalculated) {
        d.stored = RetirementStored { currentIncome, residualYears, residual, yearsToRetirement,
            inflation, averageReturn, requiredPercent, res.requiredIncome, currentSaved,
            FormatAmount(res.annualContribution) };
    }
    return d;
}

// Puts the number last accepted back into one edit in its standard form. An edit left empty thus
// regains its earlier figure, but inputsComplete stays false until the texts are read again.
// Fields without a typed amount are left alone.
void RetirementModel::RewriteText(RetirementField field)
{
    switch (field) {
    case RetirementField::CurrentIncome:
        currentIncomeText = FormatAmount(currentIncome);
        break;
    case RetirementField::Inflation:
        inflationText = FormatAmount(inflation);
        break;
    case RetirementField::Return:
        returnText = FormatAmount(averageReturn);
        break;
    case RetirementField::RequiredPercent:
        requiredPercentText = FormatAmount(requiredPercent);
        break;
    case RetirementField::CurrentSaved:
        currentSavedText = FormatAmount(currentSaved);
        break;
    case RetirementField::Residual:
        residualText = residual == 0 ? "0.0" : FormatAmount(residual);
        break;
    default:
        break;
    }
}

RetirementDisplay RetirementModel::LeaveField(RetirementField field, const RetirementInputs& in)
{
    if (field == RetirementField::RequiredIncome) {
        // The required income is a result, so leaving it changes no figure. If the input was
        // incomplete, Recalculate is skipped and the passed texts are not taken.
        const bool wasComplete = inputsComplete;
        return ShowAfter(wasComplete && Recalculate(in));
    }
    const bool recalculated = Recalculate(in);
    // Tested before the rewrite, since the refused figure may belong to another edit than the one
    // being left; ShowRefused finds the right one.
    if (refused)
        return ShowRefused();
    // Done after the calculation, so the edit shows the number that was used.
    RewriteText(field);
    return ShowAfter(recalculated);
}

// Follows the typing without rewriting the edit, so a half-typed amount stays as the user has it.
// Once an edit is empty or out of range, inputsComplete is false and later keystrokes only store
// texts, until an event that recalculates unconditionally, such as leaving an amount edit, reads
// them all again.
RetirementDisplay RetirementModel::TextUpdated(RetirementField field, const RetirementInputs& in)
{
    if (!inputsComplete || !(IsAmountField(field) || field == RetirementField::Years)) {
        ExchangeTexts(in);
        return ShowAfter(false);
    }
    return ShowAfter(Recalculate(in));
}

RetirementDisplay RetirementModel::ChangeResidualYears(const RetirementInputs& in)
{
    return ShowAfter(Recalculate(in));
}

RetirementDisplay RetirementModel::ToggleIndexed(const RetirementInputs& in)
{
    // Switched before the calculation, which reads it, and it stays switched even if the inputs
    // turn out incomplete.
    indexed = !indexed;
    return ShowAfter(Recalculate(in));
}

// Unlike TextUpdated, this reports a refused figure and resets its edit; accepted edits keep the
// text as typed.
RetirementDisplay RetirementModel::Calculate(const RetirementInputs& in)
{
    const bool recalculated = Recalculate(in);
    return refused ? ShowRefused() : ShowAfter(recalculated);
}

RetirementDisplay RetirementModel::ShowRefused()
{
    // The refused figure's edit goes back to the figure last used.
    for (RetirementField typed : { RetirementField::CurrentIncome, RetirementField::RequiredPercent,
             RetirementField::CurrentSaved, RetirementField::Inflation, RetirementField::Return,
             RetirementField::Residual }) {
        if (RetirementFieldLimit(typed) == refused)
            RewriteText(typed);
    }
    // Taken after the rewrite so the display carries the restored text. If the last accepted
    // return was 8 and 150 is typed, the edit shows 8 again in amount form.
    RetirementDisplay d = ShowAfter(false);
    d.refused = refused;
    return d;
}

// The plan's numbers take precedence over its texts: TextsFromNumbers rewrites the six typed ones,
// and only requiredIncomeText stays as read until a calculation succeeds. Plan date and age are
// not in the plan and remain those given to Open.
RetirementDisplay RetirementModel::OpenPlan(const RetirementPlan& p)
{
    yearsToRetirement = p.yearsToRetirement;
    residualYears = LimitResidualYears(p.residualYears);
    currentIncomeText = p.currentIncomeText;
    currentSavedText = p.currentSavedText;
    inflationText = p.inflationText;
    returnText = p.returnText;
    requiredPercentText = p.requiredPercentText;
    requiredIncomeText = p.requiredIncomeText;
    residualText = p.residualText;
    indexed = p.indexed == 1;
    inflation = p.inflation;
    averageReturn = p.averageReturn;
    requiredPercent = p.requiredPercent;
    currentIncome = p.currentIncome;
    currentSaved = p.currentSaved;
    res.requiredIncome = p.requiredIncome;
    residual = p.residual;
    planName = p.planName;
    TextsFromNumbers();
    inputsComplete = true;
    RetirementDisplay shown = ShowAfter(Recalculate(ShownInputs()));
    // The display already holds results worked out with the plan's own setting; from here on the
    // planner is non-indexed, so the next calculation is too.
    indexed = false;
    shown.indexed = false;
    shown.spins = openingSpins;
    return shown;
}

// Reads the edits but does not recalculate, so the required income and its text are those of the
// last calculation. When an edit is empty or refused, the plan gets the texts as typed, the
// numbers last accepted and inputsComplete 0.
RetirementPlan RetirementModel::SavePlan(const RetirementInputs& in)
{
    ReadInputs(in);
    RetirementPlan p;
    p.yearsToRetirement = yearsToRetirement;
    p.residualYears = residualYears;
    p.currentIncomeText = currentIncomeText;
    p.currentSavedText = currentSavedText;
    p.inflationText = inflationText;
    p.returnText = returnText;
    p.requiredPercentText = requiredPercentText;
    p.requiredIncomeText = requiredIncomeText;
    p.residualText = residualText;
    p.indexed = indexed ? 1 : 0;
    p.inputsComplete = inputsComplete ? 1 : 0;
    p.inflation = inflation;
    p.averageReturn = averageReturn;
    p.requiredPercent = requiredPercent;
    p.currentIncome = currentIncome;
    p.currentSaved = currentSaved;
    p.requiredIncome = res.requiredIncome;
    p.residual = residual;
    p.planName = planName;
    return p;
}

// Takes the name and both year counts from the edits, but the amounts are the numbers last
// accepted, not a fresh reading of the texts.
RetirementFigures RetirementModel::Finish(const RetirementInputs& in)
{
    ExchangeTexts(in);
    return { planName, currentIncome, currentSaved, residualYears, residual, yearsToRetirement,
        inflation, averageReturn, requiredPercent, res.requiredIncome };
}

// Results are those of the last calculation. Line breaks are parts of their own, which keeps them
// out of the sentences to be translated, and in "%1%" the second sign is the percent sign itself.
PatternText RetirementModel::SummaryParts() const
{
    // Each line a whole text, the amounts with their "$" as figures, so a language puts
    // the sign where its number form does.
    return {
        { "Tallymere  -  Retirement Calculations.", {} },
        { "\n\n", {} },
        { indexed ? "An indexed annual retirement income of %1."
                  : "A non-indexed annual retirement income of %1.",
            { "$" + incomeAtRetirementText } },
        { "\n", {} },
        { "Based on an inflation rate of %1%.", { inflationText } },
        { "\n", {} },
        { "Requiring an annual investment of %1.", { "$" + ResultAmount(res.annualContribution) } },
        { "\n", {} },
        { "Invested at %1%, for %2 years.", { returnText, std::to_string(yearsToRetirement) } },
    };
}

std::string RetirementModel::SummaryText() const
{
    return FilledText(SummaryParts());
}

} // namespace tallymere
