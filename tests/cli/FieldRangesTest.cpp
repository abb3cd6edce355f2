#include "CliRun.h"

#include "core/mortgage/LoanCostFields.h"
#include "core/mortgage/LumpSumFields.h"
#include "core/mortgage/MortgageFields.h"
#include "core/mortgage/PlanFields.h"
#include "core/mortgage/RefinanceFields.h"
#include "core/retirement/RetirementModel.h"
#include "core/retirement/SimulationFields.h"
#include "core/tools/BondFields.h"
#include "core/tools/CashFlowFields.h"
#include "core/tools/EffectiveRateFields.h"
#include "core/tools/FormulasFields.h"
#include "core/tools/LoanAnalysisFields.h"
#include "core/tools/SavingsFields.h"
#include "core/tools/TvmFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

// Every field table's ranges against what the commands and the forms take: a figure at
// either end of a field's range is taken, and one just past it is refused with a line
// naming the option, or read as the end itself (a field the form limits). A table whose
// range is wider or narrower than the check behind it fails here, so the store, the
// command and the form agree on every figure.
namespace tallymere {
namespace {

struct Line
{
    std::string option;
    FieldKind kind;
    double low;
    double high;
};

template <typename Figures> std::vector<Line> LinesOf(FieldTable<Figures> table)
{
    std::vector<Line> lines;
    for (const FieldSpec<Figures>& f : table) {
        if (f.option
            && (f.kind == FieldKind::Amount || f.kind == FieldKind::Number
                || f.kind == FieldKind::Int))
            lines.push_back({ f.option, f.kind, f.low, f.high });
    }
    return lines;
}

// A command's other options, each dropped where it is the one tried.
struct Command
{
    const char* name;
    std::vector<std::pair<std::string, std::string>> base; // a value "" is a flag
    std::vector<Line> lines;
    std::vector<std::string> values = {}; // after the options
};

// The shortest decimal that reads back, never in exponent form.
std::string Text(const Line& line, double v)
{
    char buffer[400];
    const auto r = line.kind == FieldKind::Int
        ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(v))
        : std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    return std::string(buffer, r.ptr);
}

// How an option's value is typed where it is not the number alone: the payment of the
// year after a yearly extra, a word for each code of a choice (nothing lies past a
// choice's codes).
struct Typed
{
    const char* option;
    const char* suffix;
    std::vector<std::pair<double, const char*>> words;
};
const Typed kTyped[] = {
    { "--extra-yearly", "@12", {} },
    { "--mode1", "", { { kCalculatePayment, "payment" }, { kCalculatePrincipal, "principal" } } },
    { "--mode2", "", { { kCalculatePayment, "payment" }, { kCalculatePrincipal, "principal" } } },
};

const Typed* TypedOf(const std::string& option)
{
    for (const Typed& t : kTyped) {
        if (option == t.option)
            return &t;
    }
    return nullptr;
}

std::string ValueText(const Line& line, double v)
{
    if (const Typed* t = TypedOf(line.option)) {
        for (const auto& [code, word] : t->words) {
            if (code == v)
                return word;
        }
        return Text(line, v) + t->suffix;
    }
    return Text(line, v);
}

// A refusal names the option, or the figure in the option's words ("--odd-days": "odd
// days").
bool NamesTheOption(const std::string& message, const std::string& option)
{
    std::string words = option.substr(2);
    std::replace(words.begin(), words.end(), '-', ' ');
    std::string lower = message;
    std::transform(lower.begin(), lower.end(), lower.begin(),
        [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return message.find(option) != std::string::npos || lower.find(words) != std::string::npos;
}

// An end no one would type (the table's stand-in for "any"): not tried.
bool Open(double v)
{
    return !std::isfinite(v) || std::abs(v) >= 1e12;
}

// Just past an end: a whole number for a whole figure, else a cent (a millionth of a
// large end), as a decimal.
double Past(const Line& line, double end)
{
    const double sign = end == line.low ? -1 : 1;
    if (line.kind == FieldKind::Int)
        return end + sign;
    const double past = end + sign * std::max(0.01, 1e-6 * std::abs(end));
    return std::round(past * 100) / 100;
}

CliResult RunWith(const Command& c, const Line& line, double v)
{
    std::vector<std::string> args = { c.name };
    for (const auto& [name, v] : c.base) {
        if (name == line.option)
            continue;
        args.push_back(name);
        if (!v.empty())
            args.push_back(v);
    }
    args.push_back(line.option + "=" + ValueText(line, v));
    args.insert(args.end(), c.values.begin(), c.values.end());
    return RunCli(args);
}

std::vector<Command> Commands()
{
    const std::vector<std::pair<std::string, std::string>> mortgage
        = { { "--principal", "100000" }, { "--rate", "5" }, { "--years", "25" } };
    auto with = [](std::vector<std::pair<std::string, std::string>> base,
                    std::vector<std::pair<std::string, std::string>> more) {
        base.insert(base.end(), more.begin(), more.end());
        return base;
    };
    auto join = [](std::vector<Line> a, const std::vector<Line>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    std::vector<Command> commands = {
        { "mortgage", mortgage,
            join(LinesOf<MortgageFigures>(kMortgageTermFields<false>),
                LinesOf<MortgageFigures>(kMortgageOnlyFields)) },
        { "refinance", with(mortgage, { { "--payments-made", "12" } }),
            LinesOf<RefinanceFigures>(kRefinanceFields) },
        { "lump-sum", with(mortgage, { { "--payments-made", "12" }, { "--lump-sum", "1000" } }),
            LinesOf<LumpSumFigures>(kLumpSumFields) },
        { "plan", with(mortgage, { { "--start", "2026-01-01" } }),
            LinesOf<PlanFigures>(PlanFieldTable(false)) },
        { "cost", mortgage, LinesOf<LoanCostFigures>(kLoanCostFields) },
        { "bond",
            { { "--face", "1000" }, { "--coupon", "5" }, { "--rate", "6" }, { "--term", "10" },
                { "--years", "5" }, { "--frequency", "annual" } },
            LinesOf<BondFigures>(kBondFields) },
        { "effective-rate", { { "--nominal", "5" }, { "--periods", "12" } },
            LinesOf<EffectiveRateFigures>(kEffectiveRateFields) },
        // The future value solved: its own range is any number.
        { "tvm",
            { { "--n", "10" }, { "--rate", "5" }, { "--pv", "-100" }, { "--pmt", "0" },
                { "--solve", "fv" } },
            LinesOf<TvmFigures>(kTvmFields) },
        { "cashflow", { { "--flow", "-100" }, { "--flow", "60" }, { "--flow", "60" } },
            LinesOf<CashFlowFigures>(kCashFlowFields) },
        { "loan-compare",
            { { "--principal1", "10000" }, { "--term1", "36" }, { "--rate1", "5" },
                { "--principal2", "10000" }, { "--term2", "48" }, { "--rate2", "4" } },
            join(LinesOf<LoanOptionFigures>(LoanOptionFields(0)),
                LinesOf<LoanOptionFigures>(LoanOptionFields(1))) },
        { "retirement", { { "--date", "2026-01-15" }, { "--simulate", "" }, { "--paths", "100" } },
            LinesOf<SimulationFigures>(kSimulationFields) },
    };
    for (const SavingsMode mode : { OneTimeInvestment, AnnualInvestment, SavingsGoal })
        commands.push_back({ "savings",
            { { "--mode", std::to_string(static_cast<int>(mode)) }, { "--years", "10" },
                { "--rate", "5" }, { "--amount", "1000" } },
            LinesOf<SavingsFigures>(SavingsFields(mode)) });
    for (std::int32_t code = 2000; code <= 2007; ++code) {
        const ToolsFormula formula = *FormulaFromCode(code);
        commands.push_back({ "formula",
            { { "--amount", "1000" }, { "--rate", "5" }, { "--term", "10" },
                { "--second-amount", "50" }, { "--second-rate", "3" }, { "--third-rate", "2" } },
            LinesOf<FormulasFigures>(FormulaDocumentFields(formula)), { std::to_string(code) } });
    }
    return commands;
}

TEST(FieldRanges, EveryTablesRangeIsWhatTheCommandTakes)
{
    for (const Command& c : Commands()) {
        for (const Line& line : c.lines) {
            for (const double end : { line.low, line.high }) {
                if (Open(end))
                    continue;
                if (line.option == "--fv")
                    continue; // solved
                const std::string where = std::string(c.name) + " " + line.option;
                const CliResult atEnd = RunWith(c, line, end);
                EXPECT_EQ(atEnd.code, 0)
                    << where << " " << ValueText(line, end) << ": " << atEnd.err;
                if (const Typed* t = TypedOf(line.option); t && !t->words.empty())
                    continue;
                const double past = Past(line, end);
                const CliResult beyond = RunWith(c, line, past);
                if (beyond.code == 0) {
                    // Read as the end, which is a figure of its own: a step inside gives
                    // other results (a table wider than the form's limit fails here).
                    EXPECT_EQ(beyond.out, atEnd.out)
                        << where << " " << ValueText(line, past) << " is taken";
                    const double inside = 2 * end - past;
                    EXPECT_NE(RunWith(c, line, inside).out, atEnd.out)
                        << where << " " << ValueText(line, end) << " is read as "
                        << ValueText(line, inside);
                } else {
                    EXPECT_TRUE(IsOneLineUsageError(beyond)) << where << " " << past;
                    EXPECT_TRUE(NamesTheOption(beyond.err, line.option))
                        << where << " " << ValueText(line, past) << ": " << beyond.err;
                }
            }
        }
    }
}

// The simulation form's own check of its figures: the ends of each range taken, a
// figure past them refused with the form's name for it.
TEST(FieldRanges, TheSimulationFormTakesTheTablesRanges)
{
    const std::pair<const char*, std::string SimulationModel::Inputs::*> edits[] = {
        { "--volatility", &SimulationModel::Inputs::volatilityText },
        { "--paths", &SimulationModel::Inputs::pathsText },
        { "--seed", &SimulationModel::Inputs::seedText },
        { "--target", &SimulationModel::Inputs::targetText },
        { "--contribution", &SimulationModel::Inputs::savingText },
    };
    const std::vector<Line> lines = LinesOf<SimulationFigures>(kSimulationFields);
    ASSERT_EQ(lines.size(), std::size(edits));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        ASSERT_EQ(line.option, edits[i].first);
        for (const double end : { line.low, line.high }) {
            for (const auto& [value, taken] :
                { std::pair(end, true), std::pair(Past(line, end), false) }) {
                SimulationModel m;
                m.Open({}, {});
                SimulationModel::Inputs in { "10", "100", "1", "90", true, "1000", false };
                in.*edits[i].second = Text(line, value);
                const bool prepared = m.Prepare(in).has_value();
                EXPECT_EQ(prepared, taken)
                    << line.option << " " << value << ": " << m.display().message;
            }
        }
    }
}

} // namespace
} // namespace tallymere
