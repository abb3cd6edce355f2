#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class CSetDateDlg;
}

namespace tallymere {

class CMsacal70;

// "Set Date": the date of the first payment, picked on a month calendar. The
// caller fills year, month and day, runs the form, and on OK reads them back with the
// year clamped to 1970..2034. Cancel leaves them as they were.
class CSetDateDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CSetDateDlg(QWidget* parent = nullptr);
    CSetDateDlg(int year, int month, int day, QWidget* parent = nullptr);
    ~CSetDateDlg() override;

    CMsacal70* calendar() const;

    void accept() override;

    int year = 1970; // four digits
    int month = 1; // 1..12
    int day = 1; // 1..31

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::CSetDateDlg> ui;
    bool opened = false;
};

} // namespace tallymere
