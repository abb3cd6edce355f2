#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/mortgage/Amortization.h"
#include "core/mortgage/MortgageEdits.h"
#include "core/mortgage/MortgageFigures.h"
#include "core/support/ByteArchive.h"
#include "core/support/Dates.h"
#include "core/support/EditTable.h"
#include "core/support/PatternText.h"

// The mortgage and loan form without its widgets: its state, every rule of its events,
// and everything it shows. CMortgageDlg and `tallymere-calc mortgage` both drive it
// through the same events, so they cannot disagree.
//
// The pattern, for this form and the ones built like it: before each event the form
// copies what the user left in the edits into an Inputs (the term through the integer
// check; when that check fails the form shows its message and runs no event, so the
// model keeps its previous term and texts), calls the event, and shows the Display the
// event returns (display() gives it again at any time). The model never reads a widget
// and the form never computes.
//
// Units: money in currency units, rates in percent (10.0 is 10 %), terms in whole
// years, dates in 64-bit seconds since 1970-01-01 00:00 UTC used through their local
// calendar date. Texts are UTF-8.
namespace tallymere {

// The members TM_MORTGAGE_EDITS and TM_MORTGAGE_SPINS make in the class below.
#define TM_MORTGAGE_FIELD(field, ...) field,
#define TM_MORTGAGE_INPUT(field, widget, kind, rule, in, shown, figure) TM_EDIT_INPUT_##kind(in)
#define TM_MORTGAGE_SHOWN(field, widget, kind, rule, in, shown, figure) std::string shown;
#define TM_MORTGAGE_SPIN(field, widget, low, high, position) int position = 0;

class MortgageModel
{
public:
    // The form's edits, in reading order (TM_MORTGAGE_EDITS); leaving one whose rule is
    // not Title runs that rule.
    enum class Field
    {
        TM_MORTGAGE_EDITS(TM_MORTGAGE_FIELD)
    };
    static constexpr std::size_t kEditCount = TM_MORTGAGE_EDITS(TM_EDIT_COUNT);

    // What the user left in the form's edits: each edit's text (the term read as an
    // integer), under TM_MORTGAGE_EDITS' names.
    struct Inputs
    {
        TM_MORTGAGE_EDITS(TM_MORTGAGE_INPUT)
        // The edit that still has the keyboard focus, whose leaving has not run yet:
        // Print, Graph, Save, Finish and a spin step settle it first, so what is printed,
        // graphed and stored is what the fields show.
        std::optional<Field> editing;
    };

    // The graph form's data: per year y = 0..years, the balance owed and the totals paid
    // and of interest at the end of year y, as whole-unit digit texts (nearest unit, no
    // separators; empty below 0.5). Chart row i (1..years) shows owed[i - 1] beside
    // paid[i] and interest[i].
    struct GraphSeries
    {
        std::string title; // "Mortgage Data" or "Loan Data"
        std::string heading; // the printed chart page's heading: the summary's first line
        int years = 0; // number of chart rows, 1..30
        std::vector<std::string> owedText; // years + 1 entries
        std::vector<std::string> paidText;
        std::vector<std::string> interestText;
    };

    // Everything the form shows.
    struct Display
    {
        bool isLoan = false;
        // Each edit's text (the term as plain digits), under TM_MORTGAGE_EDITS' names.
        TM_MORTGAGE_EDITS(TM_MORTGAGE_SHOWN)
        // The worked-out one of principal and payment is read-only.
        bool principalReadOnly = false;
        bool paymentReadOnly = true;
        std::int32_t frequencyRadio = kMonthly; // the checked radio: 5, 6 or 7
        bool solveForPrincipal = false; // the checked "Calculate:" radio
        // The spins' positions (TM_MORTGAGE_SPINS): the rate's integer part, the years.
        TM_MORTGAGE_SPINS(TM_MORTGAGE_SPIN)
        // The figure the last Calculate worked out; empty when its inputs were incomplete.
        std::string resultText;
        // The first payment's date, "01 Jan 2000".
        std::string startDateText;
        // The grid: rows 1..grid->rows of the schedule, each with its label and the
        // ScheduleColumns() in grid order. scheduleVersion changes whenever they do, so a
        // form refills its grid only then.
        const AmortizationSchedule* grid = nullptr;
        std::uint64_t scheduleVersion = 0;
        // The print header: the texts as the edits show them, the frequency word and the
        // total cost, word for word as stored printouts show it ("ammortized" included).
        std::string summaryText;
        PatternText summaryParts; // the same as patterns and figures, for the screen
        // The rate the schedule charges, shown under the results and printed under the
        // summary: "Rate per payment: 0.8165 %   Effective annual rate: 10.25 %".
        std::string ratesText;
        PatternText ratesParts;
        // The printout's header: the summary's lines, the rates line, the summary's
        // blank lines.
        std::string printHeaderText;
        PatternText printHeaderParts;
        GraphSeries graph;
    };

