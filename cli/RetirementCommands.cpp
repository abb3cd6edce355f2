/*
 * Serves three commands around a retirement plan: compute one, show or write its file, and print
 * the projection of a saved document. The first drives the planner's model as a user would drive
 * the form, feeding each displayed state back in as the next input, then writes the results as
 * text or JSON and hands the same model to the simulation. The file command walks one table of
 * fields both to print a plan and to set its members by name. The report command reads a document,
 * turns it into figures and prints the resulting lines.
 */
#include <climits>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/FieldOptions.h"
#include "cli/FileIo.h"
#include "cli/SimulationOptions.h"
#include "core/document/CorvaleDoc.h"
#include "core/document/WorkingCopy.h"
#include "core/retirement/RetirementFields.h"
#include "core/retirement/RetirementFile.h"
#include "core/retirement/RetirementModel.h"
#include "core/retirement/RetirementReport.h"
#include "core/support/AmountText.h"
#include "core/support/Dates.h"
#include "core/support/IntegerText.h"

namespace tallymere::cli {
namespace {

// Stands in for a missing --age and also goes into the plan that ret writes.
constexpr std::int32_t kFirstRunAge = 30;

std::int64_t Now()
{
    return static_cast<std::int64_t>(std::time(nullptr));
}

// An amount or rate as typed into an edit: "," separators allowed where the form
// removes them, the rest must be a number. The typed text itself goes into the edit.
const std::string& CheckedAmount(const std::string& text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Commas between other characters are dropped, one at either end is kept, so 50,000 is
        // tested as 50000 while ,500 and 500, reach NumberArgument with the comma still in place.
        // Grouping is not checked: 5,0,0 counts as 500.
        if (text[i] != ',' || i == 0 || i + 1 == text.size())
            plain.push_back(text[i]);
    }
    try {
        // Called for its exception alone. The message is raised again with the text as typed,
        // since NumberArgument saw the one without commas.
        NumberArgument(plain);
    } catch (const UsageError&) {
        throw UsageError("bad amount " + Quoted(text));
    }
    return text;
}

// An integer edit read as the form's data exchange reads it, with its messages.
std::int32_t IntegerEdit(const std::string& text, std::int32_t min, std::int32_t max)
{
    // The fault comes back as a value, not an exception, and its message is built from the same
    // limits, so it fits whichever range the caller passed.
    const IntegerEditReading read = ReadIntegerEdit(text, min, max);
    if (read.fault != IntegerEditFault::None)
        throw UsageError(IntegerEditMessage(read.fault, min, max));
    return read.value;
}

// YYYY-MM-DD at noon local time (any time of that day numbers the same rows).
std::int64_t DateArgument(const std::string& text)
{
    if (const auto t = IsoDateAtNoon(text))
        return *t;
    throw UsageError("bad date " + Quoted(text) + ": YYYY-MM-DD, years "
        + std::to_string(kFirstCalendarYear) + " to " + std::to_string(kLastCalendarYear));
}

RetirementInputs InputsOf(const RetirementDisplay& d)
{
    // Matched by position to the members of RetirementInputs, so the order here must follow that
    // struct. The display holds more than the inputs; the results in it are left behind.
    return { d.planName, d.currentIncomeText, d.requiredPercentText, d.currentSavedText,
        d.inflationText, d.returnText, d.residualText, d.yearsToRetirement, d.residualYears };
}

// The planner as the command line leaves it: opened with the first-run figures, then
// each value typed into its edit and the edit left, the check box, and Calculate.
RetirementDisplay TypeIntoPlanner(const Args& args, RetirementModel& m)
{
    // The age, date and year counts are parsed before the model is opened; the values then go in
    // one by one. The order of the steps matters, because each starts from what the previous one
    // made the form show.
    const std::int32_t age = args.Value("age")
        ? static_cast<std::int32_t>(IntegerArgument(*args.Value("age"), INT32_MIN, INT32_MAX))
        : kFirstRunAge;
    const std::int64_t date = args.Value("date") ? DateArgument(*args.Value("date")) : Now();
    std::optional<std::int32_t> years;
    if (const auto y = args.Value("years"))
        years = IntegerEdit(*y, kMinYearsToRetirement, kMaxYearsToRetirement);
    std::optional<std::int32_t> residualYears;
    // Any 32-bit number passes, as the form itself brings this one into 0..50; --years, in
    // contrast, is refused outside its limits.
    if (const auto y = args.Value("residual-years"))
        residualYears = IntegerEdit(*y, INT32_MIN, INT32_MAX);

    RetirementInputs in = InputsOf(m.Open({}, date, age));
    if (const auto name = args.Value("name"))
        in.planName = *name;
    if (years) {
        // TextUpdated returns the form after the change, and its texts replace in. Skipping that
        // would hand the next step the texts from before the change.
        in.yearsToRetirement = *years;
        in = InputsOf(m.TextUpdated(RetirementField::Years, in));
    }
    if (residualYears) {
        in.residualYears = *residualYears;
        in = InputsOf(m.ChangeResidualYears(in));
    }
    for (const auto& [field, line] : kRetirementTypedFields) {
        // The range the form refuses past, checked on the text as the edit would read it.
        if (const auto text = args.Value(FieldOptionName(line))) {
            // A field without a limit gives a null pointer and is not checked. The test comes
            // ahead of ReadFieldOption, so a value out of range is refused before it gets into the
            // edit.
            if (const FigureLimit* limit = RetirementFieldLimit(field);
                limit && !limit->Holds(ParseAmount(*text)))
                throw UsageError(OptionLimitText(*limit, *text));
        }
        // LeaveField runs just for options that were given; for the others the step is skipped and
        // no edit is left.
        if (ReadFieldOption(args, line, in))
            in = InputsOf(m.LeaveField(field, in));
    }
    // A toggle, not a set: it turns indexing on because a new plan starts unindexed. Run twice it
    // would turn it off again.
    if (args.Flag("indexed"))
        in = InputsOf(m.ToggleIndexed(in));
    return m.Calculate(in);
}

void WriteRetirementJson(const RetirementModel& m, const RetirementDisplay& d, JsonValue& root)
{
    const RetirementResults& r = m.results();
    root["requiredIncome"] = r.requiredIncome;
    root["incomeAtRetirement"] = r.incomeAtRetirement;
    root["savingsAtRetirement"] = r.savingsAtRetirement;
    root["requiredCapital"] = r.requiredCapital;
    root["indexedCapital"] = r.indexedCapital;
    root["annualContribution"] = r.annualContribution;
    root["totalSaved"] = r.totalSaved;
    // Taken from the model rather than from the edits: a rate typed as 0 appears here as the tiny
    // rate used in its place.
    root["inflation"] = m.inflationRate();
    root["return"] = m.returnRate();
    root["residualYears"] = static_cast<int>(d.residualYears);
    JsonValue& texts = root["texts"] = JsonValue::object();
    texts["requiredIncome"] = d.requiredIncomeText;
    texts["incomeAtRetirement"] = d.incomeAtRetirementText;
    texts["annualContribution"] = d.annualContributionText;
    texts["totalSaved"] = d.totalSavedText;
    JsonValue& rows = root["rows"] = JsonValue::array();
    for (const ProjectionRow& row : d.rows) {
        JsonValue item = JsonValue::object();
        // The row keeps its year as text, which the CSV prints directly; here it becomes a number.
        // stoi throws if the text does not begin with one.
        item["year"] = std::stoi(row.year);
        item["age"] = row.age;
        item["annualContribution"] = row.annualContribution;
        item["totalContribution"] = row.totalContribution;
        item["totalValue"] = row.totalValue;
        rows.push_back(std::move(item));
    }
    root["summary"] = m.SummaryText();
}

void WriteRetirementText(const RetirementModel& m, const RetirementDisplay& d, Output& out)
{
    // The head shows the form's own texts, the CSV below the unrounded numbers, so the two can
    // differ in the last digits.
    out.Field("requiredIncome", d.requiredIncomeText);
    out.Field("incomeAtRetirement", d.incomeAtRetirementText);
    out.Field("annualContribution", d.annualContributionText);
    out.Field("totalSaved", d.totalSavedText);
    out.Line("");
    out.Line(m.SummaryText());
    out.Line("");
    out.Line("Year,Age,Annual Contribution,Total Contribution,Total Value");
    for (const ProjectionRow& row : d.rows) {
        out.Line(row.year + "," + NumberText(row.age) + "," + NumberText(row.annualContribution)
            + "," + NumberText(row.totalContribution) + "," + NumberText(row.totalValue));
    }
}

void RunRetirement(const Args& args, Output& out)
{
    RetirementModel m;
    const RetirementDisplay d = TypeIntoPlanner(args, m);
    if (out.json())
        WriteRetirementJson(m, d, out.root());
    else
        WriteRetirementText(m, d, out);
    // Has to follow TypeIntoPlanner, which leaves the plan calculated in m, and comes after the
    // main output so that its part is added to it. That is why m lives here and not in
    // TypeIntoPlanner.
    AddSimulation(args, m, out);
}

void DeclareRetirement(CommandOptions& o)
{
    // The returned reference is dropped; a bad text makes itself known by throwing.
    const auto amount = [](const std::string& t) { CheckedAmount(t); };
    for (const auto& typed : kRetirementTypedFields)
        DeclareFieldOption(o, typed.line, amount);
    o.Value("years", "YEARS", "years to retirement, 1 to 65",
        [](const std::string& t) { IntegerEdit(t, kMinYearsToRetirement, kMaxYearsToRetirement); });
    o.Value("residual-years", "YEARS", "years the savings last, limited to 0..50",
        [](const std::string& t) { IntegerEdit(t, INT32_MIN, INT32_MAX); });
    o.Flag("indexed", "the income indexed to inflation");
    o.Value("age", "AGE", "the age today", CheckInteger(INT32_MIN, INT32_MAX));
    o.Value("date", "YYYY-MM-DD", "today's date", [](const std::string& t) { DateArgument(t); });
    o.Value("name", "TEXT", "the plan's name");
    DeclareSimulationOptions(o);
}

// The stream's 19 fields in file order, named as the planner's members.
enum class PlanKind
{
    // Also used for indexed and inputsComplete, which the plan holds as integers rather than
    // booleans.
    Int,
    Double,
    Text
};
// One row of the field table. kind says which of the three member pointers is set; the other two
// stay null, and following one of those would be undefined, so kind and pointer must be changed
// together.
struct PlanField
{
    const char* name;
    PlanKind kind;
    std::int32_t RetirementPlan::*intField = nullptr;
    double RetirementPlan::*doubleField = nullptr;
    std::string RetirementPlan::*textField = nullptr;
};
// The order is the one in which show prints. The pointers sit in fixed places, integer, number,
// text, hence the leading nullptr entries: inflation skips one, planName two.
const PlanField kPlanFields[] = {
    { "yearsToRetirement", PlanKind::Int, &RetirementPlan::yearsToRetirement },
    { "residualYears", PlanKind::Int, &RetirementPlan::residualYears },
    { "currentIncomeText", PlanKind::Text, nullptr, nullptr, &RetirementPlan::currentIncomeText },
    { "currentSavedText", PlanKind::Text, nullptr, nullptr, &RetirementPlan::currentSavedText },
    { "inflationText", PlanKind::Text, nullptr, nullptr, &RetirementPlan::inflationText },
    { "returnText", PlanKind::Text, nullptr, nullptr, &RetirementPlan::returnText },
    { "requiredPercentText", PlanKind::Text, nullptr, nullptr,
        &RetirementPlan::requiredPercentText },
    { "requiredIncomeText", PlanKind::Text, nullptr, nullptr, &RetirementPlan::requiredIncomeText },
    { "residualText", PlanKind::Text, nullptr, nullptr, &RetirementPlan::residualText },
    { "indexed", PlanKind::Int, &RetirementPlan::indexed },
    { "inputsComplete", PlanKind::Int, &RetirementPlan::inputsComplete },
    { "inflation", PlanKind::Double, nullptr, &RetirementPlan::inflation },
    { "averageReturn", PlanKind::Double, nullptr, &RetirementPlan::averageReturn },
    { "requiredPercent", PlanKind::Double, nullptr, &RetirementPlan::requiredPercent },
    { "currentIncome", PlanKind::Double, nullptr, &RetirementPlan::currentIncome },
    { "currentSaved", PlanKind::Double, nullptr, &RetirementPlan::currentSaved },
    { "requiredIncome", PlanKind::Double, nullptr, &RetirementPlan::requiredIncome },
    { "residual", PlanKind::Double, nullptr, &RetirementPlan::residual },
    { "planName", PlanKind::Text, nullptr, nullptr, &RetirementPlan::planName },
};

// Finds the row by exact name, stores the value by its kind and returns; running out of rows means
// an unknown name. The members are independent here: setting inflationText does not alter
// inflation, so to change both, both must be given.
void SetPlanField(RetirementPlan& plan, const std::string& name, const std::string& value)
{
    for (const PlanField& f : kPlanFields) {
        if (name != f.name)
            continue;
        try {
            switch (f.kind) {
            case PlanKind::Int:
                // yearsToRetirement is the one integer with limits of its own, recognised by its
                // member pointer; for the rest any 32-bit number will do.
                plan.*f.intField = f.intField == &RetirementPlan::yearsToRetirement
                    ? static_cast<std::int32_t>(
                        IntegerArgument(value, kMinYearsToRetirement, kMaxYearsToRetirement))
                    : static_cast<std::int32_t>(IntegerArgument(value, INT32_MIN, INT32_MAX));
                break;
            case PlanKind::Double:
                plan.*f.doubleField = NumberArgument(value);
                break;
            case PlanKind::Text:
                plan.*f.textField = value;
                break;
            }
        } catch (const UsageError& e) {
            // The readers are not told which field they serve, so its name is put in front of
            // their message here.
            throw UsageError(name + ": " + e.what());
        }
        return;
    }
    throw UsageError("unknown field " + Quoted(name) + ": yearsToRetirement ... planName");
}

void RunRet(const Args& args, Output& out)
{
    const RecordFileAction action = ParseRecordFileAction(args);
    if (action.show) {
        const auto plan = ReadRetirementPlan(ReadFileBytes(action.path));
        if (!plan)
            throw FileError(Quoted(action.path) + ": Unexpected file format.");
        // The kind picks the member pointer, the same rule SetPlanField follows when it stores a
        // value.
        for (const PlanField& f : kPlanFields) {
            switch (f.kind) {
            case PlanKind::Int:
                out.Field(f.name, static_cast<int>((*plan).*f.intField));
                break;
            case PlanKind::Double:
                out.Field(f.name, (*plan).*f.doubleField);
                break;
            case PlanKind::Text:
                out.Field(f.name, (*plan).*f.textField);
                break;
            }
        }
        return;
    }
    // The first-run plan as the planner saves it, each field=value replacing one.
    RetirementModel m;
    // The plan is saved from a freshly opened planner without Calculate being called here, with
    // the first-run age and the current time.
    RetirementPlan plan = m.SavePlan(InputsOf(m.Open({}, Now(), kFirstRunAge)));
    // Applied to the plan in memory. A bad name or value throws here, before the write, and a file
    // already at the path is kept.
    for (const auto& [name, value] : action.assignments)
        SetPlanField(plan, name, value);
    const Bytes bytes = WriteRetirementPlan(plan);
    WriteFileAtomically(action.path, bytes);
    ReportWrittenFile(action.path, bytes.size(), out);
}

void RunReport(const Args& args, Output& out)
{
    const auto& pos = args.positionals();
    if (pos.size() != 1)
        throw UsageError("give one document FILE");
    const auto doc = DeserializeDocument(ReadFileBytes(pos[0]), CCorvaleDoc {});
    // Bytes that are no document give an empty result, reported with the same words as a bad plan
    // file.
    if (!doc)
        throw FileError(Quoted(pos[0]) + ": Unexpected file format.");
    const std::int64_t today = args.Value("date") ? DateArgument(*args.Value("date")) : Now();
    ReportFigures figures = ReportFiguresOfFile(*doc, today);
    // Has to be set before ReportLines runs, since the lines are built from the figures. A --note
    // replaces the contribution the planner worked out from the file.
    if (const auto note = args.Value("note"))
        figures.retireNote = *note;
    std::vector<std::string> lines;
    for (const ReportLine& line : ReportLines(figures))
        lines.push_back(line.text);
    out.List("lines", lines);
}

void DeclareReport(CommandOptions& o)
{
    o.Value("note", "TEXT", "the text the rows show for the annual contribution instead");
    o.Value("date", "YYYY-MM-DD", "the date the rows' years count from",
        [](const std::string& t) { DateArgument(t); });
    o.Positionals("FILE.tmd", "the document file");
}

} // namespace

