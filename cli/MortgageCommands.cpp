/*
 * Runs two commands: one works a mortgage or loan through the model behind the form and prints its
 * figures, the other shows or writes a single record file. For the first, options are declared
 * with checks, read into one set of figures and handed to the model, and what it then shows goes
 * out as text, CSV or JSON. The option reading is shared with other commands through the header.
 * For the second, a record is built from a new document's figures, changed field by field in
 * memory, and written once complete.
 */
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/FieldOptions.h"
#include "cli/FileIo.h"
#include "cli/MortgageOptions.h"
#include "core/document/Codes.h"
#include "core/document/CorvaleDoc.h"
#include "core/mortgage/ChargedRates.h"
#include "core/mortgage/MortgageFields.h"
#include "core/mortgage/MortgageFigures.h"
#include "core/mortgage/MortgageFile.h"
#include "core/mortgage/MortgageModel.h"
#include "core/support/AmountText.h"
#include "core/support/Dates.h"

namespace tallymere::cli {
namespace {

// YYYY-MM-DD at noon local time (any time of that day labels the same rows), in the years
// a date may have (an .mtg file's narrower: its dates are 32-bit seconds).
std::int64_t DateArgument(
    const std::string& text, int minYear = kFirstCalendarYear, int maxYear = kLastCalendarYear)
{
    // The year limits are tested on the parsed date, before it is turned into seconds. Text that
    // is no date, a year out of range and a date with no noon value all end in the one error
    // below.
    if (const auto date = ParseIsoDate(text);
        date && date->year >= minYear && date->year <= maxYear) {
        if (const auto t = IsoDateAtNoon(text))
            return *t;
    }
    throw UsageError("bad date " + Quoted(text) + ": YYYY-MM-DD, years " + std::to_string(minYear)
        + " to " + std::to_string(maxYear));
}

// The form's figures that are the command line's alone (the document keeps none of them).
constexpr FieldSpec<MortgageFigures> kMortgageFormFields[] = {
    FlagField<MortgageFigures>("canadianExact", nullptr, "--canadian-exact",
        "a Canadian rate compounded exactly twice a year at every payment frequency",
        &MortgageFigures::canadianExact, nullptr),
};

} // namespace

// Declares options only; OpenMortgageForm reads them back. Where a check is a lambda, it calls the
// very reader used there and drops the value, so both accept the same texts.
void DeclareMortgageForm(CommandOptions& o)
{
    // Both modes take the same options; the mortgage's lines name them.
    const FieldTable<MortgageFigures> terms = MortgageTermTable(false);
    const FieldTable<MortgageFigures> mortgageOnly = kMortgageOnlyFields;
    // Not marked as required, unlike the rate and the term, because --solve principal works it
    // out; OpenMortgageForm demands it in the other case.
    DeclareFieldOption(o, FieldOf(terms, &MortgageFigures::principal), CheckAmount);
    DeclareFieldOption(o, FieldOf(terms, &MortgageFigures::annualRate), CheckAmount).Required();
    DeclareFieldOption(
        o, FieldOf(terms, &MortgageFigures::termYears), CheckInteger(INT32_MIN, INT32_MAX))
        .Required();
    DeclareFieldOption(o, FieldOf(mortgageOnly, &MortgageFigures::frequencyCode),
        [](const std::string& t) { FrequencyArgument(t); });
    o.Value("country", "canada|us|CODE", "canada compounds the rate twice a year",
        [](const std::string& t) { CountryArgument(t); });
    o.Value(
        "solve", "payment|principal", "what is worked out", CheckOneOf({ "payment", "principal" }));
    DeclareFieldOption(o, FieldOf(terms, &MortgageFigures::payment), CheckAmount).Needs("solve");
    o.Value("start", "YYYY-MM-DD", "the first payment's date",
        [](const std::string& t) { DateArgument(t); });
    DeclareFieldOptions<MortgageFigures>(o, kMortgageFormFields);
}

// Turns the options into figures, opens m on them and returns the display of the last model call
// made. Callers go on to ask m for its figures, so m has to stay alive beside the result.
const MortgageModel::Display& OpenMortgageForm(const Args& args, bool isLoan, MortgageModel& m)
{
    // A new document's figures, as a first run of the form would show them.
    const CCorvaleDoc fresh;
    // A new document's figures give a value to members no option sets. Principal, rate, term,
    // frequency, start date and country flag are overwritten below, so their defaults are the ones
    // chosen there.
    MortgageFigures figures = MortgageFiguresFrom(fresh, isLoan);

    bool solveForPrincipal = false;
    if (const auto solve = args.Value("solve")) {
        if (*solve == "principal")
            solveForPrincipal = true;
        else if (*solve != "payment")
            throw UsageError("bad --solve " + Quoted(*solve) + ": payment or principal");
    }
    // Resolved for a loan too, but isCanada then comes out false whatever the code: with --loan,
    // --country canada still gives a rate that is not compounded twice a year.
    const std::int32_t country
        = args.Value("country") ? CountryArgument(*args.Value("country")) : fresh.country;
    // The loan command never hands the form the country.
    figures.isCanada = !isLoan && IsCanada(country);
    ReadFieldOptions<MortgageFigures>(args, kMortgageFormFields, figures);

    const FieldTable<MortgageFigures> terms = MortgageTermTable(false);
    const auto optionOf = [&](auto member) { return FieldOptionName(FieldOf(terms, member)); };
    figures.annualRate = AmountArgument(args.Required(optionOf(&MortgageFigures::annualRate)));
    figures.termYears = static_cast<std::int32_t>(IntegerArgument(
        args.Required(optionOf(&MortgageFigures::termYears)), INT32_MIN, INT32_MAX));
    const std::string_view principalName = optionOf(&MortgageFigures::principal);
    const std::string_view paymentName = optionOf(&MortgageFigures::payment);
    // --solve decides which of the two amounts must be given. Solving for the payment, a missing
    // --principal is an error; solving for the principal, it may be left out and counts as 0, and
    // --payment is the one demanded.
    const auto principalText
        = solveForPrincipal ? args.Value(principalName) : args.Required(principalName);
    figures.principal = principalText ? AmountArgument(*principalText) : 0;
    const auto paymentText
        = solveForPrincipal ? args.Required(paymentName) : args.Value(paymentName);
    const double typedPayment = paymentText ? AmountArgument(*paymentText) : 2.0;
    const auto frequencyText = FieldOptionText<MortgageFigures>(
        args, kMortgageOnlyFields, &MortgageFigures::frequencyCode);
    figures.frequencyCode = frequencyText ? FrequencyArgument(*frequencyText) : kMonthly;
    figures.date = args.Value("start") ? DateArgument(*args.Value("start")) : Now();

    // As the form: opened with these figures, then (solving for the principal) the typed
    // payment, shown as the edit shows it, and the "Principal" radio.
    const MortgageModel::Display* shown = &m.Open(figures);
    if (solveForPrincipal) {
        // The inputs are read back after Open so that rate, term and principal stay as the form
        // now shows them and just the payment text is replaced.
        MortgageModel::Inputs in = m.ShownInputs();
        in.paymentText = FormatAmount(typedPayment);
        shown = &m.ChooseSolveFor(true, in);
    }
    return *shown;
}

namespace {

using R = MortgageResult;

JsonValue ScheduleJson(const AmortizationSchedule& s)
{
    JsonValue rows = JsonValue::array();
    for (int j = 1; j <= s.rows; ++j) {
        JsonValue row = JsonValue::object();
        row["label"] = s.labels[j];
        row["interest"] = s.interestPart[j];
        row["principal"] = s.principalPart[j];
        row["balance"] = s.balance[j];
        row["interestToDate"] = s.interestToDate[j];
        row["totalToDate"] = s.totalToDate[j];
        rows.push_back(std::move(row));
    }
    return rows;
}

// The edits' texts, as the form shows them.
const ResultField<R> kMortgageTextResults[] = {
    { "principal", [](const R& r) -> std::optional<JsonValue> { return r.shown.principalText; } },
    { "payment", [](const R& r) -> std::optional<JsonValue> { return r.shown.paymentText; } },
    { "rate", [](const R& r) -> std::optional<JsonValue> { return r.shown.rateText; } },
    { "total", [](const R& r) -> std::optional<JsonValue> { return r.totalText; } },
};

// The rate the schedule charges, in percent.
const ResultField<R> kMortgageRateResults[] = {
    { "perPayment",
        [](const R& r) -> std::optional<JsonValue> { return r.charged.perPaymentPercent; } },
    { "effectiveAnnual",
        [](const R& r) -> std::optional<JsonValue> { return r.charged.effectiveAnnualPercent; } },
};

// Each entry pairs a member name with a reader of the result. The two tables above fill the nested
// texts and rates objects, so principal appears once as a number and once as text.
const ResultField<R> kMortgageResults[] = {
    { "principal", [](const R& r) -> std::optional<JsonValue> { return r.figures.principal; } },
    { "payment", [](const R& r) -> std::optional<JsonValue> { return r.figures.payment; } },
    { "rate", [](const R& r) -> std::optional<JsonValue> { return r.figures.annualRate; } },
    { "years",
        [](const R& r) -> std::optional<JsonValue> {
            return static_cast<int>(r.figures.termYears);
        } },
    { "periodsPerYear",
        [](const R& r) -> std::optional<JsonValue> {
            return PeriodsPerYear(r.figures.frequencyCode);
        } },
    { "payments", [](const R& r) -> std::optional<JsonValue> { return r.schedule.rows; } },
    { "texts",
        [](const R& r) -> std::optional<JsonValue> {
            return ResultObject<R>(kMortgageTextResults, r);
        } },
    { "summary", [](const R& r) -> std::optional<JsonValue> { return r.shown.summaryText; } },
    { "schedule",
        [](const R& r) -> std::optional<JsonValue> {
            // No value, rather than an empty array, tells a run without --schedule from one whose
            // schedule has no rows.
            if (!r.withSchedule)
                return std::nullopt;
            return ScheduleJson(r.schedule);
        } },
    { "rates",
        [](const R& r) -> std::optional<JsonValue> {
            return ResultObject<R>(kMortgageRateResults, r);
        } },
};

} // namespace

ResultTable<MortgageResult> MortgageResultTable()
{
    return kMortgageResults;
}

namespace {

void RunMortgage(const Args& args, Output& out)
{
    MortgageModel m;
    const MortgageModel::Display& d = OpenMortgageForm(args, args.Flag("loan"), m);
    const MortgageFigures result = m.Figures();
    const AmortizationSchedule& s = m.schedule();
    // The running total of the last row is the sum paid over the whole schedule. Rows count from
    // 1, so that row has the index s.rows.
    const std::string totalText = FormatAmount(s.totalToDate[s.rows]);
    const bool withSchedule = args.Flag("schedule");

    if (out.json()) {
        // r refers to result, s and d instead of copying them, so it must be used up while they
        // live; it is written out at once and dropped.
        const MortgageResult r { result, s, d, totalText, withSchedule,
            ScheduleRatesCharged(m.Terms()) };
        WriteResultJson(out.root(), MortgageResultTable(), r);
        return;
    }
    out.Field("principal", d.principalText);
    out.Field("rate", d.rateText);
    out.Field("term", d.termText);
    out.Field("payment", d.paymentText);
    out.Field("total", totalText);
    out.Line("");
    // Line breaks at the end of the summary are cut so they do not add blank lines before the CSV:
    // a text ending in two of them loses both, while breaks inside it stay.
    std::string summary = d.summaryText;
    while (!summary.empty() && summary.back() == '\n')
        summary.pop_back();
    out.Line(summary);
    if (withSchedule) {
        out.Line("");
        // The grid's own headings, in the grid's order.
        std::string heading = kScheduleRowHeading;
        for (const ScheduleColumn& c : ScheduleColumns()) {
            heading += ',';
            heading += c.heading;
        }
        out.Line(heading);
        for (int j = 1; j <= s.rows; ++j) {
            std::string line = s.labels[j];
            for (const ScheduleColumn& c : ScheduleColumns()) {
                line += ',';
                // c.values points to one of the schedule's column members, so s.*c.values picks
                // the column and j the row. Headings and rows walk ScheduleColumns in the same
                // order, which keeps them aligned.
                line += NumberText((s.*c.values)[j]);
            }
            out.Line(line);
        }
    }
}

void DeclareMortgage(CommandOptions& o)
{
    o.Flag("loan", "the loan form: the rate never compounded twice a year");
    DeclareMortgageForm(o);
    o.Flag("schedule", "add the schedule as CSV");
}

// Works through the record in file order. The start goes out twice, as the stored seconds and as a
// local date; of the two names just start is one SetField accepts.
void ShowRecord(const MortgageRecord& r, Output& out)
{
    out.Field("frequency", static_cast<int>(r.frequencyCode));
    out.Field("principal", r.principal);
    out.Field("rate", r.annualRate);
    out.Field("years", static_cast<int>(r.termYears));
    out.Field("payment", r.payment);
    out.Field("start", r.startDate);
    out.Field("date", FormatLocal(r.startDate, "%Y-%m-%d"));
    out.Field("title", r.title);
    if (out.json())
        out.Field("canada", r.isCanada);
    else
        out.Field("canada", r.isCanada ? 1 : 0);
}

MortgageRecord ReadRecordFile(const std::string& path)
{
    const Bytes bytes = ReadFileBytes(path);
    const auto record = ReadMortgageRecord(bytes);
    if (!record)
        throw FileError(Quoted(path) + ": " + std::string(kUnexpectedFileFormat));
    return *record;
}

// Changes one member of r, or throws UsageError and leaves r as it was. Names and words such as
// yes are matched exactly, in lower case.
void SetField(MortgageRecord& r, const std::string& field, const std::string& value)
{
    if (field == "frequency") {
        r.frequencyCode = FrequencyArgument(value, kWeekly, kMonthly);
    } else if (field == "principal") {
        r.principal = NumberArgument(value);
    } else if (field == "rate") {
        r.annualRate = NumberArgument(value);
    } else if (field == "years") {
        // A term outside the limits is refused here, where the form's --years would be clamped:
        // years=40 is an error.
        r.termYears
            = static_cast<std::int32_t>(IntegerArgument(value, kMinTermYears, kMaxTermYears));
    } else if (field == "payment") {
        r.payment = NumberArgument(value);
    } else if (field == "start") {
        // A dash decides how the value is read: 86400 is taken as seconds, 2024-05-01 as a date.
        // An empty value and a negative number such as -5 also go to the date branch and fail
        // there. 2105 is the last year that fits whole into unsigned 32-bit seconds.
        if (!value.empty() && value.find('-') == std::string::npos)
            r.startDate = IntegerArgument(value, 0, UINT32_MAX);
        else
            r.startDate = DateArgument(value, 1970, 2105);
    } else if (field == "title") {
        r.title = value;
    } else if (field == "canada") {
        if (value == "1" || value == "yes" || value == "true")
            r.isCanada = true;
        else if (value == "0" || value == "no" || value == "false")
            r.isCanada = false;
        else
            throw UsageError("bad canada " + Quoted(value) + ": 1 or 0");
    } else {
        throw UsageError("unknown field " + Quoted(field)
            + ": frequency, principal, rate, years, payment, start, title or canada");
    }
}

void RunMtg(const Args& args, Output& out)
{
    const RecordFileAction action = ParseRecordFileAction(args);
    if (action.show) {
        ShowRecord(ReadRecordFile(action.path), out);
        return;
    }
    // A new mortgage's first-run figures (the document's), each field=value replacing one.
    const CCorvaleDoc fresh;
    // The values are matched to members by position, so this list must follow the order in which
    // MortgageRecord declares them.
    MortgageRecord record { fresh.frequency, fresh.mainPrincipal, fresh.mainInterest,
        fresh.mainTerm, fresh.mainPayment, Now(), fresh.mortgagename, IsCanada(fresh.country) };
    // Assignments change the record in memory. The first bad one throws before the write below is
    // reached, so a file already at that path stays as it was.
    for (const auto& [field, value] : action.assignments)
        SetField(record, field, value);
    const Bytes bytes = WriteMortgageRecord(record);
    WriteFileAtomically(action.path, bytes);
    ReportWrittenFile(action.path, bytes.size(), out);
}

} // namespace

// extern is needed because a const object at namespace scope is otherwise private to its source
// file. The limits and defaults in the help are plain text and do not follow a change in the code.
extern const Command kMortgageCommand
    = { "mortgage", "mortgage or loan payment, principal and schedule",
          ""
          "Prints what the mortgage form (with --loan, the loan form) shows after Calculate:\n"
          "the principal, rate, term, payment and total texts and the summary; --schedule adds\n"
          "the grid as CSV (row label and the five columns, full precision). Amounts and the\n"
          "rate are typed as in the edits (\"150,000\" is allowed) and used as the form shows\n"
          "them, to the cent. The term is clamped to 1..30 years, the principal to 10,000,000\n"
          "and (solving for the principal, which needs --payment) the payment to 100,000.\n"
          "Defaults: monthly, canada (the rate compounded twice a year; never for a loan),\n"
          "solve payment, start today.\n"
          "With --json: principal, payment, rate, years, periodsPerYear, payments, texts\n"
          "(principal, payment, rate, total), summary and with --schedule an array schedule\n"
          "of label, interest, principal, balance, interestToDate, totalToDate, then rates\n"
          "(perPayment, effectiveAnnual: the rate the schedule charges, in percent).",
          DeclareMortgage, RunMortgage };

// The field list and ranges repeat what SetField accepts, and the figures quoted for a new record
// repeat those of a new document; both have to be kept in step by hand.
extern const Command kMtgCommand = { "mtg", "show or write a mortgage (.mtg) or loan (.lon) file",
    ""
    "show prints the record of a .mtg or .lon file (the two share one layout) as\n"
    "\"name: value\" in file order, numbers with 17 significant digits, start as seconds\n"
    "since 1970 followed by its local date. With --json one object.\n\n"
    "write writes a record holding a new mortgage's figures (monthly, 150000 at 10 %\n"
    "over 25 years, payment 1000, start now, \"Mortgage 1\", Canada), with each\n"
    "field=value replacing one field. The old file is replaced only once the new one\n"
    "is complete. Fields:\n"
    "  frequency  weekly, bi-weekly, monthly (or 5, 6, 7)\n"
    "  principal, rate (percent), payment   finite numbers\n"
    "  years      1 to 30\n"
    "  start      YYYY-MM-DD, or seconds since 1970 (0 to 4294967295)\n"
    "  title      text (Windows-1252 in the file; other characters become \"?\")\n"
    "  canada     1 or 0\n"
    "A file that is not such a record gives \"Unexpected file format.\" (exit 1).",
    DeclareRecordFile, RunMtg };

} // namespace tallymere::cli
