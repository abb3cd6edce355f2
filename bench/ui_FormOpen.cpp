// Opening a form as the user does: made, shown and painted, then closed. Start-up work
// that moved into a form would show here.

#include "core/document/ConfigStore.h"
#include "ui/app/AboutDlg.h"
#include "ui/mortgage/MortgageDlg.h"

#include <QApplication>

#include <cstdlib>

#include <benchmark/benchmark.h>

using namespace tallymere;

namespace {

// show() leaves events waiting, and processEvents handles them inside the timed part. repaint()
// then paints at once instead of queueing an update.
template <typename Form> void ShowAndPaint(Form& form)
{
    form.show();
    QApplication::processEvents();
    form.repaint();
}

void BM_AboutOpen(benchmark::State& state)
{
    for (auto _ : state) {
        // Made and destroyed in each iteration, so both ends of the form's life are timed.
        CAboutDlg form;
        ShowAndPaint(form);
    }
}
BENCHMARK(BM_AboutOpen)->Unit(benchmark::kMillisecond);

void BM_MortgageFormOpen(benchmark::State& state)
{
    // Declared before the loop, so it outlives the forms that are given it.
    MemoryConfigStore store;
    MortgageFigures figures;
    figures.principal = 150000;
    figures.annualRate = 10;
    figures.termYears = 30;
    figures.frequencyCode = kMonthly;
    figures.date = 1267401600;
    for (auto _ : state) {
        CMortgageDlg form(figures, store);
        ShowAndPaint(form);
    }
}
BENCHMARK(BM_MortgageFormOpen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform on construction. The 0 keeps a
    // platform the caller has set.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Takes Qt's own arguments out of argv, so the check for unrecognized ones below does not trip
    // over them.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
