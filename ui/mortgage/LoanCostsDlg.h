#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

#include "core/mortgage/LoanCostModel.h"

namespace Ui {
class CLoanCostsDlg;
}

namespace tallymere {

class CVCF1;
class ConfigStore;
class PrintJob;

// "Loan Costs", opened from the mortgage and loan form: points, fees financed or paid at
// closing, odd days, property tax, home insurance and mortgage insurance; the disclosure
// box (Amount Financed, Finance Charge, Total of Payments, APR) with the effective rate
// beside it, the cost of a payment, the interest by calendar or loan year and over a
// range of payments. Widgets only: the figures and rules are the LoanCostModel's.
//
// The form keeps its figures in the store's section of the mode ("mortgageCosts" or
// "loanCosts"), written on "&Finished"; Cancel and Escape leave them as they were.
class CLoanCostsDlg : public QDialog
{
    Q_OBJECT

public:
    CLoanCostsDlg(const MortgageFigures& loan, const PlanFigures& plan, ConfigStore& store,
        QWidget* parent = nullptr);
    ~CLoanCostsDlg() override;

    const LoanCostModel& model() const { return m; }
    CVCF1* grid() const;

    // The disclosure box and the costs, then the table.
    void PrintTo(PrintJob& job);
    // The printout's heading: the loan, the charges, the disclosure and the costs, in the
    // language and number format on screen.
    QString SummaryText() const;
    // Replaceable in tests: the print job Print writes into (nullptr: nothing printed).
    std::function<std::unique_ptr<PrintJob>()> startPrintJob;

    void Calculate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls as the user left them; nullopt when an integer edit does not hold a
    // whole number (its message has been shown).
    std::optional<LoanCostModel::Inputs> ReadControls();
    void Show(const LoanCostModel::Display& d);
    void FillGrid(const LoanCostModel::Display& d);
    void OnTable(bool loanYears);
    void OnPrint();
    void OnFinished();

    std::unique_ptr<Ui::CLoanCostsDlg> ui;
    ConfigStore& store;
    LoanCostModel m;
    bool isLoan = false;
    bool showing = false;
    bool handlingFocus = false;
};

} // namespace tallymere
