#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/debts/DebtModel.h"

class QTableWidget;

namespace Ui {
class CDebtPayoffDlg;
}

namespace tallymere {

class CDebtChart;
class CVCF1;
class ConfigStore;
class FormHost;
class PrintJob;

// Form "Debt Payoff": the debts in an editable table, one monthly budget, the first
// month and the method; the snowball, the avalanche, the own order and minimums only
// side by side, the chosen method's month-by-month schedule in the grid, and a chart of
// every method's total balance, printable together.
//
// Widgets only: every change copies the table, the budget, the month and the method into
// DebtModel::Inputs, runs the model's event and shows its Display.
class CDebtPayoffDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CDebtPayoffDlg(ConfigStore& store, QWidget* parent = nullptr);
    ~CDebtPayoffDlg() override;

    // The opening: the stored debts and choices; firstMonth 0 is currentMonth
    // (MonthIndex).
    void Initialize(const DebtFigures& figures, std::int32_t currentMonth);
    // What "&Finished" handed back (the figures opened with until then).
    const DebtFigures& Results() const { return results; }
    const DebtModel& model() const { return m; }
    CVCF1* grid() const;
    CDebtChart* chart() const;
    QTableWidget* debtsTable() const;
    QTableWidget* comparisonTable() const;

    // The debts, the comparison and the schedule under them, then the chart's page.
    void PrintTo(PrintJob& job);
    // The printout's header over the schedule.
    QString SummaryText() const;

    // Replaceable in tests: the print job Print writes into (nullptr: nothing printed).
    std::function<std::unique_ptr<PrintJob>()> startPrintJob;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // nullopt after a text the number format refuses (said over its field).
    std::optional<DebtModel::Inputs> ReadControls(bool withMessages = true) const;
    void Show(const DebtModel::Display& display);
    void ShowRows(const std::vector<DebtModel::Row>& rows);
    void ShowComparison(const DebtModel::Display& display);
    void FillSchedule();
    void FillChart();
    void ShowRowButtons();

    void OnChanged();
    void OnAdd();
    void OnRemove();
    void OnMove(int by);
    void OnPrint();
    void OnFinished();

    std::unique_ptr<Ui::CDebtPayoffDlg> ui;
    ConfigStore& store;
    DebtModel m;
    DebtFigures results;
    bool showing = false;
};

// The view's Debt Payoff command, on the document: on Finished the debts and choices go
// back into it and into the settings store.
void RunDebtPayoffCommand(FormHost& host);

} // namespace tallymere
