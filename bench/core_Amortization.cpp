/*
 * Times a full recalculation of the mortgage model and sets it against the bare std::pow calls a
 * schedule of the longest size needs. MakeModel opens a model, Shown takes its edits back as
 * input, and that one input is fed to Calculate over and over, so each pass repeats the same work.
 * Two benchmarks report the calculation and the powers apart; the third times them side by side
 * and reports ratios.
 */
#include "core/mortgage/MortgageModel.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>

using namespace tallymere;

namespace {

// 150,000 at 10 % from 1 March 2010 (UTC), solving for the payment.
MortgageModel MakeModel(std::int32_t frequencyCode, int years)
{
    MortgageFigures f;
    f.principal = 150000;
    f.annualRate = 10;
    f.termYears = years;
    f.frequencyCode = frequencyCode;
    f.isCanada = true;
    f.date = 1267401600;
    MortgageModel model;
    model.Open(f);
    return model;
}

// The edits as they stand: what Calculate reads when the user changed nothing.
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

// The powers a 30-year weekly schedule needs, one per row.
double Powers1560(double base)
{
    double sum = 0;
    for (int k = 0; k < kMaxPayments; ++k) {
        // The copy handed to DoNotOptimize counts as changed on each pass, so the compiler can
        // neither fold the powers into constants nor drop the loop.
        double x = base;
        benchmark::DoNotOptimize(x);
        sum += std::pow(x, -k);
    }
    return sum;
}

void BM_CoreCalculate(benchmark::State& state)
{
    MortgageModel model
        = MakeModel(static_cast<std::int32_t>(state.range(0)), static_cast<int>(state.range(1)));
    // Taken once outside the loop, so gathering the edits is not timed.
    const MortgageModel::Inputs in = Shown(model);
    for (auto _ : state) {
        const MortgageModel::Display& result = model.Calculate(in);
        benchmark::DoNotOptimize(&result);
        // Marks the schedule as used too, as the display's address alone says nothing of the rows.
        benchmark::DoNotOptimize(model.schedule().balance[1]);
    }
    state.counters["rows"] = model.schedule().rows;
}
BENCHMARK(BM_CoreCalculate)
    ->Args({ kWeekly, 30 })
    ->Args({ kMonthly, 1 })
    ->ArgNames({ "frequency", "years" });

void BM_Pow1560(benchmark::State& state)
{
    // 10 % a year over 52 weeks: a base of about 1.00192.
    for (auto _ : state)
        benchmark::DoNotOptimize(Powers1560(1 + 0.1 / 52));
}
BENCHMARK(BM_Pow1560);

// The three measured in turn inside one run, so the ratios compare like with like:
// weekly_over_pow is the goal figure (at most 2), weekly_over_monthly the cost of size.
void BM_Ratios(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    MortgageModel weekly = MakeModel(kWeekly, 30);
    MortgageModel monthly = MakeModel(kMonthly, 1);
    const MortgageModel::Inputs weeklyIn = Shown(weekly);
    const MortgageModel::Inputs monthlyIn = Shown(monthly);
    double weeklyNs = 0;
    double monthlyNs = 0;
    double powNs = 0;
    // Twenty calls between two clock readings spread the cost of reading the clock thinly, which
    // matters most for the 12-payment monthly loan.
    constexpr int kInner = 20;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < kInner; ++i)
            benchmark::DoNotOptimize(&weekly.Calculate(weeklyIn));
        auto t1 = Clock::now();
        for (int i = 0; i < kInner; ++i)
            benchmark::DoNotOptimize(&monthly.Calculate(monthlyIn));
        auto t2 = Clock::now();
        for (int i = 0; i < kInner; ++i)
            benchmark::DoNotOptimize(Powers1560(1 + 0.1 / 52));
        auto t3 = Clock::now();
        weeklyNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        monthlyNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        powNs += std::chrono::duration<double, std::nano>(t3 - t2).count();
    }
    // Only the per-call times need this count. The ratios divide totals taken over equally many
    // calls, so it cancels out.
    const double calls = static_cast<double>(state.iterations()) * kInner;
    state.counters["weekly30_ns"] = weeklyNs / calls;
    state.counters["monthly1_ns"] = monthlyNs / calls;
    state.counters["pow1560_ns"] = powNs / calls;
    state.counters["weekly_over_pow"] = weeklyNs / powNs;
    state.counters["weekly_over_monthly"] = weeklyNs / monthlyNs;
}
BENCHMARK(BM_Ratios);

} // namespace

int main(int argc, char** argv)
{
    // Has to run before a benchmark opens a model, as the local dates depend on the zone.
    UseFixedTimeZone();
    return RunBenchmarks(argc, argv);
}
