#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

#include "core/mortgage/PrepaymentPlanModel.h"

class QTableWidget;

namespace Ui {
class CPrepaymentPlanDlg;
}

namespace tallymere {

class CVCF1;
class CVtChart;
class ConfigStore;
class PrintJob;

// "Extra Payments and Rate Changes", opened from the mortgage and loan form: regular,
// yearly and one-time extras, rate changes, shorter term or lower payment, to the cent,
// accelerated payments; the results against the plain plan, the rate statement, the
// schedule and the balance with and without the plan. Widgets only: the figures and
// rules are the PrepaymentPlanModel's.
//
// "&Finished" keeps the plan (Results()); Cancel and Escape leave it as it came.
class CPrepaymentPlanDlg : public QDialog
{
    Q_OBJECT

public:
    CPrepaymentPlanDlg(const MortgageFigures& mortgage, const PlanFigures& plan,
        const ConfigStore& store, QWidget* parent = nullptr);
    ~CPrepaymentPlanDlg() override;

    PlanFigures Results() const { return results; }
    const PrepaymentPlanModel& model() const { return m; }
    CVCF1* grid() const;
    CVtChart* chart() const;

    // The summary of the plan's inputs and results, then the grid, then the graph.
    void PrintTo(PrintJob& job);
    // Replaceable in tests: the print job Print writes into (nullptr: nothing printed).
    std::function<std::unique_ptr<PrintJob>()> startPrintJob;

    // False when a text typed is refused (and said), so nothing was calculated.
    bool Calculate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls as the user left them; nullopt when the first payment of the regular
    // extra is not a whole number (its message has been shown).
    std::optional<PrepaymentPlanModel::Inputs> ReadControls();
    void Show(const PrepaymentPlanModel::Display& d);
    void ShowEntries(QTableWidget* table, const std::vector<PrepaymentPlanModel::EntryRow>& rows);
    void FillGrid();
    void FillChart(const PrepaymentPlanModel::Display& d);
    QString SummaryText() const;
    void AddRow(QTableWidget* table);
    // After a cell was typed: the message for a text of that cell the plan cannot read,
    // or for an entry out of the plan.
    void RefuseEntry(QTableWidget* table, int row, int column);
    void RemoveRow(QTableWidget* table);
    void OnPrint();
    void OnFinished();

    std::unique_ptr<Ui::CPrepaymentPlanDlg> ui;
    PrepaymentPlanModel m;
    PlanFigures results;
    bool isLoan = false;
    bool showing = false;
    bool handlingFocus = false;
};

} // namespace tallymere
