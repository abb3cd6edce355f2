#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

#include "core/tools/TvmModel.h"

class QLineEdit;
class QPushButton;

namespace Ui {
class CTvmDlg;
}

namespace tallymere {

class CVCF1;
class ConfigStore;
class FormHost;
class PrintJob;

// Form "Time Value Solver": the five time-value figures N, I/YR, PV, PMT and FV, any one
// solved from the other four, P/YR and C/YR, BEGIN or END, the rates stated, and the
// schedule of the solved figures in the grid, printable under a summary.
//
// Widgets only: every event copies the edits and boxes into TvmModel::Inputs, runs the
// model's event and shows its Display.
class CTvmDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CTvmDlg(ConfigStore& store, QWidget* parent = nullptr);
    ~CTvmDlg() override;

    // The opening: the figures' texts, the figure last solved solved again.
    void Initialize(const TvmFigures& figures);
    // What "&Finished" handed back (the figures opened with until then).
    const TvmFigures& Results() const { return results; }
    const TvmModel& model() const { return m; }
    CVCF1* grid() const;

    // Prints the grid under the summary of the figures it lists into job.
    void PrintTo(PrintJob& job);

    // Replaceable in tests: the print job Print writes into (nullptr: nothing printed).
    std::function<std::unique_ptr<PrintJob>()> startPrintJob;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // nullopt after an amount the number format refuses: the form then runs no event.
    std::optional<TvmModel::Inputs> ReadControls(bool withMessages = true) const;
    void Show(const TvmModel::Display& display);
    void ClearGrid();

    void OnSolve(TvmFigure figure);
    void OnFigureEdited(TvmFigure figure);
    void OnSettingsChanged();
    void OnAmortize();
    void OnPrint();
    void OnFinished();

    std::unique_ptr<Ui::CTvmDlg> ui;
    ConfigStore& store;
    std::array<QLineEdit*, kTvmFigureCount> edits {};
    TvmModel m;
    TvmFigures results;
    bool showing = false;
};

// The view's Time Value Solver command, on the document: on Finished the figures go back
// into it and into the settings store.
void RunTvmCommand(FormHost& host);

} // namespace tallymere
