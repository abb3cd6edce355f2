/*
 * Times how long the mortgage form takes to recalculate and repaint its grid, for a long weekly
 * schedule and a short monthly one. Each benchmark builds its forms before the timed loop, then
 * clicks and paints the same form again and again. The time zone and the Qt platform are settled
 * first in main, and the QApplication must exist before a benchmark creates a widget.
 */
#include "core/document/ConfigStore.h"
#include "ui/mortgage/MortgageDlg.h"
#include "ui/platform/widgets/VCF1.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>

using namespace tallymere;

namespace {

// Shared by all the forms; at namespace scope it outlives each of them.
MemoryConfigStore store;

// 150,000 at 10 % from 1 March 2010 (UTC), shown on screen at the form's default size.
std::unique_ptr<CMortgageDlg> MakeForm(std::int32_t frequencyCode, int years)
{
    MortgageFigures f;
    f.principal = 150000;
    f.annualRate = 10;
    f.termYears = years;
    f.frequencyCode = frequencyCode;
    f.isCanada = true;
    f.date = 1267401600;
    auto form = std::make_unique<CMortgageDlg>(f, store);
    form->show();
    // Handles the events pending after show, so that they don't fall into the first timed pass.
    QApplication::processEvents();
    return form;
}

// The form's Calculate and the grid painting what it now shows.
void CalculateAndPaint(CMortgageDlg& form)
{
    // The button is looked up by object name, which must match the form's.
    form.findChild<QPushButton*>("calculateButton")->click();
    // repaint draws at once, whereas update would only queue a paint that no event loop runs here
    // to deliver.
    form.grid()->viewport()->repaint();
    // The row header is a widget with its own viewport, so the grid's repaint doesn't cover it.
    form.grid()->verticalHeader()->viewport()->repaint();
}

void BM_FormCalculate(benchmark::State& state)
{
    auto form
        = MakeForm(static_cast<std::int32_t>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        CalculateAndPaint(*form);
    state.counters["rows"] = form->grid()->GetRowCount();
}
BENCHMARK(BM_FormCalculate)
    ->Args({ kWeekly, 30 })
    ->Args({ kMonthly, 1 })
    ->ArgNames({ "frequency", "years" })
    ->Unit(benchmark::kMicrosecond);

// Both sizes measured in turn inside one run; weekly_over_monthly is the goal figure
// (at most 2: the view paints only the rows on screen).
void BM_FormRatio(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    auto weekly = MakeForm(kWeekly, 30);
    auto monthly = MakeForm(kMonthly, 1);
    double weeklyNs = 0;
    double monthlyNs = 0;
    // Short alternating batches spread any drift in machine speed over both sizes. 100 iterations
    // make 500 calls of each.
    constexpr int kInner = 5;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < kInner; ++i)
            CalculateAndPaint(*weekly);
        auto t1 = Clock::now();
        for (int i = 0; i < kInner; ++i)
            CalculateAndPaint(*monthly);
        auto t2 = Clock::now();
        weeklyNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        monthlyNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    const double calls = static_cast<double>(state.iterations()) * kInner;
    state.counters["weekly30_us"] = weeklyNs / calls / 1000;
    state.counters["monthly1_us"] = monthlyNs / calls / 1000;
    state.counters["weekly_over_monthly"] = weeklyNs / monthlyNs;
}
BENCHMARK(BM_FormRatio)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    UseFixedTimeZone();
    // Without a display Qt draws offscreen; the final 0 keeps a platform already set in the
    // environment.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Removes Qt's own options from argc and argv, so the benchmark library doesn't reject them as
    // unrecognized.
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
