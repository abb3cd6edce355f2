#pragma once

#include <QDialog>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "core/retirement/ReturnSimulation.h"

namespace Ui {
class CSimulationDlg;
}

namespace tallymere {

class CFanChart;
class CVCF1;
class ConfigStore;
class FormHost;
class PrintJob;
class RetirementModel;

// "Uncertain Returns": the planner's figures walked through many drawn futures. The
// volatility, paths, seed, target chance and an optional yearly saving of one's own in;
// the chance of success, the saving for the target chance, the fan chart and the bands
// year by year out, nominal or in today's money; print and help.
//
// A run goes to a worker thread, so the form stays responsive: the progress bar follows
// it and Cancel (or closing the form) stops it. The form reads the edits into the model's
// Inputs, runs the model's events and shows the display they hand back.
class CSimulationDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CSimulationDlg(ConfigStore& store, QWidget* parent = nullptr);
    ~CSimulationDlg() override;

    // The figures kept in the store and the planner's figures; the defaults' run starts
    // at once.
    void Initialize(const SimulationFigures& figures, const SimulationPlan& plan);
    // The figures as the form was left, by "&Finished" or closed.
    SimulationFigures Results() const { return finished; }

    SimulationModel& model() { return m; }
    CVCF1* grid() const;
    CFanChart* chart() const;
    bool isRunning() const { return running; }

    // The summary and the grid, then the chart's page, into one job.
    void PrintTo(PrintJob& job);
    // Replaceable in tests: the job Print writes into (nullptr: nothing printed).
    std::function<std::unique_ptr<PrintJob>()> startPrintJob;

    void done(int result) override;

private:
    // nullopt after an amount the number format refuses: the form then runs no event.
    std::optional<SimulationModel::Inputs> ReadControls(bool withMessages = true) const;
    void Show(const SimulationModel::Display& display);
    void FillResults(const SimulationModel::Display& display);
    void OnRun();
    void StartRun(const SimulationModel::Request& request);
    void OnProgress(int run, double share);
    void OnRunDone(int run, const SimulationResult& result);
    void StopRun();
    void SetRunning(bool on);
    void OnOwnSaving();
    void OnView();
    void OnPrint();
    QString SummaryText() const;
    void ShowStale(bool stale);
    static QString RunOutLine(const RunOutAges& ages);

    ConfigStore& store;
    std::unique_ptr<Ui::CSimulationDlg> ui;
    SimulationModel m;
    SimulationFigures finished;
    std::thread worker;
    std::atomic<bool> cancelRun { false };
    bool running = false;
    // Each run's number: a result or progress of a run given up arrives late and is
    // dropped.
    int runNumber = 0;
    bool showing = false;
};

// The planner's "Uncertain Returns...": the form over parent with the document's
// simulation figures and the planner's figures after Calculate; the figures, however
// the form is left, go back into the document.
void RunSimulationForm(FormHost& host, const RetirementModel& planner, QWidget* parent);

} // namespace tallymere
