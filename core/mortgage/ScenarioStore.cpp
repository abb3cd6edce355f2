#include "core/mortgage/ScenarioStore.h"

#include "core/document/FieldTable.h"
#include "core/document/StoreText.h"

#include <limits>

namespace tallymere {

namespace {

// A scenario's figures that are single numbers and switches, flat, as the store keeps
// them.
struct StoredScenario
{
    double principal = 0;
    double rate = 0;
    std::int32_t years = 25;
    std::int32_t frequency = kMonthly;
    bool canada = false;
    bool loan = false;
    bool canadianExact = false;
    bool withPlan = false;
    double extra = 0;
    std::int32_t extraFrom = 1;
    double yearly = 0;
    std::int32_t yearlyPayment = 1;
    bool recast = false;
    bool cents = false;
    bool accelerated = false;
    bool withCosts = false;
    double points = 0;
};

using S = StoredScenario;
constexpr double kMost = 1e15;

constexpr FieldSpec<StoredScenario> kScenarioStoreFields[] = {
    AmountField<S>("principal", "principal", nullptr, "", 0, 1e9, &S::principal, nullptr),
    NumberField<S>("rate", "rate", nullptr, "", 0, 100, &S::rate, nullptr),
    IntField<S>("years", "years", nullptr, "", kMinTermYears, kMaxTermYears, &S::years, nullptr),
    IntField<S>("frequency", "frequency", nullptr, "", kWeekly, kMonthly, &S::frequency, nullptr),
    FlagField<S>("canada", "canada", nullptr, "", &S::canada, nullptr),
    FlagField<S>("loan", "loan", nullptr, "", &S::loan, nullptr),
    FlagField<S>("canadianExact", "canadianExact", nullptr, "", &S::canadianExact, nullptr),
    FlagField<S>("plan", "plan", nullptr, "", &S::withPlan, nullptr),
    AmountField<S>("extra", "extra", nullptr, "", 0, kMost, &S::extra, nullptr),
    IntField<S>("extraFrom", "extraFrom", nullptr, "", 1, kMaxPayments, &S::extraFrom, nullptr),
    AmountField<S>("yearly", "yearly", nullptr, "", 0, kMost, &S::yearly, nullptr),
    IntField<S>("yearlyPayment", "yearlyPayment", nullptr, "", 1, 52, &S::yearlyPayment, nullptr),
    FlagField<S>("recast", "recast", nullptr, "", &S::recast, nullptr),
    FlagField<S>("cents", "cents", nullptr, "", &S::cents, nullptr),
    FlagField<S>("accelerated", "accelerated", nullptr, "", &S::accelerated, nullptr),
    FlagField<S>("costs", "costs", nullptr, "", &S::withCosts, nullptr),
    NumberField<S>("points", "points", nullptr, "", 0, 100, &S::points, nullptr),
};

std::string Section(std::size_t i)
{
    return "scenario" + std::to_string(i + 1);
}

// Fees as the planner's entry text, each on payment 0 (no payment).
std::string FeesText(const std::vector<double>& fees)
{
    std::vector<PlanEntry> entries;
    for (double fee : fees)
        entries.push_back({ fee, 1, std::nullopt });
    return PlanEntriesText(entries);
}

std::vector<double> ReadFees(std::string_view text)
{
    std::vector<double> fees;
    for (const PlanEntry& e : ReadPlanEntries(text))
        fees.push_back(e.value);
    return fees;
}

} // namespace

void SaveScenarioSet(ConfigStore& store, const std::vector<Scenario>& scenarios)
{
    store.WriteInt(kScenariosSection, "count", static_cast<std::int32_t>(scenarios.size()));
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
        const Scenario& s = scenarios[i];
        StoredScenario f;
        f.principal = s.loan.principal;
        f.rate = s.loan.annualRate;
        f.years = s.loan.termYears;
        f.frequency = s.loan.frequencyCode;
        f.canada = s.loan.isCanada;
        f.loan = s.loan.isLoan;
        f.canadianExact = s.loan.canadianExact;
        f.withPlan = s.withPlan;
        f.extra = s.plan.regularExtra;
        f.extraFrom = s.plan.regularFrom;
        f.yearly = s.plan.yearlyExtra;
        f.yearlyPayment = s.plan.yearlyPayment;
        f.recast = s.plan.recast;
        f.cents = s.plan.cents;
        f.accelerated = s.plan.accelerated;
        f.withCosts = s.withCosts;
        f.points = s.charges.pointsPercent;
        const std::string section = Section(i);
        store.WriteText(section, "name", s.name);
        SaveFields<StoredScenario>(store, section, kScenarioStoreFields, f);
        store.WriteText(section, "start", IsoDateText(PlanStartDate(s.loan)));
        store.WriteText(section, "once", PlanEntriesText(s.plan.onceExtras));
        store.WriteText(section, "rates", PlanEntriesText(s.plan.rateChanges));
        store.WriteText(section, "fees", FeesText(s.charges.prepaidFees));
        store.WriteText(section, "financedFees", FeesText(s.charges.financedFees));
    }
    // A scenario no longer in the set leaves the store: its section would only be read
    // again by mistake, and the file would keep it for good.
    for (std::size_t i = scenarios.size(); i < kMaxScenarios; ++i) {
        const std::string section = Section(i);
        RemoveFields<StoredScenario>(store, section, kScenarioStoreFields);
        for (const char* key : { "name", "start", "once", "rates", "fees", "financedFees" })
            store.Remove(section, key);
    }
}

std::vector<Scenario> LoadScenarioSet(const ConfigStore& store)
{
    std::vector<Scenario> scenarios;
    const std::int32_t count = store.GetInt(kScenariosSection, "count", 0);
    for (std::size_t i = 0; i < kMaxScenarios && static_cast<std::int32_t>(i) < count; ++i) {
        const std::string section = Section(i);
        StoredScenario f;
        LoadFields<StoredScenario>(store, section, kScenarioStoreFields, f);
        Scenario s;
        s.name = store.GetText(section, "name", "Scenario " + std::to_string(i + 1));
        s.loan.principal = f.principal;
        s.loan.annualRate = f.rate;
        s.loan.termYears = f.years;
        s.loan.frequencyCode = f.frequency;
        s.loan.isCanada = f.canada;
        s.loan.isLoan = f.loan;
        s.loan.canadianExact = f.canadianExact;
        s.loan.payment = 2.0;
        const auto start = ParseIsoDate(store.GetText(section, "start", ""));
        const auto seconds
            = start ? FromLocal(start->year, start->month, start->day, 12, 0, 0) : std::nullopt;
        s.loan.date = seconds.value_or(Now());
        s.withPlan = f.withPlan;
        s.plan.regularExtra = f.extra;
        s.plan.regularFrom = f.extraFrom;
        s.plan.yearlyExtra = f.yearly;
        s.plan.yearlyPayment = f.yearlyPayment;
        s.plan.onceExtras = ReadPlanEntries(store.GetText(section, "once", ""));
        s.plan.rateChanges = ReadPlanEntries(store.GetText(section, "rates", ""));
        s.plan.recast = f.recast;
        s.plan.cents = f.cents;
        s.plan.accelerated = f.accelerated;
        s.withCosts = f.withCosts;
        s.charges.pointsPercent = f.points;
        s.charges.prepaidFees = ReadFees(store.GetText(section, "fees", ""));
        s.charges.financedFees = ReadFees(store.GetText(section, "financedFees", ""));
        scenarios.push_back(std::move(s));
    }
    return scenarios;
}

} // namespace tallymere