// Defaults and ranges in the help are prose: they repeat a new document's figures, kFirstRunAge,
// the field limits and the simulation options, and have to be brought into line when one of those
// changes.
extern const Command kRetirementCommand
    = { "retirement", "retirement plan: yearly saving, total saved and the projection",
          ""
          "Prints what the Retirement Planning form shows after Calculate: the required\n"
          "income, income at retirement, amount to save annually and total saved, the\n"
          "summary, and the projection as CSV (year, age and the three columns, full\n"
          "precision). Each value is typed into its edit and the edit left, as in the form\n"
          "(\"50,000\" is allowed), so it is used as the edit then shows it, to the cent.\n"
          "Defaults are a new document's: income 50,000, 70 percent, nothing saved,\n"
          "inflation 3, return 8, residual 500,000 after 25 years, 35 years, not indexed,\n"
          "age 30, today. Years must be 1 to 65; residual years are limited to 0..50. A rate\n"
          "of 0 is used as a tiny rate so nothing divides by zero. The form's ranges hold:\n"
          "--income, --saved and --residual 0 to 1,000,000,000, --percent 0 to 1,000,\n"
          "--inflation and --return -50 to 100, --contribution 0 to 1,000,000,000; past\n"
          "them it exits 2 naming the option and its range.\n"
          "With --json: requiredIncome, incomeAtRetirement, savingsAtRetirement,\n"
          "requiredCapital, indexedCapital, annualContribution, totalSaved, inflation and\n"
          "return (after the zero replacement), residualYears, texts (requiredIncome,\n"
          "incomeAtRetirement, annualContribution, totalSaved), rows (year, age,\n"
          "annualContribution, totalContribution, totalValue) and summary.\n"
          "With --simulate, the plan is also walked through --paths drawn futures (default\n"
          "10000, 100 to 200,000), each year's return lognormal with the plan's average\n"
          "return as its mean and --volatility (percent, default 10, 0 to 100) as its\n"
          "standard deviation, drawn from --seed (default 1). --contribution simulates that\n"
          "yearly saving instead of the plan's; --target (1 to 99 percent) also finds the\n"
          "smallest yearly saving, to the cent, whose chance of success reaches it. A\n"
          "success never runs out (no year ends more than a cent below 0) and ends with the\n"
          "residual. Returns that vary grow the typical balance less than their average\n"
          "does, so a plan that works at the average return runs short in many futures.\n"
          "Text output adds the chance of success, its 95 % margin, the chance of never\n"
          "running out, the ages by which 10 %, half and 90 % of all futures have run out,\n"
          "and the bands (mean, standard deviation and the 10th, 50th and 90th percentiles\n"
          "of the balance each year) as CSV, nominal and in today's money. With --json:\n"
          "simulation (paths, seed, volatility, success 0..1, margin, neverRunsOut 0..1,\n"
          "runOut: share of all futures 0..1, p10Age, p50Age, p90Age, null where fewer\n"
          "futures run out; contributionForTarget, null without --target; bands and\n"
          "realBands: t, year, mean, sd, p10, p50, p90).",
          DeclareRetirement, RunRetirement };

