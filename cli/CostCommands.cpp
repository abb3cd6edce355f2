/*
 * Turns the command line into loan figures, charges and an optional plan, has WorkOutLoanCosts
 * work out the costs, and prints them as JSON members or as text lines. DeclareCost sets up the
 * options and their first checks. RunCost then reads them in an order that matters: the loan
 * decides which insurance option fits, and the finished schedule decides which payment range is
 * valid. The helpers between them keep no state; some turn option text into checked values, the
 * others format results. The UsageErrors thrown here all come before RunCost writes its first
 * result.
 */
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/FieldOptions.h"
#include "cli/MortgageOptions.h"
#include "core/mortgage/LoanCostFields.h"
#include "core/mortgage/MortgageModel.h"

// tallymere-calc cost: the Loan Costs form on the mortgage the mortgage form shows after
// Calculate.
namespace tallymere::cli {
namespace {

// Typed as FieldTable so that FieldOf can deduce its Figures parameter from the argument. Template
// deduction applies no conversions, so a table of another type would need the parameter written
// out.
const FieldTable<LoanCostFigures> kCostOptions = kLoanCostFields;

// The checks passed here each see one option's text alone; rules that depend on the loan wait for
// ChargeArguments and RunCost.
void DeclareCost(CommandOptions& o)
{
    o.Flag("loan", "the loan form: the rate never compounded twice a year");
    DeclareMortgageForm(o); // --canadian-exact among them
    // With no check passed, DeclareFieldOption falls back on FieldNumber, which holds the value to
    // the range in the field's table line.
    DeclareFieldOption(o, FieldOf(kCostOptions, &LoanCostFigures::points));
    o.Repeated("fee", "AMOUNT", "a finance charge paid at closing", CheckAmount);
    o.Repeated("financed-fee", "AMOUNT", "a finance charge added to the principal", CheckAmount);
    // A check passed in replaces FieldNumber, so the table's range is not applied here. The int32
    // bounds match the cast in ChargeArguments, which therefore cannot change the value.
    DeclareFieldOption(
        o, FieldOf(kCostOptions, &LoanCostFigures::oddDays), CheckInteger(INT32_MIN, INT32_MAX));
    // The upper limit of these three amounts is applied later, by ChargeArgument.
    for (const auto member : { &LoanCostFigures::propertyTax, &LoanCostFigures::homeInsurance,
             &LoanCostFigures::homeValue })
        DeclareFieldOption(o, FieldOf(kCostOptions, member), CheckAmount);
    o.Value("premium", "PCT", "a Canadian mortgage's insurance premium, financed", CheckAmount);
    // Both options end up in the one field mortgageInsurancePercent, so they exclude each other.
    // Which of them fits is known only once the loan is calculated, and ChargeArguments checks
    // that.
    o.Value(
         "pmi", "PCT", "mortgage insurance, a yearly rate (not a Canadian mortgage)", CheckAmount)
        .Excludes("premium");
    o.Value("range", "A-B", "interest, principal and balance of payments A to B");
    o.Flag("plan", "the schedule of the planner's options below");
    DeclarePlanOptions(o, false, "plan");
}

// The most an amount option takes, beyond the core's range of a charge: a figure past it
// would print in exponent form.
constexpr double kMostChargeAmount = 1e15;

// Selects both the range test in ChargeArgument and the upper limit its error message quotes.
enum class Charge
{
    Percent,
    Amount
};

// A percent or amount option in the charge's range (IsChargePercent, IsChargeAmount), an
// amount also at most kMostChargeAmount.
double ChargeArgument(const Args& args, std::string_view name, Charge kind)
{
    const auto text = args.Value(name);
    // An option left out counts as a charge of 0, so callers need no separate case for it.
    if (!text)
        return 0;
    const double value = AmountArgument(*text);
    const bool percent = kind == Charge::Percent;
    // && binds tighter than ?:, so the kMostChargeAmount limit applies to amounts only.
    const bool holds
        = percent ? IsChargePercent(value) : IsChargeAmount(value) && value <= kMostChargeAmount;
    if (!holds)
        throw UsageError("bad --" + std::string(name) + " " + Quoted(*text) + ": 0 to "
            + NumberText(percent ? kMostChargePercent : kMostChargeAmount));
    return value;
}

// Needs the figures of the calculated loan, because the country and the kind of loan decide which
// insurance option is accepted.
LoanCharges ChargeArguments(const Args& args, const MortgageFigures& loan)
{
    LoanCharges c;
    c.pointsPercent = ChargeArgument(args, "points", Charge::Percent);
    // Each option name is paired with the address of the list it fills, so both kinds of fee share
    // one loop and one check. The fees stay separate entries, in the order args.Values gives them.
    for (const auto& [name, fees] :
        { std::pair { "fee", &c.prepaidFees }, std::pair { "financed-fee", &c.financedFees } }) {
        for (const std::string& text : args.Values(name)) {
            const double fee = AmountArgument(text);
            if (!IsChargeAmount(fee))
                throw UsageError(
                    "bad --" + std::string(name) + " " + Quoted(text) + ": an amount of 0 or more");
            fees->push_back(fee);
        }
    }
    if (const auto days = args.Value("odd-days"))
        c.oddDays = static_cast<std::int32_t>(IntegerArgument(*days, INT32_MIN, INT32_MAX));
    // The names written out here must stay equal to the option names in kLoanCostFields, from
    // which DeclareCost declares them.
    c.propertyTax = ChargeArgument(args, "tax", Charge::Amount);
    c.homeInsurance = ChargeArgument(args, "insurance", Charge::Amount);
    c.homeValue = ChargeArgument(args, "home-value", Charge::Amount);
    // With the loan form the answer is false even if isCanada is set, so --pmi is the option that
    // applies there.
    const bool canadian = loan.isCanada && !loan.isLoan;
    if (args.Value("pmi") && canadian)
        throw UsageError("--pmi is for a United States mortgage; a Canadian one takes --premium");
    if (args.Value("premium") && !canadian)
        throw UsageError("--premium is for a Canadian mortgage; others take --pmi");
    // The option that does not fit has been refused above, so reading only the other one drops
    // nothing. The field holds a yearly rate or a one-time percent, and only the loan figures
    // passed along with it tell which.
    c.mortgageInsurancePercent
        = ChargeArgument(args, canadian ? "premium" : "pmi", Charge::Percent);
    // Comes last because it looks at the finished charges together with the loan; an empty text
    // means no problem.
    if (const std::string problem = LoanChargesProblem(c, loan); !problem.empty())
        throw UsageError(problem);
    return c;
}

// "A-B", two payment numbers.
std::pair<int, int> RangeArgument(const std::string& text)
{
    const auto dash = text.find('-');
    int from = 0;
    int to = 0;
    const char* end = text.data() + text.size();
    // The ptr comparisons demand that each number fills its side: "12-24" gives 12 and 24, while
    // "1-2-3" fails because the second read stops at the next dash. The two length tests are
    // needed because from_chars on an empty range returns its start, which would equal the
    // expected end and let "-5" or "3-" through.
    const bool read = dash != std::string::npos && dash > 0
        && std::from_chars(text.data(), text.data() + dash, from).ptr == text.data() + dash
        && dash + 1 < text.size() && std::from_chars(text.data() + dash + 1, end, to).ptr == end;
    if (!read)
        throw UsageError("bad --range " + Quoted(text) + ": A-B, two payment numbers");
    return { from, to };
}

// Rounds to whole cents first, halves away from zero, then builds the text from integers. The sign
// comes from the rounded cents, since whole / 100 loses it below one unit: -0.05 gives c = -5,
// whole = 5, fraction "05" and the text "-0.05". -0.004 rounds to 0 and prints "0.00" without a
// minus.
std::string CentsText(double value)
{
    const long long c = std::llround(value * 100);
    const long long whole = std::llabs(c);
    std::string fraction = std::to_string(whole % 100);
    if (fraction.size() < 2)
        fraction.insert(0, 1, '0');
    return (c < 0 ? "-" : "") + std::to_string(whole / 100) + "." + fraction;
}

// A rate as shown, three decimals; JSON null when there is none.
JsonValue RateJson(const std::optional<double>& percent)
{
    if (!percent)
        return nullptr;
    // 6.12345 becomes 6123.45, then 6123, then 6.123. Trailing zeros do not survive in a number,
    // so 6.5 stays 6.5 where RateText writes "6.500".
    return std::round(*percent * 1000) / 1000;
}

std::string RateText(const std::optional<double>& percent)
{
    if (!percent)
        return "none";
    char buf[64];
    // to_chars ignores the locale, so the decimal sign is a point everywhere. It writes no
    // terminating zero, hence the string is cut at r.ptr.
    const auto r = std::to_chars(buf, buf + sizeof buf, *percent, std::chars_format::fixed, 3);
    return std::string(buf, r.ptr);
}

// Serves both calendar years and loan years; the amounts go in as they are, without the rounding
// of CentsText.
JsonValue YearsJson(const std::vector<CostYearRow>& rows)
{
    JsonValue list = JsonValue::array();
    for (const CostYearRow& r : rows) {
        JsonValue row = JsonValue::object();
        row["year"] = r.year;
        row["payments"] = r.payments;
        row["interest"] = r.interest;
        row["principal"] = r.principal;
        row["balance"] = r.balance;
        list.push_back(std::move(row));
    }
    return list;
}

// The empty line sets each CSV table apart from what precedes it; heading names the first column,
// the only difference between the two tables.
void YearsLines(std::string_view heading, const std::vector<CostYearRow>& rows, Output& out)
{
    out.Line("");
    out.Line(std::string(heading) + ",payments,interest,principal,balance");
    for (const CostYearRow& r : rows)
        out.Line(std::to_string(r.year) + "," + std::to_string(r.payments) + ","
            + CentsText(r.interest) + "," + CentsText(r.principal) + "," + CentsText(r.balance));
}

void RunCost(const Args& args, Output& out)
{
    MortgageModel m;
    OpenMortgageForm(args, args.Flag("loan"), m);
    const MortgageFigures loan = m.Figures();
    const LoanCharges charges = ChargeArguments(args, loan);
    std::optional<PlanFigures> plan;
    if (args.Flag("plan")) {
        plan = PlanArguments(args);
        if (const std::string problem = PlanProblem(*plan, loan); !problem.empty())
            throw UsageError(problem);
    }
    // The pointer refers into the local optional, which outlives the call; null stands for no
    // plan.
    const LoanCosts costs = WorkOutLoanCosts(loan, charges, plan ? &*plan : nullptr);
    std::optional<CostRange> range;
    if (const auto text = args.Value("range")) {
        const auto [from, to] = RangeArgument(*text);
        // The upper limit for B is the row count of the schedule just worked out, so this check
        // cannot move ahead of WorkOutLoanCosts.
        range = CostRangeOf(costs.schedule, from, to);
        if (!range)
            throw UsageError("bad --range " + Quoted(*text)
                + ": 1 <= A <= B <= " + std::to_string(costs.schedule.rows));
    }
    const PaymentCost& cost = costs.firstPayment;

    if (out.json()) {
        JsonValue& root = out.root();
        root["amountFinanced"] = costs.amountFinanced;
        root["financeCharge"] = costs.financeCharge;
        root["totalOfPayments"] = costs.totalOfPayments;
        root["apr"] = RateJson(costs.apr);
        root["effectiveRate"] = RateJson(costs.effectiveRate);
        // An ordered_json object keeps its members in a vector, so adding a key to root can move
        // them and leave this reference dangling. Finish filling c before the next root[...] is
        // added; the same goes for ends and r below.
        JsonValue& c = root["paymentCost"] = JsonValue::object();
        c["payment"] = cost.payment;
        c["tax"] = cost.tax;
        c["insurance"] = cost.insurance;
        c["mortgageInsurance"] = cost.mortgageInsurance;
        c["total"] = cost.total;
        // The end date is read only when there is an end payment. Otherwise the key is still
        // written, as null, so readers find the same keys in each result.
        if (costs.mortgageInsuranceEnds) {
            JsonValue& ends = root["mortgageInsuranceEnds"] = JsonValue::object();
            ends["n"] = *costs.mortgageInsuranceEnds;
            ends["date"] = IsoDateText(costs.mortgageInsuranceEndDate);
        } else {
            root["mortgageInsuranceEnds"] = nullptr;
        }
        root["calendarYears"] = YearsJson(costs.calendarYears);
        root["loanYears"] = YearsJson(costs.loanYears);
        if (range) {
            JsonValue& r = root["range"] = JsonValue::object();
            r["from"] = range->from;
            r["to"] = range->to;
            r["interest"] = range->interest;
            r["principal"] = range->principal;
            r["balance"] = range->balance;
        } else {
            root["range"] = nullptr;
        }
        return;
    }
    out.Field("amountFinanced", CentsText(costs.amountFinanced));
    out.Field("financeCharge", CentsText(costs.financeCharge));
    out.Field("totalOfPayments", CentsText(costs.totalOfPayments));
    out.Field("apr", RateText(costs.apr));
    out.Field("effectiveRate", RateText(costs.effectiveRate));
    out.Field("payment", CentsText(cost.payment));
    out.Field("tax", CentsText(cost.tax));
    out.Field("insurance", CentsText(cost.insurance));
    out.Field("mortgageInsurance", CentsText(cost.mortgageInsurance));
    out.Field("total", CentsText(cost.total));
    out.Field("mortgageInsuranceEnds",
        costs.mortgageInsuranceEnds ? std::to_string(*costs.mortgageInsuranceEnds) + " "
                + IsoDateText(costs.mortgageInsuranceEndDate)
                                    : std::string("none"));
    // Text output leaves the line out when no range was asked for, where JSON writes null.
    if (range)
        out.Field("range",
            std::to_string(range->from) + "-" + std::to_string(range->to) + " interest "
                + CentsText(range->interest) + " principal " + CentsText(range->principal)
                + " balance " + CentsText(range->balance));
    YearsLines("year", costs.calendarYears, out);
    YearsLines("loanYear", costs.loanYears, out);
}

} // namespace

// A const at namespace scope is private to its file by default; extern makes it visible to the
// code that lists the commands. The 78 % in the help is plain text, so a change of that limit in
// the core has to be repeated here.
extern const Command kCostCommand = { "cost", "what a mortgage or loan really costs",
    "Prints what the Loan Costs form shows for the mortgage of the `mortgage` options (with\n"
    "--loan, the loan), scheduled to the cent: the amount financed (the principal less\n"
    "--points and each --fee paid at closing), the finance charge, the total of payments,\n"
    "the APR (the actuarial method, with --odd-days before the first period) and the\n"
    "effective rate of the total cost, both in percent to three decimals; the cost of the\n"
    "first payment with a year's --tax and --insurance divided among the payments and\n"
    "mortgage insurance: --pmi, a yearly rate of the principal charged until the plain\n"
    "schedule's balance is at or below 78 % of --home-value, or for a Canadian mortgage\n"
    "--premium, a percent of the principal financed with it. Each --financed-fee is added\n"
    "to the principal. --range A-B adds the interest, principal and balance of payments A\n"
    "to B. Then the interest by calendar year and by loan year as CSV. --plan uses the\n"
    "schedule of the plan of --extra, --extra-yearly, --extra-once, --rate-change,\n"
    "--recast and --accelerated (as `plan` takes them); --canadian-exact compounds a\n"
    "Canadian rate exactly twice a year at every frequency.\n"
    "With --json: amountFinanced, financeCharge, totalOfPayments, apr, effectiveRate,\n"
    "paymentCost (payment, tax, insurance, mortgageInsurance, total), mortgageInsuranceEnds\n"
    "(n, date) or null, calendarYears and loanYears (year, payments, interest, principal,\n"
    "balance), range (from, to, interest, principal, balance) or null.\n",
    DeclareCost, RunCost };

} // namespace tallymere::cli
