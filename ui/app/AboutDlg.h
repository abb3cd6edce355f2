#pragma once

#include <QDialog>
#include <memory>

#include "core/app/AboutInfo.h"

namespace Ui {
class CAboutDlg;
}

namespace tallymere {

// "About Tallymere": the product, its maker and a few facts about this machine.
// Nothing is stored.
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    // Reads this machine's facts.
    explicit CAboutDlg(QWidget* parent = nullptr);
    // Shows the facts given (tests).
    explicit CAboutDlg(const MachineFacts& facts, QWidget* parent = nullptr);
    ~CAboutDlg() override;

private:
    std::unique_ptr<Ui::CAboutDlg> ui;
};

} // namespace tallymere
