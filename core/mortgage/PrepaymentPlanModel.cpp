/*
 * Turns the extras and rate changes typed on a planner form into a prepayment plan, and the plan
 * into the texts, tables and graph series the form shows. Open and Calculate run ReadInputs, which
 * fills the plan and a verdict for each typed row, then build one schedule with the plan and one
 * without it, and let Show rewrite the shared Display from those members. Finish stops after
 * reading and returns the plan. Typed texts, flags, problems and faults are parallel by row, while
 * the plan's entry lists hold just the accepted rows, so EntryRowsOf has to match the two again.
 */
#include "core/mortgage/PrepaymentPlanModel.h"

#include "core/mortgage/ChargedRates.h"
#include "core/mortgage/PlanLimits.h"
#include "core/support/AmountText.h"
#include "core/support/NumberText.h"

#include <cmath>
#include <utility>

namespace tallymere {

namespace {

std::string FixedText(double value, int decimals)
{
    return FixedDecimalText(value, decimals, "0.0");
}

std::string DateText(const CalendarDate& date)
{
    // Noon is well away from the night hours at which clocks usually change, so the local time
    // exists and formats back to the same day. When FromLocal gives no value the ISO form is shown
    // instead.
    if (auto seconds = FromLocal(date.year, date.month, date.day, 12, 0, 0))
        return FormatLocal(*seconds, "%d %b %Y");
    return IsoDateText(date);
}

// An extra's text as its field shows it: amount text, "0" for none.
std::string ExtraText(double value)
{
    return value == 0 ? "0" : FormatAmount(value);
}

// A decimal as the form's fields show amounts: "," separators allowed, nothing else
// after the number. nullopt for any other text.
std::optional<double> TypedNumber(const std::string& text)
{
    return ParseDecimalText(WithoutInnerCommas(text));
}

// An extra field's text: the amount, and why it is refused when it is not one of 0 or
// more. An empty field is no extra.
struct ExtraField
{
    double value = 0;
    std::string problem;
};

// A refused text leaves value at 0, so the caller can always use it: "abc" gives value 0 with a
// problem, an empty text gives 0 without one. words becomes the start of the message, as in "The
// regular extra must be an amount of 0 or more."
ExtraField ReadExtraField(const std::string& text, const char* words)
{
    ExtraField field;
    if (text.empty())
        return field;
    const auto value = TypedNumber(text);
    // The missing value is tested first, because reading *value from an empty optional is
    // undefined.
    if (!value || !UsablePlanAmount(*value)) {
        field.problem = std::string(words) + " must be an amount of 0 or more.";
        return field;
    }
    field.value = *value;
    return field;
}

// Called with the placeholder "%1", not with the typed text, so the quotes belong to the pattern
// and the text itself travels as an argument.
std::string QuotedText(const std::string& text)
{
    return "\"" + text + "\"";
}

// January is index 0, so a month number from 1 to 12 needs 1 taken off before it is used here.
constexpr const char* kMonthNames[] = { "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December" };

// The mortgage's figures every part of the display needs.
struct PlanShape
{
    LoanTerms terms;
    // Payments are counted from 1, so this is also the highest payment number that lies in the
    // plan.
    int n = 0;
    // Besides its use in the effective rate, this is the number of yearly choices offered and the
    // step between two points of the graph.
    int perYear = 12;
    bool weekBased = false;
    CalendarDate start;
};

// Depends on the mortgage alone and not on the plan, so ReadInputs and Show can each derive it
// anew and get the same shape.
PlanShape ShapeOf(const MortgageFigures& mortgage)
{
    PlanShape shape;
    shape.terms = LoanTermsOf(mortgage);
    shape.n = PaymentCount(shape.terms);
    shape.perYear = PeriodsPerYear(shape.terms.frequencyCode);
    shape.weekBased = IsWeekBased(shape.terms.frequencyCode);
    shape.start = PlanStartDate(mortgage);
    return shape;
}

using Display = PrepaymentPlanModel::Display;
using EntryRow = PrepaymentPlanModel::EntryRow;
using EntryState = PrepaymentPlanModel::EntryState;
using EntryText = PrepaymentPlanModel::EntryText;
using EntryFault = PrepaymentPlanModel::EntryFault;

// The regular and yearly extras' fields, and the yearly extra's choices.
void ShowExtraFields(Display& d, const PlanFigures& plan, const PlanShape& shape,
    const std::string& regularExtraText, const std::string& yearlyExtraText)
{
    // The field gets back the text as typed, not the parsed value, so a refused text stays in
    // place for the user to correct.
    d.regularExtraText = regularExtraText;
    d.regularFromText = std::to_string(plan.regularFrom);
    d.regularFromInPlan = RegularFromInPlan(plan.regularFrom, shape.n);
    d.yearlyExtraText = yearlyExtraText;
    d.yearlyPaymentText = std::to_string(plan.yearlyPayment);
    d.yearlyPaymentInPlan = YearlyPaymentInPlan(plan.yearlyPayment, shape.perYear);
    d.yearlyChoices.clear();
    // A monthly plan starting in November has month 11: k = 0 gives index 10, November, and k = 2
    // gives (10 + 2) % 12 = 0, January. Choice k stands for payment k + 1 of a plan year.
    // Week-based plans list plain numbers.
    for (int k = 0; k < shape.perYear; ++k)
        d.yearlyChoices.push_back(shape.weekBased ? std::to_string(k + 1)
                                                  : kMonthNames[(shape.start.month - 1 + k) % 12]);
}

// The three switches, and which of them and of the tables can be used.
void ShowSwitches(Display& d, const PlanFigures& plan, bool weekBased)
{
    // Accelerated counts only for week-based payments. On a monthly mortgage the switch still
    // shows its stored value but is disabled, and recast stays enabled because acceleratedPlan is
    // then false.
    d.acceleratedEnabled = weekBased;
    const bool acceleratedPlan = plan.accelerated && weekBased;
    d.recast = plan.recast;
    d.cents = plan.cents;
    d.accelerated = plan.accelerated;
    d.recastEnabled = !acceleratedPlan;
}

// Where an entry out of the plan falls instead, in the words the form shows.
PatternText OutOfPlanText(const PlanEntry& entry, const PlanShape& shape)
{
    const std::int32_t frequency = shape.terms.frequencyCode;
    // An empty result means the entry is in the plan. The two cases about dates dereference
    // entry.date, so they rely on PlanEntryPlace giving those places only to entries that have a
    // date.
    switch (PlanEntryPlace(entry, shape.start, frequency, shape.n)) {
    case PlanPlace::InPlan:
        return {};
    case PlanPlace::BeforeStart:
        return { { "%1 is before the first payment (%2): the entry is kept and left out of the "
                   "figures.",
            { IsoDateText(*entry.date), DateText(shape.start) } } };
    case PlanPlace::AfterLastPayment:
        return { { "%1 is after the last payment (%2): the entry is kept and left out of the "
                   "figures.",
            { IsoDateText(*entry.date),
                DateText(PlanPaymentDate(shape.start, frequency, shape.n)) } } };
    case PlanPlace::NumberOutside:
        return { { "Payment %1 is past the last payment, %2: the entry is kept and left out of "
                   "the figures.",
            { std::to_string(entry.payment), std::to_string(shape.n) } } };
    }
    return {};
}

// A table's rows as typed, each with the payment it falls on or why it is not applied.
// valid marks the texts that were read into entries, in order; problems holds why the
// others are refused.
std::vector<EntryRow> EntryRowsOf(const std::vector<EntryText>& texts,
    const std::vector<bool>& valid, const std::vector<PatternText>& problems,
    const std::vector<EntryFault>& faults, const std::vector<PlanEntry>& entries,
    const PlanShape& shape)
{
    std::vector<EntryRow> rows;
    // Index into entries, which has no slot for refused rows. With valid = { true, false, true },
    // row 0 takes entries[0], row 1 takes nothing and row 2 takes entries[1]. It may advance only
    // on valid rows, or every later row would show another row's entry.
    std::size_t next = 0;
    for (std::size_t r = 0; r < texts.size(); ++r) {
        EntryRow row;
        row.whenText = texts[r].whenText;
        row.valueText = texts[r].valueText;
        // Each row starts out as refused and is overwritten below if it was read. A blank row
        // therefore ends as Invalid too, but with no problem text and with fault None.
        row.state = EntryState::Invalid;
        row.problemParts = problems[r];
        row.fault = faults[r];
        if (valid[r]) {
            const PlanEntry& entry = entries[next++];
            // Payment 0 is the mark for an entry outside the plan; state and fault below both
            // follow from it.
            row.payment = PlanEntryPayment(entry, shape.start, shape.terms.frequencyCode, shape.n);
            row.state = row.payment == 0 ? EntryState::OutOfPlan : EntryState::InPlan;
            row.problemParts = OutOfPlanText(entry, shape);
            row.fault = row.payment == 0 ? EntryFault::Outside : EntryFault::None;
            row.amountText = FormatAmount(entry.value);
            // Within the plan the date shown is that of the payment, which can differ from the
            // date typed. An entry given by number that lies outside the plan has no date, so its
            // dateText stays empty.
            if (row.payment > 0)
                row.dateText = DateText(
                    PlanPaymentDate(shape.start, shape.terms.frequencyCode, row.payment));
            else if (entry.date)
                row.dateText = DateText(*entry.date);
        }
        // Filled once the parts are final, so the plain text and the parts say the same for
        // refused and out-of-plan rows alike.
        row.problem = FilledText(row.problemParts);
        rows.push_back(std::move(row));
    }
    return rows;
}

// "Mortgage: 100,000.00 at 10.00 % over 25 years, monthly, United States, first payment
// 15 Jan 2024", each of its pieces a text of its own.
PatternText MortgageParts(const MortgageFigures& m, const PlanShape& shape)
{
    const TextPart comma { ", ", {} };
    PatternText text { { m.isLoan ? "Loan: %1 at %2 % over %3 years"
                                  : "Mortgage: %1 at %2 % over %3 years",
                           { FormatAmount(m.principal), FormatAmount(m.annualRate),
                               std::to_string(ClampTermYears(m.termYears)) } },
        comma, { FrequencyWord(m.frequencyCode), {} } };
    // Country and compounding are named for mortgages only; a loan goes straight from the
    // frequency to the first payment date.
    if (!m.isLoan)
        text.insert(text.end(),
            { comma, { m.isCanada ? "Canada (compounded twice a year)" : "United States", {} } });
    if (m.isCanada && !m.isLoan && m.canadianExact)
        text.insert(text.end(), { comma, { "exactly at every payment frequency", {} } });
    text.insert(text.end(), { comma, { "first payment %1", { DateText(shape.start) } } });
    return text;
}

// Said once: the mortgage changed since the plan was made, and what moved with it. The
// frequency words stay inside their texts, where a language agrees them.
void NoteMoves(Display& d, const PlanMoves& moves, const PlanShape& shape)
{
    // moves is set in the constructor and not changed afterwards, so each Show builds the same
    // sentence again after ShowNotes has emptied the list.
    if (!moves.Any())
        return;
    PatternText moved;
    if (moves.entriesMoved == 1)
        moved.push_back({ "1 entry moved to the payment on or after the date it stood for", {} });
    else if (moves.entriesMoved > 1)
        moved.push_back({ "%1 entries moved to the payments on or after the dates they stood for",
            { std::to_string(moves.entriesMoved) } });
    if (moves.regularFromMoved)
        moved.push_back(
            { "the regular extra starts with the payment on or after its first date", {} });
    if (moves.yearlyMoved)
        moved.push_back({ "the yearly extra keeps its month", {} });
    PatternText text {
        { std::string("This plan was made for ") + FrequencyWord(moves.fromFrequency)
                + " payments from %1",
            { DateText(moves.fromStart) } },
        { std::string(", now ") + FrequencyWord(shape.terms.frequencyCode) + " from %1: ",
            { DateText(shape.start) } },
    };
    // Joins the pieces as a spoken list. With three of them, i = 1 is preceded by ", " and i = 2
    // by " and ", giving "a, b and c"; with two there is only the " and ".
    for (std::size_t i = 0; i < moved.size(); ++i) {
        if (i > 0)
            text.push_back({ i + 1 == moved.size() ? " and " : ", ", {} });
        text.push_back(moved[i]);
    }
    text.push_back({ ".", {} });
    d.noteTexts.push_back(std::move(text));
}

// "2 entries fall outside this mortgage": the entries kept but out of the plan.
void NoteEntriesOutside(Display& d)
{
    // Counts from the rows already in the Display, so both tables must be filled before this runs.
    // Refused and blank rows are Invalid, not OutOfPlan, and are not counted.
    std::size_t outside = 0;
    for (const auto* table : { &d.onceExtras, &d.rateChanges }) {
        for (const EntryRow& row : *table)
            outside += row.state == EntryState::OutOfPlan ? 1 : 0;
    }
    if (outside == 1)
        d.noteTexts.push_back({ { "1 entry falls outside this mortgage", {} } });
    else if (outside > 1)
        d.noteTexts.push_back(
            { { "%1 entries fall outside this mortgage", { std::to_string(outside) } } });
}

void ShowResults(Display& d, const PlanResults& r)
{
    d.scheduledPaymentText = FormatAmount(r.scheduledPayment);
    d.paymentsText = std::to_string(r.payments);
    // Without payments there is no payoff date, so the text is left empty.
    d.payoffDateText = r.payments > 0 ? DateText(r.payoffDate) : std::string();
    d.lastPaymentText = FormatAmount(r.lastPayment);
    d.totalInterestText = FormatAmount(r.totalInterest);
    d.plainPaymentsText = std::to_string(r.plainPayments);
    d.plainInterestText = FormatAmount(r.plainInterest);
    d.paymentsSavedText = std::to_string(r.paymentsSaved);
    // The saving can be negative. The minus sign is put in front by hand and FormatAmount gets the
    // positive amount.
    d.interestSavedText = r.interestSaved < 0 ? "-" + FormatAmount(-r.interestSaved)
                                              : FormatAmount(r.interestSaved);
}

void ShowNotes(Display& d, const PlanResults& r)
{
    // This empties the list the other notes are appended to, so it has to run before NoteMoves and
    // NoteEntriesOutside; a later call would wipe their lines.
    d.noteTexts.clear();
    if (r.lastChange > 0)
        d.noteTexts.push_back(
            { { "Payment after the last change: %1", { FormatAmount(r.paymentAfterChanges) } } });
    for (const PlanEvent& rise : r.paymentRises)
        d.noteTexts.push_back({ { "The payment rose to %1 at payment %2 to end within the term.",
            { FormatAmount(rise.value), std::to_string(rise.payment) } } });
}

void ShowRateStatement(
    Display& d, const std::vector<PlanRatePeriod>& periods, const PlanShape& shape)
{
    d.rateStatement.clear();
    for (const PlanRatePeriod& period : periods) {
        PrepaymentPlanModel::RateLine line;
        line.firstPayment = period.firstPayment;
        line.fromText = DateText(
            PlanPaymentDate(shape.start, shape.terms.frequencyCode, period.firstPayment));
        line.rateText = FormatAmount(period.annualRate);
        line.perPaymentText = FixedText(period.ratePerPayment * 100, 4);
        // Compounds the rate per payment over a year. For 10 % charged monthly, the rate per
        // payment is 0.0083333, and 1.0083333 to the power 12, less 1, is 0.104713, shown as
        // "10.4713".
        line.effectiveText
            = FixedText((std::pow(1 + period.ratePerPayment, shape.perYear) - 1) * 100, 4);
        line.compoundingText = CompoundingWords(shape.terms);
        d.rateStatement.push_back(std::move(line));
    }
}

void ShowGrid(Display& d, const PlanSchedule& s, bool weekBased)
{
    // The Display is reused between calculations, so resizing also drops surplus rows when a plan
    // now ends sooner. The schedule's arrays are read from index 1, the first payment, which lands
    // in rows[0].
    d.rows.resize(static_cast<std::size_t>(s.rows));
    for (int k = 1; k <= s.rows; ++k) {
        PrepaymentPlanModel::GridRow& row = d.rows[static_cast<std::size_t>(k) - 1];
        const CalendarDate& date = s.dates[static_cast<std::size_t>(k)];
        // The day is passed only for week-based plans, where several payments can share a month;
        // monthly plans pass 0.
        SetScheduleLabel(row.label, weekBased ? date.day : 0, date.month, date.year);
        row.paymentText = FormatAmount(s.payment[k]);
        row.extraText = FormatAmount(s.extra[k]);
        row.interestText = FormatAmount(s.interest[k]);
        row.principalText = FormatAmount(s.principal[k]);
        row.balanceText = FormatAmount(s.balance[k]);
    }
}

// The graph's series: the balance owed at the end of plan year y = 0..term years.
std::vector<double> YearEndBalances(const PlanSchedule& s, double principal, const PlanShape& shape)
{
    // The series runs over the full term even if the debt ends early, so the curves with and
    // without the plan have the same number of points: a 25-year term gives 26, counting year 0.
    const int years = ClampTermYears(shape.terms.termYears);
    std::vector<double> owed;
    owed.push_back(principal);
    for (int y = 1; y <= years; ++y) {
        const int k = y * shape.perYear;
        // Year 3 of a monthly plan reads payment 36. A payment beyond the schedule's rows means
        // the debt was already paid, so 0 is owed.
        owed.push_back(k <= s.rows ? s.balance[static_cast<std::size_t>(k)] : 0);
    }
    return owed;
}

} // namespace

PrepaymentPlanModel::PrepaymentPlanModel(const MortgageFigures& figures, const PlanFigures& start)
    : mortgage(figures)
    , plan(start)
{
    // Works on the member copy, so the caller's figures stay as they were. Nothing is calculated
    // yet: the Display and both schedules get their content from the first Open or Calculate.
    moves = MovePlanToMortgage(plan, mortgage);
}

// Texts come from the Display and the rest from the plan, so refused and blank rows are returned
// as typed, although the plan has no entry for them. Before the first Open or Calculate the
// Display has no texts or rows to return.
PrepaymentPlanModel::Inputs PrepaymentPlanModel::CurrentInputs() const
{
    Inputs in;
    in.regularExtraText = shown.regularExtraText;
    in.regularFrom = plan.regularFrom;
    in.yearlyExtraText = shown.yearlyExtraText;
    in.yearlyPayment = plan.yearlyPayment;
    for (const EntryRow& row : shown.onceExtras)
        in.onceExtras.push_back({ row.whenText, row.valueText });
    for (const EntryRow& row : shown.rateChanges)
        in.rateChanges.push_back({ row.whenText, row.valueText });
    in.recast = plan.recast;
    in.cents = plan.cents;
    in.accelerated = plan.accelerated;
    return in;
}

const PrepaymentPlanModel::Display& PrepaymentPlanModel::Open()
{
    // The stored figures are written as texts and read back through Calculate, so opening follows
    // the same checks as typing. The plan then holds what those texts say. Everything is copied
    // into in first, because ReadInputs clears the plan's entry lists.
    Inputs in;
    in.regularExtraText = ExtraText(plan.regularExtra);
    in.regularFrom = plan.regularFrom;
    in.yearlyExtraText = ExtraText(plan.yearlyExtra);
    in.yearlyPayment = plan.yearlyPayment;
    for (const PlanEntry& entry : plan.onceExtras)
        in.onceExtras.push_back({ PlanWhenText(entry), FormatAmount(entry.value) });
    for (const PlanEntry& entry : plan.rateChanges)
        in.rateChanges.push_back({ PlanWhenText(entry), FormatAmount(entry.value) });
    in.recast = plan.recast;
    in.cents = plan.cents;
    in.accelerated = plan.accelerated;
    return Calculate(in);
}

// Replaces the plan's figures and every verdict from the previous reading, but leaves the Display
// and the schedules alone; Calculate brings those up to date.
void PrepaymentPlanModel::ReadInputs(const Inputs& in)
{
    regularExtraText = in.regularExtraText;
    yearlyExtraText = in.yearlyExtraText;
    const ExtraField regular = ReadExtraField(in.regularExtraText, "The regular extra");
    const ExtraField yearly = ReadExtraField(in.yearlyExtraText, "The yearly extra");
    plan.regularExtra = regular.value;
    regularExtraProblem = regular.problem;
    // Taken without a range check, as is yearlyPayment below. ShowExtraFields marks a number
    // outside the plan, which leaves it kept rather than refused.
    plan.regularFrom = in.regularFrom;
    plan.yearlyExtra = yearly.value;
    yearlyExtraProblem = yearly.problem;
    plan.yearlyPayment = in.yearlyPayment;
    plan.recast = in.recast;
    plan.cents = in.cents;
    plan.accelerated = in.accelerated;
    // Each row read as typed, or refused with the reason: a new rate outside what a plan
    // can use is refused as a text that is no rate.
    const PlanShape shape = ShapeOf(mortgage);
    // Reads either table: a null limit means the values are amounts, a limit means they are rates,
    // which also picks the wording of the refusal. The three verdict vectors get one element per
    // row, while entries gets one per accepted row.
    const auto readTable = [&shape](const std::vector<EntryText>& rows,
                               std::vector<PlanEntry>& entries, std::vector<bool>& valid,
                               std::vector<PatternText>& problems, std::vector<EntryFault>& faults,
                               const FigureLimit* limit) {
        entries.clear();
        valid.assign(rows.size(), false);
        problems.assign(rows.size(), PatternText());
        faults.assign(rows.size(), EntryFault::None);
        const std::string dateForms
            = shape.weekBased ? "YYYY-MM-DD or DD/MM/YY" : "YYYY-MM-DD or MM/YY";
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const EntryText& row = rows[r];
            // Skipped before any check, so the row gets neither an entry nor a fault, and
            // FirstRefusal does not report it.
            if (row.whenText.empty() && row.valueText.empty())
                continue; // a row with nothing typed yet
            PlanEntry entry;
            const auto value = TypedNumber(row.valueText);
            // Sets fault and problem together, so a refused row has both the field to mark and the
            // reason to show.
            const auto refuse
                = [&](EntryFault fault, std::string pattern, std::vector<std::string> args = {}) {
                      faults[r] = fault;
                      problems[r] = { { std::move(pattern), std::move(args) } };
                  };
            // Only the first failure is reported, so a row with a bad date and a bad amount is
            // refused for the date. ReadPlanWhen also fills entry while it is being tested. The
            // check for a missing value must come before the two that dereference it.
            if (row.whenText.empty())
                refuse(EntryFault::When, "Type a payment number or a date.");
            else if (!ReadPlanWhen(row.whenText, entry, shape.terms.frequencyCode, shape.start))
                refuse(EntryFault::When,
                    QuotedText("%1") + " is neither a payment number nor a date (" + dateForms
                        + ").",
                    { row.whenText });
            else if (!value)
                refuse(EntryFault::Value,
                    QuotedText("%1") + (limit ? " is not a rate." : " is not an amount."),
                    { row.valueText });
            else if (limit && !limit->Holds(*value))
                refuse(EntryFault::Value, FormLimitText(*limit));
            else if (!UsablePlanAmount(*value))
                refuse(EntryFault::Value, "An amount must not be negative.");
            // No fault after the chain means that the when text is in entry and that value holds a
            // usable number.
            if (faults[r] != EntryFault::None)
                continue;
            entry.value = *value;
            entries.push_back(entry);
            valid[r] = true;
        }
    };
    // The texts are kept beside the plan because Show needs every row as typed, including those
    // that produced no entry.
    onceTexts = in.onceExtras;
    rateTexts = in.rateChanges;
    readTable(onceTexts, plan.onceExtras, onceValid, onceProblems, onceFaults, nullptr);
    readTable(
        rateTexts, plan.rateChanges, rateValid, rateProblems, rateFaults, &kPlanRateChangeLimit);
}