// The field names must match the first column of kPlanFields, because SetPlanField compares them
// letter by letter.
extern const Command kRetCommand = { "ret", "show or write a retirement plan file (.ret)",
    ""
    "show prints the 19 fields of a .ret plan as \"name: value\" in file order,\n"
    "numbers with 17 significant digits. With --json one object.\n\n"
    "write writes the plan a new document's figures give, as the planner saves it,\n"
    "with each field=value replacing one field. The old file is replaced only once\n"
    "the new one is complete. Fields, in file order:\n"
    "  yearsToRetirement (1 to 65), residualYears (integers)\n"
    "  currentIncomeText, currentSavedText, inflationText, returnText,\n"
    "  requiredPercentText, requiredIncomeText, residualText (texts)\n"
    "  indexed, inputsComplete (integers)\n"
    "  inflation, averageReturn, requiredPercent, currentIncome, currentSaved,\n"
    "  requiredIncome, residual (numbers)\n"
    "  planName (text; Windows-1252 in the file, other characters become \"?\")\n"
    "A file that is not such a plan gives \"Unexpected file format.\" (exit 1).",
    DeclareRecordFile, RunRet };

// Takes no show or write word, unlike ret: RunReport treats its single positional as the file to
// read.
extern const Command kReportCommand = { "report", "the retirement savings projection of a document",
    ""
    "Prints the lines of the main window's printout for the document file, one per\n"
    "line, as they are printed (JSON: {\"lines\": [...]}). A document file does not\n"
    "carry the planner's last annual contribution: the rows show the one the planner\n"
    "works out from the file's plan, as the window's and the print switch's printouts\n"
    "do, or the text --note gives. The rows' years count from --date (default today).",
    DeclareReport, RunReport };

} // namespace tallymere::cli
