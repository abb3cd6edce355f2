#pragma once

#include <QDialog>
#include <QString>

#include <memory>
#include <string>
#include <vector>

#include "core/mortgage/MortgageModel.h"

namespace Ui {
class CGraphDlg;
}

namespace tallymere {

class CVtChart;
class PrintJob;

// "Graph": the schedule year by year as three bar series, "Principal Owed",
// "Total Paid" and "Interest Paid". In print mode the form prints the chart and closes
// as Finished without waiting for the user.
class CGraphDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CGraphDlg(QWidget* parent = nullptr);
    ~CGraphDlg() override;

    // Fills years, isLoan and the three text series from the mortgage form's model.
    void SetSeries(const MortgageModel::GraphSeries& series, bool loan);

    CVtChart* chart() const;

    // Fills the chart; in print mode prints it and returns Accepted at once.
    int exec() override;

    int years = 0; // chart rows, 1..30
    bool isLoan = false;
    bool printMode = false;
    // Per year 0..years: whole-unit digit texts.
    std::vector<std::string> owedText;
    std::vector<std::string> paidText;
    std::vector<std::string> interestText;
    // The job the chart goes into in print mode (the mortgage form's, so grid and chart
    // come out as one document); without one the chart prints as its own job.
    PrintJob* printJob = nullptr;
    // Printed above the chart.
    QString printHeading;

private:
    void FillChart();
    void Print();

    std::unique_ptr<Ui::CGraphDlg> ui;
};

} // namespace tallymere
