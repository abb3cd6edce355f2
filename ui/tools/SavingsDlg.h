#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

#include "core/tools/SavingsModel.h"
#include "ui/platform/form/EditBinding.h"

namespace Ui {
class CSavingsDlg;
}

namespace tallymere {

class CVCF1;
class ConfigStore;
class PrintJob;

// Form "One Time Investment Return" in its three modes (one-time investment, annual
// investment with deposits at the end or the beginning of each year, savings goal): the
// result, the year-by-year grid, and a printout of the grid under a summary. Opened
// from the savings chooser, which hands it the mode's three document fields and takes
// them back on "&Finished".
//
// Widgets only: every event copies the edits into SavingsModel::Inputs (the years
// through the integer check), runs the model's event and shows its Display.
class CSavingsDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CSavingsDlg(ConfigStore& store, QWidget* parent = nullptr);
    ~CSavingsDlg() override;

    // The opening in a mode: layout, spins, End of Year, the texts, then Calculate.
    void Initialize(SavingsMode mode, const SavingsFigures& figures);
    // What "&Finished" handed back (the figures opened with until then).
    const SavingsFigures& Results() const { return results; }
    const SavingsModel& model() const { return m; }
    CVCF1* grid() const;

    void Calculate();
    // Prints the grid of the last calculation under the mode's summary into job.
    void PrintTo(PrintJob& job);

    // Replaceable in tests: the print job Print writes into (nullptr: nothing printed).
    std::function<std::unique_ptr<PrintJob>()> startPrintJob;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The edits as Inputs; nullopt when the years are not an integer (the message has
    // been shown and the focus is back in the edit).
    std::optional<SavingsModel::Inputs> ReadControls();
    void Show(const SavingsModel::Display& display);
    void FillGrid(const SavingsModel::Display& display);
    // False when the years were not an integer and nothing ran.
    bool OnLeave(SavingsModel::Field field);
    void OnTiming(std::int32_t timing);
    void OnPrint();
    void OnFinished();

    std::unique_ptr<Ui::CSavingsDlg> ui;
    BoundEdits<SavingsEdit> edits;
    ConfigStore& store;
    SavingsModel m;
    SavingsFigures results;
    bool handlingFocus = false;
};

} // namespace tallymere