    // Opening of the form with the view's figures: frequency from the code ("Monthly"
    // for a code other than 5, 6, 7), amount texts of principal, payment and rate,
    // solving for the payment, then Calculate.
    const Display& Open(const MortgageFigures& figures);

    // The lost-focus rule of each edit: ReadInputs; when its number differs from the one
    // seen at its previous check, the edit shows its number as amount text (the rate
    // always; the term is left as typed), the number becomes what the text now shows,
    // and the form recalculates.
    const Display& LeaveField(Field field, const Inputs& inputs);
    // A spin step (the spin has written the buddy's integer text): the rule of leaving
    // that field, after the field being edited is settled.
    const Display& SpinStep(Field field, const Inputs& inputs);

    // Calculate: ReadInputs; with complete inputs, the payment (or the principal) is
    // worked out and shown; then, complete or not, the schedule is rebuilt.
    const Display& Calculate(const Inputs& inputs);
    // A frequency radio (5, 6 or 7), then Calculate.
    const Display& ChooseFrequency(std::int32_t code, const Inputs& inputs);
    // The "Calculate:" radios: false "Payment", true "Principal"; then Calculate.
    const Display& ChooseSolveFor(bool principal, const Inputs& inputs);

    // Graph and Print: the field being edited settled, ReadInputs, Calculate; the
    // display's summary and graph series then match the schedule.
    const Display& Graph(const Inputs& inputs);
    const Display& Print(const Inputs& inputs);

    // Save: as Graph, then the record of the figures shown (.mtg and .lon alike).
    const Display& Save(const Inputs& inputs);
    Bytes RecordBytes() const;
    // Open of a record: false, changing nothing, for bytes that are not one; otherwise
    // the record's figures are shown as after opening (the Calculate direction kept).
    bool OpenRecord(const Bytes& bytes);

    // Set Date: the year, month and day the date picker starts on, and its answer, which
    // becomes the start date (at the start date's time of day) before the form is shown
    // again as after opening a record.
    LocalDateTime StartDateParts() const;
    const Display& SetDate(int year, int month, int day);

    // Advanced: the field being edited settled, so the refinance, lump-sum or loan
    // comparison form takes over what the fields show and the schedule behind them.
    const Display& Advanced(const Inputs& inputs);
    // What the Advanced button's forms handed back on their "&Finished": the refinance
    // inputs (addCost, penaltyMonths, paymentsMade) and the ten loan comparison fields are
    // taken from advanced; they reach the view with Finish.
    void TakeAdvancedFigures(const MortgageFigures& advanced);

    // "&Finished": the field being edited settled, then the figures for the view.
    MortgageFigures Finish(const Inputs& inputs);

    const Display& display() const { return shown; }
    // What the form would hand in now if the user changed nothing: each edit's text as
    // shown, the term as a number.
    Inputs ShownInputs() const { return CurrentInputs(); }
    // The figures as they stand.
    MortgageFigures Figures() const;
    // The figures Open leaves after its Calculate, by the same rules but without the grid
    // and the display: for the loan as the form has it, wanted many times over (the
    // scenarios compared side by side).
    static MortgageFigures OpenedFigures(const MortgageFigures& figures);

    MortgageModel() = default;
    // The schedule of the last Calculate, for the graph and the models built on it
    // (refinance, lump sum, loan comparison).
    const AmortizationSchedule& schedule() const { return *table; }
    LoanTerms Terms() const;

private:
    // A model that keeps no grid: only OpenedFigures makes one.
    struct WithoutGrid
    {
    };
    explicit MortgageModel(WithoutGrid)
        : table(nullptr)
    { }
    void ReadInputs(const Inputs& inputs);
    void RunCalculate(const Inputs& inputs);
    void RunLeaveField(Field field, const Inputs& inputs);
    // Runs the rule of the edit being left, if any; true when there was one.
    bool Settle(const Inputs& inputs);
    Inputs CurrentInputs() const;
    // The texts of the edits of TM_MORTGAGE_EDITS' Title rule from the figures.
    void TextsOfFigures();
    void ShowFiguresAndCalculate();
    std::string FrequencyText() const;
    PatternText SummaryParts() const;
    GraphSeries GraphData() const;
    const Display& Show();

    MortgageFigures figures; // the numbers, title, mode, date and pass-through fields
    Inputs texts; // each edit's text as last read or rewritten (the term is figures')
    std::string resultText;
    bool solveForPrincipal = false;
    bool inputsComplete = false;
    // An unknown stored frequency code shows as "Monthly" until the form is refreshed.
    bool openedWithOtherCode = false;
    // The number each edit had at its previous lost-focus check, by Field.
    std::array<double, kEditCount> lastChecked {};

