#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/support/FigureLimits.h"
#include "core/support/PatternText.h"

// The retirement planner without its widgets: the text and number members of its edits,
// every rule its events run, and what the form shows afterwards. CRetirementDlg and
// `tallymere-calc retirement` drive this one model.
//
// Units: money in currency units, rates in percent per year (8.0 is 8 %), years whole,
// dates in 64-bit seconds since 1970-01-01 00:00 UTC used through their local calendar
// year. Texts are UTF-8.
namespace tallymere {

struct RetirementPlan;

inline constexpr std::int32_t kMinYearsToRetirement = 1;
inline constexpr std::int32_t kMaxYearsToRetirement = 65;
// The indexed payment table holds this many retirement years, the top of the "After:" spin.
inline constexpr std::int32_t kMaxResidualYears = 50;
// A rate of exactly 0 is replaced by these (the single-precision 1e-10 and 1e-11, held as
// doubles), so no annuity factor divides by zero; the document keeps the replacement.
inline constexpr double kZeroReturnReplacement = 1.000000013351432e-10;
inline constexpr double kZeroInflationReplacement = 9.999999960041972e-12;

// The document's figures the planner is given, and takes back on "&Finished".
struct RetirementFigures
{
    std::string planName = "Retire 1"; // retirename
    double currentIncome = 50000; // Current
    double currentSaved = 0; // Saved
    std::int32_t residualYears = 25; // ResYears
    double residual = 500000; // Residual
    std::int32_t yearsToRetirement = 35; // Years
    double inflation = 3; // Inflation
    double averageReturn = 8; // Return
    double requiredPercent = 70; // Required
    double requiredIncome = 35000; // Totalrequired
};

// What every recalculation writes into the document, whether the form later ends with
// "&Finished" or not.
struct RetirementStored
{
    double currentIncome = 0;
    std::int32_t residualYears = 0;
    double residual = 0;
    std::int32_t yearsToRetirement = 0;
    double inflation = 0;
    double averageReturn = 0;
    double requiredPercent = 0;
    double requiredIncome = 0;
    double currentSaved = 0;
    std::string retireNote; // the amount text of the annual contribution
};

// Each figure beside the field of the document record or the view's working copy (which
// name them alike) it comes from: the one list both directions of the mapping walk.
template <typename Fields, typename Visit> void ForEachRetirementFigure(Visit&& visit)
{
    visit(&RetirementFigures::planName, &Fields::retirename);
    visit(&RetirementFigures::currentIncome, &Fields::Current);
    visit(&RetirementFigures::currentSaved, &Fields::Saved);
    visit(&RetirementFigures::residualYears, &Fields::ResYears);
    visit(&RetirementFigures::residual, &Fields::Residual);
    visit(&RetirementFigures::yearsToRetirement, &Fields::Years);
    visit(&RetirementFigures::inflation, &Fields::Inflation);
    visit(&RetirementFigures::averageReturn, &Fields::Return);
    visit(&RetirementFigures::requiredPercent, &Fields::Required);
    visit(&RetirementFigures::requiredIncome, &Fields::Totalrequired);
}

template <typename Fields> RetirementFigures RetirementFiguresFrom(const Fields& f)
{
    RetirementFigures r;
    ForEachRetirementFigure<Fields>([&](auto mine, auto theirs) { r.*mine = f.*theirs; });
    return r;
}

template <typename Fields> void TakeRetirementFigures(const RetirementFigures& r, Fields& f)
{
    ForEachRetirementFigure<Fields>([&](auto mine, auto theirs) { f.*theirs = r.*mine; });
}

template <typename Fields> void StoreRecalculation(const RetirementStored& s, Fields& f)
{
    f.Current = s.currentIncome;
    f.ResYears = s.residualYears;
    f.Residual = s.residual;
    f.Years = s.yearsToRetirement;
    f.Inflation = s.inflation;
    f.Return = s.averageReturn;
    f.Required = s.requiredPercent;
    f.Totalrequired = s.requiredIncome;
    f.Saved = s.currentSaved;
    f.retireNote = s.retireNote;
}

enum class RetirementField
{
    PlanName,
    CurrentIncome,
    RequiredPercent,
    RequiredIncome, // read-only
    CurrentSaved,
    Inflation,
    Return,
    Residual,
    Years,
    ResidualYears,
    IncomeAtRetirement, // read-only, as the three below
    AnnualContribution,
    TotalSaved,
    Count, // not a field: the number of them
};

// The edits as the user left them. The two integer edits are checked by the form (the
// years against 1..65 with the standard messages) before an event is run.
struct RetirementInputs
{
    std::string planName;
    std::string currentIncomeText;
    std::string requiredPercentText;
    std::string currentSavedText;
    std::string inflationText;
    std::string returnText;
    std::string residualText;
    std::int32_t yearsToRetirement = 35;
    std::int32_t residualYears = 25;
};

// One grid row: the calendar year as its heading and the four columns.
struct ProjectionRow
{
    std::string year;
    double age = 0; // column 1, a whole number
    double annualContribution = 0; // column 2
    double totalContribution = 0; // column 3
    double totalValue = 0; // column 4
};

// Integer parts given to the three rate spins when the form opens (and after Open).
struct RetirementSpins
{
    int requiredPercent = 0;
    int inflation = 0;
    int averageReturn = 0;
};

struct RetirementDisplay
{
    std::string planName;
    std::string currentIncomeText;
    std::string requiredPercentText;
    std::string requiredIncomeText;
    std::string currentSavedText;
    std::string incomeAtRetirementText;
    std::string inflationText;
    std::string returnText;
    std::string residualText;
    std::string annualContributionText;
    std::string totalSavedText;
    std::int32_t yearsToRetirement = 0;
    std::int32_t residualYears = 0; // after the 0..50 limit
    bool indexed = false;
    // Set by Open and OpenPlan only.
    std::optional<RetirementSpins> spins;
    // The grid as last filled.
    std::vector<ProjectionRow> rows;
    // Set when this event recalculated: the figures for the document, and the grid and
    // results above are new.
    std::optional<RetirementStored> stored;
    // Set by LeaveField and Calculate when a figure is outside its range: nothing was
    // recalculated and the edits keep the last figures used (the form says so).
    const FigureLimit* refused = nullptr;
};

// The range of each typed figure (RetirementField::CurrentIncome to Residual): past it
// the plan's figures are no longer finite numbers. nullptr for the other fields.
const FigureLimit* RetirementFieldLimit(RetirementField field);

// The figures of the last recalculation, beside their texts.
struct RetirementResults
{
    double requiredIncome = 0;
    double incomeAtRetirement = 0;
    double savingsAtRetirement = 0;
    double requiredCapital = 0;
    double indexedCapital = 0;
    double annualContribution = 0;
    double totalSaved = 0;
};

// Whether the planner counts a residual in the capital it needs: not below the
// single-precision 0.1.
bool PlannerCountsResidual(double residual);

class RetirementModel
{
public:
    // The opening sequence: figures into the members, texts from the numbers (a residual
    // of 0 shows "0"), not indexed, then a recalculation. age is the document's, read by
    // the grid; planDate's local calendar year numbers the rows.
    RetirementDisplay Open(
        const RetirementFigures& figures, std::int64_t planDate, std::int32_t age);

