#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class CAdvancedDlg;
}

namespace tallymere {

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

} // namespace tallymere
