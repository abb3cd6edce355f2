#include "core/mortgage/PrepaymentPlan.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

using namespace tallymere;

namespace {

// 150,000 at 10 % over 30 years, weekly, from 1 March 2010 (UTC): 1,560 payments.
MortgageFigures Weekly30()
{
    MortgageFigures m;
    m.principal = 150000;
    m.annualRate = 10;
    m.termYears = 30;
    m.frequencyCode = kWeekly;
    m.isCanada = true;
    m.date = 1267401600;
    m.payment = PaymentFromPrincipal(m.principal, LoanTermsOf(m));
    return m;
}

// 25 more every week, and renewals at 8 %, 6.5 % and 7 % after 5, 10 and 15 years.
PlanFigures ExtraAndThreeRenewals()
{
    PlanFigures plan;
    plan.regularExtra = 25;
    plan.rateChanges
        = { { 8, 261, std::nullopt }, { 6.5, 521, std::nullopt }, { 7, 781, std::nullopt } };
    return plan;
}

void BM_Plan(benchmark::State& state)
{
    const MortgageFigures m = Weekly30();
    const PlanFigures plan = ExtraAndThreeRenewals();
    PlanSchedule s;
    for (auto _ : state) {
        BuildPlan(s, m, plan);
        benchmark::DoNotOptimize(s.balance[1]);
    }
    state.counters["rows"] = s.rows;
}
BENCHMARK(BM_Plan);

void BM_Schedule(benchmark::State& state)
{
    const MortgageFigures m = Weekly30();
    AmortizationSchedule schedule;
    for (auto _ : state) {
        BuildSchedule(schedule, m.principal, m.payment, LoanTermsOf(m), m.date);
        benchmark::DoNotOptimize(schedule.balance[1]);
    }
}
BENCHMARK(BM_Schedule);

// Measured in turn inside one run, so the ratios compare like with like. plan_over_schedule
// is the goal figure (at most 1.5): the plan with its extra and renewals against the
// mortgage form's schedule of the same 1,560 payments. with_plain_over_schedule adds the
// plain plan the results are compared with, as the form's Calculate builds both.
void BM_Ratios(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const MortgageFigures m = Weekly30();
    const LoanTerms terms = LoanTermsOf(m);
    const PlanFigures plan = ExtraAndThreeRenewals();
    PlanSchedule s;
    PlanSchedule plain;
    AmortizationSchedule schedule;
    double planNs = 0;
    double plainNs = 0;
    double scheduleNs = 0;
    constexpr int kInner = 20;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < kInner; ++i) {
            BuildPlan(s, m, plan);
            benchmark::DoNotOptimize(s.balance[1]);
        }
        auto t1 = Clock::now();
        for (int i = 0; i < kInner; ++i) {
            BuildPlan(plain, m, plan, PlanVariant::Plain);
            benchmark::DoNotOptimize(plain.balance[1]);
        }
        auto t2 = Clock::now();
        for (int i = 0; i < kInner; ++i) {
            BuildSchedule(schedule, m.principal, m.payment, terms, m.date);
            benchmark::DoNotOptimize(schedule.balance[1]);
        }
        auto t3 = Clock::now();
        planNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        plainNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        scheduleNs += std::chrono::duration<double, std::nano>(t3 - t2).count();
    }
    const double calls = static_cast<double>(state.iterations()) * kInner;
    state.counters["plan_ns"] = planNs / calls;
    state.counters["plain_ns"] = plainNs / calls;
    state.counters["schedule_ns"] = scheduleNs / calls;
    state.counters["plan_over_schedule"] = planNs / scheduleNs;
    state.counters["with_plain_over_schedule"] = (planNs + plainNs) / scheduleNs;
}
BENCHMARK(BM_Ratios);

} // namespace

int main(int argc, char** argv)
{
    UseFixedTimeZone();
    return RunBenchmarks(argc, argv);
}
