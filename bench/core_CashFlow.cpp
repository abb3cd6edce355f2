#include "core/tools/CashFlow.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

using namespace tallymere;

namespace {

// A thousand series of 2 to 120 entries, about a third of them repeated 2 to 24 times:
// an outlay first, then mostly income with outlays here and there (repairs, a second
// investment, a closing cost), some ending on a large outlay.
std::vector<std::vector<CashFlow>> RandomSeries()
{
    std::mt19937_64 gen(31);
    std::uniform_real_distribution<double> unit(0, 1);
    std::lognormal_distribution<double> size(8, 1.2);
    std::vector<std::vector<CashFlow>> all;
    while (all.size() < 1000) {
        const int entries = 2 + static_cast<int>(gen() % 119);
        const double outlays = unit(gen) * 0.4;
        std::vector<CashFlow> flows;
        flows.push_back({ -size(gen) * 10, 1, std::nullopt });
        for (int i = 1; i < entries; ++i) {
            CashFlow f;
            f.amount = (unit(gen) < outlays ? -1 : 1) * size(gen);
            f.repeat = unit(gen) < 0.35 ? 2 + static_cast<std::int32_t>(gen() % 23) : 1;
            flows.push_back(f);
        }
        if (gen() % 5 == 0)
            flows.back().amount = -size(gen) * 20;
        all.push_back(flows);
    }
    return all;
}

// The sign of the NPV at a rate, from the flows one period at a time in long double:
// NPV (1 + r)^n below 0 % (so nothing overflows), the NPV itself above.
int ScanSign(const std::vector<CashFlow>& flows, long double onePlus)
{
    std::vector<long double> amounts;
    for (std::size_t i = 0; i < flows.size(); ++i)
        for (int k = 0; k < (i == 0 ? 1 : flows[i].repeat); ++k)
            amounts.push_back(flows[i].amount);
    long double sum = 0;
    if (onePlus < 1) {
        for (const long double a : amounts) // Horner in 1 + r, CF0 first
            sum = sum * onePlus + a;
    } else {
        for (auto it = amounts.rbegin(); it != amounts.rend(); ++it)
            sum = sum / onePlus + *it;
    }
    return sum > 0 ? 1 : (sum < 0 ? -1 : 0);
}

// The sign changes of a dense scan of 1 + r from 0.01 to 10,001 (4,000 steps even in
// its logarithm); each must hold a rate the search found.
int MissedRates(const std::vector<CashFlow>& flows, const std::vector<double>& found)
{
    constexpr int kSteps = 4000;
    const double low = std::log(0.01);
    const double high = std::log(1 + kHighestRateOfReturn / 100);
    int missed = 0;
    int lastSign = 0;
    double lastRate = 0;
    for (int i = 0; i <= kSteps; ++i) {
        const double onePlus = std::exp(low + (high - low) * i / kSteps);
        const int sign = ScanSign(flows, onePlus);
        const double rate = (onePlus - 1) * 100;
        if (sign != 0 && lastSign != 0 && sign != lastSign) {
            bool inside = false;
            for (const double r : found)
                inside = inside || (r >= lastRate - 1e-9 && r <= rate + 1e-9);
            missed += inside ? 0 : 1;
        }
        if (sign != 0) {
            lastSign = sign;
            lastRate = rate;
        }
    }
    return missed;
}

void BM_RatesOfReturn(benchmark::State& state)
{
    const std::vector<std::vector<CashFlow>> all = RandomSeries();
    std::vector<FlowSeries> series;
    for (const auto& flows : all)
        series.push_back(PeriodSeries(flows));
    double evaluations = 0;
    int most = 0;
    std::size_t searches = 0;
    for (auto _ : state) {
        for (const FlowSeries& s : series) {
            const RatesOfReturn r = FindRatesOfReturn(s);
            benchmark::DoNotOptimize(r.ratesPercent.data());
            evaluations += r.evaluations;
            most = std::max(most, r.evaluations);
            ++searches;
        }
    }
    int missed = 0;
    std::size_t rates = 0;
    std::size_t several = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const RatesOfReturn r = FindRatesOfReturn(series[i]);
        missed += MissedRates(all[i], r.ratesPercent);
        rates += r.ratesPercent.size();
        several += r.ratesPercent.size() > 1 ? 1 : 0;
    }
    state.counters["series"] = static_cast<double>(all.size());
    state.counters["evaluations_avg"] = evaluations / static_cast<double>(searches);
    state.counters["evaluations_max"] = most;
    state.counters["rates"] = static_cast<double>(rates);
    state.counters["several_rates"] = static_cast<double>(several);
    state.counters["missed_vs_scan"] = missed;
    state.SetItemsProcessed(static_cast<std::int64_t>(searches));
}
BENCHMARK(BM_RatesOfReturn)->Unit(benchmark::kMillisecond);

// 1,200 monthly periods: a purchase, then a hundred years of rents changing once a
// year, with a repair every ten.
std::vector<CashFlow> LongSeries()
{
    std::vector<CashFlow> flows = { { -250000, 1, std::nullopt } };
    for (int year = 0; year < 100; ++year)
        flows.push_back({ year % 10 == 9 ? -4000.0 : 1800.0 + 25 * year, 12, std::nullopt });
    return flows;
}

void BM_AllResults1200(benchmark::State& state)
{
    const FlowSeries s = PeriodSeries(LongSeries());
    const CashFlowRates rates { 0.5, 0.4, 0.3 };
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::time_point from) {
        return std::chrono::duration<double>(Clock::now() - from).count();
    };
    // One NPV's time and all results' time, each over many runs.
    constexpr int kRuns = 20000;
    auto from = Clock::now();
    double sink = 0;
    for (int i = 0; i < kRuns; ++i)
        sink += NetPresentValue(s, 0.5 + i * 1e-9).value_or(0);
    const double npvSeconds = seconds(from) / kRuns;
    from = Clock::now();
    for (int i = 0; i < kRuns / 20; ++i)
        sink += WorkOutCashFlows(s, rates).npv.value_or(0);
    const double allSeconds = seconds(from) / (kRuns / 20);
    benchmark::DoNotOptimize(sink);
    int evaluations = 0;
    for (auto _ : state) {
        const CashFlowResults r = WorkOutCashFlows(s, rates);
        benchmark::DoNotOptimize(r.rates.data());
        evaluations = r.evaluations;
    }
    state.counters["periods"] = s.last;
    state.counters["evaluations"] = evaluations;
    state.counters["npv_ns"] = npvSeconds * 1e9;
    state.counters["all_over_one_npv"] = allSeconds / npvSeconds;
}
BENCHMARK(BM_AllResults1200)->Unit(benchmark::kMicrosecond);

void BM_OneNpv1200(benchmark::State& state)
{
    const FlowSeries s = PeriodSeries(LongSeries());
    double rate = 0.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NetPresentValue(s, rate));
        rate += 1e-12;
    }
}
BENCHMARK(BM_OneNpv1200)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
