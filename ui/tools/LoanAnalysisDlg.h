#pragma once

#include <QDialog>

#include <array>
#include <memory>

#include "core/tools/LoanAnalysis.h"
#include "ui/platform/form/EditBinding.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace Ui {
class CLoanAnalysisDlg;
}

namespace tallymere {

class CSpinButton;
class ConfigStore;

// Form "Loan Analysis": two loan offers side by side, each calculating the payment of a
// principal less a rebate, or the loan a monthly payment carries. Opened from the loan
// form's Advanced button with its ten comparison figures; on "&Finished" Results() holds
// them to hand back. Widgets only; every figure and label comes from its model, which
// opens in the constructor.
class CLoanAnalysisDlg : public QDialog
{
    Q_OBJECT

public:
    CLoanAnalysisDlg(
        const LoanAnalysisFigures& figures, const ConfigStore& store, QWidget* parent = nullptr);
    ~CLoanAnalysisDlg() override;

    LoanAnalysisFigures Results() const { return results; }
    const LoanAnalysisModel& model() const { return m; }

    void Calculate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The widgets of one option.
    struct OptionWidgets
    {
        CSpinButton* termSpin;
        CSpinButton* rateSpin;
        QLabel* principalLabel;
        QLabel* rebateLabel;
        QLabel* rebateDollarLabel;
        QLabel* firstLabel;
        QLabel* secondLabel;
        QRadioButton* principalRadio;
        QRadioButton* paymentRadio;
    };

    // The controls as the user left them. A term that is not a whole number shows its
    // message when withMessages is set; either way the calculation then runs on that
    // option's previous term.
    // nullopt after an amount the number format refuses: the form then runs no event.
    std::optional<LoanAnalysisInputs> ReadControls(bool withMessages = true);
    void Show(const LoanAnalysisDisplay& d);
    void OnTextChanged();
    void OnFinished();

    std::unique_ptr<Ui::CLoanAnalysisDlg> ui;
    std::array<BoundEdits<LoanOptionEdit>, 2> edits; // by offer
    LoanAnalysisModel m;
    LoanAnalysisFigures results;
    std::array<OptionWidgets, 2> options;
    bool showing = false;
    bool handlingFocus = false;
};

// The loan form's Advanced button: the comparison on the form's ten figures, which take
// its results only when it closes with "&Finished". True when they did.
bool RunLoanAnalysis(QWidget* parent, LoanAnalysisFigures& figures, const ConfigStore& store);

} // namespace tallymere
