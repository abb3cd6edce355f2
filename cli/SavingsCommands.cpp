/*
 * Runs the effective rate and savings calculators from the command line by driving their models as
 * a user drives the forms: open, leave the edits one after another, calculate. The declare
 * functions register the options with checks, and the run functions pass the same texts through
 * the same argument functions again to get their values. Inside a run, the display returned by one
 * model call supplies texts for the next, so the order of the calls matters. Results go out either
 * as JSON members or as text lines of what the edits show.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/FieldOptions.h"
#include "core/document/CorvaleDoc.h"
#include "core/support/AmountText.h"
#include "core/support/IntegerText.h"
#include "core/tools/EffectiveRateFields.h"
#include "core/tools/EffectiveRateModel.h"
#include "core/tools/SavingsFields.h"
#include "core/tools/SavingsModel.h"

namespace tallymere::cli {
namespace {

// An amount or rate as typed into its edit, handed to the model as that text once the
// shared amount check has passed.
std::string EditTextArgument(const std::string& text, std::string_view what)
{
    try {
        // The parsed number is dropped; the call is made for the UsageError it throws on bad text,
        // which is then rethrown with the field's name in front.
        AmountArgument(text);
    } catch (const UsageError& e) {
        throw UsageError(std::string(what) + ": " + e.what());
    }
    return text;
}

// An integer edit: what the form's "Please enter an integer." refuses is refused here.
std::int32_t IntegerEditArgument(const std::string& text, std::string_view what)
{
    // The range is the whole of int32, so a well-formed number such as 500 passes here and is left
    // for the model to limit.
    const IntegerEditReading read = ReadIntegerEdit(text, INT32_MIN, INT32_MAX);
    if (read.fault != IntegerEditFault::None)
        throw UsageError("bad " + std::string(what) + " " + Quoted(text) + ": an integer");
    return read.value;
}

// Reads back an integer the model has put in its display, so that Calculate gets the number the
// edit shows and not the one typed. The range is that of int32, so the cast loses nothing.
std::int32_t ShownInteger(const std::string& digits)
{
    return static_cast<std::int32_t>(IntegerArgument(digits, INT32_MIN, INT32_MAX));
}

// The nominal rate as typed into its edit; the periods an integer, limited later as the
// form does.
std::string NominalArgument(const std::string& text)
{
    return EditTextArgument(text, "nominal rate");
}
std::int32_t PeriodsArgument(const std::string& text)
{
    return IntegerEditArgument(text, "periods");
}

// The effective-rate option of the field that holds member ("nominal" for nominalRate).
template <typename T> std::string EffectiveRateOption(T EffectiveRateFigures::*member)
{
    return std::string(
        FieldOptionName(FieldOf<EffectiveRateFigures>(kEffectiveRateFields, member)));
}

void RunEffectiveRate(const Args& args, Output& out)
{
    const std::string nominalText
        = NominalArgument(args.Required(EffectiveRateOption(&EffectiveRateFigures::nominalRate)));
    const std::int32_t periods
        = PeriodsArgument(args.Required(EffectiveRateOption(&EffectiveRateFigures::periods)));

    // As the form: opened with the document's first-run figures, the rate typed and
    // left, then Calculate on what the edits show.
    EffectiveRateModel m;
    m.Open(EffectiveRateFiguresFrom(CCorvaleDoc {}));
    auto d = m.LeaveField(EffectiveRateModel::Field::NominalRate, { nominalText, periods });
    // The inputs carry the contents of both edits, so the rate goes in as the last display shows
    // it; passing the typed text again would undo what leaving that edit did to it.
    d = m.LeaveField(EffectiveRateModel::Field::Periods, { d.nominalText, periods });
    d = m.Calculate({ d.nominalText, ShownInteger(d.periodsText) });

    if (out.json()) {
        JsonValue& root = out.root();
        root["rate"] = m.effectiveRate();
        root["periods"] = static_cast<int>(m.periods());
        root["text"] = FormatAmountFine(m.effectiveRate());
        root["display"] = d.resultText;
        root["nominal"] = d.nominalText;
        return;
    }
    out.Field("nominal", d.nominalText);
    out.Field("periods", d.periodsText);
    out.Field("rate", d.resultText);
}

Check EffectiveRateCheck(const FieldSpec<EffectiveRateFigures>& f)
{
    // The integer member is null for a field that holds no integer, which is how the periods are
    // told from the rate.
    if (f.integer)
        return [](const std::string& t) { PeriodsArgument(t); };
    return [](const std::string& t) { NominalArgument(t); };
}

void DeclareEffectiveRate(CommandOptions& o)
{
    for (const FieldSpec<EffectiveRateFigures>& f : kEffectiveRateFields) {
        if (f.option)
            DeclareFieldOption(o, f, EffectiveRateCheck(f)).Required();
    }
}

// Matches the word or the form's code as exact text, so "3" and "annual" give the same mode while
// "03" is refused. It serves both as the option's check and as the conversion in RunSavings.
SavingsMode ModeArgument(const std::string& text)
{
    if (text == "one-time" || text == "2")
        return OneTimeInvestment;
    if (text == "annual" || text == "3")
        return AnnualInvestment;
    if (text == "goal" || text == "4")
        return SavingsGoal;
    throw UsageError("bad mode " + Quoted(text) + ": one-time, annual, goal, 2, 3 or 4");
}

void RunSavings(const Args& args, Output& out)
{
    const SavingsMode mode = ModeArgument(args.Required("mode"));
    // The mode is parsed first because it picks the field table in which the other options are
    // looked up.
    const FieldTable<SavingsFigures> table = SavingsFields(mode);
    const auto given
        = [&](auto member) { return args.Required(FieldOptionName(FieldOf(table, member))); };
    const std::int32_t years = IntegerEditArgument(given(&SavingsFigures::years), "years");
    const std::string rateText = EditTextArgument(given(&SavingsFigures::rate), "rate");
    const std::string amountText = EditTextArgument(given(&SavingsFigures::amount), "amount");
    std::int32_t timing = 0;
    if (const auto t = args.Value("timing")) {
        if (*t == "beginning")
            timing = 1;
        else if (*t != "end")
            throw UsageError("bad timing " + Quoted(*t) + ": end or beginning");
        // This asks whether the option was given, not what it says, so "--timing end" is refused
        // outside the annual mode although end is the default.
        if (mode != AnnualInvestment)
            throw UsageError("--timing is for the annual mode only");
    }

    // As the form: opened in the mode with the document's first-run figures, the timing
    // radio chosen, each field typed and left in reading order, then Calculate on what
    // the edits show (a limited number of years included).
    SavingsModel m;
    auto d = m.Open(mode, SavingsFiguresFrom(CCorvaleDoc {}, mode));
    // Captures d by reference, so each call reads the latest display; a copy taken here would keep
    // sending the opening figures.
    const auto shown = [&d] {
        return SavingsModel::Inputs { d.amountText, d.rateText, ShownInteger(d.yearsText) };
    };
    if (timing == 1)
        d = m.ChooseTiming(1, shown());
    d = m.LeaveField(SavingsModel::Field::Amount, { amountText, d.rateText, years });
    d = m.LeaveField(SavingsModel::Field::Rate, { d.amountText, rateText, years });
    d = m.LeaveField(SavingsModel::Field::Years, { d.amountText, d.rateText, years });
    // Years typed as 500 are shown as 100 once that edit is left, so shown() hands 100 to
    // Calculate.
    d = m.Calculate(shown());
    const std::string summary = m.SummaryText();

    if (out.json()) {
        JsonValue& root = out.root();
        root["result"] = m.result();
        root["text"] = FormatAmountFine(m.result());
        root["display"] = d.resultText;
        root["years"] = static_cast<int>(ShownInteger(d.yearsText));
        JsonValue& rows = root["rows"] = JsonValue::array();
        // The JSON row leaves out the year, so its place in the array is what a reader has to go
        // by; the CSV below starts with the year.
        for (const SavingsRow& r : d.rows) {
            JsonValue row = JsonValue::array();
            row.push_back(r.investment);
            row.push_back(r.totalInvestment);
            row.push_back(r.totalValue);
            rows.push_back(std::move(row));
        }
        root["summary"] = summary;
        return;
    }
    out.Field("amount", d.amountText);
    out.Field("rate", d.rateText);
    out.Field("years", d.yearsText);
    out.Field("result", d.resultText);
    out.Line("");
    out.Line(summary);
    out.Line("");
    out.Line("Year,Investment,Total Investment,Total Value");
    for (const SavingsRow& r : d.rows)
        out.Line(std::to_string(r.year) + "," + NumberText(r.investment) + ","
            + NumberText(r.totalInvestment) + "," + NumberText(r.totalValue));
}

// The mode is not yet known when options are declared, so the one-time table supplies them for all
// three modes. RunSavings looks the names up in the table of the chosen mode, so the option names
// must agree across the tables.
void DeclareSavings(CommandOptions& o)
{
    o.Value("mode", "one-time|annual|goal|CODE", "what the form works out",
         [](const std::string& t) { ModeArgument(t); })
        .Required();
    // The edits' own checks, each message naming its field.
    for (const FieldSpec<SavingsFigures>& f : SavingsFields(OneTimeInvestment)) {
        // The check runs later, while options are parsed, and refers to f, so the table entry must
        // outlive this loop.
        const Check check = f.kind == FieldKind::Int
            ? Check([&f](const std::string& t) { IntegerEditArgument(t, f.name); })
            : Check([&f](const std::string& t) { EditTextArgument(t, f.name); });
        DeclareFieldOption(o, f, check).Required();
    }
    o.Value("timing", "end|beginning", "when the annual mode's deposit is made",
        CheckOneOf({ "end", "beginning" }));
}

} // namespace

// A const at namespace scope is private to its file by default; extern gives it a name other files
// can link to.
extern const Command kEffectiveRateCommand
    = { "effective-rate", "effective annual rate of a nominal rate compounded several times a year",
          ""
          "Prints what the effective rate form shows after Calculate: the nominal rate as the\n"
          "edit shows it once left, the compound periods (limited to 1..100) and the effective\n"
          "rate (\"< 0.01\" below a hundredth of a percent). The rate is typed as in the edit, in\n"
          "percent (\"1,000\" is allowed); the periods are an integer.\n"
          "With --json: rate (the effective rate in percent), periods (after the limits), text\n"
          "(its amount text), display (what the result edit shows) and nominal (the rate text).",
          DeclareEffectiveRate, RunEffectiveRate };

extern const Command kSavingsCommand
    = { "savings", "one-time or yearly savings, or the yearly deposit for a goal, year by year",
          ""
          "Prints what the savings form shows after Calculate in the mode (CODE 2 one-time\n"
          "investment, 3 annual investment, 4 savings goal): the amount, rate and years as the\n"
          "edits show them, the result (what the one-time or yearly investment grows to, or\n"
          "the yearly deposit that reaches the goal), the printed summary and the grid as CSV\n"
          "(year, investment, total investment, total value; full precision). --timing is the\n"
          "annual mode's deposit at the end (default) or the beginning of each year. The rate is\n"
          "limited to 0..100 and the years to 1..100 as in the form.\n"
          "With --json: result, text (its amount text), display (what the result edit shows),\n"
          "years (what the years edit shows), rows (arrays of investment, total investment and\n"
          "total value) and summary.",
          DeclareSavings, RunSavings };

} // namespace tallymere::cli
