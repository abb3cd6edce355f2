#pragma once

#include <QDialog>

#include <memory>

#include "core/mortgage/Refinance.h"

namespace Ui {
class CAdvancedDlg;
}

namespace tallymere {

class ConfigStore;

// The chooser "Choose Advanced Option:" of the mortgage form's Advanced button: the
// refinance decision model or the lump-sum payment. It has no default button; Enter
// closes it as OK with the choice it opened with, refinancing (a focused button is
// pressed by Enter as usual).
class CAdvancedDlg : public QDialog
{
    Q_OBJECT

public:
    enum Choice
    {
        kLumpSum = 0,
        kRefinance = 1,
    };

    explicit CAdvancedDlg(QWidget* parent = nullptr);
    ~CAdvancedDlg() override;

    int choice = kRefinance;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Choose(int chosen);

    std::unique_ptr<Ui::CAdvancedDlg> ui;
};

// The mortgage form's Advanced button in mortgage mode: the chooser, then the refinance
// or the lump-sum form on the mortgage as the form shows it. figures change only when
// the refinance form closes with "&Finished".
void RunMortgageAdvanced(QWidget* parent, const CurrentMortgage& mortgage,
    RefinanceFigures& figures, const ConfigStore& store);

} // namespace tallymere
