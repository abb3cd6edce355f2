#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/mortgage/LoanCostFields.h"
#include "core/mortgage/MortgageFields.h"
#include "core/mortgage/PlanFields.h"
#include "core/mortgage/Scenarios.h"

// A scenario's figures, one line each, for the three places that hold a scenario: the
// members of a .tsc file (ScenarioFile.h), the keys of its section in the store
// (ScenarioStore.h) and the values of tallymere-calc compare's --scenario. The file and
// the store keep the lines in this order. A figure the mortgage form, the planner or the
// loan costs have too takes its name, store key, option and help from that form's line;
// its range is the scenario's own where the form takes any figure and clamps it: outside
// it a file's figure is refused and a stored one keeps the new scenario's value.
namespace tallymere {

// How a line's value is kept.
enum class ScenarioValue
{
    Name, // the scenario's name, a text
    Amount, // money: a number in the file, whole cents in the store
    Number, // a rate or a percent: the shortest text that reads back in the store
    Int, // a whole number
    Flag, // true or false; in --scenario the key alone, without "="
    Frequency, // the file's and the option's word ("bi-weekly"), the store's code
    Country, // the file's and the option's "us" or "canada", the store's flag "canada"
    Date, // the first payment's date, YYYY-MM-DD
    Given, // the plan or the costs are given: the file's object, the store's flag
    Entries, // the plan's one-time extras or rate changes, each on a payment or a date
    Fees, // a list of amounts
};

// The part of the scenario that holds a line's figure. The file writes a part's lines
// in an object of its own, under the part's Given line's key ("plan", "costs").
enum class ScenarioPart
{
    Loan, // the name and the mortgage or loan itself, in the scenario's object
    Plan,
    Costs,
};

struct ScenarioField
{
    const char* fileKey; // the member of the file; also the name in its messages
    const char* storeKey; // the key in the scenario's section of the store
    // The key in --scenario, as the `mortgage`, `plan` and `cost` options are named
    // ("--extra-yearly" is "extra-yearly=..."); nullptr: given with another line's value.
    const char* option;
    const char* help;
    // The accepted range of a file's or the store's figure, both ends included (the
    // years of a date); --scenario holds its whole numbers and frequency to it.
    double low;
    double high;
    ScenarioValue value;
    ScenarioPart part;
    bool needed = false; // the file and --scenario must give it
    // The member that holds the figure, in the part's figures.
    double MortgageFigures::*loanNumber = nullptr;
    std::int32_t MortgageFigures::*loanInteger = nullptr;
    bool MortgageFigures::*loanFlag = nullptr;
    double PlanFigures::*planNumber = nullptr;
    std::int32_t PlanFigures::*planInteger = nullptr;
    bool PlanFigures::*planFlag = nullptr;
    std::vector<PlanEntry> PlanFigures::*planEntries = nullptr;
    double LoanCharges::*costNumber = nullptr;
    std::vector<double> LoanCharges::*costList = nullptr;
    bool Scenario::*given = nullptr; // Given: withPlan or withCosts
    // A planner value of --scenario ("extra=AMOUNT@FROM") as ParsePlanValue reads it; the
    // payment after "@" goes to planFrom where the value is not a list's entry.
    std::optional<PlanValueKind> planValue = std::nullopt;
    std::int32_t PlanFigures::*planFrom = nullptr;
    const char* entryValueKey = nullptr; // Entries: the file entry's "amount" or "rate"
};

namespace scenario_fields {

inline constexpr double kMostPrincipal = 1e9;
inline constexpr double kMostExtra = 1e15; // an extra, an entry's amount or rate

// The line of a form's table named name; a name the table lacks fails the build.
template <typename Figures, std::size_t N>
constexpr const FieldSpec<Figures>& Line(
    const FieldSpec<Figures> (&table)[N], std::string_view name)
{
    for (const FieldSpec<Figures>& f : table) {
        if (name == f.name)
            return f;
    }
    throw std::logic_error("the form's table has no such line");
}

constexpr ScenarioValue ValueOf(FieldKind kind)
{
    return kind == FieldKind::Amount ? ScenarioValue::Amount
        : kind == FieldKind::Number  ? ScenarioValue::Number
        : kind == FieldKind::Int     ? ScenarioValue::Int
                                     : ScenarioValue::Flag;
}

// A figure of the mortgage form's; the form stores it in the document's section, so the
// scenario's store key is its name.
constexpr ScenarioField LoanLine(const FieldSpec<MortgageFigures>& from, ScenarioValue value,
    double low, double high, bool needed = false)
{
    ScenarioField f { from.name, from.name, from.option, from.help, low, high, value,
        ScenarioPart::Loan, needed };
    f.loanNumber = from.number;
    f.loanInteger = from.integer;
    return f;
}

// A figure of the planner's, under its store key.
constexpr ScenarioField PlanLine(const FieldSpec<PlanFigures>& from, double low, double high,
    std::optional<PlanValueKind> planValue = std::nullopt,
    std::int32_t PlanFigures::*planFrom = nullptr)
{
    ScenarioField f { from.name, from.storeKey, from.option, from.help, low, high,
        ValueOf(from.kind), ScenarioPart::Plan };
    f.planNumber = from.number;
    f.planInteger = from.integer;
    f.planFlag = from.flag;
    f.planValue = planValue;
    f.planFrom = planFrom;
    return f;
}

// One of the planner's entry lists, which the planner keeps as text.
constexpr ScenarioField PlanListLine(const FieldSpec<PlanFigures>& from, const char* fileKey,
    std::vector<PlanEntry> PlanFigures::*entries, PlanValueKind planValue,
    const char* entryValueKey)
{
    ScenarioField f { fileKey, from.storeKey, from.option, from.help, 0, kMostExtra,
        ScenarioValue::Entries, ScenarioPart::Plan };
    f.planEntries = entries;
    f.planValue = planValue;
    f.entryValueKey = entryValueKey;
    return f;
}

// A figure of the loan costs form's, as its line has it.
constexpr ScenarioField CostLine(
    const FieldSpec<LoanCostFigures>& from, double LoanCharges::*member)
{
    ScenarioField f { from.name, from.storeKey, from.option, from.help, from.low, from.high,
        ValueOf(from.kind), ScenarioPart::Costs };
    f.costNumber = member;
    return f;
}

inline constexpr auto& kTerms = kMortgageTermFields<false>;
inline constexpr auto& kPlan = kPlanFields<false>;

} // namespace scenario_fields

inline constexpr ScenarioField kScenarioFields[] = {
    { .fileKey = "name",
        .storeKey = "name",
        .option = "--name",
        .help = "the scenario's name",
        .low = 0,
        .high = 0,
        .value = ScenarioValue::Name,
        .part = ScenarioPart::Loan },
    scenario_fields::LoanLine(scenario_fields::Line(scenario_fields::kTerms, "principal"),
        ScenarioValue::Amount, 0, scenario_fields::kMostPrincipal, true),
    scenario_fields::LoanLine(scenario_fields::Line(scenario_fields::kTerms, "rate"),
        ScenarioValue::Number, 0, 100, true),
    scenario_fields::LoanLine(scenario_fields::Line(scenario_fields::kTerms, "years"),
        ScenarioValue::Int, kMinTermYears, kMaxTermYears, true),
    scenario_fields::LoanLine(scenario_fields::Line(kMortgageOnlyFields, "frequency"),
        ScenarioValue::Frequency, kWeekly, kMonthly),
    { .fileKey = "country",
        .storeKey = "canada",
        .option = "--country",
        .help = "canada compounds the rate twice a year",
        .low = 0,
        .high = 1,
        .value = ScenarioValue::Country,
        .part = ScenarioPart::Loan,
        .loanFlag = &MortgageFigures::isCanada },
    { .fileKey = "loan",
        .storeKey = "loan",
        .option = "--loan",
        .help = "the loan form: the rate never compounded twice a year",
        .low = 0,
        .high = 1,
        .value = ScenarioValue::Flag,
        .part = ScenarioPart::Loan,
        .loanFlag = &MortgageFigures::isLoan },
    { .fileKey = "canadianExact",
        .storeKey = "canadianExact",
        .option = "--canadian-exact",
        .help = "a Canadian rate compounded exactly twice a year at every payment frequency",
        .low = 0,
        .high = 1,
        .value = ScenarioValue::Flag,
        .part = ScenarioPart::Loan,
        .loanFlag = &MortgageFigures::canadianExact },
    { .fileKey = "start",
        .storeKey = "start",
        .option = "--start",
        .help = "the first payment's date",
        .low = 1900,
        .high = 9999,
        .value = ScenarioValue::Date,
        .part = ScenarioPart::Loan },

    { .fileKey = "plan",
        .storeKey = "plan",
        .option = nullptr,
        .help = "the planner's plan is given",
        .low = 0,
        .high = 1,
        .value = ScenarioValue::Given,
        .part = ScenarioPart::Plan,
        .given = &Scenario::withPlan },
    scenario_fields::PlanLine(scenario_fields::Line(scenario_fields::kPlan, "extra"), 0,
        scenario_fields::kMostExtra, PlanValueKind::RegularExtra,
        scenario_fields::Line(scenario_fields::kPlan, "extraFrom").integer),
    scenario_fields::PlanLine(
        scenario_fields::Line(scenario_fields::kPlan, "extraFrom"), 1, kMaxPayments),
    scenario_fields::PlanLine(scenario_fields::Line(scenario_fields::kPlan, "yearly"), 0,
        scenario_fields::kMostExtra, PlanValueKind::YearlyExtra,
        scenario_fields::Line(scenario_fields::kPlan, "yearlyPayment").integer),
    scenario_fields::PlanLine(
        scenario_fields::Line(scenario_fields::kPlan, "yearlyPayment"), 1, 52),
    scenario_fields::PlanListLine(scenario_fields::Line(scenario_fields::kPlan, "once"), "once",
        &PlanFigures::onceExtras, PlanValueKind::OnceExtra, "amount"),
    scenario_fields::PlanListLine(scenario_fields::Line(scenario_fields::kPlan, "rates"),
        "rateChanges", &PlanFigures::rateChanges, PlanValueKind::RateChange, "rate"),
    scenario_fields::PlanLine(scenario_fields::Line(scenario_fields::kPlan, "recast"), 0, 1),
    scenario_fields::PlanLine(scenario_fields::Line(scenario_fields::kPlan, "cents"), 0, 1),
    scenario_fields::PlanLine(scenario_fields::Line(scenario_fields::kPlan, "accelerated"), 0, 1),

    { .fileKey = "costs",
        .storeKey = "costs",
        .option = nullptr,
        .help = "the loan costs are given",
        .low = 0,
        .high = 1,
        .value = ScenarioValue::Given,
        .part = ScenarioPart::Costs,
        .given = &Scenario::withCosts },
    scenario_fields::CostLine(
        scenario_fields::Line(kLoanCostFields, "points"), &LoanCharges::pointsPercent),
    { .fileKey = "fees",
        .storeKey = "fees",
        .option = "--fee",
        .help = "a finance charge paid at closing",
        .low = 0,
        .high = std::numeric_limits<double>::max(),
        .value = ScenarioValue::Fees,
        .part = ScenarioPart::Costs,
        .costList = &LoanCharges::prepaidFees },
    { .fileKey = "financedFees",
        .storeKey = "financedFees",
        .option = "--financed-fee",
        .help = "a finance charge added to the principal",
        .low = 0,
        .high = std::numeric_limits<double>::max(),
        .value = ScenarioValue::Fees,
        .part = ScenarioPart::Costs,
        .costList = &LoanCharges::financedFees },
};

// The option's key in --scenario: the line's option without its dashes; "" for none.
constexpr std::string_view ScenarioOptionKey(const ScenarioField& f)
{
    std::string_view key = f.option ? f.option : "";
    while (key.starts_with('-'))
        key.remove_prefix(1);
    return key;
}

// The line's member in s (a Scenario or a const one); nullptr where the line holds no
// figure of that kind.
template <typename S> auto* ScenarioNumber(S& s, const ScenarioField& f)
{
    return f.loanNumber ? &(s.loan.*f.loanNumber)
        : f.planNumber  ? &(s.plan.*f.planNumber)
        : f.costNumber  ? &(s.charges.*f.costNumber)
                        : nullptr;
}
template <typename S> auto* ScenarioInteger(S& s, const ScenarioField& f)
{
    return f.loanInteger ? &(s.loan.*f.loanInteger)
        : f.planInteger  ? &(s.plan.*f.planInteger)
                         : nullptr;
}
template <typename S> auto* ScenarioFlag(S& s, const ScenarioField& f)
{
    return f.loanFlag ? &(s.loan.*f.loanFlag)
        : f.planFlag  ? &(s.plan.*f.planFlag)
        : f.given     ? &(s.*f.given)
                      : nullptr;
}

// Whether the scenario gives the line's part: the loan always, the plan and the costs
// when their Given line is on.
inline bool ScenarioPartGiven(const Scenario& s, ScenarioPart part)
{
    return part == ScenarioPart::Loan || (part == ScenarioPart::Plan ? s.withPlan : s.withCosts);
}

// The first payment's date, and the scenario starting on a date (at noon, as the
// mortgage form's dates); false for a date the calendar does not have.
inline CalendarDate ScenarioStart(const Scenario& s)
{
    return PlanStartDate(s.loan);
}
inline bool StartScenarioOn(Scenario& s, const CalendarDate& date)
{
    const auto seconds = FromLocal(date.year, date.month, date.day, 12, 0, 0);
    if (!seconds)
        return false;
    s.loan.date = *seconds;
    return true;
}

} // namespace tallymere
