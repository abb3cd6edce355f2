/*
 * Builds the payment schedule of a mortgage with extra payments and rate changes, and compares it
 * with the same mortgage without them. DeclarePlan gives each plan option a check that runs the
 * same parser PlanArguments uses later, so a value is judged by one rule in both places. RunPlan
 * opens the mortgage form first, since the plan is validated against its figures and only then
 * built. Two schedules are made from the same inputs, ResultsOf derives the savings from the pair,
 * and the result goes out either as JSON or as fields followed by CSV.
 */
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/MortgageOptions.h"
#include "core/mortgage/MortgageModel.h"
#include "core/mortgage/PrepaymentPlan.h"
#include "core/support/Dates.h"

// tallymere-calc plan: the Extra Payments and Rate Changes form on the mortgage the
// mortgage form shows after Calculate.
namespace tallymere::cli {
namespace {

// The parser reports a bad value through its error text instead of throwing; this turns that text
// into the command line's error, so a returned entry always comes from a parse without an error.
PlanEntry PlanValueArgument(PlanValueKind kind, const std::string& text)
{
    PlanValue value = ParsePlanValue(kind, text);
    if (!value.error.empty())
        throw UsageError(value.error);
    return value.entry;
}

// The check parses the text and drops the entry, keeping only the exception. The kind is captured
// by value because the check is used after this call has returned.
Check CheckPlanValue(PlanValueKind kind)
{
    return [kind](const std::string& text) { PlanValueArgument(kind, text); };
}

void DeclarePlan(CommandOptions& o)
{
    o.Flag("loan", "the loan form: the rate never compounded twice a year");
    DeclareMortgageForm(o);
    o.Value("extra", "AMOUNT[@FROM]", "added to every payment from payment FROM on (1)",
        CheckPlanValue(PlanValueKind::RegularExtra));
    o.Value("extra-yearly", "AMOUNT@K", "added to the K-th payment of every plan year",
        CheckPlanValue(PlanValueKind::YearlyExtra));
    o.Repeated("extra-once", "AMOUNT@N|AMOUNT@YYYY-MM-DD",
        "a one-time extra on payment N or the first payment on or after the date",
        CheckPlanValue(PlanValueKind::OnceExtra));
    o.Repeated("rate-change", "RATE@N|RATE@YYYY-MM-DD",
        "the yearly rate from payment N (or the date) on, over the rest of the term",
        CheckPlanValue(PlanValueKind::RateChange));
    o.Flag("recast", "keep the term and lower the payment after an extra");
    o.Flag("cents", "balances, payments and interest to the cent");
    o.Flag("accelerated", "weekly or bi-weekly: a quarter or half of the monthly payment");
}

// Reads the options into plan figures. An option that was not given leaves the member at
// PlanFigures' own default.
PlanFigures PlanArguments(const Args& args)
{
    PlanFigures plan;
    if (const auto text = args.Value("extra")) {
        const PlanEntry e = PlanValueArgument(PlanValueKind::RegularExtra, *text);
        plan.regularExtra = e.value;
        // Written whenever --extra is given, with or without @FROM, so the starting payment is the
        // one the parser put in the entry.
        plan.regularFrom = e.payment;
    }
    if (const auto text = args.Value("extra-yearly")) {
        const PlanEntry e = PlanValueArgument(PlanValueKind::YearlyExtra, *text);
        plan.yearlyExtra = e.value;
        plan.yearlyPayment = e.payment;
    }
    // Each occurrence becomes its own entry, and two for the same payment both stay in the list.
    for (const std::string& text : args.Values("extra-once"))
        plan.onceExtras.push_back(PlanValueArgument(PlanValueKind::OnceExtra, text));
    for (const std::string& text : args.Values("rate-change"))
        plan.rateChanges.push_back(PlanValueArgument(PlanValueKind::RateChange, text));
    plan.recast = args.Flag("recast");
    plan.cents = args.Flag("cents");
    plan.accelerated = args.Flag("accelerated");
    return plan;
}

// The text of a figure: in cents mode the cents as currency ("909.41"), else every digit.
std::string FigureText(double value, bool cents)
{
    if (!cents)
        return NumberText(value);
    // Rounding to whole cents comes before the split, so a carry reaches the whole part: 1.999
    // becomes 200 cents and prints as "2.00".
    const long long c = std::llround(value * 100);
    // The sign is kept apart because the whole part may be 0: -0.05 is -5 cents and prints as
    // "-0.05". An amount that rounds to 0 cents gets no minus.
    const long long whole = std::llabs(c);
    std::string fraction = std::to_string(whole % 100);
    // 5 cents must read "05", or 1.05 would print as "1.5".
    if (fraction.size() < 2)
        fraction.insert(0, 1, '0');
    return (c < 0 ? "-" : "") + std::to_string(whole / 100) + "." + fraction;
}

void RunPlan(const Args& args, Output& out)
{
    MortgageModel m;
    OpenMortgageForm(args, args.Flag("loan"), m);
    // Taken after the form has been opened, so the plan works on the figures the form ends up
    // with, not on the raw options.
    const MortgageFigures mortgage = m.Figures();
    const PlanFigures plan = PlanArguments(args);
    // These rules need the whole plan and the mortgage together, so the checks on single options
    // cannot cover them. Nothing has been printed yet when this throws.
    if (const std::string problem = PlanProblem(plan, mortgage); !problem.empty())
        throw UsageError(problem);

    PlanSchedule withPlan;
    PlanSchedule plain;
    BuildPlan(withPlan, mortgage, plan);
    // The inputs are the same as for the first schedule; only the variant differs, which makes the
    // two comparable.
    BuildPlan(plain, mortgage, plan, PlanVariant::Plain);
    const PlanResults r = ResultsOf(withPlan, plain);
    const bool cents = withPlan.cents;

    // JSON gets the numbers as the schedule holds them; FigureText shapes the text output only.
    if (out.json()) {
        JsonValue& root = out.root();
        root["payments"] = r.payments;
        root["lastPayment"] = r.lastPayment;
        root["payoffDate"] = IsoDateText(r.payoffDate);
        root["totalInterest"] = r.totalInterest;
        root["plainPayments"] = r.plainPayments;
        root["plainInterest"] = r.plainInterest;
        root["paymentsSaved"] = r.paymentsSaved;
        root["interestSaved"] = r.interestSaved;
        JsonValue& rows = root["rows"] = JsonValue::array();
        // The schedule's columns are indexed by payment number, so the rows run from 1 to rows
        // inclusive and slot 0 is not printed.
        for (int k = 1; k <= withPlan.rows; ++k) {
            JsonValue row = JsonValue::object();
            row["n"] = k;
            row["date"] = IsoDateText(withPlan.dates[k]);
            row["payment"] = withPlan.payment[k];
            row["extra"] = withPlan.extra[k];
            row["interest"] = withPlan.interest[k];
            row["principal"] = withPlan.principal[k];
            row["balance"] = withPlan.balance[k];
            rows.push_back(std::move(row));
        }
        return;
    }
    out.Field("payments", r.payments);
    out.Field("lastPayment", FigureText(r.lastPayment, cents));
    out.Field("payoffDate", IsoDateText(r.payoffDate));
    out.Field("totalInterest", FigureText(r.totalInterest, cents));
    out.Field("plainPayments", r.plainPayments);
    out.Field("plainInterest", FigureText(r.plainInterest, cents));
    out.Field("paymentsSaved", r.paymentsSaved);
    out.Field("interestSaved", FigureText(r.interestSaved, cents));
    out.Line("");
    out.Line("n,date,payment,extra,interest,principal,balance");
    for (int k = 1; k <= withPlan.rows; ++k) {
        std::string line = std::to_string(k) + "," + IsoDateText(withPlan.dates[k]);
        // The order of these columns must match the heading line above; n and date are already in
        // the line.
        for (const std::vector<double>* column : { &withPlan.payment, &withPlan.extra,
                 &withPlan.interest, &withPlan.principal, &withPlan.balance }) {
            line += ',';
            line += FigureText((*column)[k], cents);
        }
        out.Line(line);
    }
}

} // namespace

// A const object at namespace scope is private to its source file unless declared extern, and the
// command has to be reachable from outside.
extern const Command kPlanCommand = { "plan", "extra payments and rate changes on a mortgage",
    "Prints what the Extra Payments and Rate Changes form shows for the mortgage of the\n"
    "`mortgage` options: the payments, the last payment, the payoff date and the total\n"
    "interest of the plan, the same without the extras (plainPayments, plainInterest)\n"
    "and what the plan saves, then the schedule as CSV. Extras on the same payment add\n"
    "up; a rate change re-amortizes over what is left of the term. --accelerated pays a\n"
    "half (bi-weekly) or a quarter (weekly) of the monthly payment and is not combined\n"
    "with --recast or --rate-change. With --cents every figure is a whole number of\n"
    "cents and the last payment settles the balance.\n",
    DeclarePlan, RunPlan };

} // namespace tallymere::cli
