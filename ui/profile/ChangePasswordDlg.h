#pragma once

#include <QDialog>

#include <memory>

class QLineEdit;

namespace Ui {
class CChangePasswordDlg;
}

namespace tallymere {

class ConfigStore;

// "Change Password": the new password typed twice; OK stores its hash in
// init/pw at once. The typed texts are wiped from the edits whenever the form is done
// with them.
class CChangePasswordDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CChangePasswordDlg(ConfigStore& store, QWidget* parent = nullptr);
    ~CChangePasswordDlg() override;

    QLineEdit* newPasswordEdit() const;
    QLineEdit* confirmPasswordEdit() const;

    void accept() override;
    void reject() override;

private:
    void WipeEdits();

    std::unique_ptr<Ui::CChangePasswordDlg> ui;
    ConfigStore& store;
};

// Empties a password edit, overwriting the characters it held first.
void WipePasswordEdit(QLineEdit* edit);

} // namespace tallymere