// The order matters: BuildPlan works from the plan that ReadInputs has just filled, and Show reads
// both finished schedules. The reference returned is to the member Display, which the next Open or
// Calculate overwrites, so a caller that needs older texts must copy them.
const PrepaymentPlanModel::Display& PrepaymentPlanModel::Calculate(const Inputs& inputs)
{
    ReadInputs(inputs);
    BuildPlan(withPlan, mortgage, plan, PlanVariant::WithPlan);
    BuildPlan(plain, mortgage, plan, PlanVariant::Plain);
    Show();
    return shown;
}

// Refreshes the plan and the refusals but builds no schedule, so the Display and results() still
// belong to the last Calculate. Refused rows are absent from the returned plan, and a refused
// extra is 0 in it.
PlanFigures PrepaymentPlanModel::Finish(const Inputs& inputs)
{
    ReadInputs(inputs);
    return plan;
}

std::string PrepaymentPlanModel::FirstRefusal() const
{
    return FilledText(FirstRefusalParts());
}

// Goes by the problems stored at the last ReadInputs, so the texts must have been read first. An
// entry that was read but lies outside the plan is not a refusal, since its message exists only in
// the Display's rows.
PatternText PrepaymentPlanModel::FirstRefusalParts() const
{
    if (!regularExtraProblem.empty())
        return { { regularExtraProblem, {} } };
    if (!yearlyExtraProblem.empty())
        return { { yearlyExtraProblem, {} } };
    // One-time extras come before rate changes, each in row order. Accepted and blank rows have
    // empty problems and are passed over.
    for (const auto* problems : { &onceProblems, &rateProblems }) {
        for (const PatternText& problem : *problems) {
            if (!problem.empty())
                return problem;
        }
    }
    return {};
}

