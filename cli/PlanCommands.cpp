/*
 * Builds an extra-payment plan on top of the mortgage the shared options describe, and prints it
 * beside the same mortgage without the extras. Options from one field table are declared with
 * checks and later read into the plan by the same parser. The run then goes in fixed order: typed
 * figures against their limits, the mortgage form, the plan against limits and rules, the case of
 * nothing owed, both schedules, and an optional search for the extra that meets a payoff date. The
 * usage errors come before the first output, so a refused run prints no part of a schedule.
 */
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/FieldOptions.h"
#include "cli/MortgageOptions.h"
#include "core/mortgage/MortgageModel.h"
#include "core/mortgage/PlanFields.h"
#include "core/mortgage/PlanLimits.h"
#include "core/mortgage/Scenarios.h"
#include "core/support/Dates.h"

// tallymere-calc plan: the Extra Payments and Rate Changes form on the mortgage the
// mortgage form shows after Calculate.
namespace tallymere::cli {
namespace {

// The single way from text to a plan entry: the option check and PlanArguments both come through
// here, so a text that passed the check parses to the same entry later. ParsePlanValue reports
// trouble as a message in error, which becomes the usage error.
PlanEntry PlanValueArgument(PlanValueKind kind, const std::string& text)
{
    PlanValue value = ParsePlanValue(kind, text);
    if (!value.error.empty())
        throw UsageError(value.error);
    return value.entry;
}

Check CheckPlanValue(PlanValueKind kind)
{
    return [kind](const std::string& text) { PlanValueArgument(kind, text); };
}

// The plan's options are the same for the mortgage and the loan: the mortgage's lines.
const FieldTable<PlanFigures> kPlanOptions = kPlanFields<false>;

// The value form of an option of the plan's table that takes one; nullopt for a flag.
std::optional<PlanValueKind> ValueKindOf(const FieldSpec<PlanFigures>& f)
{
    // Number fields are recognised by the member they fill, the two entry lists by their document
    // text. The false passed to PlanOnceField and PlanRatesField has to agree with
    // kPlanFields<false> above, or the lists could go unrecognised and be treated as flags.
    if (f.number == &PlanFigures::regularExtra)
        return PlanValueKind::RegularExtra;
    if (f.number == &PlanFigures::yearlyExtra)
        return PlanValueKind::YearlyExtra;
    if (f.docText == PlanOnceField(false))
        return PlanValueKind::OnceExtra;
    if (f.docText == PlanRatesField(false))
        return PlanValueKind::RateChange;
    return std::nullopt;
}

void DeclarePlan(CommandOptions& o)
{
    o.Flag("loan", "the loan form: the rate never compounded twice a year");
    DeclareMortgageForm(o);
    DeclarePlanOptions(o, true, {});
    o.Value("payoff-by", "YYYY-MM-DD",
        "the smallest extra from payment 1 that pays the plan off by the date");
}

} // namespace

void DeclarePlanOptions(CommandOptions& o, bool cents, std::string_view needs)
{
    for (const FieldSpec<PlanFigures>& f : kPlanOptions) {
        if (!f.option || (!cents && f.flag == &PlanFigures::cents))
            continue;
        const auto kind = ValueKindOf(f);
        // Three kinds of option: an entry list, which may repeat, a single value with its check,
        // and a plain flag. The list branch reads *kind without a test, so a new text field with
        // an option needs a case in ValueKindOf first.
        OptionRef option = f.kind == FieldKind::Text // an entry list: as many times as wanted
            ? o.Repeated(FieldOptionName(f), FieldValueName(f), f.help, CheckPlanValue(*kind))
            : kind ? DeclareFieldOption(o, f, CheckPlanValue(*kind)) : DeclareFieldOption(o, f);
        if (!needs.empty())
            option.Needs(needs);
    }
}

PlanFigures PlanArguments(const Args& args)
{
    PlanFigures plan;
    for (const FieldSpec<PlanFigures>& f : kPlanOptions) {
        if (!f.option)
            continue;
        const auto kind = ValueKindOf(f);
        if (!kind) {
            ReadFieldOption(args, f, plan);
            continue;
        }
        // A list and a single value are brought to the same shape so that one loop serves both. An
        // option not given leaves texts empty, the loop does nothing, and the plan keeps its
        // default.
        std::vector<std::string> texts; // an entry list's values, else the one given
        if (f.kind == FieldKind::Text)
            texts = args.Values(FieldOptionName(f));
        else if (const auto text = args.Value(FieldOptionName(f)))
            texts.push_back(*text);
        for (const std::string& text : texts) {
            const PlanEntry e = PlanValueArgument(*kind, text);
            switch (*kind) {
            case PlanValueKind::RegularExtra: // AMOUNT@FROM
                plan.regularExtra = e.value;
                plan.regularFrom = e.payment;
                break;
            case PlanValueKind::YearlyExtra: // AMOUNT@K
                plan.yearlyExtra = e.value;
                plan.yearlyPayment = e.payment;
                break;
            case PlanValueKind::OnceExtra:
                // Entries are added without merging; two for the same payment both stay and, as
                // the help says, add up.
                plan.onceExtras.push_back(e);
                break;
            case PlanValueKind::RateChange:
                plan.rateChanges.push_back(e);
                break;
            }
        }
    }
    return plan;
}

namespace {

// The text of a figure: in cents mode the cents as currency ("909.41"), else every digit.
std::string FigureText(double value, bool cents)
{
    if (!cents)
        return NumberText(value);
    // The value is turned into whole cents before it is split: 909.41 becomes 90941, then 909 and
    // 41. llround takes halves away from zero.
    const long long c = std::llround(value * 100);
    // Split without the sign, which is put back at the end. For -0.05, c is -5 and -5 / 100 is 0,
    // which would lose the minus.
    const long long whole = std::llabs(c);
    std::string fraction = std::to_string(whole % 100);
    // 5 cents must read 05: without the added zero 12.05 would print as 12.5.
    if (fraction.size() < 2)
        fraction.insert(0, 1, '0');
    return (c < 0 ? "-" : "") + std::to_string(whole / 100) + "." + fraction;
}

// The option a problem of the plan comes from: the plan's parts tried one at a time, in
// the order the problems are looked for.
std::string OptionOfProblem(const PlanFigures& plan, const MortgageFigures& mortgage)
{
    using Part = std::pair<const char*, void (*)(const PlanFigures&, PlanFigures&)>;
    // The order of this table decides which option is named when several parts are at fault, since
    // the search stops at the first. An amount and its payment number travel together, as one
    // without the other would be a different plan.
    static constexpr Part kParts[] = {
        { "--extra",
            [](const PlanFigures& from, PlanFigures& to) {
                to.regularExtra = from.regularExtra;
                to.regularFrom = from.regularFrom;
            } },
        { "--extra-yearly",
            [](const PlanFigures& from, PlanFigures& to) {
                to.yearlyExtra = from.yearlyExtra;
                to.yearlyPayment = from.yearlyPayment;
            } },
        { "--extra-once",
            [](const PlanFigures& from, PlanFigures& to) { to.onceExtras = from.onceExtras; } },
        { "--rate-change",
            [](const PlanFigures& from, PlanFigures& to) { to.rateChanges = from.rateChanges; } },
        { "--accelerated",
            [](const PlanFigures& from, PlanFigures& to) {
                // Taken as a pair because accelerated payments cannot be combined with recasting,
                // and a trial of either one alone would not show that conflict.
                to.accelerated = from.accelerated;
                to.recast = from.recast;
            } },
    };
    for (const auto& [option, take] : kParts) {
        PlanFigures only;
        take(plan, only);
        if (!PlanProblem(only, mortgage).empty())
            return option;
    }
    // No single part shows the problem by itself; the caller then prints the message without an
    // option name.
    return {};
}

void RunPlan(const Args& args, Output& out)
{
    // The typed figures first: the mortgage form would show -5 as 0 and clamp the rest.
    for (const FigureLimit* limit : { &kPlanPrincipalLimit, &kPlanRateLimit, &kPlanPaymentLimit }) {
        // substr(2) drops the leading dashes, as --principal in the limit is looked up as
        // principal. An option not given is passed over.
        if (const auto text = args.Value(std::string(limit->option).substr(2))) {
            if (!limit->Holds(AmountArgument(*text)))
                throw UsageError(OptionLimitText(*limit, *text));
        }
    }
    MortgageModel m;
    OpenMortgageForm(args, args.Flag("loan"), m);
    const MortgageFigures mortgage = m.Figures();
    const PlanFigures plan = PlanArguments(args);
    if (const auto breach = PlanLimitProblem(plan, mortgage)) {
        // Limits are told apart by address. A typed --principal has already passed the first loop,
        // so a principal out of range at this point comes from the payment.
        if (breach->limit == &kPlanPrincipalLimit) // worked out from --payment
            throw UsageError("--payment " + args.Value("payment").value_or("")
                + " gives a principal outside " + LimitNumberText(kPlanPrincipalLimit.low) + " to "
                + LimitNumberText(kPlanPrincipalLimit.high));
        if (breach->limit)
            throw UsageError(OptionLimitText(*breach->limit, NumberText(breach->value)));
        // No limit means the start date is at fault. The latest start depends on the clamped term,
        // so a 30-year mortgage has to begin earlier than a 10-year one; without --start the
        // message shows the date actually used.
        throw UsageError("--start "
            + args.Value("start").value_or(IsoDateText(PlanStartDate(mortgage))) + " is outside "
            + IsoDateText({ kFirstCalendarYear, 1, 1 }) + " to "
            + IsoDateText(PlanLatestStart(mortgage.termYears)) + ": the last payment of a "
            + std::to_string(ClampTermYears(mortgage.termYears)) + "-year term falls by "
            + std::to_string(kPlanLastYear));
    }
    if (const std::string problem = PlanProblem(plan, mortgage); !problem.empty()) {
        const std::string option = OptionOfProblem(plan, mortgage);
        throw UsageError(option.empty() ? problem : option + ": " + problem);
    }
    // Comes after the checks, so a bad extra is still refused when nothing is owed, and before
    // BuildPlan, which is not called for an empty debt.
    if (mortgage.principal == 0) {
        if (out.json()) {
            JsonValue& root = out.root();
            root["payments"] = 0;
            root["payoffDate"] = nullptr;
            root["message"] = kNothingToPayOff;
            root["rows"] = JsonValue::array();
            return;
        }
        out.Field("payments", 0);
        out.Line(kNothingToPayOff);
        return;
    }

    PlanSchedule withPlan;
    PlanSchedule plain;
    BuildPlan(withPlan, mortgage, plan);
    // The same mortgage and plan built again as the plain variant, the one without the extras;
    // ResultsOf sets the two side by side for the savings.
    BuildPlan(plain, mortgage, plan, PlanVariant::Plain);
    const PlanResults r = ResultsOf(withPlan, plain);
    const bool cents = withPlan.cents;
    // The goal seek: its extra, or the message why there is none.
    std::optional<JsonValue> extraForPayoff;
    std::string payoffMessage;
    if (const auto byText = args.Value("payoff-by")) {
        const auto by = ParseIsoDate(*byText);
        if (!by)
            throw UsageError("bad --payoff-by " + Quoted(*byText) + ": YYYY-MM-DD");
        const PayoffSearch search = ExtraForPayoffBy(mortgage, plan, *by);
        // Just one of the two is filled: the extra when found, else a message that says whether
        // none is needed or none is enough.
        if (search.outcome == PayoffSearch::Outcome::Found)
            extraForPayoff = search.extra;
        else
            payoffMessage = search.outcome == PayoffSearch::Outcome::AlreadyPaidOff
                ? kAlreadyPaidOffMessage
                : kNoExtraPaysOffMessage;
    }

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
        root["paymentAfterChanges"] = r.paymentAfterChanges;
        if (args.Value("payoff-by")) {
            // The key is present whenever this branch is reached with --payoff-by, null standing
            // for no extra, so a reader can tell that from not having asked.
            root["extraForPayoff"] = extraForPayoff.value_or(nullptr);
            if (!payoffMessage.empty())
                root["payoffMessage"] = payoffMessage;
        }
        JsonValue& rows = root["rows"] = JsonValue::array();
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
    out.Field("paymentAfterChanges", FigureText(r.paymentAfterChanges, cents));
    // Shown in cents with or without --cents, since the search works to the cent. Without an extra
    // the message takes its place.
    if (args.Value("payoff-by"))
        out.Field("extraForPayoff",
            extraForPayoff ? FigureText(extraForPayoff->get<double>(), true) : payoffMessage);
    out.Line("");
    out.Line("n,date,payment,extra,interest,principal,balance");
    for (int k = 1; k <= withPlan.rows; ++k) {
        std::string line = std::to_string(k) + "," + IsoDateText(withPlan.dates[k]);
        // The columns must follow the heading printed above; a new one has to be added in both
        // places and in the JSON rows.
        for (const std::vector<double>* column : { &withPlan.payment, &withPlan.extra,
                 &withPlan.interest, &withPlan.principal, &withPlan.balance }) {
            line += ',';
            line += FigureText((*column)[k], cents);
        }
        out.Line(line);
    }
}

} // namespace

// The ranges in the help are written out by hand, while RunPlan takes them from the limit
// constants, so a changed limit needs a change here too.
extern const Command kPlanCommand = { "plan", "extra payments and rate changes on a mortgage",
    "Prints what the Extra Payments and Rate Changes form shows for the mortgage of the\n"
    "`mortgage` options: the payments, the last payment, the payoff date and the total\n"
    "interest of the plan, the same without the extras (plainPayments, plainInterest)\n"
    "and what the plan saves, the scheduled payment after the last recast or rate change\n"
    "(paymentAfterChanges), then the schedule as CSV. Extras on the same payment add up.\n"
    "A rate change keeps the payment, rising only as far as needed to end within the\n"
    "term; with --recast it re-amortizes what is owed over what is left of the term.\n"
    "--accelerated pays a half (bi-weekly) or a quarter (weekly) of the monthly payment,\n"
    "kept over rate changes as any payment, and is not combined with --recast. With\n"
    "--cents every figure is a whole number of cents and the last payment settles the\n"
    "balance. A plan is built only on figures it can use: --principal 0 to 10,000,000,\n"
    "--payment 0 to 100,000, --rate and each --rate-change 0 to 100, a --start whose\n"
    "term ends by 9999; past them it exits 2 naming the option and its range. A\n"
    "principal of 0 has nothing to pay off: payments 0 and \"Nothing to pay off.\"\n"
    "(JSON: payoffDate null, message). --payoff-by DATE adds the smallest extra from\n"
    "payment 1 (to the cent, in the keep-the-payment mode, with the plan's own extras)\n"
    "that pays the plan off on or before DATE (JSON extraForPayoff, null with\n"
    "payoffMessage when none is needed or none can).\n",
    DeclarePlan, RunPlan };

} // namespace tallymere::cli
