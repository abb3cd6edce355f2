#include "core/retirement/ReturnSimulation.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <random>
#include <string>
#include <sys/resource.h>
#include <vector>

using namespace tallymere;

namespace {

// The planner's first-run figures: 35 saving years and 25 of retirement.
SimulationPlan DefaultPlan()
{
    SimulationPlan p;
    p.currentSaved = 0;
    p.yearlySaving = 5300;
    p.yearsToRetirement = 35;
    p.retirementYears = 25;
    p.residual = 500000;
    p.countsResidual = true;
    p.incomeAtRetirement = 98650;
    p.inflation = 3;
    p.averageReturn = 8;
    p.firstYear = 2026;
    return p;
}

// Splits the span so that both parts add up to it exactly: the odd year goes to retirement, so 115
// gives 57 saving years and 58 of retirement.
SimulationPlan PlanOver(std::int32_t years)
{
    SimulationPlan p = DefaultPlan();
    p.yearsToRetirement = years / 2;
    p.retirementYears = years - years / 2;
    return p;
}

// The drawing alone: the growth factors the simulation draws, one stream's worth.
double DrawReturns(std::size_t count, std::vector<double>& into)
{
    ReturnStream stream(LognormalReturnOf(8, 10), 1);
    stream.Fill(into.data(), count);
    return into[count - 1];
}

// What the drawing is held against: one plain draw of the generator and one exp each.
double PlainDraws(std::size_t count, std::vector<double>& into)
{
    const LognormalReturn r = LognormalReturnOf(8, 10);
    std::mt19937_64 engine(1);
    for (std::size_t i = 0; i < count; ++i)
        into[i] = std::exp(
            r.m + r.s * (static_cast<double>(static_cast<std::int64_t>(engine() >> 11)) * 0x1p-53));
    return into[count - 1];
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// 1,000,000 drawn returns against as many plain draws and exps, in turn.
void BM_DrawingOverPlainLoop(benchmark::State& state)
{
    std::vector<double> returns(1000000);
    double draw = 0;
    double plain = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(DrawReturns(returns.size(), returns));
        draw += Seconds(start);
        start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(PlainDraws(returns.size(), returns));
        plain += Seconds(start);
    }
    const double n = static_cast<double>(state.iterations()) * 1e6;
    state.counters["draw_ns"] = 1e9 * draw / n;
    state.counters["plain_ns"] = 1e9 * plain / n;
    state.counters["ratio"] = draw / plain;
}
BENCHMARK(BM_DrawingOverPlainLoop)->Unit(benchmark::kMillisecond);

// 10,000 paths over 100 years against drawing their 1,000,000 returns alone.
void BM_SimulationOverDrawing(benchmark::State& state)
{
    // Allocated before the loop, so the drawing time holds no allocation.
    std::vector<double> returns(1000000);
    SimulationSettings s;
    s.paths = 10000;
    const SimulationPlan plan = PlanOver(100);
    double draw = 0;
    double simulate = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(DrawReturns(returns.size(), returns));
        draw += Seconds(start);
        start = std::chrono::steady_clock::now();
        const SimulationResult r = SimulateReturns(plan, s);
        benchmark::DoNotOptimize(r.success);
        simulate += Seconds(start);
    }
    state.counters["draw_ms"] = 1000 * draw / static_cast<double>(state.iterations());
    state.counters["simulate_ms"] = 1000 * simulate / static_cast<double>(state.iterations());
    // Both sums cover the same iterations, so the ratio needs no division by their number.
    state.counters["ratio"] = simulate / draw;
}
BENCHMARK(BM_SimulationOverDrawing)->Unit(benchmark::kMillisecond);

// The form's defaults: 10,000 paths of the planner's first-run figures, target 90 %.
void BM_DefaultsWithTarget(benchmark::State& state)
{
    SimulationSettings s;
    s.target = 90;
    int walks = 0;
    for (auto _ : state) {
        const SimulationResult r = SimulateReturns(DefaultPlan(), s);
        benchmark::DoNotOptimize(r.savingForTarget);
        // Kept from the last iteration, to be reported once timing is over.
        walks = r.walks;
    }
    state.counters["walks"] = walks;
}
BENCHMARK(BM_DefaultsWithTarget)->Unit(benchmark::kMillisecond);

// The process's peak resident memory in MB: Linux's high-water mark, which
// ResetPeakMemory sets back to the memory now in use. (getrusage's peak cannot be reset,
// and a process started from a larger one begins with that one's.)
double PeakMemoryMB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    }
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void ResetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The largest run: 200,000 paths over 115 years with the target search; the process's
// peak resident memory over the runs. bench/numpy_simulation.py runs the same model in
// numpy beside it.
void BM_LargestRunMemory(benchmark::State& state)
{
    SimulationSettings s;
    s.paths = kMaxSimulationPaths;
    s.target = 90;
    int walks = 0;
    ResetPeakMemory();
    for (auto _ : state) {
        const SimulationResult r = SimulateReturns(PlanOver(115), s);
        benchmark::DoNotOptimize(r.success);
        walks = r.walks;
    }
    state.counters["peak_MB"] = PeakMemoryMB();
    state.counters["walks"] = walks;
}
BENCHMARK(BM_LargestRunMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