void PrepaymentPlanModel::Show()
{
    const PlanShape shape = ShapeOf(mortgage);
    Display& d = shown;
    d.mortgageParts = MortgageParts(mortgage, shape);
    d.mortgageText = FilledText(d.mortgageParts);
    ShowExtraFields(d, plan, shape, regularExtraText, yearlyExtraText);
    ShowSwitches(d, plan, shape.weekBased);
    d.regularExtraProblem = regularExtraProblem;
    d.yearlyExtraProblem = yearlyExtraProblem;
    // Texts, flags and entries must come from the same ReadInputs, because the rows are matched to
    // entries by position.
    d.onceExtras
        = EntryRowsOf(onceTexts, onceValid, onceProblems, onceFaults, plan.onceExtras, shape);
    d.rateChanges
        = EntryRowsOf(rateTexts, rateValid, rateProblems, rateFaults, plan.rateChanges, shape);
    const PlanResults r = results();
    ShowResults(d, r);
    ShowNotes(d, r);
    NoteMoves(d, moves, shape);
    // A mortgage with nothing owed, or with a figure no plan can use, says so first.
    if (mortgage.principal == 0) {
        // Put at the front since the results' and moves' notes are already in the list. A zero
        // principal is tested first, so no limit message appears alongside this one.
        d.noteTexts.insert(d.noteTexts.begin(), PatternText { { kNothingToPayOff, {} } });
    } else if (const auto breach = PlanLimitProblem(plan, mortgage)) {
        // A breach without a limit to quote concerns the first payment date, so the latest date
        // allowed for the term is given instead.
        d.noteTexts.insert(d.noteTexts.begin(),
            PatternText { breach->limit
                    ? TextPart { FormLimitText(*breach->limit), {} }
                    : TextPart { "The first payment must be on or before %1.",
                        { IsoDateText(PlanLatestStart(mortgage.termYears)) } } });
    }
    NoteEntriesOutside(d);
    // Filled after the last insertion, so notes and noteTexts match line by line.
    d.notes.clear();
    for (const PatternText& note : d.noteTexts)
        d.notes.push_back(FilledText(note));
    ShowRateStatement(d, withPlan.ratePeriods, shape);
    ShowGrid(d, withPlan, shape.weekBased);
    d.balanceWithPlan = YearEndBalances(withPlan, mortgage.principal, shape);
    d.balanceWithoutPlan = YearEndBalances(plain, mortgage.principal, shape);
}

} // namespace tallymere
