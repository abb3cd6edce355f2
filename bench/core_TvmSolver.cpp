/*
 * Measures how fast, and in how many evaluations, the solver finds an interest rate. VariedFigures
 * makes problems with a known answer by solving the payment from a chosen rate, then BM_RateSolve
 * asks for the rate of each.
 */
#include "core/tools/TvmSolver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace tallymere;

namespace {

// A few thousand loans, savings plans, leases and bonds: the payment solved first, then
// the rate solved back from it.
std::vector<TvmFigures> VariedFigures()
{
    // The fixed seed repeats the same figures from run to run.
    std::mt19937_64 gen(20);
    std::uniform_real_distribution<double> unit(0, 1);
    const std::int32_t choices[] = { 1, 2, 4, 12, 24, 26, 52, 365 };
    std::vector<TvmFigures> out;
    while (out.size() < 4000) {
        TvmFigures f;
        f.paymentsPerYear = choices[gen() % 8];
        // About one case in three draws its compounding apart from its payments.
        f.compoundingsPerYear = gen() % 3 == 0 ? choices[gen() % 8] : f.paymentsPerYear;
        // Up to 40 years of payments and at least one: monthly with a draw of 0.5 gives 240. One
        // case in five then gets half a period more.
        f.n = std::max(1.0, std::round(unit(gen) * 40 * f.paymentsPerYear));
        if (gen() % 5 == 0)
            f.n += 0.5;
        f.rate = -5 + unit(gen) * 45;
        f.begin = gen() % 2 == 0;
        const int kind = static_cast<int>(gen() % 4);
        // Kind 1 has no present value and kind 0 no future value; the other two kinds draw both,
        // of either sign.
        f.pv = kind == 1 ? 0 : (unit(gen) * 2 - 0.5) * 100000;
        f.fv = kind == 0 ? 0 : (unit(gen) * 2 - 1) * 50000;
        const TvmOutcome pmt = SolveTvm(f, TvmFigure::PMT);
        // Rejected draws are not counted, so the loop runs on until 4,000 are kept.
        if (!pmt.solved || pmt.figures.pmt == 0)
            continue;
        TvmFigures given = pmt.figures;
        // Cleared so that the solver is not handed the answer.
        given.rate = 0;
        out.push_back(given);
    }
    return out;
}

void BM_RateSolve(benchmark::State& state)
{
    const std::vector<TvmFigures> figures = VariedFigures();
    double total = 0;
    int most = 0;
    int unsolved = 0;
    std::size_t solves = 0;
    for (auto _ : state) {
        for (const TvmFigures& f : figures) {
            const TvmOutcome o = SolveTvm(f, TvmFigure::Rate);
            benchmark::DoNotOptimize(o.figures.rate);
            total += o.evaluations;
            most = std::max(most, o.evaluations);
            unsolved += o.solved ? 0 : 1;
            ++solves;
        }
    }
    state.counters["inputs"] = static_cast<double>(figures.size());
    state.counters["evaluations_avg"] = total / static_cast<double>(solves);
    state.counters["evaluations_max"] = most;
    state.counters["unsolved"] = unsolved;
    state.SetItemsProcessed(static_cast<std::int64_t>(solves));
}
BENCHMARK(BM_RateSolve)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
