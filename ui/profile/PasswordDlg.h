#pragma once

#include <QDialog>

#include <memory>

class QLineEdit;

namespace Ui {
class CPasswordDlg;
}

namespace tallymere {

class ConfigStore;

// "Enter Password", run at start-up before any window exists. It closes by OK
// only once the password matched init/pw; a wrong one says "Invalid Password" and the
// user may try again. Cancel, Escape and the close box set cancelled.
class CPasswordDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CPasswordDlg(const ConfigStore& store, QWidget* parent = nullptr);
    ~CPasswordDlg() override;

    QLineEdit* passwordEdit() const;

    void accept() override;
    void reject() override;

    int cancelled = 0;

private:
    std::unique_ptr<Ui::CPasswordDlg> ui;
    const ConfigStore& store;
};

} // namespace tallymere
