/*
 * Reads a list of debts and a monthly budget, has PayOffDebts work out each chosen payoff method,
 * and prints the outcomes side by side as JSON or text. RunDebts settles debts, methods, budget
 * and first month before it writes any result, so a UsageError leaves no partial output. Amounts
 * stay integer cents until they are printed. Results refer to debts by position, so the vector
 * from DebtArguments must keep its order and size through to MethodJson and MethodText.
 */
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/FieldOptions.h"
#include "core/debts/DebtFields.h"
#include "core/support/Dates.h"

namespace tallymere::cli {
namespace {

// Declaring and reading both get the option's name through this lookup, so they cannot drift
// apart. FieldOf throws logic_error if no table line holds the member.
const FieldSpec<DebtFigures>& DebtLine()
{
    return FieldOf<DebtFigures>(kDebtFields, &DebtFigures::list);
}

const FieldSpec<DebtFigures>& BudgetLine()
{
    return FieldOf<DebtFigures>(kDebtFields, &DebtFigures::budget);
}

void DeclareDebts(CommandOptions& o)
{
    const FieldSpec<DebtFigures>& debt = DebtLine();
    o.Repeated(FieldOptionName(debt), "NAME:BALANCE:RATE:MINIMUM", debt.help).Required();
    // Passing AnyFieldText keeps DeclareFieldOption from installing FieldNumber; RunDebts reads
    // the text with ParseCents and words its own error.
    DeclareFieldOption(o, BudgetLine(), AnyFieldText);
    // Each word accepted here must be one DebtMethodFromWord knows, because RunDebts dereferences
    // its result without a test.
    o.Value("method", "snowball|avalanche|own|minimums",
        "show only this method (default: all four); own keeps the order of the --debt options",
        CheckOneOf({ "snowball", "avalanche", "own", "minimums" }));
    o.Value("first-month", "YYYY-MM", "the month of the first payments (default: this month)");
    o.Flag("rows", "add each method's month-by-month payments and total balance");
}

// Keeps the order of the command line, which the "own" method pays by and which the results are
// indexed by.
std::vector<Debt> DebtArguments(const Args& args)
{
    std::vector<Debt> debts;
    for (const std::string& text : args.Values(FieldOptionName(DebtLine()))) {
        DebtParse p = ParseDebtText(text);
        // The parsed debt is used only when the error text is empty.
        if (!p.error.empty())
            throw UsageError("--debt " + Quoted(text) + ": " + p.error + ".");
        debts.push_back(std::move(p.debt));
    }
    return debts;
}

// Gives a running month number rather than a year and month, so callers can add to it across a
// year's end.
std::int32_t FirstMonth(const Args& args)
{
    const std::optional<std::string> text = args.Value("first-month");
    if (!text) {
        const LocalDateTime now = ToLocal(Now());
        return MonthIndex(now.year, now.month);
    }
    const std::optional<std::int32_t> month = ParseMonthText(*text);
    if (!month)
        throw UsageError("--first-month must be YYYY-MM, not " + Quoted(*text) + ".");
    return *month;
}

// Used for JSON only: 12345 cents become 123.45. Nothing is calculated with the double afterwards.
double Money(std::int64_t cents)
{
    return static_cast<double>(cents) / 100;
}

JsonValue MonthJson(const std::optional<int>& month)
{
    return month ? JsonValue(*month) : JsonValue(nullptr);
}

// With withRows set, the outcome must have been worked out with DebtDetail::Rows, since the
// monthly payments and balances are read from it. RunDebts derives both from the same flag.
JsonValue MethodJson(
    const std::vector<Debt>& debts, const DebtOutcome& o, std::int32_t first, bool withRows)
{
    JsonValue m = JsonValue::object();
    m["months"] = MonthJson(o.months);
    // The first payment month counts as month 1, hence the - 1: starting in November with 3 months
    // gives first + 2, the following January.
    m["debtFree"] = o.months ? JsonValue(MonthText(first + *o.months - 1)) : JsonValue(nullptr);
    m["interest"] = Money(o.interest);
    m["paid"] = Money(o.paid);
    JsonValue& list = m["debts"] = JsonValue::array();
    for (std::size_t i = 0; i < debts.size(); ++i) {
        JsonValue d = JsonValue::object();
        d["name"] = debts[i].name;
        d["month"] = MonthJson(o.debts[i].month);
        d["interest"] = Money(o.debts[i].interest);
        list.push_back(std::move(d));
    }
    if (!withRows)
        return m;
    JsonValue& rows = m["rows"] = JsonValue::array();
    // Runs to monthsRun and not to months, which is empty when the debts are never paid off.
    // Months count from 1 while balances is indexed from 0.
    for (int month = 1; month <= o.monthsRun; ++month) {
        JsonValue row = JsonValue::object();
        row["month"] = month;
        row["date"] = MonthText(first + month - 1);
        // This reference points into row, whose members can move when a key is added, so the
        // payments are filled in before "balance" is set.
        JsonValue& payments = row["payments"] = JsonValue::array();
        for (std::size_t i = 0; i < debts.size(); ++i)
            payments.push_back(Money(o.Payment(month, i)));
        row["balance"] = Money(o.balances[static_cast<std::size_t>(month - 1)]);
        rows.push_back(std::move(row));
    }
    return m;
}

// A CSV field, quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text)
{
    // A name without special characters goes out unchanged. Otherwise it is wrapped in quotes and
    // each inner quote is doubled: Car, "old" becomes "Car, ""old""".
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

// The text counterpart of MethodJson, with the same demand on withRows. The method's word goes
// before each result name, so several methods can follow one another without their lines being
// confused; "never" stands where JSON has null.
void MethodText(const std::vector<Debt>& debts, const DebtOutcome& o, std::int32_t first,
    bool withRows, Output& out)
{
    const std::string method = DebtMethodWord(o.method);
    out.Field(method + ".months", o.months ? std::to_string(*o.months) : "never");
    out.Field(method + ".debtFree", o.months ? MonthText(first + *o.months - 1) : "never");
    out.Field(method + ".interest", CentsText(o.interest));
    out.Field(method + ".paid", CentsText(o.paid));
    for (std::size_t i = 0; i < debts.size(); ++i) {
        const DebtResult& r = o.debts[i];
        out.Line(method + ".debt: " + debts[i].name + ", month "
            + (r.month ? std::to_string(*r.month) : "never") + ", interest "
            + CentsText(r.interest));
    }
    if (!withRows)
        return;
    std::string header = "month,date";
    // Debt names come from the user and could hold a comma, which would shift the columns; the
    // numbers and dates below need no quoting.
    for (const Debt& d : debts)
        header += "," + CsvField(d.name);
    out.Line(header + ",balance");
    for (int month = 1; month <= o.monthsRun; ++month) {
        std::string line = std::to_string(month) + "," + MonthText(first + month - 1);
        for (std::size_t i = 0; i < debts.size(); ++i)
            line += "," + CentsText(o.Payment(month, i));
        out.Line(line + "," + CentsText(o.balances[static_cast<std::size_t>(month - 1)]));
    }
}

void RunDebts(const Args& args, Output& out)
{
    const std::vector<Debt> debts = DebtArguments(args);
    std::vector<DebtMethod> methods(kDebtMethods.begin(), kDebtMethods.end());
    if (const auto word = args.Value("method"))
        methods = { *DebtMethodFromWord(*word) };
    // True only when --method minimums was given. With no --method, the minimums plan is one of
    // several and the others still need a budget.
    const bool onlyMinimums = methods.size() == 1 && methods[0] == DebtMethod::Minimums;

    std::int64_t budget = 0;
    const std::string budgetOption = std::string(FieldOptionName(BudgetLine()));
    if (const auto text = args.Value(budgetOption)) {
        const std::optional<std::int64_t> cents = ParseCents(*text);
        if (!cents)
            throw UsageError("--budget must be an amount, not " + Quoted(*text) + ".");
        budget = *cents;
    } else if (!onlyMinimums) {
        throw UsageError("--budget is needed, except with --method minimums.");
    } else {
        // Without --budget the minimums plan gets exactly the sum of the minimums; a budget that
        // was given is used even for this method.
        budget = MinimumsTotal(debts);
    }
    // Checks debts and budget together, so it has to follow the choice of budget above.
    if (const std::optional<DebtMessage> fault = DebtPlanFault(debts, budget))
        throw UsageError(fault->Text());
    const std::int32_t first = FirstMonth(args);
    const bool withRows = args.Flag("rows");
    // Monthly detail is requested only when it will be printed.
    const DebtDetail detail = withRows ? DebtDetail::Rows : DebtDetail::Totals;

    if (out.json()) {
        JsonValue& all = out.root()["methods"] = JsonValue::object();
        for (const DebtMethod m : methods)
            all[DebtMethodWord(m)]
                = MethodJson(debts, PayOffDebts(debts, budget, m, detail), first, withRows);
        return;
    }
    // Reached in text output only, as the JSON branch has returned; the warnings concern the debts
    // themselves and so come once, ahead of the methods.
    for (const DebtMessage& w : NeverPaidWarnings(debts))
        out.Field("warning", w.Text());
    for (const DebtMethod m : methods)
        MethodText(debts, PayOffDebts(debts, budget, m, detail), first, withRows, out);
}

} // namespace

// The limits of 20 debts and 1,200 months are plain text here and must be kept in step with the
// core by hand.
extern const Command kDebtsCommand
    = { "debts", "paying off several debts: snowball, avalanche, own order",
          "Works out the Debt Payoff form's plans for the debts given with --debt (up to 20, in\n"
          "order) and the monthly --budget: each month every debt's interest (its balance x its\n"
          "rate / 1,200, to the cent), every minimum, then the rest of the budget to the debts in\n"
          "the method's order; a debt paid off passes its money on. snowball: the smallest\n"
          "balance first; avalanche: the dearest rate first; own: as listed; minimums: each debt\n"
          "its minimum alone. For each method it prints the months to be debt-free (never, when\n"
          "a debt is not paid within 1,200 months), the debt-free month, the interest, the total\n"
          "paid and each debt's month and interest; --rows adds the months as CSV. With --json:\n"
          "methods, each with months, debtFree, interest, paid, debts [name, month, interest]\n"
          "and, with --rows, rows [month, date, payments, balance]; months and dates that never\n"
          "come are null.",
          DeclareDebts, RunDebts };

} // namespace tallymere::cli