    // On the heap, so the display's grid stays valid when the model is moved; the model
    // is not copied.
    std::unique_ptr<AmortizationSchedule> table = std::make_unique<AmortizationSchedule>();
    std::uint64_t scheduleVersion = 0;
    Display shown;
};
#undef TM_MORTGAGE_FIELD
#undef TM_MORTGAGE_INPUT
#undef TM_MORTGAGE_SHOWN
#undef TM_MORTGAGE_SPIN

// How an edit of the mortgage form is read and what leaving it does.
enum class MortgageEditRule
{
    // A text as typed (the title): taken as it is, leaving it runs nothing.
    Title,
    // An amount needed to calculate that the form may work out (principal, payment): it
    // keeps every digit while its edit still shows it as worked out, and leaving it with
    // complete inputs shows its ResultAmount.
    Solved,
    // An amount needed to calculate, typed only (the rate): read as its text shows it, and
    // leaving it rewrites its amount text, complete inputs or not.
    Typed,
    // Whole years, clamped to 1..30 when the inputs are complete; left as typed.
    Years,
};

// A line of kMortgageEdits: the edit, its rule and its figure (one of the three members,
// by the kind: Text a text, Amount a number, Int a whole number).
struct MortgageEdit : EditLine<MortgageModel::Field, MortgageModel::Inputs, MortgageModel::Display>
{
    MortgageEditRule rule = MortgageEditRule::Title;
    std::string MortgageFigures::*title = nullptr;
    double MortgageFigures::*amount = nullptr;
    std::int32_t MortgageFigures::*count = nullptr;
};

namespace detail {
template <typename In, typename Figure>
constexpr MortgageEdit MortgageEditLine(MortgageModel::Field field, const char* widget,
    EditKind kind, MortgageEditRule rule, In MortgageModel::Inputs::*in,
    std::string MortgageModel::Display::*shown, Figure MortgageFigures::*figure)
{
    MortgageEdit e {};
    e.field = field;
    e.widget = widget;
    e.kind = kind;
    e.rule = rule;
    e.shown = shown;
    if constexpr (std::is_same_v<In, std::string>)
        e.text = in;
    else
        e.integer = in;
    if constexpr (std::is_same_v<Figure, std::string>)
        e.title = figure;
    else if constexpr (std::is_same_v<Figure, double>)
        e.amount = figure;
    else
        e.count = figure;
    return e;
}

// Each line's kind, rule and members agree: a Text line is read into a text, an Amount
// line into a number, an Int line into whole years.
constexpr bool MortgageEditsAgree(std::span<const MortgageEdit> lines)
{
    for (const MortgageEdit& e : lines) {
        const bool agrees = e.kind == EditKind::Text
            ? e.rule == MortgageEditRule::Title && e.text && e.title
            : e.kind == EditKind::Amount
            ? (e.rule == MortgageEditRule::Solved || e.rule == MortgageEditRule::Typed) && e.text
                && e.amount
            : e.kind == EditKind::Int && e.rule == MortgageEditRule::Years && e.integer && e.count;
        if (!agrees)
            return false;
    }
    return true;
}
} // namespace detail

// The mortgage form's edits, indexed by MortgageModel::Field.
inline constexpr MortgageEdit kMortgageEdits[] = {
#define TM_MORTGAGE_EDIT_LINE(field, widget, kind, rule, in, shown, figure)                        \
    detail::MortgageEditLine(MortgageModel::Field::field, widget, EditKind::kind,                  \
        MortgageEditRule::rule, &MortgageModel::Inputs::in, &MortgageModel::Display::shown,        \
        &MortgageFigures::figure),
    TM_MORTGAGE_EDITS(TM_MORTGAGE_EDIT_LINE)
#undef TM_MORTGAGE_EDIT_LINE
};
static_assert(IndexedByField<MortgageEdit>(kMortgageEdits, MortgageModel::kEditCount));
static_assert(detail::MortgageEditsAgree(kMortgageEdits));

inline constexpr SpinLine<MortgageModel::Field, MortgageModel::Display> kMortgageSpins[] = {
#define TM_MORTGAGE_SPIN_LINE(field, widget, low, high, position)                                  \
    { MortgageModel::Field::field, widget, low, high, &MortgageModel::Display::position },
    TM_MORTGAGE_SPINS(TM_MORTGAGE_SPIN_LINE)
#undef TM_MORTGAGE_SPIN_LINE
};

constexpr const MortgageEdit& MortgageEditOf(MortgageModel::Field field)
{
    return kMortgageEdits[static_cast<std::size_t>(field)];
}

// The whole-unit digit text of the graph: nearest unit, plain digits, "" below 0.5 (and
// for NaN).
std::string WholeUnitText(double value);

// The year the Set Date form hands back: clamped to 1970..2034.
int ClampSetDateYear(int year);

// The Set Date rule: the chosen year (clamped to 1970..2034), month and day at the time
// of day of runningDate (daylight saving decided by the calendar). A day past the end
// of the month after the clamp (29 February 2040 -> 2034) becomes its last day.
std::int64_t ChangeStartDate(std::int64_t runningDate, int year, int month, int day);

} // namespace tallymere
