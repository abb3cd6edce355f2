#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

#include "core/tools/CashFlowModel.h"

class QTableWidget;

namespace Ui {
class CCashFlowDlg;
}

namespace tallymere {

class CCashFlowChart;
class CVCF1;
class ConfigStore;
class FormHost;
class PrintJob;

// Form "Cash Flows": a table of uneven flows by period (CF0, then amounts each repeated
// Nj times) or by date, the rate, the finance and reinvestment rates, and every figure of
// the flows: NPV, NFV, every IRR, MIRR, payback and discounted payback, or XNPV and every
// XIRR; a chart of the flows and their cumulative sum; the flows opened from and saved to
// a CSV file; printed with the results and the chart.
//
// The table keeps the grid rule of the program's small tables: the arrow keys move,
// typing or F2 edits, Tab leaves it; Insert adds a row below the current one (so a list is
// typed downwards) and Delete removes the current row. Widgets only: every event copies the table
// and the edits into CashFlowModel::Inputs, runs the model and shows its Display.
class CCashFlowDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CCashFlowDlg(ConfigStore& store, QWidget* parent = nullptr);
    ~CCashFlowDlg() override;

    void Initialize(const CashFlowFigures& figures);
    // What "&Finished" handed back (the figures opened with until then).
    const CashFlowFigures& Results() const { return results; }
    const CashFlowModel& model() const { return m; }
    QTableWidget* table() const;
    CCashFlowChart* chart() const;

    // The flows in the grid under the results, then the chart, into job.
    void PrintTo(PrintJob& job);
    // Replaceable in tests: the print job Print writes into (nullptr: nothing printed).
    std::function<std::unique_ptr<PrintJob>()> startPrintJob;

    // Reads a CSV file into the table; false (the message shown) when it is refused.
    bool OpenFile(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // nullopt after a text the number format refuses (said over its field).
    std::optional<CashFlowModel::Inputs> ReadControls() const;
    void Show(const CashFlowModel::Display& display);
    bool Calculate(); // false when a text typed is refused
    void InsertRow();
    void RemoveRow();
    QString MessageText(const CashFlowModel::Display& display) const;
    QString SummaryText() const;
    void OnOpen();
    void OnSave();
    void OnPrint();
    void OnFinished();

    std::unique_ptr<Ui::CCashFlowDlg> ui;
    ConfigStore& store;
    CVCF1* printGrid = nullptr; // the flows as printed; never shown
    CashFlowModel m;
    CashFlowFigures results;
    bool showing = false;
    bool handlingFocus = false;
};

// The view's Cash Flows command, on the document: on Finished the flows and rates go
// back into it and into the settings store.
void RunCashFlowCommand(FormHost& host);

} // namespace tallymere
