#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Commands.h"
#include "cli/FileIo.h"
#include "core/document/Codes.h"
#include "core/mortgage/Amortization.h"
#include "core/mortgage/ScenarioFile.h"
#include "core/mortgage/Scenarios.h"
#include "core/support/Dates.h"
#include "core/support/FileAccess.h"

// tallymere-calc compare: scenarios side by side, and the table of terms by rates.
namespace tallymere::cli {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    while (true) {
        const auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

PlanEntry PlanPart(PlanValueKind kind, const std::string& text, const std::string& name)
{
    const PlanValue value = ParsePlanValue(kind, text);
    if (!value.error.empty())
        throw UsageError("--scenario " + Quoted(name) + ": " + value.error);
    return value.entry;
}

// "name=A;principal=100000;rate=10;years=25;frequency=monthly;country=us[;...]": the
// mortgage options' values, the plan's and the costs', a flag without "=".
Scenario ScenarioArgument(const std::string& text)
{
    Scenario s;
    s.loan.date = Now();
    s.loan.frequencyCode = kMonthly;
    s.loan.isCanada = true; // a new document's country, as `mortgage` takes it
    bool principal = false;
    bool rate = false;
    bool years = false;
    std::optional<bool> canada;
    for (const std::string_view part : Split(text, ';')) {
        if (part.empty())
            continue;
        const auto equals = part.find('=');
        const std::string key(part.substr(0, equals));
        const std::string value
            = equals == std::string_view::npos ? "" : std::string(part.substr(equals + 1));
        const bool flag = equals == std::string_view::npos;
        const auto needValue = [&] {
            if (flag)
                throw UsageError("--scenario: " + Quoted(key) + " takes a value (" + key + "=...)");
        };
        if (key == "loan" && flag) {
            s.loan.isLoan = true;
        } else if (key == "canadian-exact" && flag) {
            s.loan.canadianExact = true;
        } else if ((key == "recast" || key == "cents" || key == "accelerated") && flag) {
            s.withPlan = true;
            (key == "recast"         ? s.plan.recast
                    : key == "cents" ? s.plan.cents
                                     : s.plan.accelerated)
                = true;
        } else if (key == "name") {
            s.name = value;
        } else if (key == "principal") {
            needValue();
            s.loan.principal = AmountArgument(value);
            principal = true;
        } else if (key == "rate") {
            needValue();
            s.loan.annualRate = AmountArgument(value);
            rate = true;
        } else if (key == "years") {
            needValue();
            s.loan.termYears
                = static_cast<std::int32_t>(IntegerArgument(value, kMinTermYears, kMaxTermYears));
            years = true;
        } else if (key == "frequency") {
            needValue();
            s.loan.frequencyCode = FrequencyArgument(value, kWeekly, kMonthly);
        } else if (key == "country") {
            needValue();
            canada = IsCanada(CountryArgument(value));
        } else if (key == "start") {
            const auto at = IsoDateAtNoon(value);
            if (!at)
                throw UsageError("--scenario: bad start " + Quoted(value) + ": YYYY-MM-DD");
            s.loan.date = *at;
        } else if (key == "extra") {
            const PlanEntry e = PlanPart(PlanValueKind::RegularExtra, value, s.name);
            s.withPlan = true;
            s.plan.regularExtra = e.value;
            s.plan.regularFrom = e.payment;
        } else if (key == "extra-yearly") {
            const PlanEntry e = PlanPart(PlanValueKind::YearlyExtra, value, s.name);
            s.withPlan = true;
            s.plan.yearlyExtra = e.value;
            s.plan.yearlyPayment = e.payment;
        } else if (key == "extra-once") {
            s.withPlan = true;
            s.plan.onceExtras.push_back(PlanPart(PlanValueKind::OnceExtra, value, s.name));
        } else if (key == "rate-change") {
            s.withPlan = true;
            s.plan.rateChanges.push_back(PlanPart(PlanValueKind::RateChange, value, s.name));
        } else if (key == "points") {
            needValue();
            s.withCosts = true;
            s.charges.pointsPercent = AmountArgument(value);
        } else if (key == "fee" || key == "financed-fee") {
            needValue();
            s.withCosts = true;
            (key == "fee" ? s.charges.prepaidFees : s.charges.financedFees)
                .push_back(AmountArgument(value));
        } else {
            throw UsageError("--scenario: unknown " + Quoted(key)
                + ": name, principal, rate, years, frequency, country, start, loan, "
                  "canadian-exact, extra, extra-yearly, extra-once, rate-change, recast, "
                  "cents, accelerated, points, fee or financed-fee");
        }
    }
    if (!principal || !rate || !years)
        throw UsageError("--scenario " + Quoted(text) + ": principal, rate and years are needed");
    if (canada)
        s.loan.isCanada = *canada;
    s.loan.payment = 2.0;
    return s;
}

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
    ScenarioSetReading set = ReadScenarioSet(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!set.set)
        throw FileError(Quoted(path) + ": " + set.error);
    return std::move(*set.set);
}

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
    std::vector<Scenario>& scenarios = set.scenarios;
    for (const std::string& text : args.Values("scenario"))
        scenarios.push_back(ScenarioArgument(text));
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
        if (scenarios[i].name.empty())
            scenarios[i].name = "Scenario " + std::to_string(i + 1);
    }
    if (const std::string problem = ScenariosProblem(scenarios); !problem.empty())
        throw UsageError(problem);
    std::vector<ScenarioVariant> variants;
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
            s["apr"] = f.apr ? JsonValue(std::round(*f.apr * 1000) / 1000) : JsonValue(nullptr);
            s["paymentsSaved"] = f.paymentsSaved;
            s["interestSaved"] = f.interestSaved;
            list.push_back(std::move(s));
        }
        JsonValue& table = root["variants"] = JsonValue::array();
        for (const ScenarioVariant& v : variants)
            table.push_back({ { "years", v.years }, { "rate", v.rate }, { "payment", v.payment },
                { "totalInterest", v.totalInterest } });
        return;
    }
    out.Line("name,payment,payments,payoffDate,totalInterest,totalPaid,apr,paymentsSaved,"
             "interestSaved");
    for (const ScenarioFigures& f : figures) {
        char apr[32] = "";
        if (f.apr)
            std::to_chars(apr, apr + sizeof apr - 1, *f.apr, std::chars_format::fixed, 3);
        out.Line(f.name + "," + NumberText(f.payment) + "," + std::to_string(f.payments) + ","
            + IsoDateText(f.payoffDate) + "," + NumberText(f.totalInterest) + ","
            + NumberText(f.totalPaid) + "," + apr + "," + std::to_string(f.paymentsSaved) + ","
            + NumberText(f.interestSaved));
    }
    if (!variants.empty()) {
        out.Line("");
        out.Line("years,rate,payment,totalInterest");
        for (const ScenarioVariant& v : variants)
            out.Line(std::to_string(v.years) + "," + NumberText(v.rate) + ","
                + NumberText(v.payment) + "," + NumberText(v.totalInterest));
    }
}

} // namespace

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
