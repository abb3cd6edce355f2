/*
 * Compares mortgage scenarios side by side and prints them as CSV or JSON, with an optional table
 * of payments over terms and rates. RunCompare drives the work: it reads the scenario file,
 * appends the scenarios given on the command line, names the unnamed ones, checks the list,
 * computes the figures, then saves and prints. Command line scenarios are text cut at ";", and
 * ScenarioArgument looks each key up in kScenarioFields, whose entries tell it how to read the
 * value and which member receives it. Unusable text ends in UsageError and an unreadable set file
 * in FileError.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Commands.h"
#include "cli/FileIo.h"
#include "core/document/Codes.h"
#include "core/mortgage/Amortization.h"
#include "core/mortgage/ScenarioFields.h"
#include "core/mortgage/ScenarioFile.h"
#include "core/mortgage/Scenarios.h"
#include "core/support/Dates.h"
#include "core/support/FileAccess.h"
#include "core/support/NumberText.h"

// tallymere-calc compare: scenarios side by side, and the table of terms by rates.
namespace tallymere::cli {
namespace {

// Keeps empty parts: "a,,b" gives "a", "" and "b", and an empty text gives one empty part. The
// views point into the caller's text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    while (true) {
        const auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        // Without a separator left, at is npos and the substr above has already taken the whole
        // rest, so this must return before at + 1 is computed.
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

// Reads one planner value and turns a reported error into a UsageError that quotes the scenario's
// name. The entry is used only once the error is known to be empty.
PlanEntry PlanPart(PlanValueKind kind, const std::string& text, const std::string& name)
{
    const PlanValue value = ParsePlanValue(kind, text);
    if (!value.error.empty())
        throw UsageError("--scenario " + Quoted(name) + ": " + value.error);
    return value.entry;
}

// "a, b and c" or "a, b or c".
std::string Listed(const std::vector<std::string_view>& words, std::string_view last)
{
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The word last goes only before the final item: a, b, c with "and" gives "a, b and c",
        // while a single word gets no joiner.
        text += i == 0 ? "" : i + 1 == words.size() ? " " + std::string(last) + " " : ", ";
        text += words[i];
    }
    return text;
}

// The keys of the lines --scenario takes, and of those it must be given.
std::vector<std::string_view> ScenarioKeys(bool neededOnly)
{
    std::vector<std::string_view> keys;
    for (const ScenarioField& f : kScenarioFields) {
        // Lines without an option can't be typed, so neither list offers them.
        if (f.option && (f.needed || !neededOnly))
            keys.push_back(ScenarioOptionKey(f));
    }
    return keys;
}

// Returns a pointer into kScenarioFields itself, or null for an unknown key. ScenarioArgument
// later compares these addresses to see which lines were given, so a copy must not be returned.
const ScenarioField* ScenarioLine(std::string_view key)
{
    for (const ScenarioField& f : kScenarioFields) {
        if (f.option && ScenarioOptionKey(f) == key)
            return &f;
    }
    return nullptr;
}

// A line whose key must have "=" and a value. A name, a date and a planner value are
// read from "" instead, and say so in their own words.
bool TakesValue(const ScenarioField& f)
{
    switch (f.value) {
    case ScenarioValue::Amount:
    case ScenarioValue::Number:
        return !f.planValue;
    case ScenarioValue::Int:
    case ScenarioValue::Frequency:
    case ScenarioValue::Country:
    case ScenarioValue::Fees:
        return true;
    default:
        return false;
    }
}

// "name=A;principal=100000;rate=10;years=25;frequency=monthly;country=us[;...]": each
// line of kScenarioFields that has an option, its value as the `mortgage`, `plan` and
// `cost` options read it; a flag is its key alone, without "=".
Scenario ScenarioArgument(const std::string& text)
{
    Scenario s;
    // These values hold unless a key below replaces them.
    s.loan.date = Now();
    s.loan.frequencyCode = kMonthly;
    s.loan.isCanada = true; // a new document's country, as `mortgage` takes it
    std::vector<const ScenarioField*> given;
    // A single value given twice keeps the last one, while Entries and Fees add to their lists.
    for (const std::string_view part : Split(text, ';')) {
        // Empty parts are passed over, so a trailing ";" or ";;" does no harm.
        if (part.empty())
            continue;
        // Only the first "=" separates, so "name=a=b" gives the name "a=b".
        const auto equals = part.find('=');
        const std::string key(part.substr(0, equals));
        const std::string value
            = equals == std::string_view::npos ? "" : std::string(part.substr(equals + 1));
        const bool flag = equals == std::string_view::npos;
        const ScenarioField* line = ScenarioLine(key);
        // A flag written with "=", even with nothing after it, is refused here with the same
        // message as an unknown key.
        if (!line || (line->value == ScenarioValue::Flag && !flag))
            throw UsageError(
                "--scenario: unknown " + Quoted(key) + ": " + Listed(ScenarioKeys(false), "or"));
        const ScenarioField& f = *line;
        if (flag && TakesValue(f))
            throw UsageError("--scenario: " + Quoted(key) + " takes a value (" + key + "=...)");
        // A figure of the plan or the costs gives that part.
        for (const ScenarioField& part : kScenarioFields) {
            // A field whose part has no Given line matches nothing here and sets no mark.
            if (part.value == ScenarioValue::Given && part.part == f.part)
                s.*part.given = true;
        }
        switch (f.value) {
        case ScenarioValue::Name:
            s.name = value;
            break;
        case ScenarioValue::Amount:
        case ScenarioValue::Number:
            if (f.planValue) {
                // One key fills two members: the entry's value goes to the field and its payment
                // to the member planFrom points at. A table line with planValue therefore needs
                // planFrom too. The name passed for messages is the one read so far, so it is
                // still empty when "name=" comes later in the text.
                const PlanEntry e = PlanPart(*f.planValue, value, s.name);
                *ScenarioNumber(s, f) = e.value;
                s.plan.*f.planFrom = e.payment;
            } else {
                *ScenarioNumber(s, f) = AmountArgument(value);
            }
            break;
        // The table's low and high must fit in 32 bits, since the checked result is narrowed to
        // int32.
        case ScenarioValue::Int:
            *ScenarioInteger(s, f) = static_cast<std::int32_t>(IntegerArgument(
                value, static_cast<std::int64_t>(f.low), static_cast<std::int64_t>(f.high)));
            break;
        case ScenarioValue::Frequency:
            *ScenarioInteger(s, f) = FrequencyArgument(
                value, static_cast<std::int64_t>(f.low), static_cast<std::int64_t>(f.high));
            break;
        // Whatever country code is given, the scenario keeps only whether it is Canada.
        case ScenarioValue::Country:
            *ScenarioFlag(s, f) = IsCanada(CountryArgument(value));
            break;
        case ScenarioValue::Flag:
            *ScenarioFlag(s, f) = true;
            break;
        case ScenarioValue::Date: {
            const auto at = IsoDateAtNoon(value);
            if (!at)
                throw UsageError("--scenario: bad " + key + " " + Quoted(value) + ": YYYY-MM-DD");
            s.loan.date = *at;
            break;
        }
        case ScenarioValue::Entries:
            (s.plan.*f.planEntries).push_back(PlanPart(*f.planValue, value, s.name));
            break;
        case ScenarioValue::Fees:
            (s.charges.*f.costList).push_back(AmountArgument(value));
            break;
        case ScenarioValue::Given: // no option
            break;
        }
        given.push_back(&f);
    }
    // A line marked needed must also have an option: given holds only lines found by key, so
    // without one every --scenario would be refused.
    for (const ScenarioField& f : kScenarioFields) {
        if (f.needed && std::find(given.begin(), given.end(), &f) == given.end())
            throw UsageError("--scenario " + Quoted(text) + ": " + Listed(ScenarioKeys(true), "and")
                + " are needed");
    }
    s.loan.payment = 2.0;
    return s;
}

// The comma always separates here, so "9,9.5,10" gives 9, 9.5 and 10, but "1,500" gives 1 and 500
// rather than 1500.
template <typename T, typename Read> std::vector<T> ListArgument(const std::string& text, Read read)
{
    std::vector<T> values;
    for (const std::string_view part : Split(text, ','))
        values.push_back(read(std::string(part)));
    return values;
}

// The set of a .tsc file, by the file rule and the set's own cap; FileError (exit 1)
// with the file's name and the member at fault.
ScenarioSet ReadSetFile(const std::string& path)
{
    Bytes bytes;
    const FileOutcome read = ReadRegularFile(path, kMaxScenarioFileBytes, bytes);
    if (!read.ok())
        throw FileError("cannot read " + Quoted(path) + ": " + read.Reason());
    // The view borrows the storage of bytes, which has to stay alive and unchanged during this
    // call.
    ScenarioSetReading set = ReadScenarioSet(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!set.set)
        throw FileError(Quoted(path) + ": " + set.error);
    return std::move(*set.set);
}

// No option gets a check here, so the values are parsed, and bad ones refused, in RunCompare.
void DeclareCompare(CommandOptions& o)
{
    o.Value("file", "SET.tsc", "the scenarios of a scenario file, before any --scenario");
    o.Repeated("scenario", "name=N;principal=P;rate=R;years=Y[;...]",
        "a scenario: the `mortgage` and `plan` options' values, separated by \";\"");
    o.Value("vary-years", "LIST", "terms for the table of variants, e.g. 10,15,20,25,30");
    o.Value("vary-rate", "LIST", "rates for the table of variants, e.g. 9,9.5,10,10.5")
        .Needs("vary-years");
    o.Value("save", "SET.tsc", "write the scenarios compared as a scenario file");
}

void RunCompare(const Args& args, Output& out)
{
    ScenarioSet set;
    if (const auto path = args.Value("file"))
        set = ReadSetFile(*path);
    // A reference into set, so the scenarios added and the names filled in below are also what
    // --save writes.
    std::vector<Scenario>& scenarios = set.scenarios;
    for (const std::string& text : args.Values("scenario"))
        scenarios.push_back(ScenarioArgument(text));
    // Numbers follow the position in the whole list: after two scenarios from the file, an unnamed
    // third becomes "Scenario 3". This comes before the check so that it sees the final names.
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
        if (scenarios[i].name.empty())
            scenarios[i].name = "Scenario " + std::to_string(i + 1);
    }
    if (const std::string problem = ScenariosProblem(scenarios); !problem.empty())
        throw UsageError(problem);
    std::vector<ScenarioVariant> variants;
    // The declaration covers only --vary-rate without --vary-years; this covers the reverse, and
    // the dereference of vary-rate below depends on it.
    if (args.Value("vary-years") && !args.Value("vary-rate"))
        throw UsageError("--vary-years needs --vary-rate");
    if (const auto yearsText = args.Value("vary-years")) {
        const auto years = ListArgument<int>(*yearsText, [](const std::string& t) {
            return static_cast<int>(IntegerArgument(t, kMinTermYears, kMaxTermYears));
        });
        const auto rates = ListArgument<double>(
            *args.Value("vary-rate"), [](const std::string& t) { return AmountArgument(t); });
        variants = ScenarioVariants(scenarios.front(), years, rates);
    }
    // Computed before saving, so an exception from the comparison leaves no file written.
    const std::vector<ScenarioFigures> figures = CompareScenarios(scenarios);
    if (const auto path = args.Value("save")) {
        const std::string text = WriteScenarioSet(set);
        WriteFileAtomically(*path, Bytes(text.begin(), text.end()));
    }

    if (out.json()) {
        JsonValue& root = out.root();
        JsonValue& list = root["scenarios"] = JsonValue::array();
        for (const ScenarioFigures& f : figures) {
            JsonValue s = JsonValue::object();
            s["name"] = f.name;
            s["payment"] = f.payment;
            s["payments"] = f.payments;
            s["payoffDate"] = IsoDateText(f.payoffDate);
            s["totalInterest"] = f.totalInterest;
            s["totalPaid"] = f.totalPaid;
            // Rounded to three decimals, as 10.47149 becomes 10471.49, then 10471, then 10.471.
            // Without an APR the member is null, where the CSV leaves the column empty.
            s["apr"] = f.apr ? JsonValue(std::round(*f.apr * 1000) / 1000) : JsonValue(nullptr);
            s["paymentsSaved"] = f.paymentsSaved;
            s["interestSaved"] = f.interestSaved;
            list.push_back(std::move(s));
        }
        // The array is present even when no variants were asked for; the text output omits its
        // table then.
        JsonValue& table = root["variants"] = JsonValue::array();
        for (const ScenarioVariant& v : variants)
            table.push_back({ { "years", v.years }, { "rate", v.rate }, { "payment", v.payment },
                { "totalInterest", v.totalInterest } });
        return;
    }
    out.Line("name,payment,payments,payoffDate,totalInterest,totalPaid,apr,paymentsSaved,"
             "interestSaved");
    // Money to the cent, as the form's CSV writes it; the JSON keeps every digit.
    const auto cents = [](double amount) { return FixedDecimalText(amount, 2, ""); };
    for (const ScenarioFigures& f : figures) {
        // The array starts zeroed and its last byte is withheld from to_chars, which writes no
        // terminator, so the text stays terminated.
        char apr[32] = "";
        if (f.apr)
            std::to_chars(apr, apr + sizeof apr - 1, *f.apr, std::chars_format::fixed, 3);
        out.Line(f.name + "," + cents(f.payment) + "," + std::to_string(f.payments) + ","
            + IsoDateText(f.payoffDate) + "," + cents(f.totalInterest) + "," + cents(f.totalPaid)
            + "," + apr + "," + std::to_string(f.paymentsSaved) + "," + cents(f.interestSaved));
    }
    if (!variants.empty()) {
        // The blank line separates two CSV tables with different columns.
        out.Line("");
        out.Line("years,rate,payment,totalInterest");
        for (const ScenarioVariant& v : variants)
            out.Line(std::to_string(v.years) + "," + NumberText(v.rate) + "," + cents(v.payment)
                + "," + cents(v.totalInterest));
    }
}

} // namespace

// A const object at namespace scope has internal linkage by default; extern lets the command list
// in another source file refer to it.
extern const Command kCompareCommand = { "compare", "scenarios of a mortgage side by side",
    "Prints scenarios side by side: those of --file SET.tsc (a scenario file), then each\n"
    "--scenario, a mortgage or loan with the values of\n"
    "the `mortgage` and `plan` options (name, principal, rate, years, frequency, country,\n"
    "start, loan, canadian-exact, extra, extra-yearly, extra-once, rate-change, recast,\n"
    "cents, accelerated) and of `cost` (points, fee, financed-fee), separated by \";\":\n"
    "the payment to the cent, the payments, the payoff date, the total interest, the\n"
    "total paid, the APR where points or fees are given, and the payments and interest\n"
    "saved against the first scenario, as CSV; at most 12. --vary-years and --vary-rate\n"
    "(comma-separated lists) add the first scenario's payment and total interest for each\n"
    "term and rate. --save SET.tsc writes the scenarios as a scenario file. A file that is\n"
    "not a set of scenarios exits 1 with the member at fault.\n"
    "With --json: scenarios (name, payment, payments, payoffDate, totalInterest, totalPaid,\n"
    "apr, paymentsSaved, interestSaved) and variants (years, rate, payment, totalInterest).\n",
    DeclareCompare, RunCompare };

} // namespace tallymere::cli
