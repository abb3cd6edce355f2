#include "core/mortgage/Scenarios.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

using namespace tallymere;

namespace {

// 150,000 over 30 years, weekly, from 1 March 2010 (UTC): 1,560 payments, 25 more every
// week and renewals after 5, 10 and 15 years; the rate of scenario i is 6 % + i/4 %.
Scenario Weekly30(int i)
{
    Scenario s;
    s.name = "S" + std::to_string(i);
    s.loan.principal = 150000;
    s.loan.annualRate = 6 + i * 0.25;
    s.loan.termYears = 30;
    s.loan.frequencyCode = kWeekly;
    s.loan.isCanada = true;
    s.loan.date = 1267401600;
    s.withPlan = true;
    s.plan.regularExtra = 25;
    s.plan.rateChanges
        = { { 8, 261, std::nullopt }, { 6.5, 521, std::nullopt }, { 7, 781, std::nullopt } };
    return s;
}

// The unit of the goal: one plan of such a scenario.
void BM_OnePlan(benchmark::State& state)
{
    const Scenario s = Weekly30(0);
    const MortgageFigures loan = ScenarioLoan(s);
    PlanSchedule plan;
    for (auto _ : state) {
        BuildPlan(plan, loan, s.plan);
        benchmark::DoNotOptimize(plan.balance[1]);
    }
}
BENCHMARK(BM_OnePlan);

// Twelve of them compared: the goal is at most 14 times one plan.
void BM_CompareTwelve(benchmark::State& state)
{
    std::vector<Scenario> scenarios;
    for (int i = 0; i < 12; ++i)
        scenarios.push_back(Weekly30(i));
    for (auto _ : state) {
        const auto figures = CompareScenarios(scenarios);
        benchmark::DoNotOptimize(figures.back().totalInterest);
    }
}
BENCHMARK(BM_CompareTwelve);

// The smallest extra that pays the plan off ten years early.
void BM_PayoffBy(benchmark::State& state)
{
    const Scenario s = Weekly30(0);
    const MortgageFigures loan = ScenarioLoan(s);
    int plans = 0;
    for (auto _ : state) {
        const PayoffSearch found = ExtraForPayoffBy(loan, s.plan, { 2030, 3, 1 });
        plans = found.plansBuilt;
        benchmark::DoNotOptimize(found.extra);
    }
    state.counters["plans"] = plans;
}
BENCHMARK(BM_PayoffBy);

} // namespace

int main(int argc, char** argv)
{
    UseFixedTimeZone();
    return RunBenchmarks(argc, argv);
}