    // Focus leaving an edit: a recalculation, then an amount edit is rewritten as the
    // amount text of its number (even when the inputs were incomplete: the last parsed
    // number). The read-only required income recalculates only with complete inputs.
    RetirementDisplay LeaveField(RetirementField field, const RetirementInputs& inputs);
    // A keystroke or spin step in an amount edit or the years: a recalculation while the
    // last inputs were complete.
    RetirementDisplay TextUpdated(RetirementField field, const RetirementInputs& inputs);
    // Every change of "After:": a recalculation.
    RetirementDisplay ChangeResidualYears(const RetirementInputs& inputs);
    // The check box: indexed flips, then a recalculation.
    RetirementDisplay ToggleIndexed(const RetirementInputs& inputs);
    // "&Calculate".
    RetirementDisplay Calculate(const RetirementInputs& inputs);

    // "&Open" with a plan read whole: its members replace the form's, the texts are set
    // from the numbers, the recalculation uses the plan's indexed, and then indexed is 0
    // (the check box shows unchecked, as the next recalculation will use it).
    RetirementDisplay OpenPlan(const RetirementPlan& plan);
    // "&Save": the inputs read, then the members as a plan.
    RetirementPlan SavePlan(const RetirementInputs& inputs);

    // "&Finished": the edits read (texts and integers; the numbers stay as last parsed),
    // and the figures for the view to take back.
    RetirementFigures Finish(const RetirementInputs& inputs);

    // The print header, from the texts as last shown.
    std::string SummaryText() const;
    // The same as its patterns and figures, for the screen.
    PatternText SummaryParts() const;

    // The document's age changed (the profile sheet); the next grid fill uses it.
    void SetAge(std::int32_t documentAge) { age = documentAge; }

    RetirementDisplay Show() const;
    const RetirementResults& results() const { return res; }
    double inflationRate() const { return inflation; }
    double returnRate() const { return averageReturn; }
    bool inputsAreComplete() const { return inputsComplete; }
    // The numbers of the last recalculation, for the simulation of returns.
    double currentSavings() const { return currentSaved; }
    double residualAmount() const { return residual; }
    bool isIndexed() const { return indexed; }
    std::int32_t years() const { return yearsToRetirement; }
    std::int32_t retirementYears() const { return residualYears; }
    std::int32_t documentAge() const { return age; }
    // The calendar year of the plan's first row.
    int firstYear() const;

private:
    // The edits into the text and integer members, as the data exchange does; nothing
    // is parsed.
    void ExchangeTexts(const RetirementInputs& inputs);
    // Texts and integers in; with six non-empty texts the numbers are parsed.
    void ReadInputs(const RetirementInputs& inputs);
    // The whole plan from the inputs: capital needed at retirement, the yearly saving,
    // the totals and the grid; false when nothing was computed.
    bool Recalculate(const RetirementInputs& inputs);
    void FillProjectionGrid();
    void TextsFromNumbers();
    // The text of a typed figure's edit from the figure last used, as leaving it shows it.
    void RewriteText(RetirementField field);
    // After a figure was refused: its edit back to the figure last used, and the range.
    RetirementDisplay ShowRefused();
    RetirementDisplay ShowAfter(bool recalculated) const;
    // The edits as the members last filled them.
    RetirementInputs ShownInputs() const;

    std::string planName;
    std::string currentIncomeText;
    double currentIncome = 0;
    std::string requiredPercentText;
    double requiredPercent = 0;
    std::string requiredIncomeText;
    std::string currentSavedText;
    double currentSaved = 0;
    std::string incomeAtRetirementText;
    std::string inflationText;
    double inflation = 0;
    std::string returnText;
    double averageReturn = 0;
    std::string residualText;
    double residual = 0;
    std::string annualContributionText;
    std::string totalSavedText;
    std::int32_t yearsToRetirement = 0;
    std::int32_t residualYears = 0;
    bool indexed = false;
    bool inputsComplete = false;
    const FigureLimit* refused = nullptr; // the last ReadInputs found a figure out of range
    std::int64_t planDate = 0;
    std::int32_t age = 0;
    RetirementResults res;
    std::vector<ProjectionRow> rows;
    std::optional<RetirementSpins> openingSpins;
};

} // namespace tallymere
