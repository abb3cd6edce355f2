/*
 * Reads a series of cash flows from a CSV file or from repeated options, works out its returns and
 * prints them under names that depend on whether the flows are dated. The kind of series, found
 * while reading, decides which series is built, which keys are printed and which figures are left
 * out. Flows are read before rates, so a bad flow is reported ahead of a bad rate.
 */
#include <cmath>
#include <optional>
#include <string>

#include "cli/Commands.h"
#include "cli/FieldOptions.h"
#include "cli/FileIo.h"
#include "core/support/NumberText.h"
#include "core/tools/CashFlowFields.h"

namespace tallymere::cli {
namespace {

using F = CashFlowFigures;

// AnyFieldText is given as the check for the flows and the rates alike; the rules with messages of
// their own are applied later, by ParseFlowWords and RateOption when the command runs.
void DeclareCashFlow(CommandOptions& o)
{
    o.Repeated("flow", "AMOUNT[xN|@DATE]",
        "a flow, in order, the first being CF0: AMOUNT, AMOUNTxN (repeated N times, 1..9999) or "
        "AMOUNT@YYYY-MM-DD (all dated or none)",
        AnyFieldText);
    o.Value("file", "FLOWS.csv", "the flows from a CSV file (amount,repeat or date,amount rows)")
        .Excludes("flow");
    DeclareFieldOptions<F>(o, kCashFlowFields, AnyFieldText);
}

// A rate option: a finite number above -100 (FlowRateOf); nullopt when not given.
std::optional<double> RateOption(const Args& args, double F::*member)
{
    // The option's name is found from the member pointer through the field table, so the lookup
    // and the error message follow the table if an option is renamed.
    const FieldSpec<F>& f = FieldOf<F>(kCashFlowFields, member);
    const auto text = args.Value(FieldOptionName(f));
    if (!text)
        return std::nullopt;
    // The bound is strict because a rate of -100 % makes the factor 1 + rate/100 zero, and
    // discounting divides by it.
    const auto value = FlowRateOf(*text);
    if (!value)
        throw UsageError(std::string(f.option) + " must be a finite number above -100, not "
            + Quoted(*text) + ".");
    return value;
}

// Keeps a figure without a value apart from a figure of 0: the first prints as null.
JsonValue NumberOrNull(const std::optional<double>& v)
{
    return v ? JsonNumber(*v) : JsonValue(nullptr);
}

void RunCashFlow(const Args& args, Output& out)
{
    std::vector<CashFlow> flows;
    bool byDate = false;
    // The two sources exclude each other in DeclareCashFlow, so this branch ignores no flow that
    // was given as an option.
    if (const auto path = args.Value("file")) {
        const FlowFile file = ReadFlowsCsv(ReadFileBytes(*path));
        if (!file.error.empty())
            throw UsageError(Quoted(*path) + " " + file.error);
        flows = file.flows;
        byDate = file.byDate;
    } else {
        const FlowList list = ParseFlowWords(args.Values("flow"));
        if (!list.error.empty())
            throw UsageError("--flow: " + list.error);
        flows = list.flows;
        byDate = list.byDate;
    }
    const CashFlowRates rates { RateOption(args, &F::rate), RateOption(args, &F::financeRate),
        RateOption(args, &F::reinvestRate) };
    // Dated flows are placed by their dates and the others by their position, so the flag must be
    // the one that came with these very flows.
    const FlowSeries series = byDate ? DatedSeries(flows) : PeriodSeries(flows);
    const CashFlowResults r = WorkOutCashFlows(series, rates);

    out.Field("mode", byDate ? "date" : "period");
    if (!byDate)
        out.Field("periods", JsonNumber(r.periods));
    out.Field(byDate ? "xnpv" : "npv", NumberOrNull(r.npv));
    if (!byDate)
        out.Field("nfv", NumberOrNull(r.nfv));
    const char* listKey = byDate ? "xirrs" : "irrs";
    if (out.json()) {
        JsonValue all = JsonValue::array();
        for (const double rate : r.rates)
            all.push_back(JsonNumber(rate));
        out.root()[listKey] = all;
    } else {
        // Every rate on the one line, as "name: value" lines go, space between.
        std::string line = std::string(listKey) + ": ";
        // A space goes before each rate but the first: rates of 10 and 20 give "irrs: 10 20", and
        // no rate at all leaves the bare "irrs: ".
        for (std::size_t i = 0; i < r.rates.size(); ++i)
            line += (i > 0 ? " " : "") + NumberText(r.rates[i]);
        out.Line(line);
    }
    out.Field(byDate ? "xirr" : "irr", NumberOrNull(r.irr));
    // The message stands in for the single rate, so it is printed only when that rate is null.
    if (!r.irr)
        out.Field("message", r.message);
    // These figures count in periods, so the keys are absent for dated flows, not null.
    if (!byDate) {
        out.Field("mirr", NumberOrNull(r.mirr));
        out.Field("payback", NumberOrNull(r.payback));
        out.Field("discountedPayback", NumberOrNull(r.discountedPayback));
    }
}

} // namespace

extern const Command kCashFlowCommand
    = { "cashflow", "uneven cash flows: NPV, NFV, every IRR, MIRR, payback; XNPV and every XIRR",
          ""
          "Works out what the Cash Flows form does. By period (--flow AMOUNT or AMOUNTxN, the\n"
          "first being CF0 at period 0 with no repeat) it prints mode period, periods (n), npv\n"
          "and nfv at --rate (a rate per period of the flows: for monthly flows a monthly\n"
          "rate), irrs (every rate of return, ascending), irr (the one rate, or null with the\n"
          "message), mirr at --finance-rate and --reinvest-rate, payback and discountedPayback\n"
          "(in periods). By date (--flow AMOUNT@YYYY-MM-DD, --rate per year of 365 days) it\n"
          "prints mode date, xnpv, xirrs, xirr and message. --file reads the flows from a CSV\n"
          "file with the header amount,repeat or date,amount. Rates in percent at full\n"
          "precision; a figure that needs a rate not given, or that has no value, is null.\n"
          "Money received is positive, paid out negative; at most 1,000 flows.",
          DeclareCashFlow, RunCashFlow };

} // namespace tallymere::cli
