#include "core/debts/DebtPlan.h"
#include "core/mortgage/MortgageModel.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace tallymere;

namespace {

// The dearest case: 20 debts all open for the whole 1,200 months. Each minimum is its
// first month's interest, so no balance falls but by the budget's 0.10 over the
// minimums, which the target debt takes every month.
std::vector<Debt> TwentyDebts()
{
    std::vector<Debt> debts;
    for (int i = 0; i < kMaxDebts; ++i) {
        const std::int64_t balance = 100000 + 37000 * i;
        const double rate = 2 + 0.3 * i;
        debts.push_back(
            { "Debt " + std::to_string(i + 1), balance, rate, MonthInterest(balance, rate) });
    }
    return debts;
}

constexpr std::int64_t kOverMinimums = 10;

// The four plans, keeping (range 0) the totals only, as tallymere-calc without --rows;
// (1) what the form makes at each change: the total balance of every method for the
// chart and the payments of the method chosen for the schedule; (2) every method's rows.
void AllFourMethods(const std::vector<Debt>& debts, std::int64_t budget, std::int64_t kind)
{
    for (const DebtMethod m : kDebtMethods) {
        DebtDetail detail = DebtDetail::Totals;
        if (kind == 2 || (kind == 1 && m == DebtMethod::Snowball))
            detail = DebtDetail::Rows;
        else if (kind == 1)
            detail = DebtDetail::Balances;
        const DebtOutcome o = PayOffDebts(debts, budget, m, detail);
        benchmark::DoNotOptimize(o.balances.data());
        benchmark::DoNotOptimize(o.interest);
    }
}

MortgageModel WeeklyMortgage()
{
    MortgageFigures f;
    f.principal = 150000;
    f.annualRate = 10;
    f.termYears = 30;
    f.frequencyCode = kWeekly;
    f.isCanada = true;
    f.date = 1267401600;
    MortgageModel model;
    model.Open(f);
    return model;
}

MortgageModel::Inputs Shown(const MortgageModel& model)
{
    const MortgageModel::Display& d = model.display();
    MortgageModel::Inputs in;
    in.titleText = d.titleText;
    in.principalText = d.principalText;
    in.rateText = d.rateText;
    in.paymentText = d.paymentText;
    in.termYears = d.termSpin;
    return in;
}

void BM_DebtPlanAllMethods(benchmark::State& state)
{
    const std::vector<Debt> debts = TwentyDebts();
    const std::int64_t budget = MinimumsTotal(debts) + kOverMinimums;
    for (auto _ : state)
        AllFourMethods(debts, budget, state.range(0));
    int months = kMaxDebtMonths;
    std::size_t paidOff = 0;
    for (const DebtMethod m : kDebtMethods) {
        const DebtOutcome o = PayOffDebts(debts, budget, m);
        months = std::min(months, o.monthsRun);
        for (const DebtResult& r : o.debts)
            paidOff += r.month.has_value();
    }
    state.counters["fewest_months"] = months; // 1,200: every plan runs to the end
    // Over the four plans: a few of the targets, late; the rest stay open to the end.
    state.counters["debts_paid_off"] = static_cast<double>(paidOff);
}
BENCHMARK(BM_DebtPlanAllMethods)->Arg(0)->Arg(1)->Arg(2)->ArgName("kept");

// The four plans of 20 debts over 1,200 months against one weekly 30-year mortgage
// schedule (1,560 payments), measured in turn in one run: plans_over_mortgage is the
// goal figure (at most 5); kept as for BM_DebtPlanAllMethods.
void BM_DebtPlanRatio(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const std::vector<Debt> debts = TwentyDebts();
    const std::int64_t budget = MinimumsTotal(debts) + kOverMinimums;
    MortgageModel weekly = WeeklyMortgage();
    const MortgageModel::Inputs in = Shown(weekly);
    double plansNs = 0;
    double mortgageNs = 0;
    constexpr int kInner = 10;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < kInner; ++i)
            AllFourMethods(debts, budget, state.range(0));
        const auto t1 = Clock::now();
        for (int i = 0; i < kInner; ++i)
            benchmark::DoNotOptimize(&weekly.Calculate(in));
        const auto t2 = Clock::now();
        plansNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        mortgageNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    const double calls = static_cast<double>(state.iterations()) * kInner;
    state.counters["plans_ns"] = plansNs / calls;
    state.counters["mortgage1560_ns"] = mortgageNs / calls;
    state.counters["plans_over_mortgage"] = plansNs / mortgageNs;
    state.counters["rows"] = weekly.schedule().rows;
}
BENCHMARK(BM_DebtPlanRatio)->Arg(0)->Arg(1)->Arg(2)->ArgName("kept");

} // namespace

int main(int argc, char** argv)
{
    UseFixedTimeZone();
    return RunBenchmarks(argc, argv);
}
